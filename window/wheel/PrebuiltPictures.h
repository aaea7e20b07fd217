// Pictures drawn or decoded when the program is built (PictureGenerator.cpp) and compiled in
// as plain pixels, so that showing them costs no parsing, decoding or drawing at start-up.
#pragma once

#include <QIcon>
#include <QImage>

#include <span>

namespace PrebuiltPictures {

struct Picture
{
    int width;
    int height;
    qreal devicePixelRatio;
    QImage::Format format;
    const quint32* pixels; // width × height, row by row
};

// The wheel for the picture control, at each pixel density the build draws it for.
extern const std::span<const Picture> Wheel;
// The window icon, at each size it is designed for.
extern const std::span<const Picture> Icon;

// The wheel drawn for a screen of that pixel density; for a density the build did not draw,
// the nearest denser one (or the densest), which the picture control scales to its size.
QImage WheelFor(qreal devicePixelRatio);

QIcon WindowIcon();

} // namespace PrebuiltPictures
