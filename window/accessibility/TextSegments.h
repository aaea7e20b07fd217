// The pieces of a text a screen reader moves by: characters, words, sentences, the line.
#pragma once

#include <QAccessible>
#include <QString>

namespace TextSegments {

struct Segment
{
    int start;
    int end;
};

enum class Which
{
    Before,
    At,
    After
};

// The piece of the given kind before, at or after the offset: a range within the text, empty
// at its start or end where there is none. Offset -1 means the end of the text; offsets out
// of range count as the nearest end. A word runs to the start of the next one, so the
// pieces of a kind cover the text.
Segment Find(const QString& text, int offset, QAccessible::TextBoundaryType type, Which which);

} // namespace TextSegments
