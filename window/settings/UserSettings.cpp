#include "UserSettings.h"

#include "ZoomSteps.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace UserSettings {
namespace {

constexpr auto ZoomKey = "window/zoom"; // in percent, as the user says it
constexpr auto SaveFolderKey = "saving/folder";

QSettings Kept()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("horvane"),
                     QStringLiteral("horvane"));
}

} // namespace

Remembered Read()
{
    const QSettings settings = Kept();
    Remembered remembered;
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
    Kept().setValue(ZoomKey, qRound(zoom * 100));
}

void RememberSaveFolder(const QString& folder)
{
    Kept().setValue(SaveFolderKey, QDir::toNativeSeparators(folder));
}

} // namespace UserSettings
