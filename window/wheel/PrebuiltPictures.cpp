/*
 * Wraps the compiled-in pixels as Qt images: the wheel as the one picture that suits a density,
 * the icon as all its pictures in one QIcon.
 */
#include "PrebuiltPictures.h"

#include <QPixmap>

#include <algorithm>

namespace PrebuiltPictures {
namespace {

// The picture's pixels as an image, without copying them.
QImage ToImage(const Picture& picture)
{
    // The image borrows these read-only pixels, so they must outlive it; rows are width × 4 bytes,
    // without padding.
    QImage image(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                 qsizetype(picture.width) * 4, picture.format);
    image.setDevicePixelRatio(picture.devicePixelRatio);
    return image;
}

} // namespace

QImage WheelFor(qreal devicePixelRatio)
{
    const auto densest = std::max_element(Wheel.begin(), Wheel.end(), [](auto& a, auto& b) {
        return a.devicePixelRatio < b.devicePixelRatio;
    });
    // Starting from the densest provides the fallback: with 1, 1.5 and 2 drawn, 1.25 gets 1.5 and
    // 3 gets 2.
    const Picture* chosen = &*densest;
    for (const Picture& picture : Wheel)
        if (picture.devicePixelRatio >= devicePixelRatio &&
            picture.devicePixelRatio < chosen->devicePixelRatio)
            chosen = &picture;
    return ToImage(*chosen);
}

QIcon WindowIcon()
{
    QIcon icon;
    for (const Picture& picture : Icon)
        icon.addPixmap(QPixmap::fromImage(ToImage(picture)));
    return icon;
}

} // namespace PrebuiltPictures
