// The program's start, from opening the display to the end of the event loop: the one sequence
// that main.cpp and the start-up benchmark both run.
#pragma once

#include "Horvane.h"
#include "StartUpWarmUp.h"

#include <QApplication>

// Sets what the application gives every widget it makes and tells the desktop: our accessible
// interfaces, the bundled faces, the design's toolkit font and light palette, and the name of
// the program's desktop file. Called once the application exists and before the window is made:
// a widget takes the application's font and palette when it is made, and one made earlier takes
// new ones only once events flow, after its controls have laid out their first texts in the
// desktop's font.
void SetUpApplication();

// Opens the window system with openApplication, which returns the program's QApplication, while
// the warm-up threads load fontconfig and libthai's dictionary beside it; waits for them; sets
// up the application; makes the window, hands it to beforeShowing and shows it; then runs the
// event loop and returns its exit status.
template <typename OpenApplication, typename BeforeShowing = void (*)(Horvane&)>
int RunWindow(
    OpenApplication openApplication, BeforeShowing beforeShowing = [](Horvane&) {})
{
    StartUpWarmUp warmUp;
    QApplication app = openApplication();
    warmUp.Finish();
    SetUpApplication();
    Horvane window;
    beforeShowing(window);
    window.show();
    return app.exec();
}
