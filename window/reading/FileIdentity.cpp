/*
 * Asks the system what a path names, through a handle on Windows and lstat elsewhere. Where the
 * system cannot tell, both give the default identity, of kind Missing, so two failed looks compare
 * equal.
 */
#include "FileIdentity.h"

#ifdef Q_OS_WIN
#include <QDir>

#include <windows.h>
#else
#include <QFile>

#include <sys/stat.h>
#endif

#ifdef Q_OS_WIN
// The volume and file index, Windows' device and inode; a reparse point is not followed.
FileIdentity IdentityOf(const QString& path)
{
    // No access is asked for, which is enough to read the attributes and gets by where reading the
    // contents is denied. Backup semantics let a folder be opened too.
    const HANDLE handle =
        CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), 0,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    BY_HANDLE_FILE_INFORMATION information;
    const bool known = GetFileInformationByHandle(handle, &information);
    CloseHandle(handle);
    if (!known)
        return {};
    const DWORD attributes = information.dwFileAttributes;
    // The link is tested first, as a link to a folder carries both attributes.
    const FileIdentity::Kind kind = attributes & FILE_ATTRIBUTE_REPARSE_POINT ? FileIdentity::Link
                                    : attributes & FILE_ATTRIBUTE_DIRECTORY   ? FileIdentity::Other
                                                                              : FileIdentity::File;
    const FILETIME made = information.ftCreationTime;
    // The index comes in two halves of 32 bits: high 1 and low 5 make 4294967301.
    return {kind, information.dwVolumeSerialNumber,
            (quint64(information.nFileIndexHigh) << 32) | information.nFileIndexLow,
            qint64((quint64(made.dwHighDateTime) << 32) | made.dwLowDateTime)};
}
#else
FileIdentity IdentityOf(const QString& path)
{
    struct stat status;
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    const FileIdentity::Kind kind = S_ISREG(status.st_mode)   ? FileIdentity::File
                                    : S_ISLNK(status.st_mode) ? FileIdentity::Link
                                                              : FileIdentity::Other;
    return {kind, quint64(status.st_dev), quint64(status.st_ino),
            qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}
#endif
