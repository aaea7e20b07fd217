/*
 * Measures the bounds of a text's outline and builds the key that ties such a measurement to one
 * face and size.
 */
#include "TitleOutline.h"

#include <QPainterPath>
#include <QRawFont>
#include <QSysInfo>

namespace TitleOutline {

QRectF OutlinedInk(const QFont& font, const QString& text)
{
    QPainterPath outline;
    // Drawn from the baseline at 0, so ink above it has a negative top.
    outline.addText(0, 0, font, text);
    return outline.boundingRect();
}

QByteArray FaceIdentity(const QFont& font, const QString& text)
{
    const QRawFont face = QRawFont::fromFont(font);
    for (QChar c : text)
        if (!face.supportsCharacter(c))
            return {};
    return QSysInfo::kernelType().toUtf8() + face.fontTable("head") +
           QByteArray::number(face.pixelSize());
}

} // namespace TitleOutline
