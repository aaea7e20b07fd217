// Two slow loads that the window's first text would otherwise make on the window's thread:
// fontconfig's configuration and font list, and libthai's dictionary of Thai words for line
// breaks. They run on a thread of their own while the application object opens the display,
// which uses neither, one after the other so that the second reuses the memory the first frees.
// The window is built only after Finish.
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
    std::unique_ptr<QThread> loader;
};
