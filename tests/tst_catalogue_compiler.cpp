// The compiler of the record files rejects every malformed file, so the build fails on it.
#include "property_file.h"
#include "record_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace catalogue::compiler;

namespace {

// A minimal valid header for hydrogen. The rejection rows either append field lines after it,
// which works because it ends in a newline, or corrupt one header line with replace.
const QByteArray kHeader = "atomic-number: 1\nsymbol: H\nchinese-name: 氢\npinyin: qīng\n"
                           "category: Nonmetal\n"
                           "radioactive: no\nhighest-oxide-label: short\n";

} // namespace

// Each test writes its fixture into a temporary directory and passes the path to ReadRecordFile,
// ReadPropertyFile or CheckRecordSet. It then checks the returned value or the error text that the
// reader fills in.
class CatalogueCompilerTest : public QObject
{
    Q_OBJECT

private:
    // One directory serves the whole test object. QTemporaryDir removes it and its contents when
    // the object is destroyed.
    QTemporaryDir m_dir;

    // Writes content to one fixed file name, so each call replaces the previous fixture. A short
    // or failed write aborts the run through qFatal, so a reader never parses a partial file.
    std::string Write(const QByteArray &content)
    {
        const QString path = m_dir.filePath(QStringLiteral("001-H.txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write the fixture");
        // The QFile closes when this function returns, before the caller hands the path to a
        // reader, so the bytes are on disk by then.
        return path.toStdString();
    }

private slots:
    // Field numbers are 1-based and index the arrays as number minus one. For example, field 16
    // lands in values[15].
    void readsAWellFormedRecord()
    {
        std::string error;
        // Field 1 has no bars, while field 14 holds a single space between its bars. The line
        // after field 28 starts with spaces and a bar, so it continues field 28. Field 32 has bars
        // with nothing between them.
        const auto record =
            ReadRecordFile(Write(kHeader + "\n 1 原子序数\n14 氢化物 | |\n16 最高价氧化物 |H2O|\n"
                                           "28 元素用途 |first|\n            |second  |\n"
                                           "32 扩展介绍 ||\n"),
                           error);
        QVERIFY2(record, error.c_str());
        QCOMPARE(record->symbol, std::string("H"));
        // A derived field counts as present even without a value. A field that is not written,
        // such as field 2, stays absent.
        QVERIFY(record->present[0] && !record->present[1]);
        // Spaces inside the bars are kept as part of the value.
        QCOMPARE(record->values[13], std::string(" "));
        QCOMPARE(record->values[15], std::string("H2O"));
        // The continuation is joined with CR LF and keeps its trailing spaces, even though the
        // file itself must use LF alone.
        QCOMPARE(record->values[27], std::string("first\r\nsecond  "));
        QVERIFY(record->present[31]);
        // Empty bars still mark the field present, with an empty string, which differs from a
        // field that is not written.
        QCOMPARE(record->values[31], std::string());
    }

    // Each row pairs a file's bytes with a fragment that the error message must contain.
    void rejectsMalformedRecords_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        QTest::newRow("header missing")
            << QByteArray("symbol: H\n") << "header \"atomic-number\" missing";
        // QByteArray::replace edits in place, so each row copies the const kHeader first.
        QTest::newRow("unknown category")
            << QByteArray(kHeader).replace("Nonmetal", "Metalloid") << "unknown category";
        QTest::newRow("bad symbol")
            << QByteArray(kHeader).replace("symbol: H", "symbol: h") << "symbol is 1 to 3 letters";
        QTest::newRow("wrong label") << kHeader + " 1 原子序号\n"
                                     << "is labelled \"原子序数\"";
        // The header says highest-oxide-label: short, so field 16 must use the short label. The
        // longer label is rejected.
        QTest::newRow("full label on a short record") << kHeader + "16 最高价氧化物化学式 |H2O|\n"
                                                      << "is labelled \"最高价氧化物\"";
        // A derived field may not carry bars, and a stored field must carry them.
        QTest::newRow("derived field with a value") << kHeader + " 1 原子序数 |1|\n"
                                                    << "is computed and stores no value";
        QTest::newRow("stored field without a value") << kHeader + " 4 元素英文名称\n"
                                                      << "needs a value between bars";
        QTest::newRow("unclosed value") << kHeader + " 4 元素英文名称 |Hydrogen\n"
                                        << "between two bars";
        QTest::newRow("fields out of order")
            << kHeader + " 5 相对原子质量 |1.008|\n 4 元素英文名称 |H|\n"
            << "ascending order";
        // A repeated field gets the same message as a falling one, so field numbers must strictly
        // rise.
        QTest::newRow("field twice") << kHeader + " 4 元素英文名称 |a|\n 4 元素英文名称 |b|\n"
                                     << "ascending order";
        QTest::newRow("field out of range") << kHeader + "33 多余 |x|\n"
                                            << "out of 1 to 32";
        // A continuation line is accepted only after a stored field that has a value.
        QTest::newRow("continuation after a derived field") << kHeader + " 1 原子序数\n    |x|\n"
                                                            << "follows a stored field";
        QTest::newRow("empty continuation line") << kHeader + " 4 元素英文名称 |a|\n    ||\n"
                                                 << "no empty line";
        QTest::newRow("CR LF line ends") << kHeader + " 4 元素英文名称 |a|\r\n"
                                         << "LF alone";
        // The rows down to "cut short" reject every kind of malformed UTF-8 that the row names
        // list. The matching boundaries on the accepted side are tested in acceptsTheEdgesOfUtf8.
        QTest::newRow("not UTF-8") << kHeader + " 4 元素英文名称 |\xff|\n"
                                   << "not UTF-8";
        QTest::newRow("UTF-8 overlong slash") << kHeader + " 4 元素英文名称 |\xc0\xaf|\n"
                                              << "not UTF-8";
        QTest::newRow("UTF-8 overlong three bytes") << kHeader + " 4 元素英文名称 |\xe0\x80\xaf|\n"
                                                    << "not UTF-8";
        QTest::newRow("UTF-8 surrogate") << kHeader + " 4 元素英文名称 |\xed\xa0\x80|\n"
                                         << "not UTF-8";
        QTest::newRow("UTF-8 above U+10FFFF, lead F5")
            << kHeader + " 4 元素英文名称 |\xf5\x80\x80\x80|\n"
            << "not UTF-8";
        QTest::newRow("UTF-8 above U+10FFFF, lead F4")
            << kHeader + " 4 元素英文名称 |\xf4\x90\x80\x80|\n"
            << "not UTF-8";
        QTest::newRow("UTF-8 cut short") << kHeader + " 4 元素英文名称 |\xe9\x93|\n"
                                         << "not UTF-8";
        QTest::newRow("radioactive neither yes nor no")
            << QByteArray(kHeader).replace("radioactive: no", "radioactive: maybe") << "yes or no";
        // These three rows require exactly one tone mark and lower case.
        QTest::newRow("pinyin without its tone mark")
            << QByteArray(kHeader).replace("qīng", "qing") << "tone mark";
        QTest::newRow("pinyin with two tone marks")
            << QByteArray(kHeader).replace("qīng", "qīnggāng") << "tone mark";
        QTest::newRow("pinyin in upper case")
            << QByteArray(kHeader).replace("qīng", "Qīng") << "tone mark";
        // The name is checked by characters rather than bytes, so one Chinese character of several
        // bytes is accepted.
        QTest::newRow("no name") << QByteArray(kHeader).replace("chinese-name: 氢", "chinese-name:")
                                 << "one or two characters";
        QTest::newRow("three characters")
            << QByteArray(kHeader).replace("chinese-name: 氢", "chinese-name: 钅钅钅")
            << "one or two characters";
        // A mass-number header may stand in for field 5 but may not sit beside it.
        QTest::newRow("mass number beside a mass line")
            << kHeader + "mass-number: 1\n 5 相对原子质量 |1.008|\n"
            << "only for a record without field 5";
        // The header takes digits alone. The brackets seen in values[4] are added by the reader,
        // as massNumberWithoutItsLine shows.
        QTest::newRow("mass number not a number") << kHeader + "mass-number: [263]\n13 摩尔质量\n"
                                                  << "whole number";
        QTest::newRow("molar mass from nothing") << kHeader + "13 摩尔质量\n"
                                                 << "field 13 needs field 5 or a mass-number";
        // After a number, only one of three notes may follow, and it must come after exactly one
        // space.
        QTest::newRow("a note not of the vocabulary") << kHeader + "19 沸点 |3652.0 约|\n"
                                                      << "升华, 加压下 or 估计";
        QTest::newRow("a unit written into the data") << kHeader + "17 密度 |7.874 g/cm³|\n"
                                                      << "升华, 加压下 or 估计";
        // A note with no space before it is read as part of the number.
        QTest::newRow("a note without its space") << kHeader + "19 沸点 |3652.0升华|\n"
                                                  << "is not a number";
        QTest::newRow("a note after two spaces") << kHeader + "19 沸点 |3652.0  升华|\n"
                                                 << "升华, 加压下 or 估计";
        // A form's name must be closed with a parenthesis before the next form.
        QTest::newRow("a form's name not closed") << kHeader + "17 密度 |3.51(金刚石/2.25|\n"
                                                  << "is not a number";
        // Field 23 accepts a bare number only.
        QTest::newRow("a note on the radius") << kHeader + "23 原子半径 |1.72 估计|\n"
                                              << "without a note";
        QTest::newRow("a mass in words") << kHeader + " 5 相对原子质量 |约1|\n"
                                         << "decimal or a mass number";
    }

