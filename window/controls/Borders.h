// The design's borders and faces, drawn by the controls themselves so that no widget style
// changes them. They are drawn as the toolkit draws a solid CSS border: straight bands the
// border's width, quarter circles for rounded corners, and a face filled up to the middle of
// the border, all antialiased, so they come out the same at any pixel ratio.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace Borders {

// A border of the given width inside the rectangle, with corners of the given radius (0 for
// square ones).
void Paint(QPainter& painter, const QRect& rect, QRgb colour, int width, int radius = 0);

// A face filled to the middle of such a border, rounded as it is, and the border over it.
void PaintFace(QPainter& painter, const QRect& rect, QRgb fill, QRgb border, int width, int radius);

} // namespace Borders
