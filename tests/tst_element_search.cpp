// Finding an element by what is typed: symbol, atomic number, Chinese name, pinyin or English
// name.
#include "catalogue/catalogue.h"
#include "table_window/element_search.h"

#include <QTest>

using table_window::FindElement;

// FindElement takes the typed text and the atomic number last found, with 0 meaning a fresh
// search. It returns 0 when nothing matches. Typing the same text again, passing the previous
// result, steps to the next match.
class ElementSearchTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the typed text, the previous result and the expected atomic number. The rows
    // show that a matching symbol comes first and that later turns move through the other matches.
    // At the end the turns wrap back to the first match, as with lv after Cl going back to Lv. A
    // previous result that is not among the matches restarts at the first, as with lv after 26.
    void find_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("found");
        // Symbols, in any case, win over every name that begins with them.
        QTest::newRow("c is C") << "c" << 0 << 6;
        QTest::newRow("ca is Ca") << "ca" << 0 << 20;
        QTest::newRow("CA is Ca") << "CA" << 0 << 20;
        QTest::newRow("Fe is Fe") << "Fe" << 0 << 26;
        QTest::newRow("og is element 118") << "og" << 0 << 118;
        QTest::newRow("uub, a retired symbol, finds nothing") << "uub" << 0 << 0;
        QTest::newRow("i is I, not iron") << "i" << 0 << 53;
        QTest::newRow("ni is Ni, not Nb (ní)") << "ni" << 0 << 28;
        QTest::newRow("ge is Ge, not Cr (gè)") << "ge" << 0 << 32;
        QTest::newRow("fe again is Fm, whose English name begins with it") << "fe" << 26 << 100;
        QTest::newRow("fe after Fm is Fe again") << "fe" << 100 << 26;
        QTest::newRow("lu is the symbol Lu first") << "lu" << 0 << 71;
        QTest::newRow("lu after Lu is Rf (钅卢 lú)") << "lu" << 71 << 104;
        QTest::newRow("ge after Ge is Cr (gè)") << "ge" << 32 << 24;
        QTest::newRow("ge after Cd (gé) is Cn (钅哥 gē)") << "ge" << 48 << 112;
        QTest::newRow("ni after Nb (ní) is Nh (钅尔 nǐ)") << "ni" << 41 << 113;
        QTest::newRow("li after Li is P (lín)") << "li" << 3 << 15;
        QTest::newRow("li after Ru (liǎo) is Lv (钅立 lì)") << "li" << 44 << 116;
        // A number matches only one element, so asking again with it as the previous result
        // returns the same element.
        QTest::newRow("26 stays Fe: numbers are whole") << "26" << 26 << 26;
        // Atomic numbers.
        QTest::newRow("2 is He") << "2" << 0 << 2;
        QTest::newRow("26 is Fe") << "26" << 0 << 26;
        QTest::newRow("112 is Cn") << "112" << 0 << 112;
        QTest::newRow("118 is Og") << "118" << 0 << 118;
        // Only 1 to 118 in plain digits count; a leading zero or a value out of range finds
        // nothing.
        QTest::newRow("0 finds nothing") << "0" << 0 << 0;
        QTest::newRow("119 finds nothing") << "119" << 0 << 0;
        QTest::newRow("026 finds nothing") << "026" << 0 << 0;
        // Chinese names, as an input method commits them.
        QTest::newRow("铁 is Fe") << "铁" << 0 << 26;
        QTest::newRow("镥 is Lu") << "镥" << 0 << 71;
        QTest::newRow("钅卢 is Rf") << "钅卢" << 0 << 104;
        // A partial Chinese name matches every name that begins with it, in ascending order. After
        // Mt (109) the next match is Ds (110), and after Lv it wraps to Rf.
        QTest::newRow("钅 begins Rf first") << "钅" << 0 << 104;
        QTest::newRow("钅 after Rf is Db") << "钅" << 104 << 105;
        QTest::newRow("钅 after Mt is Ds") << "钅" << 109 << 110;
        QTest::newRow("钅 after Lv is Rf again") << "钅" << 116 << 104;
        QTest::newRow("镆 is Mc") << "镆" << 0 << 115;
        QTest::newRow("石田 is Ts") << "石田" << 0 << 117;
        QTest::newRow("气奥 is Og") << "气奥" << 0 << 118;
        // Pinyin without tones, ü typed as v; shared readings lowest first, then in turn.
        QTest::newRow("tie is Fe") << "tie" << 0 << 26;
        QTest::newRow("gai is Ca") << "gai" << 0 << 20;
        QTest::newRow("qing is H") << "qing" << 0 << 1;
        QTest::newRow("shen is As") << "shen" << 0 << 33;
        QTest::newRow("nv is Nd") << "nv" << 0 << 60;
        QTest::newRow("lv is Lv, the symbol") << "lv" << 0 << 116;
        QTest::newRow("lv after Lv is Al (lǚ)") << "lv" << 116 << 13;
        QTest::newRow("lv after Al is Cl (lǜ)") << "lv" << 13 << 17;
        QTest::newRow("lv after Cl is Lv again") << "lv" << 17 << 116;
        QTest::newRow("lv after an element it does not find is Lv") << "lv" << 26 << 116;
        // Starting after Rh (45), the next element read lao is Lr (103).
        QTest::newRow("lao is Rh, then Lr") << "lao" << 45 << 103;
        QTest::newRow("hei is Hs (钅黑)") << "hei" << 0 << 108;
        QTest::newRow("da is N (dàn) first") << "da" << 0 << 7;
        QTest::newRow("da after N is Ds (钅达 dá)") << "da" << 7 << 110;
        QTest::newRow("lun is Rg (钅仑)") << "lun" << 0 << 111;
        QTest::newRow("fu after F (fú) is Fl (钅夫 fū)") << "fu" << 9 << 114;
        QTest::newRow("mo is Mo, the symbol, not Mc (镆 mò)") << "mo" << 0 << 42;
        QTest::newRow("mo again after Mo is Mc") << "mo" << 42 << 115;
        QTest::newRow("tian is Ts (石田)") << "tian" << 0 << 117;
        QTest::newRow("ao is Og (气奥)") << "ao" << 0 << 118;
        QTest::newRow("xi begins Zn (xīn) first") << "xi" << 0 << 30;
        QTest::newRow("xi after Zn is Se (xī)") << "xi" << 30 << 34;
        // Pinyin typed with tone marks or with ü gives the same result as v.
        QTest::newRow("lǚ typed with its tone is Al") << "lǚ" << 0 << 13;
        QTest::newRow("lü is Al") << "lü" << 0 << 13;
        QTest::newRow("nu is No (nuò), not Nd (nǚ)") << "nu" << 0 << 102;
        // English names, in any case.
        QTest::newRow("iron is Fe") << "iron" << 0 << 26;
        QTest::newRow("IRON is Fe") << "IRON" << 0 << 26;
        QTest::newRow("iro begins Iron") << "iro" << 0 << 26;
        QTest::newRow("alum is Al") << "alum" << 0 << 13;
        QTest::newRow("darm is Ds") << "darm" << 0 << 110;
        QTest::newRow("oga is Og") << "oga" << 0 << 118;
        QTest::newRow("unun, a retired name, finds nothing") << "unun" << 0 << 0;
        QTest::newRow("tin is Sn") << "tin" << 0 << 50;
        // Nothing found.
        QTest::newRow("fex finds nothing") << "fex" << 0 << 0;
        QTest::newRow("nothing typed finds nothing") << "" << 0 << 0;
        QTest::newRow("q1 finds nothing") << "q1" << 0 << 0;
        QTest::newRow("a space finds nothing") << " " << 0 << 0;
        // Text must match in full; a valid name followed by anything else matches nothing.
        QTest::newRow("铁x finds nothing") << "铁x" << 0 << 0;
    }
    void find()
    {
        QFETCH(QString, typed);
        QFETCH(int, after);
        QFETCH(int, found);
        QCOMPARE(FindElement(typed, after), found);
    }

    // Symbols are checked as stored, in lower case and in upper case. The number is checked as
    // decimal text, and a Chinese name is checked only where the record has one.
    void everyElementIsFoundByItsSymbolNumberAndName()
    {
        for (const auto &entry : catalogue::ElementCatalogue::Entries()) {
            const int z = entry.record.atomicNumber;
            const QString symbol = QString::fromUtf8(entry.record.symbol);
            QCOMPARE(FindElement(symbol), z);
            QCOMPARE(FindElement(symbol.toLower()), z);
            QCOMPARE(FindElement(symbol.toUpper()), z);
            QCOMPARE(FindElement(QString::number(z)), z);
            const QString name = QString::fromUtf8(entry.record.chineseName);
            if (!name.isEmpty())
                QCOMPARE(FindElement(name), z);
        }
    }

    void everyEnglishNameLeadsToItsElementInTurn()
    {
        // Where a name begins another's, typing it again moves on until its element comes.
        for (const auto &entry : catalogue::ElementCatalogue::Entries()) {
            // Records without a stored English name are skipped.
            if (!entry.record.Has(catalogue::Field::EnglishName))
                continue;
            const QString name =
                QString::fromUtf8(entry.record.StoredValue(catalogue::Field::EnglishName));
            // Each turn passes the last result back in, as repeated typing would. The size bound
            // caps the loop at one turn more than there are elements.
            QList<int> turns{FindElement(name)};
            while (turns.back() != entry.record.atomicNumber &&
                   turns.size() <= catalogue::ElementCatalogue::kSize) {
                const int next = FindElement(name, turns.back());
                // Searches wrap around, so a repeated result means a cycle that will never reach
                // the element. Breaking here leaves the wrong last value for the check below to
                // report.
                if (turns.contains(next))
                    break;
                turns << next;
            }
            QVERIFY2(turns.back() == entry.record.atomicNumber, qPrintable(name));
        }
    }
};

// No application object is created, since FindElement needs only the catalogue.
QTEST_APPLESS_MAIN(ElementSearchTest)
#include "tst_element_search.moc"
