#include "ThaiFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QTextBoundaryFinder>

#include <algorithm>

#ifdef Q_OS_WIN
#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <array>
#endif

namespace ThaiFonts {
namespace {

struct Substitute
{
    const char* insteadOf;
    const char* family;
    double sizeScale;
};

// In order of preference for each named font. Qt ignores fontconfig's scale matrix for the
// UPC fonts, which draw small for their point size; their substitutes are scaled here instead,
// to the largest size at which the design's texts fit their controls: the longest prediction
// in the result area, the title in its banner.
const Substitute Substitutes[] = {
    {"MS Sans Serif", "Noto Sans Thai UI", 1.0},
    {"MS Sans Serif", "Noto Sans Thai", 1.0},
    {"MS Sans Serif", "Loma", 1.0},
    {"Cordia New", "Noto Sans Thai UI", 13.0 / 14.25},
    {"Cordia New", "Noto Sans Thai", 12.0 / 14.25},
    {"Cordia New", "Laksaman", 12.0 / 14.25},
    {"EucrosiaUPC", "Norasi", 0.8},
    {"EucrosiaUPC", "Kinnari", 0.8},
    {"EucrosiaUPC", "Noto Looped Thai", 0.8},
};

// The Thai faces carry no Latin punctuation and fontconfig would take the comma of a prediction
// from Norasi, whose taller lines spread the line it falls on. DejaVu Sans is no taller than
// the Thai faces, so every line keeps the same spacing.
constexpr auto LatinFamily = "DejaVu Sans";

constexpr auto NoThaiFace =
    u"horvane: ไม่มีแบบอักษรที่แสดงภาษาไทยได้ ตัวอักษรไทยในหน้าต่างจึงเป็นกล่องสี่เหลี่ยม "
    u"ติดตั้งแพ็กเกจ fonts-noto-ui-core หรือ fonts-tlwg-norasi แล้วเปิดโปรแกรมใหม่ครับ";
constexpr auto NoThaiFaceInEnglish =
    "horvane: no installed font shows Thai, so the window's Thai text is drawn as boxes; "
    "install the package fonts-noto-ui-core or fonts-tlwg-norasi and start the program again";

bool IsThai(QChar c)
{
    return c.script() == QChar::Script_Thai;
}

// Between two Thai letters, but never after a leading vowel (เ แ โ ใ ไ) nor before a
// following vowel or a repetition or abbreviation mark (ะ า ำ ๅ ๆ ฯ).
bool MayBreakBetween(QChar before, QChar after)
{
    const char16_t b = before.unicode();
    const char16_t a = after.unicode();
    if (!IsThai(before) || !IsThai(after))
        return false;
    if (b >= 0x0E40 && b <= 0x0E44)
        return false;
    return a != 0x0E30 && a != 0x0E32 && a != 0x0E33 && a != 0x0E45 && a != 0x0E46 && a != 0x0E2F;
}

#ifdef Q_OS_WIN
// The folder of horvane.exe, known before the application object exists.
QDir ProgramFolder()
{
    std::array<wchar_t, 32768> path;
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    return QFileInfo(QString::fromWCharArray(path.data(), length)).absoluteDir();
}

// libthai reads its dictionary folder with getenv() and opens the dictionary with fopen(), both
// in the process's ANSI code page. The manifest makes that UTF-8 (Windows 10 1903 and later),
// which spells any folder; where a code page lacks letters of the folder's name, its short name,
// which is plain ASCII, stands in for it.
QByteArray InAnsiCodePage(const QString& folder)
{
    const QByteArray encoded = folder.toLocal8Bit();
    if (QString::fromLocal8Bit(encoded) == folder)
        return encoded;
    std::array<wchar_t, 32768> shortPath;
    const DWORD length =
        GetShortPathNameW(folder.toStdWString().c_str(), shortPath.data(), DWORD(shortPath.size()));
    if (length == 0 || length >= shortPath.size())
        return encoded;
    return QString::fromWCharArray(shortPath.data(), length).toLocal8Bit();
}
#endif

// Where Thai words may start inside a run of Thai letters, when the toolkit cannot tell.
QList<qsizetype> ThaiWordStarts(const QString& text)
{
    QList<qsizetype> starts;
    for (qsizetype position : Boundaries(QTextBoundaryFinder::Grapheme, text))
        if (position > 0 && position < text.size() &&
            MayBreakBetween(text[position - 1], text[position]))
            starts.append(position);
    return starts;
}

struct Choice
{
    QString family;
    double sizeScale;
};

bool ShowsThai(const QString& family)
{
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Thai);
}

// Asks the font database once per design family, on first use, on the window's thread. By the
// families it lists: asking whether it has a family would have fontconfig work out the
// substitutes for the name each time.
Choice ChoiceFor(const QString& family)
{
    static const QHash<QString, Choice> choices = [] {
        QHash<QString, Choice> chosen;
        for (const Substitute& substitute : Substitutes) {
            const QString design = QString::fromLatin1(substitute.insteadOf);
            const QString candidate = QString::fromLatin1(substitute.family);
            if (chosen.contains(design))
                continue;
            if (ShowsThai(design))
                chosen.insert(design, {design, 1.0});
            else if (ShowsThai(candidate))
                chosen.insert(design, {candidate, substitute.sizeScale});
        }
        return chosen;
    }();
    return choices.value(family, Choice{family, 1.0});
}

} // namespace

