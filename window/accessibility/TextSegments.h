// The pieces of a text a screen reader moves by: characters, words, sentences, the line.
#pragma once

#include <QAccessible>
#include <QHash>
#include <QList>
#include <QString>

// Finding the pieces of a long text takes long, and a screen reader asks about one text many
// times over: the boundaries are found once for each kind and kept until the text changes.
class TextSegments
{
public:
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

    // The piece of the given kind before, at or after the offset: a range within the text,
    // empty at its start or end where there is none. Offset -1 means the end of the text;
    // offsets out of range count as the nearest end. A word runs to the start of the next
    // one, so the pieces of a kind cover the text. No piece starts or ends inside a character.
    Segment Find(const QString& text, int offset, QAccessible::TextBoundaryType type, Which which);

    // The same piece as an answer to a screen reader's question: its text, and its range
    // written to start and end.
    QString Piece(const QString& text, int offset, QAccessible::TextBoundaryType type, Which which,
                  int* start, int* end);

    // The same, among the given starts of pieces, such as the lines a text is shown in, ending
    // with the text's length.
    static Segment Within(const QList<qsizetype>& starts, const QString& text, int offset,
                          Which which);

    // The offset, moved to the start or the end of the character it falls inside (the two
    // halves of a surrogate pair); offsets between characters stay where they are.
    static int StartOfCharacter(const QString& text, int offset);
    static int EndOfCharacter(const QString& text, int offset);

private:
    static Segment Pick(const QList<qsizetype>& starts, int length, int offset, bool characters,
                        Which which);
    const QList<qsizetype>& Boundaries(const QString& text, QAccessible::TextBoundaryType type);

    QString boundariesOf;
    QHash<int, QList<qsizetype>> boundaries; // by boundary type
};
