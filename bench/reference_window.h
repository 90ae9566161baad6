#pragma once

#include "catalogue/element_catalogue.h"

#include <QFont>
#include <QWidget>

#include <array>

class QPushButton;

namespace bench {

/// The bare Qt program of the same shape as the main window: a window of the same size with
/// 123 plain push buttons and the same labels at the same places, in the same fonts and with
/// the same captions, drawn by Qt's default style; nothing else.
class ReferenceWindow : public QWidget
{
    Q_OBJECT

public:
    ReferenceWindow();

    /// The button of element Z.
    QPushButton *tile(int atomicNumber) const { return m_tiles[atomicNumber - 1]; }

private:
    void createLabels();
    void createButtons();

    std::array<QPushButton *, catalogue::ElementCatalogue::kSize> m_tiles{};
};

/// A font of the program's faces and sizes as a bare Qt program would use it: with Qt's default
/// strategy, which looks for fallback fonts.
QFont BareFont(const QFont &programFont);

/// The bare counterpart of an element's window: a plain top-level window of the same size with
/// one plain label holding the same text at the same place.
void ShowReferenceDetailWindow(int atomicNumber);

} // namespace bench
