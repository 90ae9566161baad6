/*
 * Builds the state-of-matter legend as one row of four colour swatches with their state names,
 * then a temperature label, spin box and slider. Each child is kept in m_parts with a rectangle in
 * twips, and LayOutLegend turns those into pixel geometry at the zoom. The spin box and the slider
 * mirror each other, and only the spin box forwards its value as temperatureChanged.
 */
#include "table_window/state_legend.h"

#include "catalogue/state_of_matter.h"
#include "table_window/view_colours.h"

#include <QLabel>
#include <QSlider>
#include <QSpinBox>

#include <array>

namespace table_window {

namespace {

using catalogue::StateOfMatter;

// The range and starting value in whole ℃, given to both the slider and the spin box.
constexpr int kLowestCelsius = -273;
constexpr int kHighestCelsius = 6000;
constexpr int kRoomTemperature = 25;

// The swatches stand in one row, each with its name to its right; in twips of the legend.
constexpr int kSwatchPitch = 900;
constexpr int kSwatchSize = 255;
constexpr int kNameOffset = 345;
constexpr int kNameWidth = 525;
constexpr QRect kTemperatureLabelTwips{0, 420, 600, 255};
constexpr QRect kSpinBoxTwips{615, 360, 1125, 345};
constexpr QRect kSliderTwips{0, 735, 3615, 240};

struct StateNames
{
    StateOfMatter state;
    const char *swatchName;
    const char *labelName;
};
// The array's order is the swatches' left-to-right order: entry i starts at kSwatchPitch * i
// twips, so Unknown starts at 2700.
constexpr std::array<StateNames, 4> kStates = {{
    {StateOfMatter::Solid, "solidSwatch", "solidLabel"},
    {StateOfMatter::Liquid, "liquidSwatch", "liquidLabel"},
    {StateOfMatter::Gas, "gasSwatch", "gasLabel"},
    {StateOfMatter::Unknown, "unknownSwatch", "unknownLabel"},
}};

// The swatch has no text, so its accessible name carries the state's name; its fill is the Window
// colour, painted because auto-fill is on.
QLabel *CreateSwatch(QWidget *parent, const StateNames &names, const QString &stateName)
{
    QLabel *swatch = CreateLegendLabel(parent, QString::fromLatin1(names.swatchName), QString());
    swatch->setAccessibleName(stateName);
    swatch->setFrameShape(QFrame::Box);
    swatch->setAutoFillBackground(true);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, StateColour(names.state));
    swatch->setPalette(palette);
    return swatch;
}

} // namespace

StateLegend::StateLegend(QWidget *parent)
    : QWidget(parent), m_spinBox(new QSpinBox(this)), m_slider(new QSlider(Qt::Horizontal, this))
{
    setObjectName(QStringLiteral("stateLegend"));
    for (std::size_t i = 0; i < kStates.size(); ++i) {
        const std::string_view name = catalogue::StateName(kStates[i].state);
        const QString stateName =
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        // For i = 2 (gas), the swatch starts at 1800 twips and its name at 2145, 525 twips wide.
        const int left = kSwatchPitch * static_cast<int>(i);
        m_parts.push_back(
            {CreateSwatch(this, kStates[i], stateName), QRect(left, 0, kSwatchSize, kSwatchSize)});
        m_parts.push_back(
            {CreateLegendLabel(this, QString::fromLatin1(kStates[i].labelName), stateName),
             QRect(left + kNameOffset, 0, kNameWidth, kSwatchSize)});
    }

    QLabel *temperature =
        CreateLegendLabel(this, QStringLiteral("temperatureLabel"), QStringLiteral("温度："));
    temperature->setBuddy(m_spinBox);
    for (QWidget *control : std::initializer_list<QWidget *>{m_spinBox, m_slider})
        control->setAccessibleName(QStringLiteral("温度"));
    m_spinBox->setObjectName(QStringLiteral("temperatureSpinBox"));
    m_spinBox->setSuffix(QStringLiteral(" ℃"));
    m_slider->setObjectName(QStringLiteral("temperatureSlider"));
    m_slider->setPageStep(100);
    m_slider->setRange(kLowestCelsius, kHighestCelsius);
    m_slider->setValue(kRoomTemperature);
    m_spinBox->setRange(kLowestCelsius, kHighestCelsius);
    m_spinBox->setValue(kRoomTemperature);
    // Each control's valueChanged sets the other. The loop ends because setValue emits nothing
    // when the value is unchanged.
    connect(m_spinBox, &QSpinBox::valueChanged, m_slider, &QSlider::setValue);
    connect(m_slider, &QSlider::valueChanged, m_spinBox, &QSpinBox::setValue);
    // Both controls change together; the spin box says so once.
    connect(m_spinBox, &QSpinBox::valueChanged, this, &StateLegend::temperatureChanged);

    m_parts.push_back({temperature, kTemperatureLabelTwips});
    m_parts.push_back({m_spinBox, kSpinBoxTwips});
    m_parts.push_back({m_slider, kSliderTwips});
    // Lays the parts out once at zoom 1, so the legend has geometry before the canvas places it.
    setZoom(1);
}

int StateLegend::temperature() const
{
    return m_spinBox->value();
}

void StateLegend::setZoom(double zoom)
{
    LayOutLegend(m_parts, zoom);
}

} // namespace table_window
