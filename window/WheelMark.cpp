/*
 * A child widget laid over the wheel picture, showing one marked cell at a time. Show() records
 * the cell, updates the accessible description and schedules repaints of the old and new marks;
 * paintEvent() then copies the wheel back and draws the current mark over it. Mark() keeps one
 * image per cell, so a cell is painted again only when the pixel ratio changes.
 */
#include "WheelMark.h"

#include "QtText.h"
#include "WheelPicture.h"

#include <QPaintEvent>
#include <QPainter>

namespace {
constexpr auto MarkedCell = u"วงล้อชี้ที่ช่อง %1";
}

WheelMark::WheelMark(QLabel* picture)
    : QWidget(picture), picture(picture), unmarkedDescription(picture->accessibleDescription())
{
    setObjectName(QStringLiteral("WheelMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // It paints every pixel it covers, so the picture control beneath is left alone.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Taken once, so the layer matches the size the picture has at construction.
    setGeometry(picture->rect());
    hide();
}

void WheelMark::Show(std::optional<FortuneWheel::Cell> cell)
{
    if (cell == marked)
        return;
    if (cell && isHidden())
        show();
    // The old mark's area has to be scheduled while marked still holds the old cell; after the
    // assignment below it would stay on screen.
    if (marked)
        update(WheelPicture::MarkBounds(size(), *marked));
    marked = cell;
    if (!marked) {
        picture->setAccessibleDescription(unmarkedDescription);
        return;
    }
    update(WheelPicture::MarkBounds(size(), *marked));
    picture->setAccessibleDescription(
        unmarkedDescription + u' ' +
        QString::fromUtf16(MarkedCell).arg(ToQString(FortuneWheel::CellName(*marked))));
}

void WheelMark::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QPixmap wheel = picture->pixmap();
    // Pixmap pixels per logical pixel: an 840-pixel-wide pixmap over a 420-wide widget gives 2, so
    // a piece at (10, 20) is copied from (20, 40).
    const qreal scale = qreal(wheel.width()) / width();
    for (const QRect& piece : event->region())
        painter.drawPixmap(piece, wheel,
                           QRectF(QPointF(piece.topLeft()) * scale, QSizeF(piece.size()) * scale));
    if (marked) {
        const Drawn& mark = Mark(*marked);
        painter.drawImage(mark.at, mark.image);
    }
}

// Drawn on whole device pixels, so that copying it is one to one and the mark stays as crisp
// as the wheel beneath.
const WheelMark::Drawn& WheelMark::Mark(FortuneWheel::Cell cell)
{
    Drawn& mark = drawn[static_cast<int>(cell)];
    const qreal ratio = devicePixelRatioF();
    if (mark.image.isNull() || mark.image.devicePixelRatio() != ratio) {
        const QRectF bounds = WheelPicture::MarkBounds(size(), cell).toRectF();
        // Rounds outward to whole device pixels, so no edge is cut: at ratio 1.5 a left edge of 11
        // becomes 16.5, then 16.
        const QRect pixels =
            QRectF(bounds.topLeft() * ratio, bounds.size() * ratio).toAlignedRect();
        mark.image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        mark.image.fill(Qt::transparent);
        QPainter painter(&mark.image);
        painter.translate(-pixels.topLeft());
        painter.scale(ratio, ratio);
        WheelPicture::PaintMark(painter, size(), cell);
        painter.end();
        // Set only after painting, since a painter opened on an image with a ratio would scale a
        // second time.
        mark.image.setDevicePixelRatio(ratio);
        mark.at = QPointF(pixels.topLeft()) / ratio;
    }
    return mark;
}
