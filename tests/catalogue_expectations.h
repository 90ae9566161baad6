/*
 * Sets out, as plain tables, what the element catalogue is expected to hold: which of the 32
 * fields each record lacks, and which present fields hold blank text over which runs of atomic
 * numbers. It also gives which values run over more than one line, the exact lines of a few
 * records, how many wrapped lines a record may take, and each element's number, symbol, name and
 * category. Elements are mostly named by space-separated symbol lists, and runs by their first and
 * last atomic number. The tables agree with one another, so one can be traced through another, as
 * the full records show.
 */
#pragma once

// What the catalogue must hold, written out independently of the record files.

#include <string_view>
#include <vector>

namespace expectations {

// One row: every record whose symbol is listed lacks exactly these fields, and no symbol appears
// in more than one row.
struct FieldsOfRecords
{
    // Field numbers from 1 to 32, ascending within every row.
    std::vector<int> fields;
    std::string_view symbols; // space-separated
};

// The fields each record lacks; records not named here carry all 32 (radium included).
inline const std::vector<FieldsOfRecords> kAbsentFields = {
    {{16}, "He"},
    {{29}, "Be B Ca"},
    {{30}, "N Si P"},
    {{15, 16}, "O F Cl"},
    {{29, 30}, "Mn Ga Br Ba"},
    {{14, 29, 30}, "W"},
    {{25, 29, 30}, "Fe Cu Zn As Sb"},
    {{27, 29, 30}, "Ge"},
    {{29, 30, 31}, "Sc Ti V Cr Co Zr Nb"},
    {{29, 30, 32}, "Te"},
    {{22, 27, 29, 30}, "Se"},
    {{25, 26, 29, 30}, "C S Ag"},
    {{29, 30, 31, 32}, "Ni Y"},
    {{14, 15, 16, 30, 31}, "Ne Ar"},
    {{15, 16, 27, 29, 30}, "I"},
    {{25, 26, 29, 30, 32}, "Bi"},
    {{14, 15, 16, 29, 30, 31}, "Tc Cd Ta Tl"},
    {{14, 15, 16, 25, 29, 30, 31}, "Sn"},
    {{14, 15, 16, 27, 29, 30, 31}, "Pd Os"},
    {{14, 15, 16, 29, 30, 31, 32}, "Kr Mo Ru Rh In Xe La Ce Pr Nd Pm Hf Re Ir Po Rn"},
    {{14, 15, 16, 25, 29, 30, 31, 32}, "Hg"},
    {{14, 15, 16, 27, 29, 30, 31, 32}, "Pt"},
    {{14, 15, 16, 17, 28, 29, 30, 31, 32}, "At"},
    {{14, 15, 16, 25, 26, 29, 30, 31, 32}, "Pb"},
    {{14, 15, 16, 25, 27, 29, 30, 31, 32}, "Au"},
    {{14, 15, 16, 17, 23, 28, 29, 30, 31, 32}, "Fr"},
    {{14, 15, 16, 17, 18, 19, 23, 24, 27, 28, 29, 30, 31, 32}, "Rf Db"},
    {{14, 15, 16, 17, 18, 19, 20, 23, 24, 27, 28, 29, 30, 31, 32}, "Hs Mt Ds Nh Fl Mc Lv Ts Og"},
    {{14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 27, 28, 29, 30, 31, 32}, "Rg"},
    {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 19, 20, 23, 24, 27, 28, 29, 30, 31, 32},
     "Sg Bh"},
    {{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 14, 15, 16,
      17, 18, 19, 20, 21, 23, 24, 27, 28, 29, 30, 31, 32},
     "Cn"},
};

// A run of records from atomic number firstZ to lastZ, both included, whose listed fields are
// present and hold exactly `value`; a run of one record has firstZ equal to lastZ, as helium's (2,
// 2).
struct BlankValue
{
    std::vector<int> fields;
    // Empty and space-only values are kept in separate rows, each giving the exact text expected.
    std::string_view value;
    int firstZ;
    int lastZ;
};

// Present fields whose value is blank; every other present stored field holds a non-blank value.
inline const std::vector<BlankValue> kBlankValues = {
    {{14, 15, 16}, "", 62, 71},
    {{14, 15, 16}, "", 89, 103},
    {{14, 15}, " ", 2, 2},
    {{17, 18}, "", 97, 103},
    {{19}, "", 91, 91},
    {{19}, "", 96, 103},
    {{23}, "", 88, 103},
    {{24}, "", 89, 89},
    {{24}, "", 98, 103},
    {{26}, "     ", 26, 26},
    {{26}, "     ", 29, 29},
    {{26}, "     ", 33, 33},
    {{26}, "     ", 50, 51},
    {{26}, "     ", 79, 80},
    {{27}, "", 65, 66},
    {{27}, " ", 33, 33},
    {{28}, "", 71, 71},
    {{28}, "", 89, 89},
    {{28}, "", 91, 91},
    {{28}, "", 93, 93},
    {{28}, "", 95, 103},
    {{29}, "", 19, 19},
    {{29, 30, 31, 32}, "", 55, 55},
    {{29, 30, 31, 32}, "", 62, 71},
    {{29, 30, 31}, "", 89, 103},
    {{29, 30, 31}, " ", 2, 2},
    {{29}, " ", 3, 3},
    {{32}, "", 89, 89},
    {{32}, "", 91, 103},
};

