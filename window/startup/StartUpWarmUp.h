// The user's settings, read beside the display's opening so that reading them delays nothing.
// And two slow loads that the window's first text would otherwise make on the window's thread, one
// after the other and after the display is open: fontconfig's configuration and font list, which
// Qt's font database reads when it is first asked for a font, and libthai's dictionary of Thai
// words, which Qt's line breaking loads for the first Thai text. Opening the display needs
// neither, so each runs on a thread of its own while the application object opens it, and the
// window's thread finds both loaded: a large part of the start-up's work is done beside it.
//
// The three threads are joined in Finish, which StartUp.h calls before the window or any other widget
// exists. Until then nothing on the window's thread may touch the font database or lay out text:
// no QFont resolved, no QFontDatabase, QFontInfo or QFontMetrics, no label or text layout, no
// line break. Each would start the same load on the window's thread too, beside the warm-up
// thread still making it.
#pragma once

#include "settings/UserSettings.h"

#include <QThread>

#include <memory>

class StartUpWarmUp
{
public:
    StartUpWarmUp();
    ~StartUpWarmUp();
    StartUpWarmUp(const StartUpWarmUp&) = delete;
    StartUpWarmUp& operator=(const StartUpWarmUp&) = delete;

    // Waits for the settings and both loads; the font database and text layout may be used from then on.
    void Finish();

    // What the user's settings keep; once Finish has returned.
    const UserSettings::Remembered& Remembered() const { return remembered; }

private:
    UserSettings::Remembered remembered;
    std::unique_ptr<QThread> fonts;
    std::unique_ptr<QThread> thaiBreaks;
    std::unique_ptr<QThread> settings;
};
