/*
 * Finds a file's icon and type in the MIME database by its name, and leaves whatever is not a file
 * to QFileIconProvider.
 */
#include "NameOnlyFileIcons.h"

QMimeType NameOnlyFileIcons::ByName(const QFileInfo& info) const
{
    return types.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

// Folders, drives and the like are told without opening anything.
QIcon NameOnlyFileIcons::icon(const QFileInfo& info) const
{
    if (!info.isFile())
        return QFileIconProvider::icon(info);
    const QMimeType type = ByName(info);
    QIcon shown = QIcon::fromTheme(type.iconName());
    if (shown.isNull())
        shown = QIcon::fromTheme(type.genericIconName());
    // Where the theme has neither icon, the base class's general one for files is shown.
    return shown.isNull() ? icon(File) : shown;
}

QString NameOnlyFileIcons::type(const QFileInfo& info) const
{
    if (!info.isFile())
        return QFileIconProvider::type(info);
    const QMimeType type = ByName(info);
    return type.comment().isEmpty() ? type.name() : type.comment();
}
