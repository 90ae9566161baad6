/*
 * Builds the look of an element's tile for the state view and for the property views. Both start
 * from OnFace, which fixes the face and picks the caption colour for it. Each then adds the spoken
 * text, and in a property view the value lines, taken from the catalogue by atomic number.
 */
#include "table_window/tile_look.h"

#include "catalogue/state_of_matter.h"
#include "table_window/property_scale.h"
#include "table_window/view_colours.h"

namespace table_window {

namespace {

// Takes the view's length, so the catalogue's text needs no terminating null.
QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TileLook OnFace(const QColor &face)
{
    TileLook look;
    look.face = face;
    look.text = LegibleTextOn(face);
    return look;
}

} // namespace

TileLook StateLook(int atomicNumber, double celsius)
{
    const catalogue::StateOfMatter state = catalogue::StateAt(atomicNumber, celsius);
    TileLook look = OnFace(StateColour(state));
    look.spoken = QStringLiteral("物态 ") + Utf8(catalogue::StateName(state));
    return look;
}

TileLook PropertyLook(int atomicNumber, const PropertyScale &scale)
{
    const catalogue::Property property = scale.property();
    const QString name = Utf8(catalogue::PropertyName(property));
    const auto position = scale.position(atomicNumber);
    // Without a position on the scale the face is grey, and both value forms are the dash.
    if (!position) {
        TileLook look = OnFace(kNoValueColour);
        look.value = look.bareValue = QStringLiteral("—");
        look.spoken = name + QStringLiteral(" 无数据");
        return look;
    }
    TileLook look = OnFace(ScaleColour(*position));
    look.value = QString::fromStdString(catalogue::ValueText(atomicNumber, property));
    look.bareValue = QString::fromStdString(catalogue::BareValueText(atomicNumber, property));
    look.spoken = name + QLatin1Char(' ') +
                  QString::fromStdString(catalogue::NotedValueText(atomicNumber, property));
    return look;
}

} // namespace table_window
