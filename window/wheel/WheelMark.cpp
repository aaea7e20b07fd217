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
    setGeometry(picture->rect());
    picture->installEventFilter(this);
    hide();
}

// A picture zoomed to another size takes its mark along, drawn afresh for it.
bool WheelMark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picture && event->type() == QEvent::Resize) {
        setGeometry(picture->rect());
        beneath = QPixmap();
        for (Drawn& mark : drawn)
            mark.image = QImage();
    }
    return QWidget::eventFilter(watched, event);
}

QRect WheelMark::MarkArea(FortuneWheel::Cell cell) const
{
    const QRect design = WheelPicture::MarkBounds(WheelPicture::DesignSize(), cell);
    return WheelPicture::ToShown(size()).mapRect(QRectF(design)).toAlignedRect();
}

void WheelMark::Show(std::optional<FortuneWheel::Cell> cell)
{
    if (cell == marked)
        return;
    if (marked)
        update(MarkArea(*marked));
    marked = cell;
    if (!marked) {
        // Uncovered, the picture control shows the wheel exactly as it did before any mark.
        hide();
        setAccessibleName({});
        picture->setAccessibleDescription(unmarkedDescription);
        return;
    }
    if (isHidden())
        show();
    update(MarkArea(*marked));
    // A screen reader that walks into the picture meets the layer too: it says what it marks.
    const QString markedCell =
        QString::fromUtf16(MarkedCell).arg(ToQString(FortuneWheel::CellName(*marked)));
    setAccessibleName(markedCell);
    picture->setAccessibleDescription(unmarkedDescription + u' ' + markedCell);
}

void WheelMark::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QPixmap& wheel = WheelBeneath();
    const Drawn* mark = marked ? &Mark(*marked) : nullptr;
    // One rectangle at a time: through a clip of one rectangle the raster engine copies the
    // pixels line by line, where through a clip of several it hands the spans to a thread pool
    // and waits for it, which costs about as much as the rest of a Predict.
    for (const QRect& piece : event->region()) {
        painter.setClipRect(piece);
        painter.drawPixmap(QPointF(), wheel);
        if (mark)
            painter.drawImage(mark->at, mark->image);
    }
}

// The picture's pixmap as the picture control shows it: scaled the same way where the build
// drew none for this pixel density.
const QPixmap& WheelMark::WheelBeneath()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (beneath.size() != pixels || beneath.devicePixelRatio() != ratio) {
        beneath = picture->pixmap();
        if (beneath.size() != pixels)
            beneath = QPixmap::fromImage(
                beneath.toImage().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        beneath.setDevicePixelRatio(ratio);
    }
    return beneath;
}

// Drawn on whole device pixels, so that copying it is one to one and the mark stays as crisp
// as the wheel beneath.
const WheelMark::Drawn& WheelMark::Mark(FortuneWheel::Cell cell)
{
    Drawn& mark = drawn[static_cast<int>(cell)];
    const qreal ratio = devicePixelRatioF();
    if (mark.image.isNull() || mark.image.devicePixelRatio() != ratio) {
        const QSize design = WheelPicture::DesignSize();
        const QTransform toPixels =
            WheelPicture::ToShown(size()) * QTransform::fromScale(ratio, ratio);
        const QRect pixels =
            toPixels.mapRect(QRectF(WheelPicture::MarkBounds(design, cell))).toAlignedRect();
        mark.image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        mark.image.fill(Qt::transparent);
        QPainter painter(&mark.image);
        painter.translate(-pixels.topLeft());
        painter.setTransform(toPixels, true);
        // Finding the font measures every name, so it is done once.
        if (!nameFont)
            nameFont = WheelPicture::NameFont(WheelPicture::WheelIn(design));
        WheelPicture::PaintMark(painter, design, cell, *nameFont);
        painter.end();
        mark.image.setDevicePixelRatio(ratio);
        mark.at = QPointF(pixels.topLeft()) / ratio;
    }
    return mark;
}
