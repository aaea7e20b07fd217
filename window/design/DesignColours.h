// The colours the window's design names, each defined once.
#pragma once

#include <QColor>

namespace DesignColours {

inline constexpr QRgb PaleYellow = qRgb(255, 255, 192);
inline constexpr QRgb Orange = qRgb(255, 128, 0);
inline constexpr QRgb Green = qRgb(0, 192, 0);
inline constexpr QRgb DarkGreen = qRgb(0, 128, 0);
inline constexpr QRgb Blue = qRgb(0, 0, 255);
inline constexpr QRgb White = qRgb(255, 255, 255);
inline constexpr QRgb Black = qRgb(0, 0, 0);

// The controls' borders and the buttons' other states.
inline constexpr QRgb LabelBorder = qRgb(64, 64, 64);
inline constexpr QRgb TextBoxBorder = qRgb(122, 122, 122);
inline constexpr QRgb ButtonBorder = qRgb(153, 77, 0);
inline constexpr QRgb FocusedButtonBorder = qRgb(102, 51, 0);
inline constexpr QRgb PressedOrange = qRgb(204, 102, 0);

// Where the design leaves a colour to the toolkit: a light scheme of our own, so that a dark
// desktop scheme cannot put white text on the white age box or the orange buttons.
inline constexpr QRgb ButtonFace = qRgb(240, 240, 240);
inline constexpr QRgb Selection = qRgb(0, 120, 215);
inline constexpr QRgb TooltipYellow = qRgb(255, 255, 225);
inline constexpr QRgb GreyText = qRgb(120, 120, 120);

} // namespace DesignColours
