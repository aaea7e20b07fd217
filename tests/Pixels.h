// Reading what the window drew, pixel by pixel, for the window tests.
#pragma once

#include <QImage>
#include <QRect>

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
