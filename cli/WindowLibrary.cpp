#include "WindowLibrary.h"

#include "CommandLineTexts.h"
#include "Console.h"
#include "ExitStatus.h"

#include <QString>

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#else
#include <dlfcn.h>
#endif

namespace {

// The library's entry point, or the loader's reason why there is none.
struct Loaded
{
    RunWindowFunction run = nullptr;
    QString fault;
};

#ifdef Q_OS_WIN

// By its full path beside the .exe, so that no other folder on the search path is asked.
Loaded LoadWindowLibrary()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {nullptr, QString::number(GetLastError())};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    path.resize(path.find_last_of(L"\\/") + 1);
    path += QStringLiteral(HORVANE_WINDOW_LIBRARY).toStdWString();
    const HMODULE library = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!library)
        return {nullptr, QString::fromStdWString(path) + QStringLiteral(": ") +
                             QString::number(GetLastError())};
    if (const FARPROC run = GetProcAddress(library, RunWindowSymbol))
        return {reinterpret_cast<RunWindowFunction>(run), {}};
    return {nullptr, QString::fromStdWString(path) + QStringLiteral(": ") +
                         QString::fromLatin1(RunWindowSymbol)};
}

#else

// dlopen searches the RUNPATH of the object that calls it: this executable's, which names the
// program's private library folder. The library is linked to be bound at once (-z now); lazily
// leaves the libraries it brings to their own linking, as when the program linked them itself.
Loaded LoadWindowLibrary()
{
    void* library = dlopen(HORVANE_WINDOW_LIBRARY, RTLD_LAZY | RTLD_LOCAL);
    if (library)
        if (void* run = dlsym(library, RunWindowSymbol))
            return {reinterpret_cast<RunWindowFunction>(run), {}};
    return {nullptr, QString::fromLocal8Bit(dlerror())};
}

#endif

} // namespace

int RunWindowLibrary(int& argc, char** argv)
{
    const Loaded loaded = LoadWindowLibrary();
    if (!loaded.run) {
        PrintError(CommandLineTexts::NoWindow.arg(
            CommandLineTexts::WindowLibraryUnusable.arg(loaded.fault)));
        return ExitStatus::Failure;
    }
    return loaded.run(argc, argv);
}
