#include "ToolkitDialogSettings.h"

#include <QSettings>
#include <QString>

#ifdef Q_OS_WIN

namespace {

// Where Qt's file dialog keeps its settings.
const auto DialogGroup = QStringLiteral("FileDialog");

} // namespace

ToolkitDialogSettings::ToolkitDialogSettings()
{
    QSettings toolkit(QSettings::UserScope, QStringLiteral("QtProject"));
    heldAny = toolkit.childGroups().contains(DialogGroup);
    toolkit.beginGroup(DialogGroup);
    for (const QString& key : toolkit.childKeys())
        held.insert(key, toolkit.value(key));
}

ToolkitDialogSettings::~ToolkitDialogSettings()
{
    QSettings toolkit(QSettings::UserScope, QStringLiteral("QtProject"));
    if (!heldAny) {
        toolkit.remove(DialogGroup);
        return;
    }
    toolkit.beginGroup(DialogGroup);
    for (const QString& key : toolkit.childKeys())
        if (!held.contains(key))
            toolkit.remove(key);
    for (auto value = held.cbegin(); value != held.cend(); ++value)
        toolkit.setValue(value.key(), value.value());
}

#else

// Elsewhere Qt's settings are files, and Qt's own go to a folder that no one can make. (Qt opens
// its file whatever it is: a FIFO in its place would hold the dialog up for good.)
ToolkitDialogSettings::ToolkitDialogSettings()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

ToolkitDialogSettings::~ToolkitDialogSettings() = default;

#endif
