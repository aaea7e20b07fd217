// The window's library: what main.cpp loads when the command line asks for no answer of its own.
#include "WindowLibrary.h"
#include "WindowStart.h"
#include "startup/StartUp.h"
#include "zoom/WindowZoom.h"

#include <QApplication>
#include <QtGlobal>

#include <type_traits>

extern "C" Q_DECL_EXPORT int HorvaneRunWindow(int& argc, char** argv)
{
    // While the application opens the display, threads beside it read the user's settings and
    // load what the window's first text would otherwise load on this thread: fontconfig's
    // set-up and libthai's dictionary. They are joined before the window is made
    // (window/startup/StartUpWarmUp.h).
    return RunWindow([&] {
        return OpenWindowSystem([&] { return QApplication(argc, argv); }, &WindowZoom::FitsAtAll);
    });
}
static_assert(std::is_same_v<decltype(&HorvaneRunWindow), RunWindowFunction>);
