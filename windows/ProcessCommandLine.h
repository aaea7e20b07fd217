// What a Windows program of the build knows of how it was started: its own file, and the
// arguments after its name as Windows gave them.
#pragma once

#include <windows.h>

#include <string>

// The command line after the program's own name, as Windows gave it: the arguments go on
// unparsed, exactly as typed.
inline const wchar_t* ArgumentsOf(const wchar_t* commandLine)
{
    // The name is quoted, or ends at the first space or tab (CommandLineToArgvW's rule).
    bool quoted = false;
    for (; *commandLine && (quoted || (*commandLine != L' ' && *commandLine != L'\t'));
         ++commandLine)
        if (*commandLine == L'"')
            quoted = !quoted;
    return commandLine;
}

// The full path of this program's own file.
inline std::wstring OwnPath()
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()))) == path.size())
        path.resize(path.size() * 2);
    path.resize(length);
    return path;
}

// The folder of a file's full path, without the last backslash.
inline std::wstring FolderOf(const std::wstring& path)
{
    return path.substr(0, path.find_last_of(L'\\'));
}
