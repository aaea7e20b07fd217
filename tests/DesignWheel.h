// Where the design puts each cell on the wheel picture, and its colour, for the window tests to
// check the screen against. Nothing here comes from the drawing code: a wheel drawn turned, or
// a cell in another's place or colour, fails a test.
#pragma once

#include "DesignTexts.h"
#include "FortuneWheel.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace DesignWheel {

inline constexpr double SectorDegrees = 30;

// The middle of the cell's sector, in screen degrees clockwise from three o'clock: the pagoda
// straight down, and each cell after it one sector further counter-clockwise, up the right-hand
// side, over the top and down the left.
inline double MiddleDegrees(FortuneWheel::Cell cell)
{
    return 90 - SectorDegrees * static_cast<int>(cell);
}

// The wheel is a circle in the middle of the picture, as large as the picture's shorter side
// lets it be.
inline QPointF Centre(QSizeF picture)
{
    return {picture.width() / 2, picture.height() / 2};
}

inline double Reach(QSizeF picture)
{
    return std::min(picture.width(), picture.height()) / 2;
}

// The point in that direction, at that fraction of the reach from the centre.
inline QPointF At(QSizeF picture, double degrees, double fraction)
{
    const double radians = degrees * std::numbers::pi / 180;
    return Centre(picture) +
           QPointF(std::cos(radians), std::sin(radians)) * Reach(picture) * fraction;
}

inline double DegreesOf(QPointF direction)
{
    return std::atan2(direction.y(), direction.x()) * 180 / std::numbers::pi;
}

// How far the direction lies from the cell's middle, in degrees, either way round.
inline double DegreesOff(QPointF direction, FortuneWheel::Cell cell)
{
    return std::remainder(DegreesOf(direction) - MiddleDegrees(cell), 360.0);
}

// The cell's colour as the design gives it.
inline QColor Colour(FortuneWheel::Cell cell)
{
    return QColor(QString::fromUtf16(DesignTexts::Of(cell).colour.data(),
                                     qsizetype(DesignTexts::Of(cell).colour.size())));
}

// Of the design's colours, the one in the longest unbroken run of pixels from the centre of an
// image of the picture out along the direction to the fraction of the reach: the colour of
// the inner ring that the ray crosses, where the wheel is drawn as designed.
inline QColor RingColourTowards(const QImage& picture, double degrees, double fraction)
{
    const QSizeF logical = QSizeF(picture.size()) / picture.devicePixelRatio();
    QColor longest;
    int longestRun = 0;
    QColor running;
    int run = 0;
    const int steps = int(Reach(logical) * fraction * picture.devicePixelRatio());
    for (int step = 0; step <= steps; ++step) {
        const QPointF at =
            At(logical, degrees, fraction * step / steps) * picture.devicePixelRatio();
        const QColor seen = QColor(picture.pixel(at.toPoint())).toRgb();
        const bool designed = std::any_of(
            DesignTexts::Cells.begin(), DesignTexts::Cells.end(),
            [&](const DesignTexts::CellTexts& row) { return Colour(row.cell) == seen; });
        run = designed && seen == running ? run + 1 : designed ? 1 : 0;
        running = designed ? seen : QColor();
        if (run > longestRun) {
            longestRun = run;
            longest = seen;
        }
    }
    return longest;
}

} // namespace DesignWheel
