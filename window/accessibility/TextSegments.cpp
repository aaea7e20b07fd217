#include "TextSegments.h"

#include "ThaiFonts.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace TextSegments {
namespace {

QList<qsizetype> FinderBoundaries(QTextBoundaryFinder::BoundaryType type, const QString& text)
{
    QList<qsizetype> boundaries{0};
    QTextBoundaryFinder finder(type, text);
    for (qsizetype position = finder.toNextBoundary(); position > 0;
         position = finder.toNextBoundary())
        boundaries.append(position);
    if (boundaries.last() != text.size())
        boundaries.append(text.size());
    return boundaries;
}

// Every place a piece of the kind starts, then the text's length.
QList<qsizetype> Boundaries(const QString& text, QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::CharBoundary:
        return FinderBoundaries(QTextBoundaryFinder::Grapheme, text);
    case QAccessible::WordBoundary:
        // The words a Thai reader sees are the ones the window wraps lines between.
        return ThaiFonts::LineBreaks(text);
    case QAccessible::SentenceBoundary:
        return FinderBoundaries(QTextBoundaryFinder::Sentence, text);
    default: // a text box holds one line and one paragraph
        return {0, text.size()};
    }
}

} // namespace

Segment Find(const QString& text, int offset, QAccessible::TextBoundaryType type, Which which)
{
    const int length = int(text.size());
    if (length == 0)
        return {0, 0};
    if (offset == -1 || offset > length)
        offset = length;
    offset = std::max(offset, 0);

    const QList<qsizetype> boundaries = Boundaries(text, type);
    // Piece i runs from boundaries[i] to boundaries[i + 1]; the last index stands for the
    // empty piece at the end, which is what a character "at" the end is.
    const int last = int(boundaries.size()) - 1;
    int at =
        int(std::upper_bound(boundaries.begin(), boundaries.end(), offset) - boundaries.begin()) -
        1;
    if (at == last && type != QAccessible::CharBoundary)
        at = last - 1;
    const int wanted = which == Which::Before ? at - 1 : which == Which::After ? at + 1 : at;
    if (wanted < 0)
        return {0, 0};
    if (wanted >= last)
        return {length, length};
    return {int(boundaries[wanted]), int(boundaries[wanted + 1])};
}

} // namespace TextSegments
