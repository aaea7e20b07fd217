// Two slow loads that the window's first text would otherwise make on the window's thread:
// fontconfig's configuration and font list, and libthai's dictionary of Thai words for line
// breaks. Each runs on a thread of its own while the application object opens the display,
// which uses neither; the window is built only after Finish.
#pragma once

#include <QThread>

#include <memory>

class StartUpWarmUp
{
public:
    StartUpWarmUp();
    ~StartUpWarmUp();
    StartUpWarmUp(const StartUpWarmUp&) = delete;
    StartUpWarmUp& operator=(const StartUpWarmUp&) = delete;

    // Waits for the loads. Nothing may lay out text or ask the font database before it.
    void Finish();

private:
    std::unique_ptr<QThread> fonts;
    std::unique_ptr<QThread> thaiBreaks;
};
