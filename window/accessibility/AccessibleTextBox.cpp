#include "AccessibleTextBox.h"

#include "TextSegments.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

AccessibleTextBox::AccessibleTextBox(QWidget* textBox)
    : QAccessibleWidget(textBox, QAccessible::EditableText)
{
}

QLineEdit* AccessibleTextBox::textBox() const
{
    return static_cast<QLineEdit*>(widget());
}

void* AccessibleTextBox::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleTextBox::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return textBox()->text();
    return QAccessibleWidget::text(type);
}

void AccessibleTextBox::setText(QAccessible::Text type, const QString& text)
{
    if (type == QAccessible::Value)
        textBox()->setText(text);
    else
        QAccessibleWidget::setText(type, text);
}

QAccessible::State AccessibleTextBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = textBox()->isReadOnly();
    state.editable = !textBox()->isReadOnly();
    state.selectableText = true;
    state.selected = textBox()->hasSelectedText();
    state.hasPopup = textBox()->contextMenuPolicy() != Qt::NoContextMenu &&
                     textBox()->contextMenuPolicy() != Qt::PreventContextMenu;
    return state;
}

void AccessibleTextBox::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !textBox()->hasSelectedText())
        return;
    *startOffset = textBox()->selectionStart();
    *endOffset = textBox()->selectionEnd();
}

int AccessibleTextBox::selectionCount() const
{
    return textBox()->hasSelectedText() ? 1 : 0;
}

void AccessibleTextBox::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextBox::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        textBox()->deselect();
}

void AccessibleTextBox::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int length = characterCount();
    startOffset = std::clamp(startOffset, 0, length);
    endOffset = endOffset < 0 ? length : std::clamp(endOffset, 0, length);
    textBox()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleTextBox::cursorPosition() const
{
    return textBox()->cursorPosition();
}

void AccessibleTextBox::setCursorPosition(int position)
{
    textBox()->setCursorPosition(std::clamp(position, 0, characterCount()));
}

QString AccessibleTextBox::text(int startOffset, int endOffset) const
{
    const int length = characterCount();
    startOffset = std::clamp(startOffset, 0, length);
    endOffset = endOffset < 0 ? length : std::clamp(endOffset, startOffset, length);
    return textBox()->text().mid(startOffset, endOffset - startOffset);
}

namespace {

// -2 asks about the caret, as Qt's own interfaces take it.
QString Piece(const QLineEdit* textBox, int offset, QAccessible::TextBoundaryType type,
              TextSegments::Which which, int* startOffset, int* endOffset)
{
    if (offset == -2)
        offset = textBox->cursorPosition();
    const QString text = textBox->text();
    const TextSegments::Segment segment = TextSegments::Find(text, offset, type, which);
    *startOffset = segment.start;
    *endOffset = segment.end;
    return text.mid(segment.start, segment.end - segment.start);
}

} // namespace

QString AccessibleTextBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    return Piece(textBox(), offset, boundaryType, TextSegments::Which::Before, startOffset,
                 endOffset);
}

QString AccessibleTextBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const
{
    return Piece(textBox(), offset, boundaryType, TextSegments::Which::After, startOffset,
                 endOffset);
}

QString AccessibleTextBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const
{
    return Piece(textBox(), offset, boundaryType, TextSegments::Which::At, startOffset, endOffset);
}

int AccessibleTextBox::characterCount() const
{
    return int(textBox()->text().size());
}

// Where the character is drawn, on the screen. The text is short enough never to scroll.
QRect AccessibleTextBox::characterRect(int offset) const
{
    const QString text = textBox()->text();
    if (offset < 0 || offset >= text.size())
        return {};
    QStyleOptionFrame option;
    option.initFrom(textBox());
    option.lineWidth = textBox()->hasFrame() ? 1 : 0;
    const QRect contents = textBox()
                               ->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, textBox())
                               .marginsRemoved(textBox()->textMargins());
    const QFontMetrics metrics(textBox()->font());
    const int textWidth = metrics.horizontalAdvance(text);
    const Qt::Alignment alignment =
        QStyle::visualAlignment(textBox()->layoutDirection(), textBox()->alignment());
    int left = contents.left();
    if (alignment & Qt::AlignRight)
        left = contents.right() + 1 - textWidth;
    else if (alignment & Qt::AlignHCenter)
        left = contents.left() + (contents.width() - textWidth) / 2;
    left += metrics.horizontalAdvance(text.left(offset));
    const int width = metrics.horizontalAdvance(text.mid(offset, 1));
    const int top = contents.top() + (contents.height() - metrics.height()) / 2;
    return QRect(textBox()->mapToGlobal(QPoint(left, top)), QSize(width, metrics.height()));
}

int AccessibleTextBox::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = textBox()->mapFromGlobal(point);
    if (!textBox()->rect().contains(local))
        return -1;
    return textBox()->cursorPositionAt(local);
}

void AccessibleTextBox::scrollToSubstring(int startIndex, int endIndex)
{
    setCursorPosition(endIndex);
    setCursorPosition(startIndex);
}

// The text has one look throughout: one run of no special attributes.
QString AccessibleTextBox::attributes(int offset, int* startOffset, int* endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void AccessibleTextBox::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, {});
}

void AccessibleTextBox::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void AccessibleTextBox::replaceText(int startOffset, int endOffset, const QString& text)
{
    const int length = characterCount();
    startOffset = std::clamp(startOffset, 0, length);
    endOffset = endOffset < 0 ? length : std::clamp(endOffset, startOffset, length);
    // As if typed over a selection, so the box's own input rules and undo apply.
    textBox()->setCursorPosition(startOffset);
    if (endOffset > startOffset)
        textBox()->setSelection(startOffset, endOffset - startOffset);
    textBox()->insert(text);
}
