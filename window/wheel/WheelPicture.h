// The picture of the wheel, painted from the fortune table itself so that it always shows
// the cells in their order and colours: Pagoda at the bottom, the cells following
// counter-clockwise, names on the rim, a pictogram in each sector, an inner ring in the cells'
// colours and a white centre.
//
// The build draws the whole picture once for each pixel density it carries (see
// PictureGenerator.cpp); the window shows those pixels, and draws the picture itself at other
// sizes. The geometry and the painting of each part stay here, so that whatever the window
// draws over the picture at run time lines up with it exactly. Every size is the design's
// picture scaled as a whole, its lines and margins included: geometry is given for the design's
// size and scaled into the pixels drawn.
#pragma once

#include "FortuneWheel.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>

#include <functional>
#include <optional>

class QPainter;
class QPicture;

namespace WheelPicture {

// The size of the picture control at the design's size, which all the geometry here is given
// for; and the scaling from it to a picture shown at another size.
QSize DesignSize();
QTransform ToShown(QSizeF shownSize);

// The bands of the wheel as fractions of its radius, from the centre out.
inline constexpr double CentreDisc = 0.27;
inline constexpr double ColourRing = 0.40;
inline constexpr double PictogramBand = 0.80;

// The wheel in a picture of a given logical size.
struct Wheel
{
    QPointF centre;
    double radius;
};

Wheel WheelIn(QSizeF logicalSize);

// The font of the names on the rim.
QFont NameFont(const Wheel& wheel);

// Draws a cell's pictogram into its box.
using PictogramPainter = std::function<void(QPainter&, FortuneWheel::Cell, const QRectF& box)>;

// The side of the square in which the build records each pictogram's drawing, and the drawing
// of such a recording into a box.
inline constexpr double RecordedPictogramSide = 100;
void PaintRecordedPictogram(QPainter& painter, const QPicture& recorded, const QRectF& box);

// The whole picture of the design's size, scaled to fill an image of so many pixels, which are
// shown at the pixel density.
QImage Render(QSize designSize, QSize pixels, qreal devicePixelRatio,
              const PictogramPainter& pictograms);

// Picks out the cell on a picture of that size: its sector outlined and its piece of the rim
// filled in the cell's colour, its name on it in the wheel's NameFont. Painted over the
// picture Render made.
void PaintMark(QPainter& painter, QSize logicalSize, FortuneWheel::Cell cell,
               const QFont& nameFont);

// The part of the picture PaintMark paints over, in logical pixels.
QRect MarkBounds(QSize logicalSize, FortuneWheel::Cell cell);

// The cell whose sector, from the white centre to the rim, holds the point (in logical pixels
// of a picture of that size); none in the centre and outside the rim.
std::optional<FortuneWheel::Cell> CellAt(QSizeF logicalSize, QPointF point);

} // namespace WheelPicture
