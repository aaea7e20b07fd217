#include "WindowLibrary.h"

#include "CommandLineTexts.h"
#include "Console.h"
#include "ExitStatus.h"

#include <QString>

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#else
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>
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
    // (GetProcAddress gives every function one type: through void (*)(), the type that stands
    // for any function, the cast to the function's own type is one the compiler need not doubt.)
    if (const FARPROC run = GetProcAddress(library, RunWindowSymbol))
        return {reinterpret_cast<RunWindowFunction>(reinterpret_cast<void (*)()>(run)), {}};
    return {nullptr, QString::fromStdWString(path) + QStringLiteral(": ") +
                         QString::fromLatin1(RunWindowSymbol)};
}

#else

// The folders the dynamic loader searches for this executable's own libraries, in its order: the
// executable's RUNPATH among them, with $ORIGIN made its folder. dlopen would search them too,
// but by the RUNPATH of whatever object calls it, which need not be the executable: a sanitizer
// that wraps dlopen calls it from its own library.
std::vector<std::string> LibraryFolders()
{
    void* program = dlopen(nullptr, RTLD_LAZY);
    Dl_serinfo size;
    if (!program || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0)
        return {};
    const std::unique_ptr<Dl_serinfo, decltype(&std::free)> info(
        static_cast<Dl_serinfo*>(std::malloc(size.dls_size)), &std::free);
    *info = size;
    if (dlinfo(program, RTLD_DI_SERINFO, info.get()) != 0)
        return {};
    std::vector<std::string> folders;
    for (unsigned i = 0; i < info->dls_cnt; ++i)
        if (const char* folder = info->dls_serpath[i].dls_name; *folder)
            folders.emplace_back(folder);
    return folders;
}

// The first folder that holds the library, as the loader would find it. The library is linked
// to be bound at once (-z now); lazily leaves the libraries it brings to their own linking, as
// when the program linked them itself.
Loaded LoadWindowLibrary()
{
    for (const std::string& folder : LibraryFolders()) {
        const std::string path = folder + '/' + HORVANE_WINDOW_LIBRARY;
        if (access(path.c_str(), F_OK) != 0)
            continue;
        if (void* library = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
            if (void* run = dlsym(library, RunWindowSymbol))
                return {reinterpret_cast<RunWindowFunction>(run), {}};
        }
        return {nullptr, QString::fromLocal8Bit(dlerror())};
    }
    return {nullptr, QStringLiteral(HORVANE_WINDOW_LIBRARY)};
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
