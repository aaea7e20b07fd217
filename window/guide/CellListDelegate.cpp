/*
 * Measures and paints the guide's cells, both from one cached layout of each. sizeHint and paint
 * go through LaidOut, which lays a cell out on first use, and again once the item width has
 * changed or SetZoom has emptied the cache. Its parts are stacked from the box's top, so that
 * painting only moves them to the item's place. After SetZoom the list must lay its items out
 * again, for the heights it holds are the old zoom's.
 */
#include "CellListDelegate.h"

#include "CellSummary.h"
#include "DesignColours.h"
#include "QtText.h"
#include "ThaiFonts.h"
#include "WindowLayout.h"

#include <QListView>
#include <QPainter>
#include <QTextOption>

#include <cmath>

using namespace FortuneWheel;

namespace {

constexpr int Padding = 8;    // between the box's edge and the text
constexpr int PartGap = 4;    // above the ages and above the prediction
constexpr int FrameWidth = 3; // of the chosen cell's frame
// The ages, in the prediction's face, a step smaller: a list of numbers to look up, not read.
constexpr double AgesScale = 0.8;

// Lines one below the other from the top, each on a whole pixel, as the result area sets them.
int LayOut(QTextLayout& layout, int width, int top)
{
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    // Keeps the shaped text after endLayout, as paint draws the same layout many times.
    layout.setCacheEnabled(true);
    qreal y = top;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y = std::ceil(y + line.height());
    }
    layout.endLayout();
    return int(y);
}

} // namespace

CellListDelegate::CellListDelegate(QListView* list, double zoom)
    : QAbstractItemDelegate(list), list(list)
{
    SetZoom(zoom);
}

void CellListDelegate::SetZoom(double zoom)
{
    predictionFont = WindowLayout::ToQFont(*WindowLayout::Row("Label4").font, zoom);
    nameFont = predictionFont;
    nameFont.setBold(true);
    agesFont = predictionFont;
    agesFont.setPointSizeF(predictionFont.pointSizeF() * AgesScale);
    padding = WindowLayout::Zoomed(Padding, zoom);
    partGap = WindowLayout::Zoomed(PartGap, zoom);
    frameWidth = WindowLayout::Zoomed(FrameWidth, zoom);
    // The width may stay the same while the fonts change, so the parts are dropped: LaidOut takes
    // a cell without parts as not laid out.
    for (Laid& cell : laid)
        cell.parts.clear();
}

int CellListDelegate::ItemWidth() const
{
    // The list puts its spacing on both sides of an item: a viewport 500 wide with a spacing of 3
    // leaves 494.
    return list->viewport()->width() - 2 * list->spacing();
}

const CellListDelegate::Laid& CellListDelegate::LaidOut(Cell cell) const
{
    Laid& cellLaid = laid[static_cast<std::size_t>(cell)];
    const int width = ItemWidth();
    if (cellLaid.width == width && !cellLaid.parts.empty())
        return cellLaid;
    const QColor colour(ToQRgb(CellColour(cell)));
    const QColor white(DesignColours::White);
    const auto part = [&](const QString& text, const QFont& font, const QColor& ink, int gapAbove) {
        return Laid::Part{std::make_unique<QTextLayout>(text, font, list->viewport()), ink,
                          gapAbove};
    };
    cellLaid.parts.clear();
    cellLaid.parts.push_back(part(ToQString(CellName(cell)), nameFont, colour, 0));
    // Only the first sex's line has the gap above it, so the ages stand together as one block.
    for (Sex sex : Sexes)
        cellLaid.parts.push_back(part(CellSummary::AgesLine(cell, sex), agesFont, white,
                                      sex == Sexes.front() ? partGap : 0));
    cellLaid.parts.push_back(
        part(ThaiFonts::Wrappable(CellSummary::Prediction(cell)), predictionFont, colour, partGap));
    // At least one pixel, even where the viewport is narrower than the padding.
    const int textWidth = std::max(1, width - 2 * padding);
    int top = padding;
    for (Laid::Part& laidPart : cellLaid.parts)
        top = LayOut(*laidPart.layout, textWidth, top + laidPart.gapAbove);
    cellLaid.width = width;
    cellLaid.height = top + padding;
    return cellLaid;
}

QSize CellListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const Laid& cell = LaidOut(static_cast<Cell>(index.data(CellRole).toInt()));
    return {cell.width, cell.height};
}

void CellListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    const Laid& cell = LaidOut(static_cast<Cell>(index.data(CellRole).toInt()));
    const QRect box = option.rect;
    painter->save();
    painter->fillRect(box, QColor(DesignColours::Black));
    for (const Laid::Part& part : cell.parts) {
        painter->setPen(part.colour);
        // Only the left padding is added here: the lines' own positions already hold the top one.
        part.layout->draw(painter, box.topLeft() + QPoint(padding, 0));
    }
    if (option.state & QStyle::State_Selected) {
        // A pen straddles the line it draws. Moved in by half its width, 1.5 for a pen of 3, the
        // frame stays within the box.
        const qreal inset = frameWidth / 2.0;
        painter->setPen(QPen(option.palette.color(QPalette::Highlight), frameWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(box).adjusted(inset, inset, -inset, -inset));
    }
    painter->restore();
}
