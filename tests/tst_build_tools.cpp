// The tools that write sources for the build fail, and leave no part of their output, when the
// output cannot be written whole: here a limit, one byte short of the output, on the size of the
// files that the child may write. A part of a source could compile into a wrong program.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// The catalogue compiler's inputs: the property files, then the record files in order of
// atomic number.
QStringList CatalogueFiles()
{
    const QDir properties(QStringLiteral(PROPERTY_DIR));
    QStringList paths{properties.filePath(QStringLiteral("electronegativity.txt")),
                      properties.filePath(QStringLiteral("ionisation-energy.txt")),
                      properties.filePath(QStringLiteral("exam-paper-masses.txt"))};
    const QDir records(QStringLiteral(RECORD_DIR));
    for (const QString &name :
         records.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        paths << records.filePath(name);
    return paths;
}

// Runs `tool` with `output` and `inputs` as its arguments, with files limited to `largest`
// bytes; returns its exit code, or -1 when it did not end by itself.
int RunWithFileSizeLimit(const QString &tool, const QString &output, const QStringList &inputs,
                         rlim_t largest)
{
    QProcess child;
    child.setChildProcessModifier([largest] {
        // Beyond the limit a write fails with EFBIG instead of a signal that ends the child.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{largest, largest};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    child.start(tool, QStringList{output} + inputs);
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit)
        return -1;
    return child.exitCode();
}

} // namespace

class BuildToolsTest : public QObject
{
    Q_OBJECT

private slots:
    void aFailedWriteFailsAndLeavesNoFile_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("icon-pixels")
            << QStringLiteral(ICON_PIXELS) << QStringList{QStringLiteral(ICON_IMAGE)};
        QTest::newRow("catalogue-compiler")
            << QStringLiteral(CATALOGUE_COMPILER) << CatalogueFiles();
        QTest::newRow("layout-compiler")
            << QStringLiteral(LAYOUT_COMPILER) << QStringList{QStringLiteral(LAYOUT_TABLE)};
    }
    void aFailedWriteFailsAndLeavesNoFile()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, inputs);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        // The size of the whole output, written without a limit.
        const QString whole = work.filePath(QStringLiteral("whole.cpp"));
        QCOMPARE(RunWithFileSizeLimit(tool, whole, inputs, RLIM_INFINITY), 0);
        const qint64 size = QFileInfo(whole).size();
        QVERIFY(size > 1000);

        const QString cut = work.filePath(QStringLiteral("cut.cpp"));
        QVERIFY(RunWithFileSizeLimit(tool, cut, inputs, rlim_t(size - 1)) > 0);
        QVERIFY(!QFileInfo::exists(cut));
        QCOMPARE(QDir(work.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("whole.cpp")});
    }
};

QTEST_GUILESS_MAIN(BuildToolsTest)
#include "tst_build_tools.moc"
