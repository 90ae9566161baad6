// Where the preferred faces are not installed, the program draws its Chinese text from whatever
// installed font has the glyphs and says once on standard error which font stands in; with no
// Chinese font at all it still runs, and says that once. Each row starts the program, with every
// window of it, in a child process that sees only the font folders of the row.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Where Debian's packages put the fonts.
const QString kArphic = QStringLiteral("/usr/share/fonts/truetype/arphic"); // 宋体 and 楷体
const QString kWenQuanYi = QStringLiteral("/usr/share/fonts/truetype/wqy"); // 黑体
const QString kDroid = QStringLiteral("/usr/share/fonts/truetype/droid");   // any Chinese
const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu"); // Latin only

struct ChildRun
{
    int exitCode = -1;
    QStringList errorLines;
    QStringList boxLines;
    QString chineseFrom;
};

// A fontconfig set-up with the system's rules but only the fonts of `folders`.
QByteArray FontConfiguration(const QStringList &folders, const QString &cacheFolder)
{
    QByteArray conf = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
    for (const QString &folder : folders)
        conf += "  <dir>" + folder.toUtf8() + "</dir>\n";
    conf += "  <cachedir>" + cacheFolder.toUtf8() + "</cachedir>\n";
    conf += "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n";
    return conf;
}

// The locale of the child: fontconfig names the fonts in its language.
ChildRun RunWithFonts(const QStringList &folders, const QString &locale = QStringLiteral("C.UTF-8"))
{
    ChildRun run;
    QTemporaryDir work;
    if (!work.isValid())
        return run;
    QFile conf(work.filePath(QStringLiteral("fonts.conf")));
    if (!conf.open(QIODevice::WriteOnly))
        return run;
    conf.write(FontConfiguration(folders, work.filePath(QStringLiteral("cache"))));
    conf.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(FONT_COVERAGE), {});
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = child.exitCode();
    run.errorLines =
        QString::fromUtf8(child.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    // The offscreen platform has no window manager to raise a window, and says so.
    run.errorLines.removeAll(QStringLiteral("This plugin does not support raise()"));
    for (const QString &line :
         QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("boxes ")))
            run.boxLines << line;
        else if (line.startsWith(QStringLiteral("chinese from: ")))
            run.chineseFrom = line.mid(14);
    }
    return run;
}

} // namespace

class FontFallbackTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const QString &folder : {kArphic, kWenQuanYi, kDroid, kDejaVu})
            QVERIFY2(QDir(folder).exists(), qPrintable(folder + QStringLiteral(" is missing")));
    }

    void chineseTextIsNeverDrawnAsBoxes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("missingFaces");
        QTest::addColumn<QStringList>("chineseFrom");
        QTest::newRow("the three faces installed")
            << "C.UTF-8" << QStringList{kArphic, kWenQuanYi, kDejaVu} << QStringList{}
            << QStringList{"AR PL UKai CN", "AR PL UMing CN", "WenQuanYi Zen Hei"};
        // Fontconfig names WenQuanYi Zen Hei 文泉驿正黑 there, and it is still the font of 黑体.
        QTest::newRow("the three faces installed, in a Chinese locale")
            << "zh_CN.UTF-8" << QStringList{kArphic, kWenQuanYi, kDejaVu} << QStringList{}
            << QStringList{"AR PL UKai CN", "AR PL UMing CN", "文泉驿正黑"};
        QTest::newRow("黑体 missing") << "C.UTF-8" << QStringList{kArphic, kDejaVu}
                                      << QStringList{"黑体（SimHei、WenQuanYi Zen Hei）"}
                                      << QStringList{"AR PL UKai CN", "AR PL UMing CN"};
        QTest::newRow("黑体 missing, in a Chinese locale")
            << "zh_CN.UTF-8" << QStringList{kArphic, kDejaVu}
            << QStringList{"黑体（SimHei、WenQuanYi Zen Hei）"}
            << QStringList{"AR PL UKai CN", "AR PL UMing CN"};
        QTest::newRow("the three faces missing")
            << "C.UTF-8" << QStringList{kDroid, kDejaVu}
            << QStringList{"宋体（SimSun、AR PL UMing CN）", "黑体（SimHei、WenQuanYi Zen Hei）",
                           "楷体_GB2312（KaiTi_GB2312、KaiTi、AR PL UKai CN）"}
            << QStringList{"Droid Sans Fallback"};
    }
    void chineseTextIsNeverDrawnAsBoxes()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, missingFaces);
        QFETCH(QStringList, chineseFrom);
        const ChildRun run = RunWithFonts(folders, locale);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.boxLines, QStringList());
        QCOMPARE(run.chineseFrom, chineseFrom.join(QStringLiteral(", ")));
        // One line for each missing face, naming a font that really drew Chinese text.
        static const QRegularExpression notice(
            QStringLiteral("^periodic-table: 没有安装(.+)，改用 (.+)$"));
        QStringList facesNamed;
        for (const QString &line : run.errorLines) {
            const QRegularExpressionMatch match = notice.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            QVERIFY2(chineseFrom.contains(match.captured(2)), qPrintable(line));
            facesNamed << match.captured(1);
        }
        QCOMPARE(facesNamed, missingFaces);
    }

    void withoutAnyChineseFontTheProgramRunsAndSaysSoOnce()
    {
        const ChildRun run = RunWithFonts({kDejaVu});
        QCOMPARE(run.exitCode, 0); // every window was built, shown and closed
        QCOMPARE(run.errorLines, QStringList{QStringLiteral(
                                     "periodic-table: 没有安装中文字体，中文将显示为空白方框")});
        // The fonts really were hidden: the title's characters are boxes.
        QVERIFY2(run.boxLines.contains(QStringLiteral("boxes Label1: 元素周期表")),
                 qPrintable(run.boxLines.join(u'\n')));
        QCOMPARE(run.chineseFrom, QString());
    }
};

QTEST_GUILESS_MAIN(FontFallbackTest)
#include "tst_font_fallback.moc"
