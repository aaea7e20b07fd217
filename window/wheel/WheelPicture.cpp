#include "WheelPicture.h"

#include "DesignColours.h"
#include "QtText.h"
#include "ThaiFonts.h"
#include "WindowLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

using namespace FortuneWheel;

namespace WheelPicture {
namespace {

constexpr double PictogramSize = 0.29; // the side of a pictogram, as a fraction of the radius
constexpr double Margin = 4;           // logical pixels between the rim and the picture's edge
constexpr double SectorDegrees = 360.0 / CellCount;

const QColor Ink(58, 42, 26);
const QColor Gold(201, 162, 39);
const QColor RimBand(122, 46, 20);
const QColor NameColour(255, 236, 170);

// Angle of the cell's middle in screen degrees, clockwise from three o'clock: Pagoda points
// straight down and each later cell sits one sector further counter-clockwise.
double MiddleDegrees(int cell)
{
    return 90.0 - SectorDegrees * cell;
}

QPointF PointAt(const Wheel& wheel, double degrees, double fraction)
{
    const double radians = degrees * std::numbers::pi / 180;
    return wheel.centre + QPointF(std::cos(radians), std::sin(radians)) * wheel.radius * fraction;
}

// The ring sector of the cell between two bands (fractions of the radius), in screen degrees
// centred on the cell.
QPainterPath SectorPath(const Wheel& wheel, Cell cell, double inner, double outer)
{
    const QPointF c = wheel.centre;
    const QRectF outerBox(c - QPointF(1, 1) * wheel.radius * outer,
                          QSizeF(2, 2) * wheel.radius * outer);
    const QRectF innerBox(c - QPointF(1, 1) * wheel.radius * inner,
                          QSizeF(2, 2) * wheel.radius * inner);
    // QPainterPath counts degrees counter-clockwise from three o'clock.
    const double start = -MiddleDegrees(static_cast<int>(cell)) - SectorDegrees / 2;
    QPainterPath path;
    path.arcMoveTo(outerBox, start);
    path.arcTo(outerBox, start, SectorDegrees);
    path.arcTo(innerBox, start + SectorDegrees, -SectorDegrees);
    path.closeSubpath();
    return path;
}

// Where the cell's pictogram goes.
QRectF PictogramBox(const Wheel& wheel, Cell cell)
{
    const double side = wheel.radius * PictogramSize;
    const QPointF middle =
        PointAt(wheel, MiddleDegrees(static_cast<int>(cell)), (ColourRing + PictogramBand) / 2);
    return {middle - QPointF(side, side) / 2, QSizeF(side, side)};
}

// Names run along the rim; those on the lower half are turned so they never read upside down.
// Each is drawn at a point, not into a box: a box would ask libthai for line breaks.
void PaintName(QPainter& painter, const Wheel& wheel, Cell cell, const QFont& font,
               const QColor& colour)
{
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(colour);
    const double textRadius = wheel.radius * (1 + PictogramBand) / 2;
    const double baselineDrop = (metrics.ascent() - metrics.descent()) / 2;
    const QString name = ToQString(CellName(cell));
    const double degrees = MiddleDegrees(static_cast<int>(cell));
    const bool lowerHalf = std::sin(degrees * std::numbers::pi / 180) > 0.01;
    painter.save();
    painter.translate(wheel.centre);
    painter.rotate(lowerHalf ? degrees - 90 : degrees + 90);
    const double y = lowerHalf ? textRadius : -textRadius;
    painter.drawText(QPointF(-metrics.horizontalAdvance(name) / 2, y + baselineDrop), name);
    painter.restore();
}

void PaintBackground(QPainter& painter, QSizeF size, const Wheel& wheel)
{
    QRadialGradient glow(wheel.centre, size.width() / 2);
    glow.setColorAt(0, QColor(255, 250, 225));
    glow.setColorAt(1, QColor(DesignColours::PaleYellow));
    painter.fillRect(QRectF(QPointF(), size), glow);
    painter.setPen(QPen(QColor(230, 205, 120), 1));
    painter.setBrush(Qt::NoBrush);
    for (double halo : {1.06, 1.12})
        painter.drawEllipse(wheel.centre, wheel.radius * halo, wheel.radius * halo);
}

void PaintSectors(QPainter& painter, const Wheel& wheel)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        const QColor colour = QColor(ToQRgb(CellColour(static_cast<Cell>(cell))));
        painter.setPen(Qt::NoPen);
        painter.setBrush(RimBand);
        painter.drawPath(SectorPath(wheel, static_cast<Cell>(cell), PictogramBand, 1.0));
        painter.setBrush(QColor::fromRgbF(0.25f * colour.redF() + 0.75f,
                                          0.25f * colour.greenF() + 0.75f,
                                          0.25f * colour.blueF() + 0.75f));
        painter.drawPath(SectorPath(wheel, static_cast<Cell>(cell), ColourRing, PictogramBand));
        painter.setBrush(colour);
        painter.drawPath(SectorPath(wheel, static_cast<Cell>(cell), CentreDisc, ColourRing));
    }
    painter.setPen(QPen(Ink, 1.2));
    for (int cell = 0; cell < CellCount; ++cell) {
        const double edge = MiddleDegrees(cell) + SectorDegrees / 2;
        painter.drawLine(PointAt(wheel, edge, CentreDisc), PointAt(wheel, edge, 1.0));
    }
    painter.setBrush(Qt::NoBrush);
    for (double band : {ColourRing, PictogramBand})
        painter.drawEllipse(wheel.centre, wheel.radius * band, wheel.radius * band);
    painter.setBrush(Qt::white);
    painter.drawEllipse(wheel.centre, wheel.radius * CentreDisc, wheel.radius * CentreDisc);
    painter.setPen(QPen(Gold, 2.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(wheel.centre, wheel.radius, wheel.radius);
}

// The mark's outline: a band in the cell's colour between two dark edges, so that it shows on
// the pale sectors and on the dark rim alike.
constexpr double MarkWidth = 3;
constexpr double MarkEdge = 1;

QPainterPath MarkedSector(const Wheel& wheel, Cell cell)
{
    return SectorPath(wheel, cell, CentreDisc, 1.0);
}

} // namespace

QSize DesignSize()
{
    return WindowLayout::ToPixels(WindowLayout::Row("Image1").place).size();
}

QTransform ToShown(QSizeF shownSize)
{
    const QSize design = DesignSize();
    return QTransform::fromScale(shownSize.width() / design.width(),
                                 shownSize.height() / design.height());
}

Wheel WheelIn(QSizeF logicalSize)
{
    return {QPointF(logicalSize.width() / 2, logicalSize.height() / 2),
            std::min(logicalSize.width(), logicalSize.height()) / 2 - Margin};
}

// The largest font, in whole pixels, in which every name fits along its piece of the rim.
// Names widen with the font's size, so one measurement gives the size and a second checks it:
// each size tried costs a font engine.
QFont NameFont(const Wheel& wheel)
{
    QFont font = ThaiFonts::DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    const double arc = 2 * std::numbers::pi * wheel.radius * 0.9 / CellCount * 0.88;
    constexpr int Smallest = 6;
    const auto widestAt = [&](int pixels) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        double widest = 0;
        for (int cell = 0; cell < CellCount; ++cell)
            widest = std::max(
                widest, metrics.horizontalAdvance(ToQString(CellName(static_cast<Cell>(cell)))));
        return widest;
    };
    int pixels = std::max(Smallest, int(wheel.radius * (1 - PictogramBand) * 0.62));
    if (const double widest = widestAt(pixels); widest > arc) {
        pixels = std::max(Smallest, int(pixels * arc / widest));
        while (pixels > Smallest && widestAt(pixels) > arc)
            --pixels;
    }
    font.setPixelSize(pixels);
    return font;
}

