// Qt's file dialog keeps the folders it went to, and how it looked, in Qt's own settings, which
// every Qt program of the user shares. The program keeps no settings but its own, and no history:
// while one of these lives, the dialog keeps nothing. Made before the dialog, so that it outlives
// it: the dialog writes its settings as it goes.
#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QVariantMap>
#endif

class ToolkitDialogSettings
{
public:
    ToolkitDialogSettings();
    ~ToolkitDialogSettings();
    ToolkitDialogSettings(const ToolkitDialogSettings&) = delete;
    ToolkitDialogSettings& operator=(const ToolkitDialogSettings&) = delete;

#ifdef Q_OS_WIN
private:
    // Windows keeps Qt's settings in the registry, where they cannot be sent elsewhere: what the
    // dialog's part held before is put back as it was.
    bool heldAny = false;
    QVariantMap held;
#endif
};
