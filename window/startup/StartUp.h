// The program's start, from opening the display to the end of the event loop: the one sequence
// that the window library's entry point (window/WindowMain.cpp) and the start-up benchmark both
// run.
#pragma once

#include "StartUpWarmUp.h"
#include "UserHome.h"
#include "settings/UserSettings.h"

#include <QApplication>

#include <functional>

// Sets what the application gives every widget it makes and tells the desktop: our accessible
// interfaces, the bundled faces, the design's toolkit font and light palette, and the name of
// the program's desktop file. Called once the application exists and before the window is made:
// a widget takes the application's font and palette when it is made, and one made earlier takes
// new ones only once events flow, after its controls have laid out their first texts in the
// desktop's font.
void SetUpApplication();

// Sets up the application, makes the window as the settings have it, hands it to beforeShowing,
// if any, and shows it; then runs the event loop and returns its exit status, once what was
// copied has been handed to a clipboard manager where the desktop has one.
int ShowWindowAndRun(const UserSettings::Remembered& remembered,
                     const std::function<void(QWidget& window)>& beforeShowing);

// Finds the user's home; opens the window system with openApplication, which returns the
// program's QApplication, while the warm-up threads read the user's settings and load fontconfig
// and libthai's dictionary beside it; waits for them; then shows the window and runs the event
// loop as ShowWindowAndRun does.
template <typename OpenApplication>
int RunWindow(OpenApplication openApplication,
              const std::function<void(QWidget& window)>& beforeShowing = {})
{
    FindUserHome();
    StartUpWarmUp warmUp;
    QApplication app = openApplication();
    warmUp.Finish();
    return ShowWindowAndRun(warmUp.Remembered(), beforeShowing);
}
