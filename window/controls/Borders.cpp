#include "Borders.h"

#include "CornerArcs.h"

#include <QDataStream>
#include <QPainter>
#include <QPainterPath>

namespace Borders {
namespace {

using CornerArcs::Arc;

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

// The arc's outline as the build made it, or an empty path where it made none for that arc.
QPainterPath Outlined(const Arc& arc)
{
    // Exactly the box the build outlined: QRectF's own comparison allows for rounding.
    const auto same = [](const QRectF& a, const QRectF& b) {
        return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() &&
               a.height() == b.height();
    };
    for (const CornerArcs::Outlined& outlined : CornerArcs::OutlinedAtBuildTime)
        if (outlined.arc.start == arc.start && outlined.arc.span == arc.span &&
            same(outlined.arc.box, arc.box)) {
            QPainterPath path;
            QDataStream stream(outlined.path.toByteArray());
            stream >> path;
            return path;
        }
    return {};
}

} // namespace

void Paint(QPainter& painter, const QRect& rect, QRgb colour, int width, int radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(colour), width, Qt::SolidLine, Qt::SquareCap);
    for (const CornerArcs::Side& side : CornerArcs::Sides(QRectF(rect), width, radius)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(colour));
        painter.drawRect(side.band);
        if (radius == 0)
            continue;
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The path QPainter::drawArc would stroke, where the build outlined it already.
        for (const Arc& corner : side.corners) {
            if (const QPainterPath outlined = Outlined(corner); !outlined.isEmpty())
                painter.strokePath(outlined, pen);
            else
                painter.drawArc(corner.box, corner.start, corner.span);
        }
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
