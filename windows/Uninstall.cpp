// uninstall.exe, which the uninstall entry (Settings' Apps, winget) and the user start. NSIS's
// own uninstaller, uninstall-nsis.exe beside it, either starts a copy of itself in the
// temporary folder and ends at once, so that whoever waits for it is told it is done while the
// files are still there; or, run in place (_?=), removes all but its own file, which it keeps
// open. This program runs that copy itself and waits for it, and ends only once the files, the
// folder, the shortcut and the entry are gone, with the uninstaller's exit status. Its own file,
// running, cannot be deleted, but moves: it moves into the temporary folder first, to be deleted
// there at the next restart, and back again where the uninstall did not finish (cancelled).
#include "ProcessCommandLine.h"

#include <windows.h>

#include <string>

namespace {

constexpr auto NsisUninstaller = L"uninstall-nsis.exe";
// NSIS's status for an uninstall that could not start.
constexpr DWORD NotStarted = 2;

bool Silent(const wchar_t* arguments)
{
    for (const wchar_t* at = arguments; (at = wcsstr(at, L"/S")); at += 2)
        if ((at == arguments || at[-1] == L' ') && (at[2] == L'\0' || at[2] == L' '))
            return true;
    return false;
}

// A folder of this uninstall's own in the temporary folder.
std::wstring NewTemporaryFolder()
{
    std::wstring temporary(MAX_PATH + 1, L'\0');
    temporary.resize(GetTempPathW(DWORD(temporary.size()), temporary.data()));
    for (DWORD attempt = 0;; ++attempt) {
        const std::wstring folder = temporary + L"horvane-uninstall-" +
                                    std::to_wstring(GetCurrentProcessId()) + L"-" +
                                    std::to_wstring(attempt);
        if (CreateDirectoryW(folder.c_str(), nullptr))
            return folder;
        if (GetLastError() != ERROR_ALREADY_EXISTS || attempt == 100)
            return {};
    }
}

} // namespace

int wmain()
{
    const wchar_t* arguments = ArgumentsOf(GetCommandLineW());
    const std::wstring self = OwnPath();
    const std::wstring installed = FolderOf(self);
    const std::wstring nsis = installed + L"\\" + NsisUninstaller;
    const std::wstring temporary = NewTemporaryFolder();
    const std::wstring copy = temporary + L"\\" + NsisUninstaller;
    if (temporary.empty() || !CopyFileW(nsis.c_str(), copy.c_str(), FALSE)) {
        if (!Silent(arguments))
            MessageBoxW(nullptr,
                        (L"ถอนการติดตั้งไม่ได้ เพราะไม่พบ " + nsis + L" หรือคัดลอกไปไว้ในโฟลเดอร์ชั่วคราวไม่ได้")
                            .c_str(),
                        L"ถอนการติดตั้ง", MB_ICONSTOP);
        return int(NotStarted);
    }

    // (Only on the same drive as the temporary folder; elsewhere it stays until the restart.)
    const std::wstring moved = temporary + L"\\uninstall.exe";
    const bool movedOut = MoveFileExW(self.c_str(), moved.c_str(), 0);

    std::wstring commandLine = L"\"" + copy + L"\"" + arguments + L" _?=" + installed;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    DWORD status = NotStarted;
    if (CreateProcessW(copy.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       temporary.c_str(), &startup, &started)) {
        CloseHandle(started.hThread);
        WaitForSingleObject(started.hProcess, INFINITE);
        GetExitCodeProcess(started.hProcess, &status);
        CloseHandle(started.hProcess);
    }
    DeleteFileW(copy.c_str());

    if (GetFileAttributesW(nsis.c_str()) != INVALID_FILE_ATTRIBUTES) {
        // Not uninstalled: everything stays as it was.
        if (movedOut)
            MoveFileExW(moved.c_str(), self.c_str(), 0);
        RemoveDirectoryW(temporary.c_str());
    } else if (movedOut) {
        MoveFileExW(moved.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
        MoveFileExW(temporary.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    } else {
        RemoveDirectoryW(temporary.c_str());
        MoveFileExW(self.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
        MoveFileExW(installed.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    }
    return int(status);
}
