// The reading, to a screen reader: named by its text, as the toolkit's label is, and a text
// it can read by the lines painted on the screen, by Thai word and by whole character, where
// the toolkit's label offers its name alone, which a screen reader's review splits at spaces
// and at every code point, tone marks apart from their consonants. Its caret is the reading's
// caret (ReadingCaret), which the user brings the focus to it for.
#pragma once

#include "ReadOnlyText.h"

#include <QAccessibleWidget>

class WrappingLabel;

class AccessibleReading : public QAccessibleWidget, public ReadOnlyText
{
public:
    explicit AccessibleReading(QWidget* reading);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QRect characterRect(int offset) const override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;

protected:
    QString Shown() const override;
    QList<qsizetype> LineStarts() const override;

private:
    WrappingLabel* reading() const;
};
