// The review tool: one element's text, the whole catalogue as JSON, and its errors.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

// The result of one run of the dump program: its exit status and everything it wrote to stdout and
// stderr, read after it ended.
struct Run
{
    int status;
    QByteArray out;
    QByteArray err;
};

// Runs the program at the build-supplied path CATALOGUE_DUMP with the given arguments and waits up
// to 30 seconds. If it has not finished by then, qFatal aborts the whole test run rather than
// return a partial Run.
Run Dump(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(CATALOGUE_DUMP), arguments);
    if (!process.waitForFinished(30000))
        qFatal("catalogue-dump did not finish");
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

class CatalogueDumpTest : public QObject
{
    Q_OBJECT

private slots:
    void printsOneDetailText()
    {
        // The single argument is an atomic number. The detail text must open with the period line
        // and then the group line, each ending in CRLF.
        const Run run = Dump({QStringLiteral("106")});
        QCOMPARE(run.status, 0);
        QVERIFY(QString::fromUtf8(run.out).startsWith(
            QStringLiteral("所属周期：7\r\n所属族数：VIB\r\n")));
    }

    void printsTheWholeCatalogueAsJson()
    {
        const Run run = Dump({QStringLiteral("--json")});
        QCOMPARE(run.status, 0);
        QJsonParseError error;
        const QJsonArray entries = QJsonDocument::fromJson(run.out, &error).array();
        // A failed parse leaves array() empty, so the parse error is checked before the entry
        // count.
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(entries.size(), 118);
        const QStringList keys = {
            "category",    "chineseName", "detailText",  "pinyin",        "position",
            "radioactive", "symbol",      "tileCaption", "windowCaption", "z"};
        for (int i = 0; i < entries.size(); ++i) {
            const QJsonObject entry = entries[i].toObject();
            // QJsonObject::keys() returns keys in sorted order, so every entry must carry exactly
            // these ten keys and no others.
            QCOMPARE(entry.keys(), keys);
            // Entries are ordered by atomic number, with index i holding z = i + 1. So entries[70]
            // is z 71, entries[94] is z 95 and entries[1] is z 2.
            QCOMPARE(entry[QStringLiteral("z")].toInt(), i + 1);
        }
        const QJsonObject lutetium = entries[70].toObject();
        QCOMPARE(lutetium[QStringLiteral("position")].toObject(),
                 (QJsonObject{{"row", "LanthanideRow"}, {"place", 14}}));
        const QJsonObject americium = entries[94].toObject();
        QCOMPARE(americium[QStringLiteral("windowCaption")].toString(), QStringLiteral("Am"));
        QCOMPARE(americium[QStringLiteral("tileCaption")].toString(), QStringLiteral("镅 Am 95"));
        QVERIFY(
            americium[QStringLiteral("detailText")].toString().contains(QStringLiteral("Am *")));
        QCOMPARE(americium[QStringLiteral("category")].toString(), QStringLiteral("Actinide"));
        QCOMPARE(entries[1].toObject()[QStringLiteral("position")].toObject(),
                 (QJsonObject{{"period", 1}, {"column", 18}}));
    }

    // Each row is an argument list the program must refuse: a number outside 1 to 118, text that
    // is not a plain integer, an unknown option, no argument, or two arguments.
    void rejectsBadArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("zero") << QStringList{"0"};
        QTest::newRow("119") << QStringList{"119"};
        QTest::newRow("negative") << QStringList{"-5"};
        QTest::newRow("not a number") << QStringList{"Fe"};
        QTest::newRow("number with junk") << QStringList{"26x"};
        QTest::newRow("unknown option") << QStringList{"--xml"};
        QTest::newRow("none") << QStringList{};
        QTest::newRow("two") << QStringList{"1", "2"};
    }
    void rejectsBadArguments()
    {
        QFETCH(QStringList, arguments);
        const Run run = Dump(arguments);
        // Every refusal gives exit status 2, an empty stdout and exactly one newline-terminated
        // line on stderr.
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.endsWith('\n'));
    }
};

QTEST_GUILESS_MAIN(CatalogueDumpTest)
#include "tst_catalogue_dump.moc"
