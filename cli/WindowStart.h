// Opening the window system. When Qt finds no display it aborts the program, leaves a core
// dump and advises reinstalling it; this turns that into one line saying why, in Thai, and exit
// status 1. Qt's own warnings before it gave up stay in front of that line as the technical cause.
#pragma once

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
    const ExplainWindowFailure explain;
    return makeApplication();
}
