/*
 * Hands out the wheel picture and the window icon from pixels compiled into the program. WheelFor
 * looks for a built picture of exactly the pixel size wanted, and only when none matches has
 * WheelPicture draw one from the recorded pictograms. The recordings are unpacked for the first
 * such drawing and kept for later ones.
 */
#include "PrebuiltPictures.h"

#include "WheelPicture.h"

#include <QPicture>
#include <QPixmap>

#include <algorithm>
#include <array>

namespace PrebuiltPictures {
namespace {

// The picture's pixels as an image, without copying them.
QImage ToImage(const Picture& picture)
{
    // The image only points at the pixels, so they must outlive it. The const pointer makes QImage
    // copy them before a first write.
    QImage image(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                 qsizetype(picture.width) * 4, picture.format);
    image.setDevicePixelRatio(picture.devicePixelRatio);
    return image;
}

// The pictograms' recordings, read once.
const std::array<QPicture, FortuneWheel::CellCount>& RecordedPictograms()
{
    static const auto recorded = [] {
        std::array<QPicture, FortuneWheel::CellCount> pictures;
        for (std::size_t cell = 0; cell < pictures.size() && cell < Pictograms.size(); ++cell)
            pictures[cell].setData(reinterpret_cast<const char*>(Pictograms[cell].data),
                                   Pictograms[cell].size);
        return pictures;
    }();
    return recorded;
}

} // namespace

QImage WheelFor(QSize logicalSize, qreal devicePixelRatio)
{
    // Pictures are matched by pixel count alone: a 200x200 control at 1.25 wants 250x250, whatever
    // density that picture was built for, so the caller's ratio is set on it below.
    const QSize pixels = (QSizeF(logicalSize) * devicePixelRatio).toSize();
    for (const Picture& picture : Wheel)
        if (QSize(picture.width, picture.height) == pixels) {
            QImage image = ToImage(picture);
            image.setDevicePixelRatio(devicePixelRatio);
            return image;
        }
    const auto& pictograms = RecordedPictograms();
    const QImage drawn = WheelPicture::Render(
        WheelPicture::DesignSize(), pixels, devicePixelRatio,
        [&](QPainter& painter, FortuneWheel::Cell cell, const QRectF& box) {
            WheelPicture::PaintRecordedPictogram(painter, pictograms[int(cell)], box);
        });
    // Opaque, as the build's, so that the screen takes its pixels without converting them.
    return drawn.convertToFormat(QImage::Format_RGB32);
}

QIcon WindowIcon()
{
    QIcon icon;
    for (const Picture& picture : Icon)
        icon.addPixmap(QPixmap::fromImage(ToImage(picture)));
    return icon;
}

} // namespace PrebuiltPictures