void UseBundledDictionary()
{
#ifdef Q_OS_WIN
    if (!qEnvironmentVariableIsSet("LIBTHAI_DICTDIR"))
        qputenv("LIBTHAI_DICTDIR",
                InAnsiCodePage(QDir::toNativeSeparators(ProgramFolder().path())));
#endif
}

void UseBundledFaces()
{
#ifdef Q_OS_WIN
    const QDir fonts(ProgramFolder().filePath(QStringLiteral("fonts")));
    for (const QString& name : fonts.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
#endif
}

void WarnWhereNoFaceShowsThai()
{
#ifndef Q_OS_WIN
    static bool told = false;
    if (told)
        return;
    told = true;
    // The design's families and their substitutes are known already; all families only where
    // none of them shows Thai.
    for (const Substitute& substitute : Substitutes)
        if (ShowsThai(ChoiceFor(QString::fromLatin1(substitute.insteadOf)).family))
            return;
    if (!QFontDatabase::families(QFontDatabase::Thai).isEmpty())
        return;
    qWarning("%s", qUtf8Printable(QString::fromUtf16(NoThaiFace)));
    qWarning("%s", NoThaiFaceInEnglish);
#endif
}

QFont DesignFont(const QString& family, double points, bool bold)
{
    const Choice choice = ChoiceFor(family);
    QFont font;
    font.setFamilies({choice.family, QString::fromLatin1(LatinFamily)});
    font.setPointSizeF(points * choice.sizeScale);
    font.setBold(bold);
    return font;
}

bool ToolkitBreaksThai()
{
    static const bool breaks = [] {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, QStringLiteral("ชะตาของบุคคล"));
        finder.toNextBoundary();
        return finder.position() < finder.string().size();
    }();
    return breaks;
}

QString Wrappable(const QString& text)
{
    return ToolkitBreaksThai() ? text : WithThaiWordBreaks(text);
}

QString WithThaiWordBreaks(const QString& text)
{
    constexpr QChar ZeroWidthSpace(0x200B);
    QString result;
    result.reserve(text.size() * 2);
    qsizetype from = 0;
    for (qsizetype wordStart : ThaiWordStarts(text)) {
        result += QStringView(text).sliced(from, wordStart - from);
        result += ZeroWidthSpace;
        from = wordStart;
    }
    result += QStringView(text).sliced(from);
    return result;
}

QList<qsizetype> Boundaries(QTextBoundaryFinder::BoundaryType type, const QString& text)
{
    QList<qsizetype> boundaries{0};
    QTextBoundaryFinder finder(type, text);
    for (qsizetype position = finder.toNextBoundary(); position > 0;
         position = finder.toNextBoundary())
        if (position == text.size() || !text[position - 1].isHighSurrogate() ||
            !text[position].isLowSurrogate())
            boundaries.append(position);
    if (boundaries.last() != text.size())
        boundaries.append(text.size());
    return boundaries;
}

QList<qsizetype> LineBreaks(const QString& text)
{
    QList<qsizetype> breaks = Boundaries(QTextBoundaryFinder::Line, text);
    if (!ToolkitBreaksThai()) {
        breaks += ThaiWordStarts(text);
        std::sort(breaks.begin(), breaks.end());
        breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    }
    return breaks;
}

} // namespace ThaiFonts
