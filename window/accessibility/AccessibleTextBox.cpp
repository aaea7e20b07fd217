/*
 * Lets a screen reader read and edit a line edit without ever splitting a character from its
 * marks. Offsets from outside are clamped to the text and then moved to character boundaries by
 * TextSegments before they reach the box. Reading by piece goes through Piece, and inserting and
 * deleting both go through replaceText. The box itself holds the text, caret and selection, so
 * nothing here needs updating when the user types.
 */
#include "AccessibleTextBox.h"

#include "TextSegments.h"
#include "controls/TextBox.h"

#include <QLineEdit>

#include <algorithm>

AccessibleTextBox::AccessibleTextBox(QWidget* textBox)
    : QAccessibleWidget(textBox, QAccessible::EditableText)
{
}

QLineEdit* AccessibleTextBox::textBox() const
{
    return static_cast<QLineEdit*>(widget());
}

// The toolkit sends no news of a box that is not valid (TextBox::Unheard).
bool AccessibleTextBox::isValid() const
{
    return QAccessibleWidget::isValid() && !TextBox::Unheard::Now();
}

void* AccessibleTextBox::interface_cast(QAccessible::InterfaceType type)
{
    // Each cast picks the base the receiver expects: with several bases, their addresses within
    // the object differ, and a bare pointer cannot be adjusted later.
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
    // Replaces the whole text and, as QLineEdit does on setText, clears the undo history;
    // replaceText keeps it.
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

// Both offsets are zeroed first, so an index other than 0, or a box with nothing selected, gives
// the empty range 0 to 0.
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
    // A line edit has a single selection, so adding one replaces whatever was selected.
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
    const QString text = textBox()->text();
    const int length = int(text.size());
    // The start moves back and the end forward: with one character filling offsets 1 to 3, a
    // request for 2 to 2 selects 1 to 3. A negative end means the end of the text.
    startOffset = TextSegments::StartOfCharacter(text, std::clamp(startOffset, 0, length));
    endOffset = endOffset < 0
                    ? length
                    : TextSegments::EndOfCharacter(text, std::clamp(endOffset, 0, length));
    // The end is not held to the start here: an end before it gives a negative length, which
    // QLineEdit accepts as a selection running backwards.
    textBox()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleTextBox::cursorPosition() const
{
    return textBox()->cursorPosition();
}

// After the character, where an offset falls inside one.
void AccessibleTextBox::setCursorPosition(int position)
{
    const QString text = textBox()->text();
    textBox()->setCursorPosition(
        TextSegments::EndOfCharacter(text, std::clamp(position, 0, int(text.size()))));
}

// The whole of any character the range cuts.
QString AccessibleTextBox::text(int startOffset, int endOffset) const
{
    const QString text = textBox()->text();
    const int length = int(text.size());
    startOffset = TextSegments::StartOfCharacter(text, std::clamp(startOffset, 0, length));
    // The lower bound is the start already moved back, so the range cannot turn round: in "abcde",
    // 3 to 1 becomes 3 to 3 and gives an empty string.
    endOffset =
        endOffset < 0
            ? length
            : TextSegments::EndOfCharacter(text, std::clamp(endOffset, startOffset, length));
    return text.mid(startOffset, endOffset - startOffset);
}

// -2 asks about the caret, as Qt's own interfaces take it.
QString AccessibleTextBox::Piece(int offset, QAccessible::TextBoundaryType type,
                                 TextSegments::Which which, int* startOffset, int* endOffset) const
{
    if (offset == -2)
        offset = textBox()->cursorPosition();
    // The text is passed anew each time, so offsets are measured against what the box holds now.
    return segments.Piece(textBox()->text(), offset, type, which, startOffset, endOffset);
}

QString AccessibleTextBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    return Piece(offset, boundaryType, TextSegments::Which::Before, startOffset, endOffset);
}

QString AccessibleTextBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const
{
    return Piece(offset, boundaryType, TextSegments::Which::After, startOffset, endOffset);
}

QString AccessibleTextBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const
{
    return Piece(offset, boundaryType, TextSegments::Which::At, startOffset, endOffset);
}

int AccessibleTextBox::characterCount() const
{
    // Counts UTF-16 units, the unit of all offsets here, so a consonant with a tone mark counts as
    // two.
    return int(textBox()->text().size());
}

// Where the character is drawn, on the screen, wherever it lies; outside the box when the
// text, longer than the box, is scrolled away from it. Measured from the caret, where the box
// itself says it draws it, alignment and scrolling included: the caret stands in the middle
// of the rectangle the box gives for it.
QRect AccessibleTextBox::characterRect(int offset) const
{
    const QString text = textBox()->text();
    if (offset < 0 || offset >= text.size())
        return {};
    offset = TextSegments::StartOfCharacter(text, offset);
    const int end = TextSegments::EndOfCharacter(text, offset + 1);
    const QFontMetrics metrics(textBox()->font());
    const QRect caret = textBox()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // QRect's right edge is left + width - 1, hence the added 1: a caret 3 wide at 10 has its
    // right at 12 and its middle at 11.
    const int caretX = (caret.left() + caret.right() + 1) / 2;
    // The caret's x less the advance of the text before it is where the text begins, even if
    // scrolled out of sight. With the caret at 40 after 30 pixels of text, a character preceded by
    // 10 pixels starts at 20.
    const int left = caretX + metrics.horizontalAdvance(text.left(offset)) -
                     metrics.horizontalAdvance(text.left(textBox()->cursorPosition()));
    const int width = metrics.horizontalAdvance(text.mid(offset, end - offset));
    // Centres the line's height on the caret's: a caret 20 high at 4 and a font 16 high give a top
    // of 6.
    const int top = caret.top() + (caret.height() - metrics.height()) / 2;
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
    // The box scrolls to follow its caret, so moving the caret is what brings the text into view.
    // The start comes last because the caret stays where it was put last.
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

// Never inside a character: an insertion goes after it, a deletion takes all of it.
void AccessibleTextBox::replaceText(int startOffset, int endOffset, const QString& text)
{
    const QString shown = textBox()->text();
    const int length = int(shown.size());
    startOffset = std::clamp(startOffset, 0, length);
    endOffset = endOffset < 0 ? length : std::clamp(endOffset, startOffset, length);
    // An empty range is an insertion and needs its own rule. Widened like a deletion, 2 to 2
    // inside a character at 1 to 3 would become 1 to 3, and the new text would overwrite that
    // character; instead it goes in at 3.
    if (startOffset == endOffset) {
        startOffset = endOffset = TextSegments::EndOfCharacter(shown, startOffset);
    } else {
        startOffset = TextSegments::StartOfCharacter(shown, startOffset);
        endOffset = TextSegments::EndOfCharacter(shown, endOffset);
    }
    // As if typed over a selection, so the box's own input rules and undo apply.
    textBox()->setCursorPosition(startOffset);
    // For an insertion, placing the caret has already dropped any earlier selection, which insert
    // would otherwise replace.
    if (endOffset > startOffset)
        textBox()->setSelection(startOffset, endOffset - startOffset);
    // With an empty text this just removes the selection, which is how deleteText works.
    textBox()->insert(text);
}
