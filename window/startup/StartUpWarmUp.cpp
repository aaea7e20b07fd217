#include "StartUpWarmUp.h"

#include "ThaiFonts.h"

#ifdef HORVANE_FONTCONFIG
#include "FontConfiguration.h"
#endif

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Fontconfig itself, never Qt's font database, which belongs to the window's thread.
void LoadFontConfiguration()
{
#ifdef HORVANE_FONTCONFIG
    FontConfiguration::Load();
#endif
}

// The first Thai line break loads libthai and its dictionary.
void LoadThaiDictionary()
{
    ThaiFonts::ToolkitBreaksThai();
}

template <typename Load> std::unique_ptr<QThread> Started(Load load)
{
    std::unique_ptr<QThread> thread(QThread::create(load));
    thread->start();
    return thread;
}

} // namespace

StartUpWarmUp::StartUpWarmUp()
{
#ifdef __GLIBC__
    // The threads beside the window's share one malloc arena besides the window thread's own:
    // with one each, every arena kept the memory its loads had freed, apart from the others'
    // (0.3 MB more at the first frame, and no faster, idle or with every core busy). The limit
    // holds for the whole run; a limit the user has set for glibc is theirs and stands.
    if (!qEnvironmentVariableIsSet("MALLOC_ARENA_MAX"))
        mallopt(M_ARENA_MAX, 2);
#endif
    ThaiFonts::UseBundledDictionary();
    fonts = Started(LoadFontConfiguration);
    thaiBreaks = Started(LoadThaiDictionary);
    settings = Started([this] { remembered = UserSettings::Read(); });
}

StartUpWarmUp::~StartUpWarmUp()
{
    Finish();
}

void StartUpWarmUp::Finish()
{
    fonts->wait();
    thaiBreaks->wait();
    settings->wait();
}
