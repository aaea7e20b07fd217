// Builds the window's controls from the rows of its layout table.
#pragma once

#include "TitleOutline.h"
#include "WindowLayout.h"

#include <QColor>

class QWidget;

namespace ControlFactory {

// Creates the control described by the row as a child of the window, placed and styled at the
// zoom. An ink-centred control uses the known ink when it is the control's, in the face it is
// drawn in, and outlines its text otherwise.
QWidget* Create(const WindowLayout::Control& control, QWidget* window,
                const TitleOutline::KnownInk* knownInk = nullptr, double zoom = 1);

// Places the control made from the row, and sizes its font and borders, for another zoom.
void Zoom(const WindowLayout::Control& control, QWidget* widget, double zoom,
          const TitleOutline::KnownInk* knownInk = nullptr);

// A control's colours go in its palette: its background as its window, field and button colour,
// and its text colour as the colour it writes in.
void SetBackground(QWidget* widget, QRgb colour);
void SetTextColour(QWidget* widget, QRgb colour);

} // namespace ControlFactory
