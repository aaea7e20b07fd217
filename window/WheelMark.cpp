#include "WheelMark.h"

#include "QtText.h"
#include "WheelPicture.h"

#include <QPainter>

namespace {
constexpr auto MarkedCell = u"วงล้อชี้ที่ช่อง %1";
}

WheelMark::WheelMark(QWidget* picture)
    : QWidget(picture), picture(picture), unmarkedDescription(picture->accessibleDescription())
{
    setObjectName(QStringLiteral("WheelMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(picture->rect());
}

void WheelMark::Show(std::optional<FortuneWheel::Cell> cell)
{
    if (cell == marked)
        return;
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

void WheelMark::paintEvent(QPaintEvent*)
{
    if (!marked)
        return;
    QPainter painter(this);
    WheelPicture::PaintMark(painter, size(), *marked);
}
