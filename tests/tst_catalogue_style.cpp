// The house style of the element records (catalogue/elements/README.md), over all 118 records:
// punctuation, spaces, words, one spelling per person, equations that balance, one wording for
// one kind of statement, and the rules that tie two fields of a record together.
#include "catalogue/catalogue.h"
#include "chemical_formula/formula.h"

#include <QMap>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <iterator>

using namespace catalogue;
using chemical_formula::ParseFormula;

namespace {

// Checks an equation "2H2+O2=2H2O": one "=", species joined by "+", each a formula with an
// optional coefficient, and the same atoms on both sides. Empty when it balances, else what is
// wrong.
QString EquationFault(const QString &equation)
{
    const QStringList sides = equation.split(QLatin1Char('='));
    if (sides.size() != 2)
        return QStringLiteral("not one \"=\"");
    QMap<QString, long long> totals[2];
    for (int side = 0; side < 2; ++side) {
        for (const QString &species : sides[side].split(QLatin1Char('+'))) {
            const auto parsed = ParseFormula(species);
            if (!parsed.formula || parsed.formula->charge != 0)
                return species + QStringLiteral(": ") + parsed.error;
            for (const auto &element : parsed.formula->elements)
                totals[side][QString::fromUtf8(
                    ElementCatalogue::EntryByAtomicNumber(element.atomicNumber).record.symbol)] +=
                    element.count;
        }
    }
    QStringList differences;
    for (const auto &side : totals) {
        for (auto it = side.begin(); it != side.end(); ++it) {
            if (totals[0].value(it.key()) != totals[1].value(it.key()))
                differences << QStringLiteral("%1 %2:%3")
                                   .arg(it.key())
                                   .arg(totals[0].value(it.key()))
                                   .arg(totals[1].value(it.key()));
        }
    }
    differences.removeDuplicates();
    if (differences.isEmpty())
        return {};
    return QStringLiteral("does not balance (") + differences.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

bool IsProse(Field field)
{
    switch (field) {
    case Field::ColourAndState:
    case Field::Discoverers:
    case Field::Occurrence:
    case Field::Uses:
    case Field::IndustrialPreparation:
    case Field::LaboratoryPreparation:
    case Field::ExtendedNotes:
        return true;
    default:
        return false;
    }
}

// A stored value of a record that carries it, with where it stands for the messages.
struct StoredValue
{
    QString where;
    Field field;
    QString value;
    int atomicNumber = 0;
};

QList<StoredValue> StoredValues()
{
    QList<StoredValue> values;
    for (const auto &entry : ElementCatalogue::Entries()) {
        for (int number = 1; number <= kFieldCount; ++number) {
            const auto field = static_cast<Field>(number);
            if (!entry.record.Has(field) || IsDerived(field))
                continue;
            values.append({QStringLiteral("%1 field %2")
                               .arg(QString::fromUtf8(entry.record.symbol))
                               .arg(number),
                           field, QString::fromUtf8(entry.record.StoredValue(field)),
                           entry.record.atomicNumber});
        }
    }
    return values;
}

// A line of prose may end in an equation, after two spaces.
const QRegularExpression kEquationAtEnd(QStringLiteral("  (\\S+=\\S+)$"));

// Every fault found, one per line, so that one run lists them all.
void Report(const QStringList &faults)
{
    QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
}

// The stored values and the header names of every record: a retired name may hide in either.
QList<StoredValue> RecordTexts()
{
    QList<StoredValue> texts = StoredValues();
    for (const auto &entry : ElementCatalogue::Entries()) {
        const QString symbol = QString::fromUtf8(entry.record.symbol);
        texts.append(
            {symbol + QStringLiteral(" symbol"), Field::Symbol, symbol, entry.record.atomicNumber});
        texts.append({symbol + QStringLiteral(" Chinese name"), Field::ChineseName,
                      QString::fromUtf8(entry.record.chineseName), entry.record.atomicNumber});
    }
    return texts;
}

// Where a rule holds: the listed fields (none listed: every field), from an atomic number on.
bool InScope(const StoredValue &stored, const QList<int> &fields, int from)
{
    return stored.atomicNumber >= from &&
           (fields.isEmpty() || fields.contains(static_cast<int>(stored.field)));
}

// The clauses of a value: its parts between "；", "，" and line breaks.
QStringList Clauses(const QString &value)
{
    static const QRegularExpression separators(QStringLiteral("[；，]|\\r\\n"));
    return value.split(separators, Qt::SkipEmptyParts);
}

// A row of settledWordings(): text the records never write, made-up values that write it, and
// values in the settled wording, which the rule must let pass.
void WordingRow(const char *name, const QList<int> &fields, const char *never,
                const QStringList &bad, const QStringList &good, int from = 1)
{
    QTest::newRow(name) << fields << from << QString::fromUtf8(never) << bad << good;
}

// A row of clausesSayWhatTheyNeed(): a clause that names `word` also says `needs`.
void ClauseRow(const char *name, const QList<int> &fields, const char *word, const char *needs,
               const QString &bad, const QString &good, int from = 1)
{
    QTest::newRow(name) << fields << from << QString::fromUtf8(word) << QString::fromUtf8(needs)
                        << bad << good;
}

// The first clause of `value` that names `word` without saying `needs`, or nothing.
QString ClauseWithoutNeed(const QString &value, const QRegularExpression &word,
                          const QRegularExpression &needs)
{
    for (const QString &clause : Clauses(value)) {
        if (word.match(clause).hasMatch() && !needs.match(clause).hasMatch())
            return clause;
    }
    return {};
}

// Field 26: each place is the country of the year, as the usual Chinese accounts name it.
QString CountryFault(const QString &discovery, const QString & = {})
{
    struct Era
    {
        const char *country;
        int first;
        int last;
    };
    // 德国 before 1949 and after 1990; its two states, 联邦德国 and 民主德国, for the years
    // between.
    static const Era kEras[] = {{"俄国", 0, 1916},
                                {"苏联", 1922, 1991},
                                {"俄罗斯", 1992, 9999},
                                {"联邦德国", 1949, 1990},
                                {"民主德国", 1949, 1990}};
    static const QRegularExpression yearAndPlaces(QStringLiteral("^(\\d{4}) {5}(\\S+)$"));
    const auto match = yearAndPlaces.match(discovery);
    if (!match.hasMatch())
        return {};
    const int year = match.captured(1).toInt();
    for (const QString &country : match.captured(2).split(QLatin1Char('/'))) {
        if (country == QStringLiteral("德国") && year >= 1949 && year <= 1990)
            return QStringLiteral("德国 in %1: 联邦德国 or 民主德国").arg(year);
        for (const Era &era : kEras) {
            if (country == QString::fromUtf8(era.country) && (year < era.first || year > era.last))
                return QStringLiteral("%1 in %2: not the country of the time")
                    .arg(country)
                    .arg(year);
        }
    }
    return {};
}

// Fields 25 and 26 of the heaviest elements: each team by its house name, and field 26 lists
// the teams' countries in the teams' order (two teams of one country give it once).
QString TeamFault(const QString &teams, const QString &discovery)
{
    struct Team
    {
        const char *name;
        QStringList countries; // by era; CountryFault picks the one of the year
    };
    static const Team kTeams[] = {
        {"杜布纳研究所", {QStringLiteral("苏联"), QStringLiteral("俄罗斯")}},
        {"吉奥索等", {QStringLiteral("美国")}},
        {"达姆施塔特重离子研究中心", {QStringLiteral("联邦德国"), QStringLiteral("德国")}},
        {"理化学研究所", {QStringLiteral("日本")}},
        {"劳伦斯利弗莫尔国家实验室", {QStringLiteral("美国")}},
        {"橡树岭国家实验室", {QStringLiteral("美国")}}};
    const QString year = discovery.left(4);
    QStringList countries;
    for (const QString &name : teams.split(QStringLiteral("、"))) {
        const auto team = std::find_if(std::begin(kTeams), std::end(kTeams), [&](const Team &t) {
            return name == QString::fromUtf8(t.name);
        });
        if (team == std::end(kTeams))
            return QStringLiteral("%1: not a team's house name").arg(name);
        for (const QString &country : team->countries) {
            const QString place = year + QStringLiteral("     ") + country;
            if (CountryFault(place).isEmpty() && countries.value(countries.size() - 1) != country)
                countries << country;
        }
    }
    const QString expected = year + QStringLiteral("     ") + countries.join(QLatin1Char('/'));
    return discovery == expected ? QString()
                                 : QStringLiteral("%1: the teams say %2").arg(discovery, expected);
}

// Fields 18 and 19: a melting point at or above the boiling point holds only under pressure,
// and at normal pressure the substance sublimes (carbon, arsenic).
QString MeltingAboveBoilingFault(const QString &melting, const QString &boiling)
{
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?"));
    const auto m = number.match(melting);
    const auto b = number.match(boiling);
    if (!m.hasMatch() || !b.hasMatch() || m.captured().toDouble() < b.captured().toDouble())
        return {};
    if (melting.endsWith(QStringLiteral(" 加压下")) && boiling.endsWith(QStringLiteral(" 升华")))
        return {};
    return QStringLiteral("melting point %1 not below boiling point %2: \"加压下\" and \"升华\"")
        .arg(melting, boiling);
}

// Fields 27 and 29: where field 29 gives the industrial route, field 27 tells where the
// element is found and does not tell the route a second time.
QString RouteToldTwiceFault(const QString &occurrence, const QString &industrial)
{
    static const QRegularExpression route(QStringLiteral("制得|提取"));
    const auto match = route.match(occurrence);
    if (industrial.trimmed().isEmpty() || !match.hasMatch())
        return {};
    return QStringLiteral("field 27 says \"%1\" beside field 29's route").arg(match.captured());
}

// A rule over two fields of one record (the same field twice where one is enough).
struct RecordRule
{
    const char *name;
    Field first;
    Field second;
    int from; // the first atomic number it holds for
    QString (*fault)(const QString &first, const QString &second);
};

const RecordRule kRecordRules[] = {
    {"country of the time", Field::DiscoveryYearAndPlace, Field::DiscoveryYearAndPlace, 1,
     CountryFault},
    // From einsteinium on, the discoveries are credited to teams.
    {"teams of the heaviest elements", Field::Discoverers, Field::DiscoveryYearAndPlace, 99,
     TeamFault},
    {"melting point at or above the boiling point", Field::MeltingPoint, Field::BoilingPoint, 1,
     MeltingAboveBoilingFault},
    {"route told twice", Field::Occurrence, Field::IndustrialPreparation, 1, RouteToldTwiceFault},
};

const RecordRule &RecordRuleNamed(const QString &name)
{
    for (const RecordRule &rule : kRecordRules) {
        if (name == QString::fromUtf8(rule.name))
            return rule;
    }
    qFatal("no record rule %s", qPrintable(name));
}

} // namespace

class CatalogueStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void equations_data()
    {
        QTest::addColumn<QString>("equation");
        QTest::addColumn<QString>("fault");
        QTest::newRow("balanced") << "2H2O=O2+2H2"
                                  << "";
        QTest::newRow("balanced, several products") << "2KMnO4=K2MnO4+MnO2+O2"
                                                    << "";
        QTest::newRow("coefficient over a hydrate") << "2CuSO4·5H2O=2CuSO4+10H2O"
                                                    << "";
        QTest::newRow("one atom short") << "H2+O2=H2O"
                                        << "does not balance (O 2:1)";
        QTest::newRow("coefficient lost") << "2Na+Cl2=NaCl"
                                          << "does not balance";
        QTest::newRow("two equals signs") << "A=B=C"
                                          << "not one";
        QTest::newRow("zero coefficient") << "0H2+O2=O2"
                                          << "个数不能是 0";
        QTest::newRow("unknown element") << "Xy+O2=XyO2"
                                         << "没有元素符号 Xy";
    }
    void equations()
    {
        QFETCH(QString, equation);
        QFETCH(QString, fault);
        const QString found = EquationFault(equation);
        if (fault.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found.contains(fault), qPrintable(found));
    }