QImage Render(QSize designSize, QSize pixels, qreal devicePixelRatio,
              const PictogramPainter& pictograms)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(double(pixels.width()) / designSize.width(),
                  double(pixels.height()) / designSize.height());
    const Wheel wheel = WheelIn(designSize);
    PaintBackground(painter, designSize, wheel);
    PaintSectors(painter, wheel);
    for (int cell = 0; cell < CellCount; ++cell)
        pictograms(painter, static_cast<Cell>(cell), PictogramBox(wheel, static_cast<Cell>(cell)));
    const QFont nameFont = NameFont(wheel);
    for (int cell = 0; cell < CellCount; ++cell)
        PaintName(painter, wheel, static_cast<Cell>(cell), nameFont, NameColour);
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

void PaintRecordedPictogram(QPainter& painter, const QPicture& recorded, const QRectF& box)
{
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / RecordedPictogramSide, box.height() / RecordedPictogramSide);
    painter.drawPicture(QPointF(), recorded);
    painter.restore();
}

void PaintMark(QPainter& painter, QSize logicalSize, Cell cell, const QFont& nameFont)
{
    const Wheel wheel = WheelIn(logicalSize);
    const QColor colour(ToQRgb(CellColour(cell)));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(SectorPath(wheel, cell, PictogramBand, 1.0));
    PaintName(painter, wheel, cell, nameFont, qGray(colour.rgb()) > 128 ? Ink : QColor(Qt::white));

    const QPainterPath outline = MarkedSector(wheel, cell);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Ink, MarkWidth + 2 * MarkEdge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(outline);
    painter.setPen(QPen(colour, MarkWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(outline);
    painter.restore();
}

QRect MarkBounds(QSize logicalSize, Cell cell)
{
    const double reach = MarkWidth / 2 + MarkEdge + 1;
    return MarkedSector(WheelIn(logicalSize), cell)
        .boundingRect()
        .adjusted(-reach, -reach, reach, reach)
        .toAlignedRect();
}

// The very sectors the mark outlines, so that the cell found is the one drawn there.
std::optional<Cell> CellAt(QSizeF logicalSize, QPointF point)
{
    const Wheel wheel = WheelIn(logicalSize);
    for (int cell = 0; cell < CellCount; ++cell)
        if (MarkedSector(wheel, static_cast<Cell>(cell)).contains(point))
            return static_cast<Cell>(cell);
    return std::nullopt;
}

} // namespace WheelPicture
