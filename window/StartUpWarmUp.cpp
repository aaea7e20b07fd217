#include "StartUpWarmUp.h"

#include "ThaiFonts.h"

#ifdef HORVANE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

void Load()
{
#ifdef HORVANE_FONTCONFIG
    // Fontconfig itself, never Qt's font database, which belongs to the window's thread.
    FcInit();
#endif
    // The first Thai line break loads libthai and its dictionary.
    ThaiFonts::ToolkitBreaksThai();
}

} // namespace

StartUpWarmUp::StartUpWarmUp() : loader(QThread::create(Load))
{
    ThaiFonts::UseBundledDictionary();
    loader->start();
}

StartUpWarmUp::~StartUpWarmUp()
{
    Finish();
}

void StartUpWarmUp::Finish()
{
    loader->wait();
}
