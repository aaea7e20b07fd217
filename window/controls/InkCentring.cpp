#include "InkCentring.h"

#include <QFontMetricsF>
#include <QLabel>

namespace InkCentring {
namespace {

using namespace TitleOutline;

// Outlining the text costs more than the rest of the label's making; the build outlines it.
QRectF Ink(const QLabel* label, const KnownInk* known)
{
    if (known && label->objectName() == QLatin1String(known->control)) {
        const QByteArray face = FaceIdentity(label->font(), label->text());
        if (!face.isEmpty() && face == QByteArray::fromHex(known->face))
            return QRectF(0, known->top, 0, known->height);
    }
    return OutlinedInk(label->font(), label->text());
}

} // namespace

// A centred label puts the middle of its line box in the middle of its contents. Moving that
// box by margins that shrink the contents would clip the line, which is taller than the
// banner; the margins reach past the label instead, on the side the line moves towards.
void CentreInk(QLabel* label, const KnownInk* known)
{
    const QFontMetricsF metrics(label->font());
    const QRectF ink = Ink(label, known);
    const qreal height = label->height();
    const qreal centredLineTop = (height - metrics.height()) / 2;
    const qreal inkCentredLineTop = (height - ink.height()) / 2 - (metrics.ascent() + ink.top());
    const int shift = qRound(2 * (inkCentredLineTop - centredLineTop));
    // Negative margins would otherwise be raised to the screen's safe area, none.
    label->setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
    label->setContentsMargins(0, std::min(shift, 0), 0, std::min(-shift, 0));
}

} // namespace InkCentring
