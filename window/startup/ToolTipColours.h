// Tooltips in the design's colours whatever the desktop's theme.
#pragma once

class QPalette;

// Gives Qt's tooltips the palette's tooltip colours, which Qt otherwise takes from the
// desktop's theme (on Windows, grey text), and, under Windows' own style, which draws their
// background from the theme, a background of the palette's colour too.
void KeepToolTipColours(const QPalette& palette);
