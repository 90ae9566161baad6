#include "shell/scale_settings.h"

#include "shell/standard_error.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <optional>

namespace shell {

namespace {

// Qt scales the windows by QT_SCALE_FACTOR times the screen's own factor: the one that
// QT_SCREEN_SCALE_FACTORS gives, or else the screen's DPI over 96, which QT_FONT_DPI sets.
constexpr double kSmallestScale = 0.25;
constexpr double kLargestScale = 8;
constexpr double kUnscaledDpi = 96;

enum class Reading {
    Number,      ///< one number
    WholeNumber, ///< one whole number, decimal, octal or hexadecimal
    PerScreen,   ///< numbers separated by semicolons, each perhaps after a name: "HDMI-1=2;1"
};

// The numbers of `value` as Qt reads them; nullopt when one of them is no number.
std::optional<QList<double>> Numbers(const QByteArray &value, Reading reading)
{
    QList<double> numbers;
    const QList<QByteArray> items =
        reading == Reading::PerScreen ? value.split(';') : QList<QByteArray>{value};
    for (const QByteArray &item : items) {
        if (item.isEmpty() && reading == Reading::PerScreen)
            continue; // desktops end the list with a semicolon
        const QByteArray text =
            reading == Reading::PerScreen ? item.mid(item.lastIndexOf('=') + 1) : item;
        bool isNumber = false;
        numbers << (reading == Reading::WholeNumber ? text.toInt(&isNumber, 0)
                                                    : text.toDouble(&isNumber));
        if (!isNumber)
            return std::nullopt;
    }
    return numbers;
}

// Keeps `variable` when each of its numbers, of which `perFactor` make a factor of 1, scales
// the windows, together with `scale`, by a quarter to eight times; returns the first one as a
// factor. Else unsets it with one line that gives the numbers it may have, and returns 1.
double KeepWithinRange(const char *variable, Reading reading, double perFactor, double scale)
{
    const QByteArray value = qgetenv(variable);
    if (value.isEmpty())
        return 1;
    const double least = kSmallestScale / scale * perFactor;
    const double most = kLargestScale / scale * perFactor;
    const std::optional<QList<double>> numbers = Numbers(value, reading);
    if (numbers && !numbers->isEmpty() &&
        std::all_of(numbers->begin(), numbers->end(),
                    [&](double number) { return number >= least && number <= most; }))
        return numbers->first() / perFactor;
    qunsetenv(variable);
    SayOnStandardError(QStringLiteral("忽略 %1=“%2”（应在 %3 到 %4 之间），窗口不按它缩放")
                           .arg(QLatin1String(variable), QString::fromLocal8Bit(value),
                                QString::number(least), QString::number(most)));
    return 1;
}

} // namespace

void IgnoreUnusableScaleSettings()
{
    const double scale = KeepWithinRange("QT_SCALE_FACTOR", Reading::Number, 1, 1);
    KeepWithinRange("QT_SCREEN_SCALE_FACTORS", Reading::PerScreen, 1, scale);
    KeepWithinRange("QT_FONT_DPI", Reading::WholeNumber, kUnscaledDpi, scale);
}

} // namespace shell