// The only values that run on over a further line: field 28 or 32 of these records.
inline constexpr std::string_view kUsesOverTwoLines = "Na F Ne V Zn";
// Together with the list above, nine records in all hold a value over more than one line.
inline constexpr std::string_view kNotesOverTwoLines = "B C Si Co";

// Records whose field 16 carries the short label.
inline constexpr std::string_view kShortOxideLabel = "H Li Na K Rb Cs";

// A record as its lines, each a label and its value joined by the full-width colon, in field order
// with absent fields left out.
struct FullRecord
{
    int z;
    std::vector<std::string_view> lines;
};

// Db lacks 14 of the 32 fields in kAbsentFields, leaving the 18 lines given here; Sg lacks 25,
// fields 1 to 10 among them, so its 7 lines begin at 所属周期; Rg lacks 16 and keeps 16.
inline const std::vector<FullRecord> kFullRecords = {
    {105,
     {"原子序数：105", "元素符号：Db *", "元素中文名称：钅杜", "元素英文名称：Dubnium",
      "相对原子质量：[262]", "核内质子数：105", "核外电子数：105", "核电荷数：105",
      "质子质量：1.75665E-25 kg", "质子相对质量：105.735", "所属周期：7", "所属族数：VB",
      "摩尔质量：262 g/mol", "外围电子排布：6d3 7s2", "核外电子排布：2,8,18,32,32,11,2",
      "颜色和状态：金属", "发现人：杜布纳研究所、吉奥索等", "发现时间和地点：1970     苏联/美国"}},
    {106,
     {"所属周期：7", "所属族数：VIB", "摩尔质量：263 g/mol", "核外电子排布：2,8,18,32,32,12,2",
      "颜色和状态：金属", "发现人：吉奥索等", "发现时间和地点：1974     美国"}},
    {111,
     {"原子序数：111", "元素符号：Rg *", "元素中文名称：钅仑", "元素英文名称：Roentgenium",
      "相对原子质量：[272]", "核内质子数：111", "核外电子数：111", "核电荷数：111",
      "质子质量：1.85703E-25 kg", "质子相对质量：111.777", "所属周期：7", "所属族数：IB",
      "摩尔质量：272 g/mol", "颜色和状态：金属", "发现人：达姆施塔特重离子研究中心",
      "发现时间和地点：1994     德国"}},
};

// Fermium in full, but for its discoverers' line, which names them and ends in "等".
inline const std::vector<std::string_view> kFermiumLines = {
    "原子序数：100",
    "元素符号：Fm *",
    "元素中文名称：镄",
    "元素英文名称：Fermium",
    "相对原子质量：[257]",
    "核内质子数：100",
    "核外电子数：100",
    "核电荷数：100",
    "质子质量：1.673E-25 kg",
    "质子相对质量：100.7",
    "所属周期：7",
    "所属族数：IIIB",
    "摩尔质量：257 g/mol",
    "氢化物：",
    "氧化物：",
    "最高价氧化物：",
    "密度：",
    "熔点：",
    "沸点：",
    "外围电子排布：5f12 7s2",
    "核外电子排布：2,8,18,32,30,8,2",
    "颜色和状态：金属",
    "原子半径：",
    "常见化合价：",
    "发现人：*等",
    "发现时间和地点：1953     美国",
    "元素来源：在首次氢弹试验的尘埃中发现；可在高通量核反应堆中用中子长时间辐照钚制得",
    "元素用途：",
    "工业制法：",
    "实验室制法：",
    "其他化合物：",
    "扩展介绍："};

// Radium's first 13 lines; fields 4 and 5 are checked for their form only.
inline const std::vector<std::string_view> kRadiumFirstLines = {
    "原子序数：88",         "元素符号：Ra",        "元素中文名称：镭",
    "元素英文名称：Radium", "相对原子质量：[226]", "核内质子数：88",
    "核外电子数：88",       "核电荷数：88",        "质子质量：1.47224E-25 kg",
    "质子相对质量：88.616", "所属周期：7",         "所属族数：IIA",
    "摩尔质量：226 g/mol"};

// The wrapped-line limit of the record with that symbol, when its label has that width.
struct LineBudget
{
    std::string_view symbol;
    int widthPixels;
    int lines;
};

