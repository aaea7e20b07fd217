// The program's own start, the one window/WindowMain.cpp runs, with a probe that reports its
// first frame.
#include "FirstFrame.h"
#include "startup/StartUp.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[])
{
    std::optional<FirstFrame::Probe> probe;
    return RunWindow([&] { return QApplication(argc, argv); },
                     [&](QWidget& window) { probe.emplace(window); });
}
