// Reading what the window drew, pixel by pixel, for the window tests.
#pragma once

#include <QBackingStore>
#include <QImage>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <qpa/qplatformbackingstore.h>

#include <utility>

// How many pixels of the image are the colour, whatever their alpha.
inline int PixelsOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK);
    return count;
}

// For comparing pixels alone, whatever format and pixel ratio the image came with.
inline QImage Opaque(const QImage& image)
{
    QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    opaque.setDevicePixelRatio(1);
    return opaque;
}

// The first and last rows of dark ink within the rectangle of the image, -1 where there is none.
inline std::pair<int, int> InkRows(const QImage& image, const QRect& within)
{
    int top = -1;
    int bottom = -1;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                top = top < 0 ? y : top;
                bottom = y;
            }
    return {top, bottom};
}

// The part of the widget its window shows, in the widget's device pixels: the window's edge
// cuts off the right-hand end of the pictures wider than it.
inline QRect VisiblePart(QWidget* widget)
{
    QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    const QRect visible = (QRect(at, widget->size()) & window->rect()).translated(-at);
    const qreal ratio = window->devicePixelRatio();
    return QRect(visible.topLeft() * ratio, visible.size() * ratio);
}

// What the screen shows of the widget, as a user sees it: the part of its window's backing store
// it covers, once the paints the event loop has pending are done, the same size as the widget
// (what the window cuts off left black). Unlike grab(), which paints the widget anew, this
// keeps whatever a paint left stale.
inline QImage OnScreen(QWidget* widget)
{
    QTest::qWait(50);
    QWidget* window = widget->window();
    const QImage store = window->backingStore()->handle()->toImage();
    const qreal ratio = window->devicePixelRatio();
    const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
    QImage shown = store.copy(QRect(place.topLeft() * ratio, place.size() * ratio));
    shown.setDevicePixelRatio(ratio);
    return shown;
}
