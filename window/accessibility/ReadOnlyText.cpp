/*
 * Answers a screen reader's text questions from the string Shown() returns. The questions before,
 * after and at an offset meet in Piece, which picks from the line starts a subclass gives or else
 * from the boundaries kept in segments, and returns the text with its range. Caret, selection and
 * geometry get fixed answers, and requests to change them do nothing.
 */
#include "ReadOnlyText.h"

#include <algorithm>

void ReadOnlyText::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

int ReadOnlyText::selectionCount() const
{
    return 0;
}

void ReadOnlyText::addSelection(int, int) {}

void ReadOnlyText::removeSelection(int) {}

void ReadOnlyText::setSelection(int, int, int) {}

int ReadOnlyText::cursorPosition() const
{
    return 0;
}

void ReadOnlyText::setCursorPosition(int) {}

// The whole of any character the range cuts.
QString ReadOnlyText::text(int startOffset, int endOffset) const
{
    const QString shown = Shown();
    const int length = int(shown.size());
    // The start is settled first, as it is the lower bound of the end: in a text of 5, asking for
    // 4 to 2 gives 4 to 4, an empty string, not a negative length.
    startOffset = TextSegments::StartOfCharacter(shown, std::clamp(startOffset, 0, length));
    endOffset =
        endOffset < 0
            ? length
            : TextSegments::EndOfCharacter(shown, std::clamp(endOffset, startOffset, length));
    return shown.mid(startOffset, endOffset - startOffset);
}

QString ReadOnlyText::Piece(int offset, QAccessible::TextBoundaryType type,
                            TextSegments::Which which, int* startOffset, int* endOffset) const
{
    const QString shown = Shown();
    const QList<qsizetype> lines =
        type == QAccessible::LineBoundary ? LineStarts() : QList<qsizetype>();
    // Within needs real starts to search, so an empty list goes to Find, which takes the text as
    // one line. With starts 0, 6, 11, asking at 6 gives 6 to 11.
    const TextSegments::Segment piece = lines.isEmpty()
                                            ? segments.Find(shown, offset, type, which)
                                            : TextSegments::Within(lines, shown, offset, which);
    *startOffset = piece.start;
    *endOffset = piece.end;
    return shown.mid(piece.start, piece.end - piece.start);
}

QString ReadOnlyText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset) const
{
    return Piece(offset, boundaryType, TextSegments::Which::Before, startOffset, endOffset);
}

QString ReadOnlyText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const
{
    return Piece(offset, boundaryType, TextSegments::Which::After, startOffset, endOffset);
}

QString ReadOnlyText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                   int* startOffset, int* endOffset) const
{
    return Piece(offset, boundaryType, TextSegments::Which::At, startOffset, endOffset);
}

int ReadOnlyText::characterCount() const
{
    // UTF-16 code units, as the offsets are: a surrogate pair counts as two.
    return int(Shown().size());
}

QRect ReadOnlyText::characterRect(int) const
{
    return {};
}

int ReadOnlyText::offsetAtPoint(const QPoint&) const
{
    return -1;
}

void ReadOnlyText::scrollToSubstring(int, int) {}

// The text has one look throughout: one run of no special attributes.
QString ReadOnlyText::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
