// A text a screen reader may read but not change, nor put a caret or a selection in: the
// shown text of a combo box without an edit line, the reading. It answers every question of
// the text's characters, words, sentences and lines from boundaries found once for each text
// (Qt's own answers loop for ever on some), and never hands out half a character.
#pragma once

#include "TextSegments.h"

#include <QAccessible>

class ReadOnlyText : public QAccessibleTextInterface
{
public:
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

protected:
    virtual QString Shown() const = 0;
    // Where each line starts as it is shown, then the text's length; none for a text shown on
    // one line.
    virtual QList<qsizetype> LineStarts() const { return {}; }

private:
    QString Piece(int offset, QAccessible::TextBoundaryType type, TextSegments::Which which,
                  int* startOffset, int* endOffset) const;

    mutable TextSegments segments;
};