    // Numbers are looked up by the Property enum cast to an index. A missing number reads as
    // "none".
    void readsTheNumbersOfARecord()
    {
        std::string error;
        const auto record = ReadRecordFile(
            Write(kHeader + " 5 相对原子质量 |[98]|\n17 密度 |3.51(金刚石)/2.25(石墨)|\n"
                            "18 熔点 |-272.2 加压下|\n19 沸点 |-252.88|\n23 原子半径 ||\n"
                            "26 发现时间和地点 |1766     英国|\n"),
            error);
        QVERIFY2(record, error.c_str());
        auto number = [&](catalogue::Property property) {
            const auto &found = record->numbers[static_cast<std::size_t>(property)];
            return found ? QString::fromStdString(found->digits) : QStringLiteral("none");
        };
        auto note = [&](catalogue::Property property) {
            // The optional is dereferenced unchecked, so this is called only for properties that
            // carry a number.
            return record->numbers[static_cast<std::size_t>(property)]->note;
        };
        // The brackets of "[98]" are stripped from the digits and recorded as the MassNumber note
        // instead.
        QCOMPARE(number(catalogue::Property::RelativeAtomicMass), "98");
        QCOMPARE(note(catalogue::Property::RelativeAtomicMass), catalogue::ValueNote::MassNumber);
        QCOMPARE(number(catalogue::Property::Density), "3.51"); // the first form
        QCOMPARE(number(catalogue::Property::MeltingPoint), "-272.2");
        QCOMPARE(note(catalogue::Property::MeltingPoint), catalogue::ValueNote::UnderPressure);
        QCOMPARE(number(catalogue::Property::AtomicRadius), "none");
        // Any run of spaces after the year ends the number, unlike a note after a measurement,
        // which must follow exactly one space.
        QCOMPARE(number(catalogue::Property::DiscoveryYear), "1766");
        QVERIFY(record->gas); // it boils below 0 ℃
    }

