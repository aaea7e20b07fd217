/*
 * The frame settings double as the border's record: SetBordered stores shape and zoomed width
 * there, and once QLabel has painted, PaintBorder reads both back to draw the border on top.
 */
#include "DesignLabel.h"

#include "Borders.h"
#include "DesignColours.h"
#include "WindowLayout.h"

#include <QPainter>

DesignLabel::DesignLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void DesignLabel::SetBordered(bool bordered, double zoom)
{
    setFrameStyle(bordered ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(WindowLayout::Zoomed(1, zoom));
}

void DesignLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    PaintBorder(painter);
}

void DesignLabel::PaintBorder(QPainter& painter) const
{
    if (frameShape() != QFrame::NoFrame)
        Borders::Paint(painter, rect(), DesignColours::LabelBorder, lineWidth());
}
