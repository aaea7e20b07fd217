// What the program keeps between runs, in the user's own settings: the zoom the user chose and
// the folder the last picture was saved in. On Linux $XDG_CONFIG_HOME/horvane/horvane.ini
// (~/.config/horvane/horvane.ini), on Windows %APPDATA%\horvane\horvane.ini. Nothing else is
// kept, and a location that cannot be written costs nothing but the keeping.
#pragma once

#include <QString>

namespace UserSettings {

struct Remembered
{
    double zoom = 1;    // one of the zoom steps the user may choose
    QString saveFolder; // an existing folder, or empty
};

// What was kept; the default for whatever is missing, unreadable or nonsense.
Remembered Read();

void RememberZoom(double zoom);
void RememberSaveFolder(const QString& folder);

} // namespace UserSettings
