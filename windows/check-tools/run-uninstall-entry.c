// Runs an installed program's uninstall command as Settings' Apps and winget do: reads the
// command line $2 (UninstallString or QuietUninstallString) of the uninstall entry $1 under
// HKLM, starts it as it stands, and waits for the process it started. Prints the command and
// exits with that process's status; 255 when there is no such entry or it cannot be started.
#include <windows.h>

#include <stdio.h>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        fwprintf(stderr, L"usage: run-uninstall-entry ENTRY VALUE\n");
        return 255;
    }
    wchar_t key[512];
    swprintf(key, 512, L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\%ls", argv[1]);
    wchar_t command[32768];
    DWORD size = sizeof command;
    const LSTATUS read = RegGetValueW(HKEY_LOCAL_MACHINE, key, argv[2], RRF_RT_REG_SZ, NULL,
                                      command, &size);
    if (read != ERROR_SUCCESS) {
        fwprintf(stderr, L"run-uninstall-entry: no %ls in %ls (%ld)\n", argv[2], key, read);
        return 255;
    }
    wprintf(L"%ls\n", command);
    fflush(stdout);
    STARTUPINFOW startup = {.cb = sizeof startup};
    PROCESS_INFORMATION process;
    if (!CreateProcessW(NULL, command, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process)) {
        fwprintf(stderr, L"run-uninstall-entry: cannot start it (%lu)\n", GetLastError());
        return 255;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 255;
    GetExitCodeProcess(process.hProcess, &status);
    return (int)status;
}