// Wrapped lines each record may take: its label's width, less two lines to spare.
inline const std::vector<LineBudget> kLineBudgets = {
    {"H", 225, 41},  {"He", 257, 40}, {"Li", 193, 43}, {"Si", 305, 41}, {"Cl", 233, 38},
    {"Ca", 279, 40}, {"Cu", 265, 44}, {"Ga", 297, 33}, {"La", 265, 34},
};
// The budget for a record without a row of its own; its symbol is empty because it names no
// record.
inline constexpr LineBudget kCommonLineBudget{"", 265, 47};

} // namespace expectations

namespace expectations {

// Atomic number, symbol and Chinese name of every element, in order.
inline constexpr std::string_view kElementList =
    "1 H 氢, 2 He 氦, 3 Li 锂, 4 Be 铍, 5 B 硼, 6 C 碳, 7 N 氮, 8 O 氧, 9 F 氟, 10 Ne 氖, "
    "11 Na 钠, 12 Mg 镁, 13 Al 铝, 14 Si 硅, 15 P 磷, 16 S 硫, 17 Cl 氯, 18 Ar 氩, 19 K 钾, "
    "20 Ca 钙, 21 Sc 钪, 22 Ti 钛, 23 V 钒, 24 Cr 铬, 25 Mn 锰, 26 Fe 铁, 27 Co 钴, 28 Ni 镍, "
    "29 Cu 铜, 30 Zn 锌, 31 Ga 镓, 32 Ge 锗, 33 As 砷, 34 Se 硒, 35 Br 溴, 36 Kr 氪, 37 Rb 铷, "
    "38 Sr 锶, 39 Y 钇, 40 Zr 锆, 41 Nb 铌, 42 Mo 钼, 43 Tc 锝, 44 Ru 钌, 45 Rh 铑, 46 Pd 钯, "
    "47 Ag 银, 48 Cd 镉, 49 In 铟, 50 Sn 锡, 51 Sb 锑, 52 Te 碲, 53 I 碘, 54 Xe 氙, 55 Cs 铯, "
    "56 Ba 钡, 57 La 镧, 58 Ce 铈, 59 Pr 镨, 60 Nd 钕, 61 Pm 钷, 62 Sm 钐, 63 Eu 铕, 64 Gd 钆, "
    "65 Tb 铽, 66 Dy 镝, 67 Ho 钬, 68 Er 铒, 69 Tm 铥, 70 Yb 镱, 71 Lu 镥, 72 Hf 铪, 73 Ta 钽, "
    "74 W 钨, 75 Re 铼, 76 Os 锇, 77 Ir 铱, 78 Pt 铂, 79 Au 金, 80 Hg 汞, 81 Tl 铊, 82 Pb 铅, "
    "83 Bi 铋, 84 Po 钋, 85 At 砹, 86 Rn 氡, 87 Fr 钫, 88 Ra 镭, 89 Ac 锕, 90 Th 钍, 91 Pa 镤, "
    "92 U 铀, 93 Np 镎, 94 Pu 钚, 95 Am 镅, 96 Cm 锔, 97 Bk 锫, 98 Cf 锎, 99 Es 锿, 100 Fm 镄, "
    "101 Md 钔, 102 No 锘, 103 Lr 铹, 104 Rf 钅卢, 105 Db 钅杜, 106 Sg 钅喜, 107 Bh 钅波, "
    "108 Hs 钅黑, 109 Mt 钅麦, 110 Ds 钅达, 111 Rg 钅仑, 112 Cn 钅哥, 113 Nh 钅尔, 114 Fl 钅夫, "
    "115 Mc 镆, 116 Lv 钅立, 117 Ts 石田, 118 Og 气奥";

// The nine categories' counts add up to 118, one for each element of kElementList: 14 + 6 + 6 + 11
// + 38 + 6 + 7 + 15 + 15.
struct CategoryMembers
{
    std::string_view identifier;
    // Where the symbols are spelt out, their number equals count, as with the fourteen listed for
    // MainGroupMetal.
    int count;
    std::string_view symbols; // for the transition metals: see the columns 3 to 12 test
};

// In legend order.
inline const std::vector<CategoryMembers> kCategories = {
    {"MainGroupMetal", 14, "Al Ga Ge In Sn Sb Tl Pb Bi Po Nh Fl Mc Lv"},
    {"AlkaliMetal", 6, "Li Na K Rb Cs Fr"},
    {"AlkalineEarthMetal", 6, "Be Mg Ca Sr Ba Ra"},
    {"Nonmetal", 11, "H B C N O Si P S As Se Te"},
    {"TransitionMetal", 38, ""},
    {"Halogen", 6, "F Cl Br I At Ts"},
    {"NobleGas", 7, "He Ne Ar Kr Xe Rn Og"},
    {"Lanthanide", 15, ""},
    {"Actinide", 15, ""},
};

} // namespace expectations
