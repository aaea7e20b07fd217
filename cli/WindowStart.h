// Opening the window system. When Qt finds no display it aborts the program, leaves a core
// dump and advises reinstalling it; this turns that into one line saying why, in Thai, and exit
// status 1, without Qt's English warnings on the way there.
#pragma once

#include <QRect>

// Qt takes any number it reads in QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS, and one such as
// 0, nan or 1e6 leaves a window too small to see or too large for the window system, with no
// word. This says so in Thai and ends the program with status 1 before any window is made.
void RefuseImpossibleScale();

// Once the window system is open: the window needs a screen, and the factor it is really drawn
// at on each screen (QT_SCALE_FACTOR times the screen's factor from QT_SCREEN_SCALE_FACTORS, or
// the one the platform works out from its DPI, as QScreen::devicePixelRatio() gives it) must
// keep the window visible and within what the window system can make. Otherwise says so in
// Thai and ends the program with status 1, before any window is made. So too when the window,
// made as small as it goes, would not fit the available area of the primary screen, where it
// opens: windowFits, given that area in the window's pixels, says whether it does.
using WindowFits = bool (*)(QRect available);
void RefuseUnusableScreens(WindowFits windowFits);

class ExplainWindowFailure
{
public:
    ExplainWindowFailure();
    ~ExplainWindowFailure();
    ExplainWindowFailure(const ExplainWindowFailure&) = delete;
    ExplainWindowFailure& operator=(const ExplainWindowFailure&) = delete;
};

// Checks the screens when it goes, that is once the application it stands before is made.
struct RefuseUnusableScreensOnceOpen
{
    WindowFits windowFits;
    ~RefuseUnusableScreensOnceOpen() { RefuseUnusableScreens(windowFits); }
};

// Returns what makeApplication constructs, the program's QApplication. The application can be
// neither copied nor moved, so the check after it is made is a guard's, whose end comes after
// the returned application is made and before the caller goes on.
template <typename MakeApplication>
auto OpenWindowSystem(MakeApplication makeApplication, WindowFits windowFits)
{
    RefuseImpossibleScale();
    const RefuseUnusableScreensOnceOpen checkScreens{windowFits};
    const ExplainWindowFailure explain;
    return makeApplication();
}
