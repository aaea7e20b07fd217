/*
 * Draws wrapped plain text from line layouts kept in a map by text. paintEvent gets the box from
 * TextRect and the lines from LayoutFor, then draws them from the box's top left. A kept layout
 * holds for one font, one pixel ratio and one box size; changeEvent and LayoutFor discard those
 * that no longer fit. Disabled labels and other alignments are left to the base class.
 */
#include "WrappingLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

#include <cmath>

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent) : DesignLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

// Lines as QPainter::drawText places wrapped text: each on a whole pixel, one leading apart,
// until the box is full.
WrappingLabel::WrappedText::WrappedText(const QString& text, const QFont& font,
                                        const QPaintDevice* device, QSize box)
    : layout(text, font, device), box(box)
{
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    const qreal leading = QFontMetricsF(layout.font()).leading();
    qreal height = -leading;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(0, box.width()));
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        widest = std::max(widest, line.naturalTextWidth());
        // The line that reaches the bottom is kept, so the bounds can be taller than the box;
        // paintEvent clips in that case.
        if (height >= box.height())
            break;
    }
    layout.endLayout();
    bounds = QRectF(0, 0, widest, height);
}

// Where QLabel puts plain text: its contents, less the margin and the indent, which with a
// frame and no indent set is half an "x".
QRect WrappingLabel::TextRect() const
{
    QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indent = this->indent();
    // With an "x" 8 pixels wide and no margin the indent is 4. Without a frame it stays negative
    // and moves nothing.
    if (indent < 0 && frameWidth())
        indent = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
        if (align & Qt::AlignLeft)
            box.setLeft(box.left() + indent);
        if (align & Qt::AlignRight)
            box.setRight(box.right() - indent);
        if (align & Qt::AlignTop)
            box.setTop(box.top() + indent);
        if (align & Qt::AlignBottom)
            box.setBottom(box.bottom() - indent);
    }
    return box;
}

const WrappingLabel::WrappedText& WrappingLabel::LayoutFor(const QString& text, const QRect& box)
{
    // The ratio starts at 0, which no real ratio equals, so the first call always records the
    // current one.
    if (devicePixelRatio() != layoutsRatio) {
        layouts.clear();
        layoutsRatio = devicePixelRatio();
    }
    std::unique_ptr<WrappedText>& entry = layouts[text];
    // Each text keeps one layout, for its last box size. After a resize the others are replaced
    // when they are next shown.
    if (!entry || entry->box != box.size())
        entry = std::make_unique<WrappedText>(text, QFont(font(), this), this, box.size());
    return *entry;
}

void WrappingLabel::paintEvent(QPaintEvent* event)
{
    // A QLabel is centred vertically by default, so the kept layouts serve only a label set to the
    // top left.
    if (!text().isEmpty() && (!isEnabled() || (alignment() & ~(Qt::AlignLeft | Qt::AlignTop)))) {
        DesignLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    PaintBorder(painter);
    if (text().isEmpty())
        return;
    const QRect box = TextRect();
    const WrappedText& text = LayoutFor(this->text(), box);
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    if (!QRectF(box).contains(text.bounds.translated(box.topLeft())))
        painter.setClipRect(box, Qt::IntersectClip);
    for (int n = 0; n < text.layout.lineCount(); ++n)
        text.layout.lineAt(n).draw(&painter, box.topLeft());
}

void WrappingLabel::changeEvent(QEvent* event)
{
    // LayoutFor compares the box and the ratio but not the font, so a font change must empty the
    // map here.
    if (event->type() == QEvent::FontChange)
        layouts.clear();
    QLabel::changeEvent(event);
}
