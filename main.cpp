#include "CommandLine.h"
#include "StandardStreams.h"
#include "WindowStart.h"
#include "startup/StartUp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    OpenClosedStandardStreams();
    if (const std::optional<int> status = RunCommandLine(argc, argv))
        return *status;
    // While the application opens the display, two threads load what the window's first text
    // would otherwise load on this thread: fontconfig's set-up and libthai's dictionary. They
    // are joined before the window is made (window/startup/StartUpWarmUp.h).
    return RunWindow([&] { return OpenWindowSystem([&] { return QApplication(argc, argv); }); });
}
