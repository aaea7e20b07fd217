// The sizes the window is shown at, as multiples of the design's size.
#pragma once

#include <QString>

#include <array>

namespace ZoomSteps {

// Those the user steps through, sizes people know from other programs.
inline constexpr std::array<double, 7> Chosen = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
// Those a screen too small for the design's size gets, largest first; never chosen.
inline constexpr std::array<double, 5> Smaller = {0.9, 0.8, 0.75, 0.67, 0.5};

// The chosen step of that size, within a rounding; none for any other number.
bool IsChosen(double zoom);

// "150" for 1.5.
QString Percent(double zoom);

} // namespace ZoomSteps
