// Pictures drawn or decoded when the program is built (PictureGenerator.cpp, IconDecoder.cpp)
// and compiled in as plain pixels, so that showing them costs no parsing, decoding or drawing
// at start-up; and the pictograms as the build recorded their drawing, for a wheel of another
// size.
#pragma once

#include <QIcon>
#include <QImage>

#include <span>

// Marks the pixels the window reads only at some sizes and pixel densities, which the linker
// then lays out apart from everything the program reads at start-up (on ELF, in a segment of
// their own after the rest): the kernel maps in a file's pages around each one a program
// reads, and the pages of pixels beside those that are read would be resident for nothing.
#ifdef __ELF__
#define PREBUILT_PICTURES_SELDOM_READ [[gnu::section(".lrodata")]]
#else
#define PREBUILT_PICTURES_SELDOM_READ
#endif

namespace PrebuiltPictures {

struct Picture
{
    int width;
    int height;
    qreal devicePixelRatio;
    QImage::Format format;
    const quint32* pixels; // width × height, row by row
};

// A QPicture's data.
struct Recording
{
    const unsigned char* data;
    unsigned size;
};

// The wheel for the picture control at the design's size, at each pixel density the build
// draws it for.
extern const std::span<const Picture> Wheel;
// The window icon, at each size it is designed for.
extern const std::span<const Picture> Icon;
// The pictograms' drawings, one a cell, in cell order, in WheelPicture's recording square.
extern const std::span<const Recording> Pictograms;

// The wheel for a picture control of that logical size on a screen of that pixel density, one
// image pixel to each of the screen's: the build's pixels where it drew that many, else the
// wheel drawn now, as the build draws it, scaled from the design's size as a whole.
QImage WheelFor(QSize logicalSize, qreal devicePixelRatio);

QIcon WindowIcon();

} // namespace PrebuiltPictures
