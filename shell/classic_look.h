#pragma once

#include <QColor>

class QApplication;

namespace shell {

/// The 3-D face colour: the background of dialogs and detail windows.
inline constexpr QColor kFaceColour{212, 208, 200};
/// The button-text colour: captions and label texts.
inline constexpr QColor kButtonTextColour{0, 0, 0};

/// The program's own classic look: flat-faced buttons with a raised edge, a light-grey face and
/// black text, whatever the desktop's theme, so that captions stay legible on the tiles.
void ApplyClassicLook(QApplication &application);

} // namespace shell
