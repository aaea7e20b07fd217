/*
 * Answers the toolkit's tooltip requests for the wheel picture. An event filter on the label maps
 * the pointer to the design's size, asks WheelPicture which cell lies there and shows text
 * composed for that cell. Other events take their usual course.
 */
#include "WheelToolTip.h"

#include "CellSummary.h"
#include "QtText.h"
#include "WheelPicture.h"

#include <QHelpEvent>
#include <QLabel>
#include <QStringList>
#include <QToolTip>

using namespace FortuneWheel;

namespace {

// Rich text for the name in bold alone; each line stays one line.
QString TextFor(Cell cell)
{
    QStringList lines{QStringLiteral("<b>%1</b>").arg(ToQString(CellName(cell)).toHtmlEscaped())};
    for (Sex sex : Sexes)
        lines.append(CellSummary::AgesLine(cell, sex).toHtmlEscaped());
    lines.append(CellSummary::FirstSaying(cell).toHtmlEscaped());
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(lines.join(u"<br>"));
}

} // namespace

WheelToolTip::WheelToolTip(QLabel* picture) : QObject(picture), picture(picture)
{
    picture->installEventFilter(this);
}

bool WheelToolTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != picture || event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    // CellAt works in the design's geometry: on a picture shown at twice that size, a pointer at
    // 300 maps back to 150.
    const QPointF atDesign =
        WheelPicture::ToShown(picture->size()).inverted().map(QPointF(help->pos()));
    if (const auto cell = WheelPicture::CellAt(WheelPicture::DesignSize(), atDesign)) {
        QToolTip::showText(help->globalPos(), TextFor(*cell), picture);
    } else {
        QToolTip::hideText();
        // Off the sectors the request is marked ignored, so that Qt can offer it to the parent
        // widget although the filter returns true.
        event->ignore();
    }
    return true;
}
