#include "Borders.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace Borders {
namespace {

struct Arc
{
    QRectF box;
    int start; // in sixteenths of a degree, as QPainter::drawArc takes them
    int span;
};

// One side of the border: its straight band, then the halves of the two corners beside it.
struct Side
{
    QRectF band;
    std::array<Arc, 2> corners;
};

// The sides in the order they are drawn, bottom, right, left, top, each over the one before.
std::array<Side, 4> Sides(const QRectF& r, qreal w, qreal radius)
{
    const qreal d = 2 * radius - w; // a corner's circle runs through the middle of the border
    const qreal nearX = r.left() + w / 2;
    const qreal nearY = r.top() + w / 2;
    const qreal farX = r.left() + r.width() - 2 * radius + w / 2;
    const qreal farY = r.top() + r.height() - 2 * radius + w / 2;
    const qreal across = r.width() - 2 * radius;
    const qreal down = r.height() - 2 * radius;
    const auto arc = [d](qreal x, qreal y, int start, int span) {
        return Arc{QRectF(x, y, d, d), start * 16, span * 16};
    };
    return {
        Side{QRectF(r.left() + radius, r.top() + r.height() - w, across, w),
             {arc(nearX, farY, -90, -45), arc(farX, farY, -90, 45)}},
        Side{QRectF(r.left() + r.width() - w, r.top() + radius, w, down),
             {arc(farX, nearY, 45, -45), arc(farX, farY, 315, 45)}},
        Side{QRectF(r.left(), r.top() + radius, w, down),
             {arc(nearX, nearY, 135, 45), arc(nearX, farY, 180, 45)}},
        Side{QRectF(r.left() + radius, r.top(), across, w),
             {arc(nearX, nearY, 135, -45), arc(farX, nearY, 45, 45)}},
    };
}

// The face: the rectangle through the middle of the border, with its corners' quarter circles.
QPainterPath Face(const QRectF& r, qreal w, qreal radius)
{
    const qreal d = 2 * radius - w;
    const qreal h = w / 2;
    const qreal left = r.left() + h;
    const qreal top = r.top() + h;
    const qreal right = r.left() + r.width() - h;
    const qreal bottom = r.top() + r.height() - h;
    QPainterPath path;
    path.moveTo(r.left() + radius, top);
    path.lineTo(r.left() + r.width() - radius, top);
    path.arcTo(right - d, top, d, d, 90, -90);
    path.lineTo(right, r.top() + r.height() - radius);
    path.arcTo(right - d, bottom - d, d, d, 0, -90);
    path.lineTo(r.left() + radius, bottom);
    path.arcTo(left, bottom - d, d, d, 270, -90);
    path.lineTo(left, r.top() + radius);
    path.arcTo(left, top, d, d, 180, -90);
    path.closeSubpath();
    return path;
}

} // namespace

void Paint(QPainter& painter, const QRect& rect, QRgb colour, int width, int radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(colour), width, Qt::SolidLine, Qt::SquareCap);
    for (const Side& side : Sides(QRectF(rect), width, radius)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(colour));
        painter.drawRect(side.band);
        if (radius == 0)
            continue;
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        for (const Arc& corner : side.corners)
            painter.drawArc(corner.box, corner.start, corner.span);
    }
    painter.restore();
}

void PaintFace(QPainter& painter, const QRect& rect, QRgb fill, QRgb border, int width, int radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(Face(QRectF(rect), width, radius), QColor(fill));
    painter.restore();
    Paint(painter, rect, border, width, radius);
}

} // namespace Borders
