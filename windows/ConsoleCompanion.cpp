// horvane.com, the console's door to horvane.exe. horvane.exe is a window program: cmd starts
// it and goes on at once, so its exit status is lost. cmd finds horvane.com first (.COM comes
// before .EXE in PATHEXT) when the user types "horvane", and, being a console program, is
// waited for: it runs horvane.exe beside it with the same arguments and the same standard
// streams, waits for it, and ends with its exit status.
#include "ProcessCommandLine.h"

#include <windows.h>

#include <string>

namespace {

std::wstring ProgramBeside()
{
    return FolderOf(OwnPath()) + L"\\horvane.exe";
}

// Says on standard error, in the console's UTF-16 or a file's UTF-8, that horvane.exe did not
// start.
void SayNotStarted()
{
    const std::wstring line = L"horvane: เปิด horvane.exe ที่อยู่ข้างไฟล์นี้ไม่ได้\n";
    const HANDLE stream = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(stream, &mode)) {
        WriteConsoleW(stream, line.data(), DWORD(line.size()), &written, nullptr);
        return;
    }
    std::string bytes(size_t(WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), nullptr,
                                                 0, nullptr, nullptr)),
                      '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), bytes.data(), int(bytes.size()),
                        nullptr, nullptr);
    WriteFile(stream, bytes.data(), DWORD(bytes.size()), &written, nullptr);
}

} // namespace

int wmain()
{
    const std::wstring program = ProgramBeside();
    std::wstring commandLine = L"\"" + program + L"\"" + ArgumentsOf(GetCommandLineW());

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &startup, &started)) {
        SayNotStarted();
        // The same status as a command cmd cannot find.
        return 9009;
    }
    CloseHandle(started.hThread);
    // Ctrl+C in the console is horvane.exe's to answer; this one waits for its status.
    SetConsoleCtrlHandler(nullptr, TRUE);
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(started.hProcess, &status);
    CloseHandle(started.hProcess);
    return int(status);
}
