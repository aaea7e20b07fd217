#include "AccessibleReading.h"

#include "controls/WrappingLabel.h"

AccessibleReading::AccessibleReading(QWidget* reading)
    : QAccessibleWidget(reading, QAccessible::StaticText)
{
}

WrappingLabel* AccessibleReading::reading() const
{
    return static_cast<WrappingLabel*>(widget());
}

QString AccessibleReading::text(QAccessible::Text type) const
{
    const QString text = QAccessibleWidget::text(type);
    return type == QAccessible::Name && text.isEmpty() ? reading()->text() : text;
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
    const int start = TextSegments::StartOfCharacter(shown, offset);
    const int end = TextSegments::EndOfCharacter(shown, offset + 1);
    const QRect rect = reading()->CharactersRect(start, end);
    return rect.isNull() ? QRect() : rect.translated(reading()->mapToGlobal(QPoint()));
}
