#include "FontConfiguration.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <fontconfig/fontconfig.h>

namespace FontConfiguration {
namespace {

// The system's rule files that decide how a face is drawn, and the user's and the
// administrator's own, by the numbers fontconfig's conf.d gives each kind: 10–29 rendering
// (hinting, antialiasing, sub-pixel order, LCD filter, bitmap scaling, small DejaVu unhinted),
// 50–51 the user's and local files, 70–79 bitmap faces accepted or rejected, 90–99 synthetic
// faces. Everything else (30–49, 52–69, 80–89) names families that stand in for others.
bool DecidesHowFacesAreDrawn(const QString& file)
{
    const QString name = QFileInfo(file).fileName();
    bool isNumber = false;
    const int rank = name.left(2).toInt(&isNumber);
    if (!isNumber || name.size() < 3 || name[2] != u'-')
        return false;
    return (rank >= 10 && rank < 30) || rank == 50 || rank == 51 || (rank >= 70 && rank < 80) ||
           rank >= 90;
}

QByteArray Escaped(const FcChar8* text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text)).toHtmlEscaped().toUtf8();
}

// The window's set-up, in fontconfig's own terms, from the one fontconfig would load (the
// system's, or the file FONTCONFIG_FILE names): its font and cache folders and the rule files
// that decide how faces are drawn.
QByteArray WindowSetUp(FcConfig* system)
{
    QByteArray setUp = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
    auto addEach = [&setUp](FcStrList* list, const char* element, auto keep) {
        while (const FcChar8* item = FcStrListNext(list))
            if (keep(item))
                setUp += QByteArray("<") + element + ">" + Escaped(item) + "</" + element + ">\n";
        FcStrListDone(list);
    };
    auto all = [](const FcChar8*) { return true; };
    addEach(FcConfigGetFontDirs(system), "dir", all);
    addEach(FcConfigGetCacheDirs(system), "cachedir", all);
    addEach(FcConfigGetConfigFiles(system), "include", [](const FcChar8* file) {
        return DecidesHowFacesAreDrawn(QString::fromUtf8(reinterpret_cast<const char*>(file)));
    });
    // As the system's main file rejects them: what dpkg leaves while it replaces a face.
    setUp += "<selectfont><rejectfont><glob>*.dpkg-tmp</glob><glob>*.dpkg-new</glob>"
             "</rejectfont></selectfont>\n</fontconfig>\n";
    return setUp;
}

// Fontconfig's current set-up made of the window's, with its fonts loaded; false where any
// step fails, which leaves fontconfig as it was.
bool UseWindowSetUp()
{
    FcConfig* system = FcInitLoadConfig();
    if (!system)
        return false;
    const QByteArray setUp = WindowSetUp(system);
    FcConfigDestroy(system);
    FcConfig* window = FcConfigCreate();
    const bool made = FcConfigParseAndLoadFromMemory(
                          window, reinterpret_cast<const FcChar8*>(setUp.constData()), FcFalse) &&
                      FcConfigBuildFonts(window) && FcConfigSetCurrent(window);
    FcConfigDestroy(window); // the current set-up holds a reference of its own
    return made;
}

} // namespace

void Load()
{
    if (!UseWindowSetUp())
        FcInit();
}

} // namespace FontConfiguration
