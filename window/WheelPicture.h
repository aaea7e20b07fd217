// The picture of the wheel, painted from the fortune table itself so that it always shows
// the cells in their order and colours: Pagoda at the bottom, the cells following
// counter-clockwise, names on the rim, a pictogram in each sector, an inner ring in the cells'
// colours and a white centre.
#pragma once

#include "FortuneWheel.h"

#include <QImage>
#include <QPointF>
#include <QSize>

namespace WheelPicture {

// Rendered for a control of the given logical size at the screen's pixel density. Safe to
// call away from the window's thread.
QImage Render(QSize logicalSize, qreal devicePixelRatio);

// Where, in logical pixels of a picture of that size, the inner ring shows the cell's colour.
QPointF InnerRingPoint(FortuneWheel::Cell cell, QSize logicalSize);

} // namespace WheelPicture