    // A mass-number header with no field 5 leaves present[4] false. It still fills values[4] as
    // "[263]" and lets field 13 be derived.
    void massNumberWithoutItsLine()
    {
        std::string error;
        const auto record = ReadRecordFile(
            Write(kHeader + "mass-number: 263\n11 所属周期 |7|\n13 摩尔质量\n"), error);
        QVERIFY2(record, error.c_str());
        QVERIFY(!record->present[4] && record->present[12]);
        QCOMPARE(record->values[4], std::string("[263]"));
        // The header value is kept as its UTF-8 bytes, tone mark included.
        QCOMPARE(record->pinyin, std::string("qīng"));
    }
    void acceptsTheEdgesOfUtf8()
    {
        // U+0080, U+07FF, U+0800, U+D7FF, U+E000, U+10000 and U+10FFFF.
        const QByteArray edges = "\xc2\x80\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80"
                                 "\xf0\x90\x80\x80\xf4\x8f\xbf\xbf";
        std::string error;
        const auto record = ReadRecordFile(Write(kHeader + "28 元素用途 |" + edges + "|\n"), error);
        QVERIFY2(record, error.c_str());
        // Each boundary code point must come back byte for byte, unchanged.
        QCOMPARE(record->values[27], edges.toStdString());
    }
    // Runs each _data row. The message must contain the expected fragment and must start with the
    // temporary directory, which shows that errors name the file's path.
    void rejectsMalformedRecords()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        std::string message;
        QVERIFY(!ReadRecordFile(Write(content), message));
        QVERIFY2(QString::fromStdString(message).contains(error), message.c_str());
        QVERIFY2(QString::fromStdString(message).startsWith(m_dir.path()), message.c_str());
    }

    // Lines take the form "atomic-number symbol value", and a line starting with # is skipped.
    // Each row breaks one rule.
    void rejectsMalformedPropertyFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        QTest::newRow("symbol of another element")
            << QByteArray("# header\n1 He 2.20\n") << "element 1 is H, not He";
        // Atomic number 119 has no entry among the records passed in.
        QTest::newRow("no such atomic number") << QByteArray("119 Uue 0.9\n") << "no element";
        QTest::newRow("falling order") << QByteArray("2 He 1.0\n1 H 2.20\n") << "rising order";
        QTest::newRow("an element twice") << QByteArray("1 H 2.20\n1 H 2.20\n") << "rising order";
        QTest::newRow("not a number") << QByteArray("1 H about\n") << "not a decimal";
        // A negative value fails the same check as words do.
        QTest::newRow("negative") << QByteArray("1 H -2.20\n") << "not a decimal";
        QTest::newRow("a fourth column")
            << QByteArray("1 H 2.20 eV\n") << "\"atomic-number symbol value\"";
    }
    // Two records with only their symbols set are enough for the reader. Atomic number n is
    // checked against records[n-1], as the "element 1 is H, not He" row shows.
    void rejectsMalformedPropertyFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        std::vector<RecordFile> records(2);
        records[0].symbol = "H";
        records[1].symbol = "He";
        std::string message;
        QVERIFY(!ReadPropertyFile(Write(content), records, message));
        QVERIFY2(QString::fromStdString(message).contains(error), message.c_str());
        QVERIFY2(QString::fromStdString(message).startsWith(m_dir.path()), message.c_str());
    }

    // The result is keyed by atomic number, so at(2) is helium's value. The unit comment line adds
    // no entry, leaving two.
    void readsAPropertyFile()
    {
        std::vector<RecordFile> records(2);
        records[0].symbol = "H";
        records[1].symbol = "He";
        std::string error;
        const auto values =
            ReadPropertyFile(Write("# Unit: kJ/mol\n1 H 1312.0\n2 He 2372.3\n"), records, error);
        QVERIFY2(values, error.c_str());
        QCOMPARE(values->size(), std::size_t(2));
        QCOMPARE(values->at(2).digits, std::string("2372.3"));
    }

    // Reads the real record set and requires it to pass CheckRecordSet. It then breaks copies of
    // it one way each, by a gap, an order, a duplicate symbol or a missing mass, and expects each
    // to fail.
    void theRecordSetIsWhole()
    {
        // RECORD_DIR comes from the build as a string literal.
        QDir directory(QStringLiteral(RECORD_DIR));
        const QStringList names =
            directory.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
        std::vector<RecordFile> records;
        std::string error;
        for (const QString &name : names) {
            auto record = ReadRecordFile(directory.filePath(name).toStdString(), error);
            QVERIFY2(record, error.c_str());
            records.push_back(*record);
        }
        QVERIFY2(CheckRecordSet(records, error), error.c_str());

        auto missing = records;
        // Erasing index 40 needs at least 41 records, and it leaves a gap that the check must
        // catch.
        missing.erase(missing.begin() + 40);
        QVERIFY(!CheckRecordSet(missing, error));
        auto swapped = records;
        std::swap(swapped[3], swapped[4]);
        QVERIFY(!CheckRecordSet(swapped, error));
        // Swapping positions 3 and 4 puts the wrong record at atomic number 4, and the error names
        // that element.
        QVERIFY(QString::fromStdString(error).contains(QStringLiteral("element 4")));
        auto duplicate = records;
        duplicate[5].symbol = duplicate[4].symbol;
        QVERIFY(!CheckRecordSet(duplicate, error));
        auto massless = records;
        // Clearing numbers[0] of one record makes the check report "no mass".
        massless[7].numbers[0].reset();
        QVERIFY(!CheckRecordSet(massless, error));
        QVERIFY(QString::fromStdString(error).contains(QStringLiteral("no mass")));
    }
};

// This main runs the tests without a GUI application object. The moc include follows because the
// Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(CatalogueCompilerTest)
#include "tst_catalogue_compiler.moc"
