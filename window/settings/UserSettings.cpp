#include "UserSettings.h"

#include "ZoomSteps.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace UserSettings {
namespace {

constexpr auto ZoomKey = "window/zoom"; // in percent, as the user says it
constexpr auto SaveFolderKey = "saving/folder";

QSettings Kept()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("horvane"),
                     QStringLiteral("horvane"));
}

// Qt opens the user's settings files, the program's and the organisation's beside it, whatever
// they are, and while it writes the program's, the lock file beside it: a FIFO there would hold
// the program up for good, reading or writing, a device would take what is written, and a lock
// that is a folder would be waited on for ever. Such a place keeps nothing, and gives the
// defaults.
bool KeptInFiles()
{
#ifdef Q_OS_UNIX
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QString& file :
         {folder + u"/horvane/horvane.ini"_s, folder + u"/horvane/horvane.ini.lock"_s,
          folder + u"/horvane.ini"_s})
        if (const QFileInfo info(file); info.exists() && !info.isFile())
            return false;
#endif
    return true;
}

} // namespace

Remembered Read()
{
    Remembered remembered;
    if (!KeptInFiles())
        return remembered;
    const QSettings settings = Kept();
    if (settings.status() != QSettings::NoError)
        return remembered;
    bool isNumber = false;
    const double percent = settings.value(ZoomKey).toDouble(&isNumber);
    if (isNumber && ZoomSteps::IsChosen(percent / 100))
        remembered.zoom = percent / 100;
    const QString folder = settings.value(SaveFolderKey).toString();
    if (QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir())
        remembered.saveFolder = QDir::cleanPath(folder);
    return remembered;
}

void RememberZoom(double zoom)
{
    if (KeptInFiles())
        Kept().setValue(ZoomKey, qRound(zoom * 100));
}

void RememberSaveFolder(const QString& folder)
{
    if (KeptInFiles())
        Kept().setValue(SaveFolderKey, QDir::toNativeSeparators(folder));
}

} // namespace UserSettings
