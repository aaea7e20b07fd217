#include "WrappingLabel.h"

#include "WindowLayout.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

#include <algorithm>
#include <cmath>

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent) : DesignLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

namespace {

QTextOption Wrapping(QTextOption::WrapMode mode = QTextOption::WordWrap)
{
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    option.setWrapMode(mode);
    return option;
}

// The text with a line separator where each of its lines of those lengths ends.
QString WithLineEnds(const QString& text, const QList<int>& lineLengths)
{
    QString lines;
    qsizetype from = 0;
    for (int length : lineLengths) {
        if (!lines.isEmpty())
            lines += QChar::LineSeparator;
        lines += QStringView(text).sliced(from, length);
        from += length;
    }
    return lines;
}

// How many characters each line of the text holds, wrapped in the font within the width.
QList<int> LineLengths(const QString& text, const QFont& font, const QPaintDevice* device,
                       int width)
{
    QTextLayout layout(text, font, device);
    layout.setTextOption(Wrapping());
    QList<int> lengths;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(0, width));
        lengths.append(line.textLength());
    }
    layout.endLayout();
    return lengths;
}

} // namespace

void WrappingLabel::SetLineBreaksFrom(const QFont& designFont, QSize designSize, double zoom)
{
    this->designFont = designFont;
    this->designSize = designSize;
    this->zoom = zoom;
    SetTextMargins(designMargins);
}

void WrappingLabel::SetTextMargins(QMargins designMargins)
{
    this->designMargins = designMargins;
    // Within the frame, whose width the contents margins hold until they are set.
    const int frame = frameWidth();
    const auto zoomed = [this, frame](int pixels) {
        return frame + WindowLayout::Zoomed(pixels, zoom);
    };
    setContentsMargins(zoomed(designMargins.left()), zoomed(designMargins.top()),
                       zoomed(designMargins.right()), zoomed(designMargins.bottom()));
    layouts.clear();
    update();
}

// As the label lays its text out at the design's size, in a frame one pixel wide if any.
int WrappingLabel::DesignTextWidth() const
{
    const int frame = frameShape() == QFrame::NoFrame ? 0 : 1;
    const QRect contents = QRect(QPoint(), designSize)
                               .marginsRemoved(QMargins(frame, frame, frame, frame))
                               .marginsRemoved(designMargins);
    return TextRect(contents, QFontMetrics(designFont, this)).width();
}

// Lines as QPainter::drawText places wrapped text: each on a whole pixel, one leading apart,
// until the box is full. Where the lines are given, they are kept, however wide.
WrappingLabel::WrappedText::WrappedText(const QString& text, const QFont& font,
                                        const QPaintDevice* device, QSize box,
                                        const QList<int>& lineLengths)
    : layout(lineLengths.isEmpty() ? text : WithLineEnds(text, lineLengths), font, device), box(box)
{
    layout.setTextOption(
        Wrapping(lineLengths.isEmpty() ? QTextOption::WordWrap : QTextOption::NoWrap));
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
        if (height >= box.height())
            break;
    }
    layout.endLayout();
    bounds = QRectF(0, 0, widest, height);
}

// Where QLabel puts plain text: its contents, less the margin and the indent, which with a
// frame and no indent set is half an "x".
QRect WrappingLabel::TextRect(QRect contents, const QFontMetrics& metrics) const
{
    QRect box = contents.adjusted(margin(), margin(), -margin(), -margin());
    int indent = this->indent();
    if (indent < 0 && frameWidth())
        indent = metrics.horizontalAdvance(u'x') / 2 - margin();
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
    if (devicePixelRatio() != layoutsRatio) {
        layouts.clear();
        layoutsRatio = devicePixelRatio();
    }
    std::unique_ptr<WrappedText>& entry = layouts[text];
    if (!entry || entry->box != box.size()) {
        QList<int> lineLengths;
        if (zoom != 1)
            lineLengths = LineLengths(text, QFont(designFont, this), this, DesignTextWidth());
        entry =
            std::make_unique<WrappedText>(text, QFont(font(), this), this, box.size(), lineLengths);
    }
    return *entry;
}

const WrappingLabel::WrappedText& WrappingLabel::Shown()
{
    return LayoutFor(text(), TextRect(contentsRect(), fontMetrics()));
}

// Where the design's lines are kept, a line separator ends each line but the last in the
// layout's text: line n starts n characters later there than in the label's.
QList<qsizetype> WrappingLabel::LineStarts()
{
    QList<qsizetype> starts;
    if (!text().isEmpty()) {
        const QTextLayout& layout = Shown().layout;
        const bool separated = layout.text().size() != text().size();
        for (int n = 0; n < layout.lineCount(); ++n)
            starts.append(layout.lineAt(n).textStart() - (separated ? n : 0));
    }
    if (starts.isEmpty() || starts.front() != 0)
        starts.prepend(0);
    starts.append(text().size());
    return starts;
}

QRect WrappingLabel::CharactersRect(int from, int to)
{
    if (text().isEmpty() || from < 0 || to <= from || to > text().size())
        return {};
    const QList<qsizetype> starts = LineStarts();
    const QTextLayout& layout = Shown().layout;
    const bool separated = layout.text().size() != text().size();
    const int n =
        int(std::upper_bound(starts.begin(), starts.end() - 1, from) - starts.begin()) - 1;
    if (n >= layout.lineCount())
        return {};
    const QTextLine line = layout.lineAt(n);
    const int shift = separated ? n : 0;
    const int lineEnd = int(starts[n + 1]);
    const qreal left = line.cursorToX(from + shift);
    const qreal right = line.cursorToX(std::min(to, lineEnd) + shift);
    const QPoint origin = TextRect(contentsRect(), fontMetrics()).topLeft();
    return QRectF(left, line.y(), right - left, line.height()).toAlignedRect().translated(origin);
}

void WrappingLabel::paintEvent(QPaintEvent* event)
{
    if (!text().isEmpty() && (!isEnabled() || (alignment() & ~(Qt::AlignLeft | Qt::AlignTop)))) {
        DesignLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    PaintBorder(painter);
    if (text().isEmpty())
        return;
    const QRect box = TextRect(contentsRect(), fontMetrics());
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
