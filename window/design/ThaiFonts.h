#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTextBoundaryFinder>

// Thai text: fonts for the Windows families the design names, and line breaks.
namespace ThaiFonts {

// The Windows build carries libthai's dictionary and the Thai faces in the program's folder;
// these two make them usable. On Linux the system provides both, and they do nothing.
// Before the first Thai line break:
void UseBundledDictionary();
// Before the first font is chosen, once the application object exists:
void UseBundledFaces();

// Where no face the system offers shows Thai, every Thai text is drawn as boxes: says so once
// on standard error, in Thai and in English (for a terminal that cannot show Thai either),
// naming the packages that bring such faces. Windows carries its own faces.
void WarnWhereNoFaceShowsThai();

// A font of the design; where the named family is missing or cannot show Thai (as Windows'
// own "MS Sans Serif"), the first available font that shows Thai and stands in for it, at the
// size that takes the same room. Latin punctuation and digits the Thai face lacks come from
// one Latin face of no greater line height.
QFont DesignFont(const QString& family, double points, bool bold);

// The text as the window shows it: where the toolkit cannot find Thai word boundaries itself
// (libthai missing), with the breaks of WithThaiWordBreaks, so long Thai lines still wrap
// instead of running off.
QString Wrappable(const QString& text);
bool ToolkitBreaksThai();

// The text with a break opportunity (a zero-width space) before each Thai word.
QString WithThaiWordBreaks(const QString& text);

// Where a line of the text may break, as the window wraps it: from 0 to the text's length.
QList<qsizetype> LineBreaks(const QString& text);

// Every boundary of the kind in the text, from 0 to its length. Never inside a character
// written as a surrogate pair, where Qt's own finder puts some.
QList<qsizetype> Boundaries(QTextBoundaryFinder::BoundaryType type, const QString& text);

} // namespace ThaiFonts
