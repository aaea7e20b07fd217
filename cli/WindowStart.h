// Opening the window system. When Qt finds no display it aborts the program, leaves a core
// dump and advises reinstalling it; this turns that into one line saying why, in Thai, and exit
// status 1. Qt's own warnings before it gave up stay in front of that line as the technical cause.
#pragma once

// Qt takes any number it reads in QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS, and one such as
// 0, nan or 1e6 leaves a window too small to see or too large for the window system, with no
// word. This says so in Thai and ends the program with status 1 before any window is made.
void RefuseImpossibleScale();

class ExplainWindowFailure
{
public:
    ExplainWindowFailure();
    ~ExplainWindowFailure();
    ExplainWindowFailure(const ExplainWindowFailure&) = delete;
    ExplainWindowFailure& operator=(const ExplainWindowFailure&) = delete;
};

// Returns what makeApplication constructs, the program's QApplication.
template <typename MakeApplication> auto OpenWindowSystem(MakeApplication makeApplication)
{
    RefuseImpossibleScale();
    const ExplainWindowFailure explain;
    return makeApplication();
}
