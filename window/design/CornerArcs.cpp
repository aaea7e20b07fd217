/*
 * Works out the straight bands and corner arcs of a rounded border, and turns an arc into a
 * painter path. ButtonArcs runs Sides over the buttons in the layout table, once for each border
 * width.
 */
#include "CornerArcs.h"

#include "WindowLayout.h"

namespace CornerArcs {

std::array<Side, 4> Sides(const QRectF& r, qreal w, qreal radius)
{
    // With radius 4 and width 2, d is 6: the circle lies 3 from the corner's centre, and a pen 2
    // wide covers 2 to 4.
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
    // Angles run anticlockwise from three o'clock. The bottom's left half goes from -90 back to
    // -135, which is 225, where the left side's half, 180 plus 45, meets it.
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

QPainterPath Outline(const Arc& arc)
{
    QPainterPath path;
    // Without this move, arcTo would first draw a line from the origin to the arc.
    path.arcMoveTo(arc.box, arc.start / 16.0);
    path.arcTo(arc.box, arc.start / 16.0, arc.span / 16.0);
    return path;
}

std::vector<Arc> ButtonArcs()
{
    using namespace WindowLayout;
    std::vector<Arc> arcs;
    for (const Control& control : Controls) {
        if (control.kind != Kind::Button)
            continue;
        // Placed at the origin, so buttons of equal size give equal arcs wherever they stand.
        const QRectF rect(QPointF(), ToPixels(control.place).size());
        for (const int width : {ButtonBorderWidth, ButtonFocusedBorderWidth})
            for (const Side& side : Sides(rect, width, ButtonCornerRadius))
                arcs.insert(arcs.end(), side.corners.begin(), side.corners.end());
    }
    return arcs;
}

} // namespace CornerArcs
