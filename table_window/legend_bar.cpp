/*
 * Shows the legend of a property view: a title naming the property with its units and scale kind,
 * a bar painted as a gradient of the scale's colour stops, and labels for the lowest and highest
 * values with their elements. setScale fills the three labels and the accessible name from a
 * PropertyScale, then lays them out again at the current zoom. setZoom places the labels by their
 * twips rectangles and repaints. paintEvent draws the bar and its frame at the stored zoom.
 */
#include "table_window/legend_bar.h"

#include "catalogue/element_catalogue.h"
#include "shell/twips.h"
#include "table_window/legend_layout.h"
#include "table_window/property_scale.h"
#include "table_window/view_colours.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace table_window {

namespace {

using catalogue::Property;

// The parts, in twips of the legend.
constexpr QRect kTitleTwips{0, 0, 3615, 255};
// The parts are stacked 315 twips apart and each is 255 high, leaving a 60-twip gap between them.
constexpr QRect kBarTwips{0, 315, 3615, 255};
constexpr QRect kLowestTwips{0, 630, 3615, 255};
constexpr QRect kHighestTwips{0, 945, 3615, 255};

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The property's unit as the tiles use it: "g/cm³，气体 g/L" where some elements' values come
// in a unit of their own (only the densities of gases do).
QString UnitsOf(Property property)
{
    // Only the first element whose own unit differs from the property's is appended. When none
    // differ, the property's unit comes back alone, even if it is empty.
    const QString unit = Utf8(catalogue::PropertyUnit(property));
    for (int z = catalogue::ElementCatalogue::kFirstAtomicNumber;
         z <= catalogue::ElementCatalogue::kLastAtomicNumber; ++z) {
        const QString own = Utf8(catalogue::ValueUnit(z, property));
        if (own != unit)
            return unit + QStringLiteral("，气体 ") + own;
    }
    return unit;
}

// "-272.2 ℃ 加压下（氦）": the value with its note, and whose it is.
QString ExtremeText(int atomicNumber, Property property)
{
    return QString::fromStdString(catalogue::NotedValueText(atomicNumber, property)) +
           QStringLiteral("（") +
           QString::fromUtf8(
               catalogue::ElementCatalogue::EntryByAtomicNumber(atomicNumber).record.chineseName) +
           QStringLiteral("）");
}

} // namespace

LegendBar::LegendBar(QWidget *parent)
    : QWidget(parent), m_title(CreateLegendLabel(this, QStringLiteral("legendTitle"), QString())),
      m_lowest(CreateLegendLabel(this, QStringLiteral("legendLowest"), QString())),
      m_highest(CreateLegendLabel(this, QStringLiteral("legendHighest"), QString()))
{
    setObjectName(QStringLiteral("legendBar"));
}

void LegendBar::setScale(const PropertyScale &scale)
{
    const Property property = scale.property();
    const QString name = Utf8(catalogue::PropertyName(property));
    const bool logarithmic =
        catalogue::PropertyScaleKind(property) == catalogue::ScaleKind::Logarithmic;
    QStringList notes;
    if (const QString units = UnitsOf(property); !units.isEmpty())
        notes << units;
    if (logarithmic)
        notes << QStringLiteral("对数刻度");
    // A logarithmic property with a unit gives "name（unit；对数刻度）"; with neither note, the title is
    // the bare name.
    m_title->setText(notes.isEmpty()
                         ? name
                         : name + QStringLiteral("（") + notes.join(u'；') + QStringLiteral("）"));
    const QString lowest = QStringLiteral("最低 ") + ExtremeText(scale.lowest(), property);
    const QString highest = QStringLiteral("最高 ") + ExtremeText(scale.highest(), property);
    m_lowest->setText(lowest);
    m_highest->setText(highest);
    setAccessibleName(name + QStringLiteral("：") + lowest + QStringLiteral("，") + highest +
                      (logarithmic ? QStringLiteral("，对数刻度") : QString()));
    // The label texts have just changed, so they are fitted again at the zoom already in use.
    setZoom(m_zoom);
}

void LegendBar::setZoom(double zoom)
{
    m_zoom = zoom;
    LayOutLegend({{m_title, kTitleTwips}, {m_lowest, kLowestTwips}, {m_highest, kHighestTwips}},
                 zoom);
    update();
}

void LegendBar::paintEvent(QPaintEvent *)
{
    const QRect bar = shell::TwipsRectByEdges(kBarTwips, m_zoom);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    const auto stops = ScaleStops();
    for (std::size_t i = 0; i < stops.size(); ++i)
        gradient.setColorAt(double(i) / double(stops.size() - 1), stops[i]);
    QPainter painter(this);
    painter.fillRect(bar, gradient);
    // The frame width is the zoom rounded, never under one pixel. Insetting the rectangle by half
    // the pen keeps the whole stroke inside the bar.
    const int frame = std::max(1, int(std::lround(m_zoom)));
    painter.setPen(QPen(Qt::black, frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(bar).adjusted(frame / 2.0, frame / 2.0, -frame / 2.0, -frame / 2.0));
}

} // namespace table_window
