// The pieces of a text a screen reader moves by, and where the window breaks lines.
#include "accessibility/TextSegments.h"
#include "ThaiFonts.h"

#include <QtTest>

using Which = TextSegments::Which;

// Checks where a text is cut, from two tables: one of boundary lookups through TextSegments, one
// of line breaks through ThaiFonts. Each _data slot fills the rows that the slot of the same name
// then runs on one at a time. Positions count UTF-16 units, and a segment runs from start up to,
// but not including, end.
class TextSegmentsTest : public QObject
{
    Q_OBJECT

private slots:
    void find_data();
    void find();
    void lineBreaks_data();
    void lineBreaks();
};

// The enums travel as int columns, so they need no metatype registration; find casts them back.
void TextSegmentsTest::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    const int Char = QAccessible::CharBoundary;
    const int Word = QAccessible::WordBoundary;
    const int Sentence = QAccessible::SentenceBoundary;
    const int Line = QAccessible::LineBoundary;
    const int Before = int(Which::Before);
    const int At = int(Which::At);
    const int After = int(Which::After);
    QTest::newRow("empty") << u""_qs << 0 << Word << At << 0 << 0;
    // A word takes the space after it along, so "abc " ends at 4, not 3.
    QTest::newRow("a word") << u"abc def"_qs << 1 << Word << At << 0 << 4;
    QTest::newRow("the word before") << u"abc def"_qs << 5 << Word << Before << 0 << 4;
    // When there is no such segment the result is an empty range at the near edge of the text: 0
    // to 0 here, and 7 to 7 after the last word.
    QTest::newRow("no word before the first") << u"abc def"_qs << 1 << Word << Before << 0 << 0;
    QTest::newRow("the last word at the end") << u"abc def"_qs << 7 << Word << At << 4 << 7;
    QTest::newRow("no word after the last") << u"abc def"_qs << 5 << Word << After << 7 << 7;
    // Thai has no spaces between words, so the cuts have to come from the words themselves: 4, 3
    // and 5 units, giving 0, 4, 7 and 12. Offset 5 lies in the middle word.
    QTest::newRow("a Thai word") << u"ชะตาของบุคคล"_qs << 5 << Word << At << 4 << 7;
    QTest::newRow("the Thai word after") << u"ชะตาของบุคคล"_qs << 5 << Word << After << 7 << 12;
    // This vowel is a segment of its own, whereas the vowel and tone mark in the next row combine
    // with their letter into three units.
    QTest::newRow("a character with its vowel") << u"ชะตา"_qs << 1 << Char << At << 1 << 2;
    QTest::newRow("a tone mark stays with its letter") << u"ผู้ใด"_qs << 0 << Char << At << 0 << 3;
    QTest::newRow("no character at the end") << u"30"_qs << 2 << Char << At << 2 << 2;
    // -1 is taken as the length, 2, so Before gives the last character, 1 to 2. An offset of 9 is
    // pulled back to the same place, while -5 counts as 0.
    QTest::newRow("-1 is the end") << u"30"_qs << -1 << Char << Before << 1 << 2;
    QTest::newRow("past the end") << u"30"_qs << 9 << Char << Before << 1 << 2;
    QTest::newRow("before the start") << u"30"_qs << -5 << Char << At << 0 << 1;
    // The emoji takes two units, 1 and 2, so asking at either one must give the whole pair, 1 to
    // 3.
    QTest::newRow("a pair, asked at its start") << u"ก😀1"_qs << 1 << Char << At << 1 << 3;
    QTest::newRow("a pair, asked inside") << u"ก😀1"_qs << 2 << Char << At << 1 << 3;
    QTest::newRow("after a pair") << u"ก😀1"_qs << 2 << Char << After << 3 << 4;
    QTest::newRow("before a pair") << u"ก😀1"_qs << 3 << Char << Before << 1 << 3;
    QTest::newRow("a sentence") << u"Hi. Yo."_qs << 5 << Sentence << At << 4 << 7;
    QTest::newRow("the line") << u"abc def"_qs << 3 << Line << At << 0 << 7;
}

void TextSegmentsTest::find()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, type);
    QFETCH(int, which);
    QFETCH(int, start);
    QFETCH(int, end);
    TextSegments segments;
    const auto kind = QAccessible::TextBoundaryType(type);
    const TextSegments::Segment found = segments.Find(text, offset, kind, Which(which));
    QCOMPARE(found.start, start);
    QCOMPARE(found.end, end);
    // Asked again, from what it kept, and after another text: the same.
    QCOMPARE(segments.Find(text, offset, kind, Which(which)).start, start);
    // The same kind of boundary with another text, so a kept result that was not tied to its text
    // would show in the comparison below.
    segments.Find(u"another text"_qs, 0, kind, Which::At);
    QCOMPARE(segments.Find(text, offset, kind, Which(which)).end, end);
}

void TextSegmentsTest::lineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qsizetype>>("breaks");
    // The list holds both ends of the text as well as the breaks between; for an empty text the
    // two ends are the same 0.
    QTest::newRow("empty") << u""_qs << QList<qsizetype>{0};
    QTest::newRow("one word") << u"30"_qs << QList<qsizetype>{0, 2};
    QTest::newRow("Latin words") << u"abc def"_qs << QList<qsizetype>{0, 4, 7};
    QTest::newRow("Thai words") << u"ชะตาของบุคคล"_qs << QList<qsizetype>{0, 4, 7, 12};
    // 2 is missing because it would split the emoji, which fills units 1 and 2.
    QTest::newRow("never inside a pair") << u"1😀2"_qs << QList<qsizetype>{0, 1, 3, 4};
}

void TextSegmentsTest::lineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QList<qsizetype>, breaks);
    // Checked first, so that a toolkit without Thai support fails with this reason and not with a
    // puzzling difference between lists.
    QVERIFY2(ThaiFonts::ToolkitBreaksThai(), "Thai line breaking needs libthai");
    QCOMPARE(ThaiFonts::LineBreaks(text), breaks);
}

QTEST_GUILESS_MAIN(TextSegmentsTest)
#include "TextSegmentsTest.moc"
