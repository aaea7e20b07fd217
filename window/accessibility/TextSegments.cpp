#include "TextSegments.h"

#include "ThaiFonts.h"

#include <algorithm>

namespace {

// Every place a piece of the kind starts, then the text's length.
QList<qsizetype> BoundariesOf(const QString& text, QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::CharBoundary:
        return ThaiFonts::Boundaries(QTextBoundaryFinder::Grapheme, text);
    case QAccessible::WordBoundary:
        // The words a Thai reader sees are the ones the window wraps lines between.
        return ThaiFonts::LineBreaks(text);
    case QAccessible::SentenceBoundary:
        return ThaiFonts::Boundaries(QTextBoundaryFinder::Sentence, text);
    default: // a text box holds one line and one paragraph
        return {0, text.size()};
    }
}

bool InsidePair(const QString& text, int offset)
{
    return offset > 0 && offset < text.size() && text[offset - 1].isHighSurrogate() &&
           text[offset].isLowSurrogate();
}

} // namespace

int TextSegments::StartOfCharacter(const QString& text, int offset)
{
    return InsidePair(text, offset) ? offset - 1 : offset;
}

int TextSegments::EndOfCharacter(const QString& text, int offset)
{
    return InsidePair(text, offset) ? offset + 1 : offset;
}

const QList<qsizetype>& TextSegments::Boundaries(const QString& text,
                                                 QAccessible::TextBoundaryType type)
{
    if (text != boundariesOf) {
        boundariesOf = text;
        boundaries.clear();
    }
    auto found = boundaries.find(type);
    if (found == boundaries.end())
        found = boundaries.insert(type, BoundariesOf(text, type));
    return *found;
}

QString TextSegments::Piece(const QString& text, int offset, QAccessible::TextBoundaryType type,
                            Which which, int* start, int* end)
{
    const Segment segment = Find(text, offset, type, which);
    *start = segment.start;
    *end = segment.end;
    return text.mid(segment.start, segment.end - segment.start);
}

TextSegments::Segment TextSegments::Find(const QString& text, int offset,
                                         QAccessible::TextBoundaryType type, Which which)
{
    if (text.isEmpty())
        return {0, 0};
    return Pick(Boundaries(text, type), int(text.size()), offset, type == QAccessible::CharBoundary,
                which);
}

TextSegments::Segment TextSegments::Within(const QList<qsizetype>& starts, const QString& text,
                                           int offset, Which which)
{
    if (text.isEmpty())
        return {0, 0};
    return Pick(starts, int(text.size()), offset, false, which);
}

TextSegments::Segment TextSegments::Pick(const QList<qsizetype>& starts, int length, int offset,
                                         bool characters, Which which)
{
    if (offset == -1 || offset > length)
        offset = length;
    offset = std::max(offset, 0);

    // Piece i runs from starts[i] to starts[i + 1]; the last index stands for the empty piece
    // at the end, which is what a character "at" the end is.
    const int last = int(starts.size()) - 1;
    int at = int(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
    if (at == last && !characters)
        at = last - 1;
    const int wanted = which == Which::Before ? at - 1 : which == Which::After ? at + 1 : at;
    if (wanted < 0)
        return {0, 0};
    if (wanted >= last)
        return {length, length};
    return {int(starts[wanted]), int(starts[wanted + 1])};
}
