/*
 * Presents the reading's label as static text that can be read piece by piece. Shown and
 * LineStarts hand the label's text and painted lines to ReadOnlyText, while the character
 * rectangles and the caret are answered here. The caret's position is not kept in this object: it
 * is looked up through ReadingCaret at each call, and the label may have none.
 */
#include "AccessibleReading.h"

#include "ReadingCaret.h"
#include "controls/WrappingLabel.h"

AccessibleReading::AccessibleReading(QWidget* reading)
    : QAccessibleWidget(reading, QAccessible::StaticText)
{
}

WrappingLabel* AccessibleReading::reading() const
{
    // Holds because the factory pairs this interface with WrappingLabel and the classes derived
    // from it.
    return static_cast<WrappingLabel*>(widget());
}

QString AccessibleReading::text(QAccessible::Text type) const
{
    const QString text = QAccessibleWidget::text(type);
    // A name set on the widget wins; the text stands in only when there is none.
    return type == QAccessible::Name && text.isEmpty() ? reading()->text() : text;
}

// Focusable by its caret's key, although not by Tab nor by a click.
QAccessible::State AccessibleReading::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = ReadingCaret::Of(widget()) != nullptr;
    return state;
}

// The caret drawn in it is no part of what it says.
int AccessibleReading::childCount() const
{
    return 0;
}

QAccessibleInterface* AccessibleReading::child(int) const
{
    return nullptr;
}

void* AccessibleReading::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleReading::Shown() const
{
    return reading()->text();
}

QList<qsizetype> AccessibleReading::LineStarts() const
{
    return reading()->LineStarts();
}

// On the screen, the whole of the character the offset falls in.
QRect AccessibleReading::characterRect(int offset) const
{
    const QString shown = Shown();
    if (offset < 0 || offset >= shown.size())
        return {};
    // With a consonant at 4 and its tone mark at 5, asking about 5 gives the range 4 to 6, so both
    // offsets share one rectangle.
    const int start = TextSegments::StartOfCharacter(shown, offset);
    const int end = TextSegments::EndOfCharacter(shown, offset + 1);
    const QRect rect = reading()->CharactersRect(start, end);
    return rect.isNull() ? QRect() : rect.translated(reading()->mapToGlobal(QPoint()));
}

int AccessibleReading::cursorPosition() const
{
    const ReadingCaret* caret = ReadingCaret::Of(widget());
    // Without a caret the position reads as 0, and setting it does nothing.
    return caret ? caret->Position() : 0;
}

void AccessibleReading::setCursorPosition(int position)
{
    if (ReadingCaret* caret = ReadingCaret::Of(widget()))
        caret->SetPosition(position);
}