    void everyEquationBalances()
    {
        QStringList faults;
        for (const StoredValue &stored : StoredValues()) {
            if (!IsProse(stored.field))
                continue;
            for (const QString &line : stored.value.split(QStringLiteral("\r\n"))) {
                const auto match = kEquationAtEnd.match(line);
                const QString prose = match.hasMatch() ? line.left(match.capturedStart()) : line;
                if (prose.contains(QLatin1Char('=')))
                    faults << stored.where +
                                  QStringLiteral(": an equation not after two spaces "
                                                 "at the end: ") +
                                  line;
                if (match.hasMatch()) {
                    const QString fault = EquationFault(match.captured(1));
                    if (!fault.isEmpty())
                        faults << stored.where + QStringLiteral(": ") + match.captured(1) +
                                      QStringLiteral(" ") + fault;
                }
            }
        }
        Report(faults);
    }

    void everyFormulaIsWellFormed()
    {
        QStringList faults;
        for (const StoredValue &stored : StoredValues()) {
            QStringList formulas;
            switch (stored.field) {
            case Field::Hydride:
            case Field::Oxide:
            case Field::HighestOxide:
                if (stored.value.trimmed().isEmpty() || stored.value == QStringLiteral("无"))
                    continue;
                formulas << stored.value.trimmed();
                break;
            case Field::OtherCompounds:
                for (const QString &item : stored.value.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    formulas << item.section(QLatin1Char('-'), 0, 0);
                break;
            default:
                continue;
            }
            for (const QString &formula : formulas) {
                // The records write formulas plainly: no charge, no spaces, the middle dot.
                const auto parsed = ParseFormula(formula);
                if (!parsed.formula || parsed.formula->charge != 0 ||
                    formula.contains(QRegularExpression(QStringLiteral("[ .*•・]"))))
                    faults << stored.where + QStringLiteral(": ") + formula + QStringLiteral(": ") +
                                  (parsed.formula ? QStringLiteral("not written plainly")
                                                  : parsed.error);
            }
        }
        Report(faults);
    }

    void noFinishedSentencesAndHalfWidthParentheses()
    {
        static const QRegularExpression endsInPunctuation(QStringLiteral("[；，、：。！？]$"));
        QStringList faults;
        for (const StoredValue &stored : StoredValues()) {
            for (const QString &line : stored.value.split(QStringLiteral("\r\n"))) {
                if (line.contains(QChar(0x3002)))
                    faults << stored.where + QStringLiteral(": \"。\" in ") + line;
                if (line.contains(QChar(0xFF08)) || line.contains(QChar(0xFF09)))
                    faults << stored.where + QStringLiteral(": full-width parenthesis in ") + line;
                if (endsInPunctuation.match(line.trimmed()).hasMatch())
                    faults << stored.where + QStringLiteral(": ends in punctuation: ") + line;
            }
        }
        Report(faults);
    }

    void oneWordForOneThing_data()
    {
        QTest::addColumn<QString>("avoided");
        QTest::addColumn<QString>("written");
        QTest::newRow("China") << "中国"
                               << "我国";
        QTest::newRow("degrees, in words") << "摄氏度"
                                           << "℃";
        QTest::newRow("degrees, two characters") << "°C"
                                                 << "℃";
        QTest::newRow("Berzelius") << "贝采里乌斯"
                                   << "贝采利乌斯";
        QTest::newRow("Ramsay") << "拉姆齐"
                                << "拉姆塞";
        QTest::newRow("Priestley, i") << "普里斯特利"
                                      << "普利斯特里";
        QTest::newRow("Priestley, ii") << "普利斯特利"
                                       << "普利斯特里";
        QTest::newRow("Cavendish") << "卡文迪什"
                                   << "卡文迪许";
        QTest::newRow("Scheele") << "舍耳"
                                 << "舍勒";
        QTest::newRow("Klaproth") << "克拉普罗斯"
                                  << "克拉普罗特";
        QTest::newRow("Seaborg") << "西伯格"
                                 << "西博格";
        QTest::newRow("Ghiorso") << "吉奥尔索"
                                 << "吉奥索";
        QTest::newRow("Moissan") << "穆瓦桑"
                                 << "莫瓦桑";
        QTest::newRow("Mendeleev") << "门得列夫"
                                   << "门捷列夫";
        QTest::newRow("Lecoq de Boisbaudran") << "布瓦博德兰"
                                              << "布瓦博德朗";
        QTest::newRow("Wollaston") << "武拉斯顿"
                                   << "沃拉斯顿";
        QTest::newRow("Mosander") << "穆桑德尔"
                                  << "莫桑德尔";
        QTest::newRow("Scotland") << "苏格兰"
                                  << "英国";
        QTest::newRow("former Soviet Union") << "前苏联"
                                             << "苏联";
    }
    void oneWordForOneThing()
    {
        QFETCH(QString, avoided);
        QFETCH(QString, written);
        QStringList faults;
        for (const StoredValue &stored : StoredValues()) {
            if (stored.value.contains(avoided))
                faults << stored.where + QStringLiteral(": ") + avoided + QStringLiteral(" -> ") +
                              written;
        }
        Report(faults);
    }

    void oneColourAndStatePhrase()
    {
        QStringList faults;
        for (const StoredValue &stored : StoredValues()) {
            if (stored.field == Field::ColourAndState && stored.value == QStringLiteral("无色气体"))
                faults << stored.where + QStringLiteral(": 无色气体 -> 无色无味气体");
        }
        Report(faults);
    }

    void spacesOnlyWhereTheFormatPutsThem()
    {
        // Fields whose format has spaces of its own; their format test checks them.
        static const QList<Field> kSpacedFormats = {
            Field::MeltingPoint,   Field::BoilingPoint,          Field::OuterElectronConfiguration,
            Field::CommonValences, Field::DiscoveryYearAndPlace, Field::OtherCompounds};
        // A space between two Latin words or numbers ("tung sten") is a space of the words.
        static const QRegularExpression strayInProse(
            QStringLiteral("^ | $|  |[^A-Za-z0-9.] | [^A-Za-z0-9]"));
        QStringList faults;
        for (const StoredValue &stored : StoredValues()) {
            if (stored.value.trimmed().isEmpty() || kSpacedFormats.contains(stored.field))
                continue; // blank values are the ones the window design fixes
            // The two spaces that the window design itself shows.
            if (stored.where == QStringLiteral("Sb field 15") ||
                stored.where == QStringLiteral("He field 32"))
                continue;
            for (const QString &line : stored.value.split(QStringLiteral("\r\n"))) {
                const auto equation = kEquationAtEnd.match(line);
                const QString words =
                    equation.hasMatch() ? line.left(equation.capturedStart()) : line;
                if (strayInProse.match(words).hasMatch())
                    faults << stored.where + QStringLiteral(": stray space in \"") + line +
                                  QLatin1Char('"');
            }
        }
        Report(faults);
    }

    // Phrases the table has settled another way: text matching `never` is written nowhere in
    // the listed fields (none listed: every stored value and header name), from atomic number
    // `from` on. Each row shows made-up text that the rule catches and the settled wording
    // that it lets pass.
    void settledWordings_data()
    {
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("never");
        QTest::addColumn<QStringList>("bad");
        QTest::addColumn<QStringList>("good");

        // Names retired when IUPAC named 110 to 118 (2003 to 2016).
        WordingRow("retired placeholder name", {}, "(?<![A-Za-z])Uu[a-z](?![a-z])|Unun[a-z]+",
                   {"Uub 277", "Ununnilium"}, {"Cn 277", "Darmstadtium"});
        // One name for one thing across the table.
        WordingRow("exhaust catalyst", {}, "三元催化器|催化转化器",
                   {"主要用于汽车尾气三元催化器", "汽车尾气催化转化器"},
                   {"主要用于汽车尾气净化催化剂"});
        WordingRow("NdFeB magnet", {}, "钕铁硼永磁材料", {"加入钕铁硼永磁材料中"},
                   {"加入钕铁硼磁体中"});
        WordingRow("NaK alloy", {}, "钾钠合金", {"钾钠合金常温下为液体"}, {"钠钾合金常温下为液体"});
        WordingRow("cryogen", {}, "冷冻剂", {"液氮作冷冻剂"}, {"液氮作制冷剂"});
        WordingRow("by-product", {}, "副产品", {"是制氧工业的副产品"}, {"是制氧工业的副产物"});
        // A native metal is a mineral, 自然铜 as 自然银 (天然气 and 天然铀 stay).
        WordingRow("native metal", {}, "天然[铜银金]", {"自然界有少量天然铜"}, {"也有少量自然铜"});
        // 稀散 names a group of elements (Ga, In, Tl, Ge, Se, Te, Re) that Sc is not in.
        WordingRow("scattered", {}, "分布稀散", {"分布稀散，富矿很少"}, {"分布分散，富矿很少"});
        WordingRow("chief mineral", {}, "主要矿物有", {"主要矿物有赤铁矿和磁铁矿"},
                   {"主要矿物为赤铁矿和磁铁矿"});
        WordingRow("aluminium and magnesium alloys", {}, "镁铝合金", {"制造质轻的镁铝合金"},
                   {"也用于制造镁合金"});
        WordingRow("lead-antimony alloy", {}, "锑铅合金", {"锑铅合金用于铅酸蓄电池极板"},
                   {"铅锑合金用于铅酸蓄电池极板"});
        WordingRow("drilling fluid", {}, "钻井泥浆", {"用作石油钻井泥浆的加重剂"},
                   {"用作油气钻井液的加重剂"});
        WordingRow("solder", {}, "焊锡", {"用于制造焊锡"}, {"主要用于制造焊料"});
        // Tinplate is steel coated with tin, not an alloy.
        WordingRow("tinplate", {}, "镀锡铁皮", {"马口铁(镀锡铁皮)"}, {"马口铁(镀锡钢板)"});
        WordingRow("optical fibre", {}, "光导纤维", {"用于光导纤维"}, {"用于光纤纤芯的掺杂"});
        WordingRow("insulating glass", {}, "节能中空玻璃", {"填充节能中空玻璃"}, {"填充中空玻璃"});
        WordingRow("air separation", {}, "分馏液态空气", {"分馏液态空气制得"},
                   {"分离液态空气制得"});
        WordingRow("fireworks", {}, "烟花", {"镁粉用于照明弹和烟花"}, {"镁粉用于照明弹和焰火"});
        // A pole piece is 极靴; 磁极头 is no term.
        WordingRow("pole piece", {}, "磁极头", {"用作强磁场的磁极头"},
                   {"用于制造强磁场磁体的极靴"});
        // One name for the imaging, as He and Nb name its magnets (核磁共振成像仪).
        WordingRow("magnetic resonance imaging", {}, "(?<!核)磁共振", {"用作磁共振成像造影剂"},
                   {"用作核磁共振成像的造影剂"});
        WordingRow("made by man", {}, "人工(制得|生产)", {"第一种人工制得的元素", "人工生产的一种"},
                   {"第一个人工合成的元素"});
        // Industry separates the rare earths by solvent extraction; ion exchange is history.
        WordingRow("rare-earth separation", {}, "离子交换法", {"用离子交换法分离"},
                   {"用溶剂萃取法分离"});
        // The flame test's name in the current textbooks; a colour is "焰色为…".
        WordingRow("flame test", {}, "焰色反应", {"焰色反应用的铂丝", "钠的焰色反应呈黄色"},
                   {"焰色试验用的铂丝", "钠的焰色为黄色"});
        // Languages are named "…文", as the textbooks name them.
        WordingRow("language named with 语", {}, "(希腊|拉丁|瑞典|德|英|法|阿拉伯)语",
                   {"来自瑞典语tung sten"}, {"源自瑞典文tung sten"});
        // A name's origin in one form: "X的英文名源自Y文word，意为“…”" (a symbol's: "元素符号X
        // 源自…"); the foreign word comes after 源自, its meaning in quotation marks after it.
        WordingRow(
            "origin of a name", {},
            "(?<!源自)(?:希腊|拉丁|瑞典|德|法|英)文[A-Za-z]"
            "|(?:希腊|拉丁|瑞典|德|法|英)文[A-Za-z ]++(?!，意为“)"
            "|(?<!英文名)(?<!符号[A-Z][a-z])(?<!符号[A-Z])源自(?=(?:希腊|拉丁|瑞典|德|法|英)文)",
            {"名称源自希腊文technetos(人造的)", "以拉丁文rubidus(深红色)命名",
             "钨的英文名来自瑞典文tung sten(意为重石)", "其名源自希腊文osme，意为“气味”"},
            {"锝的英文名源自希腊文technetos，意为“人造的”",
             "元素符号Sb源自拉丁文stibium，意为“辉锑矿”", "元素符号W则源自它的德文名Wolfram"});
        WordingRow("verb of a name's origin", {}, "源于|取自|取名自",
                   {"取名自希腊文thallos", "其名源于希腊文"}, {"铊的英文名源自希腊文thallos"});
        // The state of an element never seen in bulk is "(预测)", as 113 to 118 say.
        WordingRow("predicted state", {}, "\\(推测\\)", {"黑色固体(推测)"}, {"黑色固体(预测)"});
        // An ended use is "曾用于…" or "曾大量用于…".
        WordingRow("history", {}, "历史上", {"历史上用马氏试砷法检验砷中毒"},
                   {"法医曾用马氏试砷法检验砷中毒"});
        WordingRow("ended use, how much", {}, "曾广泛", {"曾广泛用于温度计和血压计"},
                   {"曾大量用于温度计和血压计"});
        WordingRow("replaced use", {}, "被[^；，]*代替|现已", {"已多被无铅焊料代替", "现已被淘汰"},
                   {"已多被无铅焊料取代", "今多已被LED灯取代"});
        WordingRow("first isolation", {}, "最早用", {"戴维最早用电解法制得金属钙"},
                   {"戴维首次用电解法制得金属钙"});
        // A laboratory with no method of its own says "实验室一般不制取", first in field 30.
        WordingRow("no laboratory method, wording", {}, "不制(?!取)",
                   {"实验室一般不制备，直接使用工业产品"}, {"实验室一般不制取，直接使用工业产品"});
        WordingRow("no laboratory method, first", {30},
                   "^(?!实验室一般不制取)[^\\r]*(不制|工业上|直接使用)|.实验室一般不制取"
                   "|^实验室一般不制取(?![；，]|$)",
                   {"工业上电解熔融氯化锂制得", "少量锶可由电解制得；实验室一般不制取",
                    "实验室一般不制取工业产品"},
                   {"实验室一般不制取；工业上电解熔融氯化锂制得", "加热高锰酸钾",
                    "实验室一般不制取，直接使用镁条或镁粉"});
        // Making a metal: the reductant first, then the heat ("用Y在高温下还原Z", in vacuum
        // "用Y在高温真空中还原Z"), a melt "熔融X", a flux "(加X助熔)".
        WordingRow("reductant before the heat", {}, "在高温下用|真空中高温下用",
                   {"在高温下用镁还原四氯化钛制取钛", "真空中高温下用铝还原氧化锶"},
                   {"金属钛用镁在高温下还原四氯化钛制得", "用铝在高温真空中还原氧化锶"});
        WordingRow("heat said as 在高温下", {}, "高温还原", {"在电炉中用焦炭高温还原二氧化硅"},
                   {"用焦炭在高温电炉中还原二氧化硅"});
        WordingRow("a melt", {}, "熔融的", {"电解熔融的氯化锂"}, {"电解熔融氯化锂"});
        WordingRow("a flux", {29, 30}, "降低熔点|助熔剂",
                   {"电解熔融的氯化锶(加入氯化钾降低熔点)", "电解熔融氧化铝(加冰晶石作助熔剂)"},
                   {"电解熔融氯化锶(加氯化钾助熔)"});
        // Field 27 ends a route in "制得"; where field 29 gives the route, see the record rules.
        WordingRow("a metal made", {27}, "制取|(还原|精炼)得",
                   {"用镁还原四氯化钛制取钛", "再用氢气还原得钨粉", "用氢气还原得到金属钼"},
                   {"再用氢气还原制得钨粉", "再经电解精炼制得纯铅"});
        WordingRow("by-product recovered", {}, "副产物中提取", {"从精炼铂的副产物中提取"},
                   {"从精炼铂的副产物中回收"});
        WordingRow("smelting", {27}, "矿冶炼|炼锌",
                   {"多从铅、锌、铜矿冶炼的副产物中回收", "多从炼锌的副产物中回收"},
                   {"多从铅、锌、铜冶炼的副产物中回收", "从锌冶炼的副产物中回收"});
        WordingRow("associated ore", {}, "伴生在", {"主要伴生在闪锌矿中"}, {"主要伴生于闪锌矿中"});
        // The chief minerals follow "主要矿物为", and the route has a clause of its own.
        WordingRow("minerals, then the route", {27},
                   "主要矿物有|以[^；，]*等矿物存在|主要矿物为[^；]*，(焙烧|用|在高温)",
                   {"以菱镁矿(MgCO3)、白云石、光卤石等矿物存在",
                    "主要矿物为辉钼矿(MoS2)，焙烧成三氧化钼后用氢气还原制得金属钼"},
                   {"主要矿物为辉钼矿(MoS2)；焙烧成三氧化钼后用氢气还原制得金属钼"});
        WordingRow("share of the air", {}, "体积分数", {"空气中含量极少(体积分数约0.000114%)"},
                   {"约占空气体积的0.000114%"});
        WordingRow("crustal rank", {}, "地壳中含量仅次于", {"地壳中含量仅次于氧"},
                   {"地壳中含量居第二位"});
        WordingRow("combined state", {}, "(?<!以)化合态存在于", {"化合态存在于硝酸盐和蛋白质中"},
                   {"化合态的氮存在于硝酸盐和蛋白质中", "主要以化合态存在于水和有机物中"});
        // A property stays in field 27 only as the reason of an occurrence; a superlative of
        // reactivity, hardness or density is none (abundance, "含量最多", is the source itself).
        WordingRow("property in the source", {27}, "密度最大|最(强|弱|活泼|轻|重|硬)|性质极?活泼",
                   {"是金属性最强的元素(放射性元素除外)，因而自然界中只以化合态存在",
                    "性质极活泼，自然界中只以化合态存在", "是密度最大的镧系元素"},
                   {"地壳中含量最多的稀土元素", "自然界中只以化合态存在"});
        // Field 28 says uses: "用于…", "用作…", not what a thing is or a bare verb.
        WordingRow("use said as what a thing is", {28}, "是重要的|优良",
                   {"钾盐(主要是氯化钾)是重要的钾肥", "顺铂是重要的抗癌药物", "优良的白色颜料"},
                   {"顺铂用作抗癌药物"});
        WordingRow("use opened with a bare verb", {28}, "(?m)^(制|合成)",
                   {"合成氨，制硝酸和氮肥", "制造砷化镓等半导体"},
                   {"用于合成氨，进而制造硝酸和氮肥"});
        // A compound is named in words where a clause of uses opens.
        WordingRow("use opened with a formula", {28}, "(^|[；，\\n])[A-Z][a-z]?[0-9(]",
                   {"As2O3可治疗急性早幼粒细胞白血病", "也用于陶瓷；Y2O3用于荧光粉"},
                   {"三氧化二砷用于治疗急性早幼粒细胞白血病", "X射线管窗口", "白光LED荧光粉"});
        // Field 31 gives the name each formula has; mineral names belong to the notes.
        WordingRow("mineral name for a compound", {31}, "-[^ ]*(矿|石|雌黄|雄黄)(?= |$)",
                   {"As2S3-雌黄 As4S4-雄黄", "CaCO3-石灰石"}, {"As2S3-三硫化二砷 CaCO3-碳酸钙"});
        // Each use of a radionuclide is named the one way: a source by its radiation, a heat
        // source "同位素热源", the generator it heats "核电池".
        WordingRow("radioactive source", {}, "(?<!人工)放射源", {"钷-147用作测厚仪的放射源"},
                   {"钷-147用作测厚仪的β射线源", "今已被钴-60等人工放射源取代"});
        WordingRow("heat source", {}, "(?<!同位素)热源|同位素电池",
                   {"钚-238用作航天器同位素电池的热源"}, {"钚-238用作航天器核电池的同位素热源"});
        WordingRow("decay", {}, "衰变生成|半衰期约(?!为)",
                   {"(由铀-235衰变生成)", "(钫-223半衰期约22分钟)"},
                   {"(由铀-235衰变产生)", "钫-223的半衰期约为22分钟"});
        WordingRow("reactor", {}, "(?<![核子])反应堆|快中子增殖堆",
                   {"用作反应堆控制棒", "快中子增殖堆的核燃料"},
                   {"用作核反应堆控制棒", "液态钠作快中子反应堆的导热剂", "钍基熔盐堆"});
        WordingRow("neutron absorption", {}, "(?<!能)强烈吸收中子", {"铪强烈吸收中子"},
                   {"铪能强烈吸收中子"});
        WordingRow("poison", {}, "(?<!有)剧毒", {"三氧化二砷俗称砒霜，剧毒"},
                   {"三氧化二砷俗称砒霜，有剧毒"});
        WordingRow("conductivity", {}, "导电和导热", {"银是导电和导热性最好的金属"},
                   {"银是导电、导热性最好的金属"});
        WordingRow("Mendeleev's prediction", {}, "预言的(?!“)", {"即门捷列夫1871年预言的类硅"},
                   {"锗就是门捷列夫预言的“类硅”"});
        // A clause about our country has its own subject, so it follows "；".
        WordingRow("our country after a comma", {}, "，我国",
                   {"主要矿物为辰砂(HgS)，我国贵州储量丰富"},
                   {"主要矿物为辰砂(HgS)；贵州万山曾是我国最大的汞矿产地"});
        // Field 26 gives the year of a synthesis; the source of Np to Og says how, not when.
        WordingRow("year in the source of a synthetic element", {27}, "\\d{4}年",
                   {"1952年在首次氢弹试验的尘埃中发现"}, {"在首次氢弹试验的尘埃中发现"}, 93);
        // Quotation marks are “ and ”, each opened quotation closed on its line.
        WordingRow("quotation marks", {}, "[\"‘’「」『』]|“[^”\\r]*(“|\\r|$)|(^|”|\\n)[^“\\n]*”",
                   {"有\"锡都\"之称", "有“锡都之称", "有锡都”之称", "有“锡“都”之称"},
                   {"有“锡都”之称", "称为“锡疫”；有“世界锑都”之称"});
        // Digits, Latin letters and signs are half-width.
        WordingRow("full-width digit or sign", {}, "[０-９Ａ-Ｚａ-ｚ％＋＝]",
                   {"约占空气体积的７８％"}, {"约占空气体积的78%"});
        // Notes of fields 18 and 19 are the few words the program reads: "升华", "加压下", "估计".
        WordingRow("note of a melting or boiling point", {18, 19}, "^\\S+ (?!(升华|加压下|估计)$)",
                   {"302.0 约", "3825.0 升华 常压"},
                   {"3825.0 升华", "4489.0 加压下", "302.0 估计", "1538.0"});
        // Sub-entries ("term：explanation") close a line: a plain clause after one reads as part
        // of its explanation.
        WordingRow("clause after a sub-entry", {28, 32}, "：[^\\r\\n]*；[^：；\\r\\n]*(；|\\r|$)",
                   {"碘伏：碘的水溶液；碘受热易升华"},
                   {"碘受热易升华；碘伏：碘的水溶液；碘酒：碘的酒精溶液"});
    }
    void settledWordings()
    {
        QFETCH(QList<int>, fields);
        QFETCH(int, from);
        QFETCH(QString, never);
        QFETCH(QStringList, bad);
        QFETCH(QStringList, good);
        const QRegularExpression rule(never);
        QVERIFY2(rule.isValid(), qPrintable(rule.errorString()));
        for (const QString &text : bad)
            QVERIFY2(rule.match(text).hasMatch(), qPrintable(QStringLiteral("misses: ") + text));
        for (const QString &text : good)
            QVERIFY2(!rule.match(text).hasMatch(), qPrintable(QStringLiteral("catches: ") + text));
        QStringList faults;
        for (const StoredValue &stored : RecordTexts()) {
            const auto match = rule.match(stored.value);
            if (InScope(stored, fields, from) && match.hasMatch())
                faults << stored.where + QStringLiteral(": \"") + match.captured() +
                              QStringLiteral("\" in ") + stored.value;
        }
        Report(faults);
    }

    // Words that a clause (between "；" and "，") may use only together with another.
    void clausesSayWhatTheyNeed_data()
    {
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("needs");
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("good");
        // Minamata: general-lighting mercury lamps and compact fluorescent lamps are banned,
        // linear ones end by 2027; incandescent lamps and picture tubes are history.
        ClauseRow("fluorescent and mercury lamps", {28}, "荧光灯|汞灯", "曾|淘汰",
                  "掺铕氧化钇用作荧光灯的红色荧光粉", "用于将于2027年淘汰的直管荧光灯");
        ClauseRow("incandescent lamps and picture tubes", {28}, "白炽灯|显像管", "曾",
                  "用于填充普通白炽灯泡", "曾大量用于填充普通白炽灯泡");
        // Tinplate is steel coated with tin: never counted among the alloys.
        ClauseRow("tinplate among the alloys", {}, "马口铁", "^(?!.*合金)",
                  "用于制造焊锡、马口铁和青铜等合金", "钢板镀锡制成马口铁(镀锡钢板)");
        // The bombardment that made a transuranium element is its first synthesis, not where
        // it comes from today (astatine's and francium's are today's routes).
        ClauseRow("bombardment as the first synthesis", {27}, "轰击", "首次由",
                  "人工合成的放射性金属元素，用碳离子轰击锔制得", "首次由氖-22离子轰击铀-238制得",
                  93);
    }
    void clausesSayWhatTheyNeed()
    {
        QFETCH(QList<int>, fields);
        QFETCH(int, from);
        QFETCH(QString, word);
        QFETCH(QString, needs);
        QFETCH(QString, bad);
        QFETCH(QString, good);
        const QRegularExpression wordRule(word);
        const QRegularExpression needsRule(needs);
        QVERIFY(wordRule.isValid() && needsRule.isValid());
        QVERIFY2(!ClauseWithoutNeed(bad, wordRule, needsRule).isEmpty(), qPrintable(bad));
        QCOMPARE(ClauseWithoutNeed(good, wordRule, needsRule), QString());
        QStringList faults;
        for (const StoredValue &stored : StoredValues()) {
            const QString clause = ClauseWithoutNeed(stored.value, wordRule, needsRule);
            if (InScope(stored, fields, from) && !clause.isEmpty())
                faults << stored.where + QStringLiteral(": ") + clause;
        }
        Report(faults);
    }

    // The rules over two fields of a record, on made-up values.
    void recordRules_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("fault"); // part of the message, or empty
        const QString country = QStringLiteral("country of the time");
        QTest::newRow("West Germany, 1981") << country << "1981     联邦德国"
                                            << ""
                                            << "";
        QTest::newRow("Germany, 1981") << country << "1981     德国"
                                       << ""
                                       << "联邦德国 or 民主德国";
        QTest::newRow("Germany, 1994") << country << "1994     德国"
                                       << ""
                                       << "";
        QTest::newRow("West Germany, 1994") << country << "1994     联邦德国"
                                            << ""
                                            << "not the country";
        QTest::newRow("Russia of the tsars, 1844") << country << "1844     俄国"
                                                   << ""
                                                   << "";
        QTest::newRow("Russia of the tsars, 1920") << country << "1920     俄国"
                                                   << ""
                                                   << "not the country";
        QTest::newRow("Soviet Union, second of two") << country << "1961     美国/苏联"
                                                     << ""
                                                     << "";
        QTest::newRow("Soviet Union, 1999") << country << "1999     苏联/美国"
                                            << ""
                                            << "not the country";
        QTest::newRow("Russia, 1990") << country << "1990     俄罗斯"
                                      << ""
                                      << "not the country";
        QTest::newRow("a place without a year") << country << "德国"
                                                << ""
                                                << "";
        const QString teams = QStringLiteral("teams of the heaviest elements");
        QTest::newRow("two teams, two countries") << teams << "杜布纳研究所、吉奥索等"
                                                  << "1969     苏联/美国"
                                                  << "";
        QTest::newRow("two American teams, one country")
            << teams << "杜布纳研究所、劳伦斯利弗莫尔国家实验室、橡树岭国家实验室"
            << "2010     俄罗斯/美国"
            << "";
        QTest::newRow("countries in the wrong order") << teams << "吉奥索等、杜布纳研究所"
                                                      << "1961     苏联/美国"
                                                      << "the teams say";
        QTest::newRow("Darmstadt before 1991") << teams << "达姆施塔特重离子研究中心"
                                               << "1981     德国"
                                               << "the teams say";
        QTest::newRow("a team not credited") << teams << "杜布纳研究所、范德堡大学"
                                             << "2010     俄罗斯/美国"
                                             << "范德堡大学";
        const QString notes = QStringLiteral("melting point at or above the boiling point");
        QTest::newRow("melting below boiling") << notes << "1538.0"
                                               << "2861.0"
                                               << "";
        QTest::newRow("graphite, both notes") << notes << "4489.0 加压下"
                                              << "3825.0 升华"
                                              << "";
        QTest::newRow("one number twice") << notes << "3652.0"
                                          << "3652.0 升华"
                                          << "加压下";
        QTest::newRow("above, no pressure") << notes << "817.0"
                                            << "603.0 升华"
                                            << "加压下";
        const QString route = QStringLiteral("route told twice");
        QTest::newRow("route in the source and in 29")
            << route << "以氯化物形式存在于海水中，主要由电解食盐水制得"
            << "电解饱和食盐水"
            << "制得";
        QTest::newRow("route in the source, 29 blank")
            << route << "金属钛用镁在高温下还原四氯化钛制得"
            << ""
            << "";
        QTest::newRow("occurrence only beside 29") << route << "约占空气体积的0.93%"
                                                   << "分离液态空气"
                                                   << "";
    }
    void recordRules()
    {
        QFETCH(QString, rule);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, fault);
        const QString found = RecordRuleNamed(rule).fault(first, second);
        if (fault.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found.contains(fault), qPrintable(found));
    }

    void everyRecordKeepsTheRecordRules_data()
    {
        QTest::addColumn<QString>("rule");
        for (const RecordRule &rule : kRecordRules)
            QTest::newRow(rule.name) << QString::fromUtf8(rule.name);
    }
    void everyRecordKeepsTheRecordRules()
    {
        QFETCH(QString, rule);
        const RecordRule &named = RecordRuleNamed(rule);
        QStringList faults;
        for (const auto &entry : ElementCatalogue::Entries()) {
            const ElementRecord &record = entry.record;
            if (record.atomicNumber < named.from || !record.Has(named.first) ||
                !record.Has(named.second))
                continue;
            const QString fault = named.fault(QString::fromUtf8(record.StoredValue(named.first)),
                                              QString::fromUtf8(record.StoredValue(named.second)));
            if (!fault.isEmpty())
                faults << QString::fromUtf8(record.symbol) + QStringLiteral(": ") + fault;
        }
        Report(faults);
    }
};

QTEST_GUILESS_MAIN(CatalogueStyleTest)
#include "tst_catalogue_style.moc"
