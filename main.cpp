#include "CommandLine.h"
#include "Horvane.h"
#include "StartUpWarmUp.h"
#include "WindowStart.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = RunCommandLine(argc, argv))
        return *status;
    StartUpWarmUp warmUp;
    QApplication app = OpenWindowSystem([&] { return QApplication(argc, argv); });
    // Lets the desktop match the window to the installed .desktop file and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(HORVANE_APP_ID));
    warmUp.Finish();
    Horvane window;
    window.show();
    return app.exec();
}
