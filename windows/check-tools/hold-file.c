// Holds the file $1 open as an antivirus scanner or the search indexer does, reading it and
// letting others read and write it, but not delete or replace it. Says "held" once it holds it;
// once the program saving over it has written its temporary file beside it ($1 and a suffix),
// which it cannot then put in place, goes on holding the file for $2 milliseconds more, lets
// go and says "released", with how many temporary files it saw come meanwhile (each try of the
// save writes one anew; some may come and go between two looks). Exits with 0 then, 1 when no
// temporary file came within a minute, 2 when the file could not be opened.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

// The name of the save's temporary file beside the file, into name; FALSE where there is none.
static BOOL TemporaryFileBeside(const wchar_t* path, wchar_t* name)
{
    wchar_t pattern[MAX_PATH + 3];
    swprintf(pattern, MAX_PATH + 3, L"%ls.?*", path);
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return FALSE;
    FindClose(search);
    wcscpy(name, found.cFileName);
    return TRUE;
}

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        fwprintf(stderr, L"usage: hold-file FILE MILLISECONDS\n");
        return 2;
    }
    const HANDLE file = CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE) {
        fwprintf(stderr, L"hold-file: cannot open %ls (%lu)\n", argv[1], GetLastError());
        return 2;
    }
    printf("held\n");
    fflush(stdout);
    wchar_t seen[MAX_PATH] = L"", now[MAX_PATH];
    const ULONGLONG giveUp = GetTickCount64() + 60000;
    while (!TemporaryFileBeside(argv[1], seen)) {
        if (GetTickCount64() > giveUp)
            return 1;
        Sleep(1);
    }
    int tries = 1;
    const ULONGLONG until = GetTickCount64() + wcstoul(argv[2], NULL, 10);
    while (GetTickCount64() < until) {
        if (TemporaryFileBeside(argv[1], now) && wcscmp(now, seen) != 0) {
            wcscpy(seen, now);
            ++tries;
        }
        Sleep(1);
    }
    CloseHandle(file);
    printf("released, having seen %d temporary files\n", tries);
    fflush(stdout);
    return 0;
}
