#include "UserHome.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

void FindUserHome()
{
#ifdef Q_OS_UNIX
    if (!qEnvironmentVariableIsEmpty("HOME"))
        return;
    const passwd* user = getpwuid(getuid());
    const QByteArray home = user && user->pw_dir ? QByteArray(user->pw_dir) : QByteArray();
    if (home.startsWith('/') && home != "/") {
        qputenv("HOME", home);
        return;
    }
    if (!qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"))
        return;
    // A folder no one can make, not even root, so that nothing is written at the root.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
#endif
}
