/*
 * Builds an element's detail text, one "label：value" line per present field, in field order.
 * BuildDetailText walks fields 1 to 32 and skips absent ones. FieldValue takes each value from
 * BareFieldValue and then appends the field's unit. BareFieldValue computes the derived fields
 * from the atomic number or the stored relative atomic mass, and copies the stored text of every
 * other field.
 */
#include "catalogue/detail_text.h"

#include "catalogue/units.h"

#include <array>

namespace catalogue {

namespace {

// Field n's label sits at index n - 1, so the entries must follow the order of Field.
constexpr std::array<std::string_view, kFieldCount> kLabels = {
    "原子序数",           "元素符号",   "元素中文名称", "元素英文名称", "相对原子质量",
    "核内质子数",         "核外电子数", "核电荷数",     "质子质量",     "质子相对质量",
    "所属周期",           "所属族数",   "摩尔质量",     "氢化物",       "氧化物",
    "最高价氧化物化学式", "密度",       "熔点",         "沸点",         "外围电子排布",
    "核外电子排布",       "颜色和状态", "原子半径",     "常见化合价",   "发现人",
    "发现时间和地点",     "元素来源",   "元素用途",     "工业制法",     "实验室制法",
    "其他化合物",         "扩展介绍",
};
constexpr std::string_view kShortHighestOxideLabel = "最高价氧化物";

// Symbols of these elements carry a mark in the detail text, never on tiles or captions.
constexpr int kFirstMarkedElement = 95;

// An all-zero string becomes empty, which the callers read as no fraction to print.
std::string WithoutTrailingZeros(std::string digits)
{
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return digits;
}

} // namespace

std::string_view FieldLabel(Field field, HighestOxideLabel oxideLabel)
{
    if (field == Field::HighestOxide && oxideLabel == HighestOxideLabel::Short)
        return kShortHighestOxideLabel;
    return kLabels[static_cast<int>(field) - 1];
}

std::string ProtonMassText(int atomicNumber)
{
    // Z × 1673 gives the significant digits of Z × 1.673E-27, and the digit count fixes the
    // exponent: Z = 6 gives 10038, five digits, so the exponent is 31 - 5 = 26 and the text is
    // "1.0038E-26"; Z = 10 gives 16730, trimmed to "1.673E-26".
    const std::string digits = std::to_string(atomicNumber * 1673);
    const int exponent = 31 - static_cast<int>(digits.size());
    std::string text(1, digits.front());
    const std::string fraction = WithoutTrailingZeros(digits.substr(1));
    if (!fraction.empty())
        text += '.' + fraction;
    text += "E-";
    if (exponent < 10)
        text += '0';
    return text + std::to_string(exponent);
}

std::string ProtonRelativeMassText(int atomicNumber)
{
    // Works in exact thousandths: Z = 11 gives 11077, whole part 11 and remainder 77, which is
    // padded to "077" so the text reads "11.077" and not "11.77".
    const int thousandths = atomicNumber * 1007;
    std::string fraction = std::to_string(thousandths % 1000);
    fraction.insert(0, 3 - fraction.size(), '0');
    fraction = WithoutTrailingZeros(fraction);
    std::string text = std::to_string(thousandths / 1000);
    if (!fraction.empty())
        text += '.' + fraction;
    return text;
}

std::string MolarMassText(const ElementRecord &record)
{
    // Round the decimal text itself, so that an exact half is seen as one. A mass number in
    // brackets is a whole number already.
    std::string_view mass = record.StoredValue(Field::RelativeAtomicMass);
    // A bracketed mass number such as "[98]" is read as the whole number inside.
    if (mass.size() >= 2 && mass.front() == '[' && mass.back() == ']')
        mass = mass.substr(1, mass.size() - 2);
    const auto point = mass.find('.');
    const std::string_view whole = mass.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : mass.substr(point + 1);
    long value = 0;
    for (const char digit : whole)
        value = value * 10 + (digit - '0');
    if (!fraction.empty()) {
        // Above half means the first fraction digit is over 5, or it is 5 followed by any non-zero
        // digit, so "55.845" gives 56.
        const bool aboveHalf = fraction.front() > '5' ||
                               (fraction.front() == '5' &&
                                fraction.find_first_not_of('0', 1) != std::string_view::npos);
        const bool exactHalf = fraction.front() == '5' && !aboveHalf;
        // An exact half goes to the even neighbour: "178.5" stays 178, "1.5" becomes 2.
        if (aboveHalf || (exactHalf && value % 2 == 1))
            ++value;
    }
    return std::to_string(value);
}

namespace {

// The value before its unit.
std::string BareFieldValue(const ElementRecord &record, Field field)
{
    const std::string z = std::to_string(record.atomicNumber);
    switch (field) {
    case Field::AtomicNumber:
    case Field::ProtonCount:
    case Field::ElectronCount:
    case Field::NuclearCharge:
        return z;
    case Field::Symbol:
        // Elements from Z = 95 on get " *" after the symbol only here; TileCaption uses the plain
        // symbol.
        return std::string(record.symbol) +
               (record.atomicNumber >= kFirstMarkedElement ? " *" : "");
    case Field::ChineseName:
        return std::string(record.chineseName);
    case Field::ProtonMass:
        return ProtonMassText(record.atomicNumber);
    case Field::ProtonRelativeMass:
        return ProtonRelativeMassText(record.atomicNumber);
    case Field::MolarMass:
        return MolarMassText(record);
    default:
        return std::string(record.StoredValue(field));
    }
}

} // namespace

std::string FieldValue(const ElementRecord &record, Field field)
{
    return WithUnit(BareFieldValue(record, field), FieldUnit(field, record.gas));
}

std::string BuildDetailText(const ElementRecord &record)
{
    std::string text;
    text.reserve(2048);
    for (int number = 1; number <= kFieldCount; ++number) {
        const auto field = static_cast<Field>(number);
        if (!record.Has(field))
            continue;
        // The break goes before every line but the first, so none trails the last line; a record
        // with no present field gives an empty text.
        if (!text.empty())
            text += kLineBreak;
        text += FieldLabel(field, record.highestOxideLabel);
        text += kLabelColon;
        text += FieldValue(record, field);
    }
    return text;
}

} // namespace catalogue
