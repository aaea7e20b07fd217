#include "Console.h"

#include "CommandLineTexts.h"

#include <QByteArray>
#include <QString>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#else
#include <cerrno>
#include <cstdio>
#endif

namespace {

// Says on standard error that standard output took not all of the answer, and why if known.
// Returns false, for what the answer came to.
bool ReportNotWritten(QStringView fault)
{
    PrintError(CommandLineTexts::NotWritten.arg(fault));
    return false;
}

} // namespace

#ifdef Q_OS_WIN

namespace {

// A window program starts without a console. Its lines go where its output was sent, when
// that is a file or a pipe, or else to the console of the program that started it, if any.
HANDLE Stream(DWORD standardStream)
{
    const HANDLE given = GetStdHandle(standardStream);
    if (given && given != INVALID_HANDLE_VALUE && GetFileType(given) != FILE_TYPE_UNKNOWN)
        return given;
    static const HANDLE parentConsole =
        AttachConsole(ATTACH_PARENT_PROCESS)
            ? CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr)
            : INVALID_HANDLE_VALUE;
    return parentConsole;
}

// A console takes the text as UTF-16, whatever its code page; a file or a pipe gets UTF-8.
// Returns whether the whole line was written.
bool PrintLine(DWORD standardStream, QStringView line)
{
    const HANDLE stream = Stream(standardStream);
    if (stream == INVALID_HANDLE_VALUE) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    const QString text = line.toString() + u'\n';
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(stream, &mode))
        return WriteConsoleW(stream, text.utf16(), DWORD(text.size()), &written, nullptr) &&
               written == DWORD(text.size());
    const QByteArray bytes = text.toUtf8();
    return WriteFile(stream, bytes.constData(), DWORD(bytes.size()), &written, nullptr) &&
           written == DWORD(bytes.size());
}

// Why the last line could not be written, in words for the message, or nothing.
QStringView WriteFault()
{
    switch (GetLastError()) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return CommandLineTexts::NoSpaceLeft;
    case ERROR_INVALID_HANDLE:
        return CommandLineTexts::OutputClosed;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return CommandLineTexts::ReaderGone;
    default:
        return {};
    }
}

} // namespace

// argv is in the ANSI code page, which may have no Thai letters; the wide command line has all.
QStringList ProgramArguments(int /*argc*/, char* /*argv*/[])
{
    int count = 0;
    wchar_t** const arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList result;
    for (int i = 0; i < count; ++i)
        result << QString::fromWCharArray(arguments[i]);
    LocalFree(arguments);
    return result;
}

bool PrintOut(QStringView line)
{
    return PrintLine(STD_OUTPUT_HANDLE, line) || ReportNotWritten(WriteFault());
}

void PrintError(QStringView line)
{
    PrintLine(STD_ERROR_HANDLE, line);
}

#else

namespace {

// Returns whether the whole line was written; errno says why not.
bool PrintLine(std::FILE* stream, QStringView line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    const bool buffered =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    return std::fflush(stream) == 0 && buffered;
}

// Why the last line could not be written, in words for the message, or nothing.
QStringView WriteFault()
{
    switch (errno) {
    case ENOSPC:
    case EDQUOT:
        return CommandLineTexts::NoSpaceLeft;
    case EBADF:
        return CommandLineTexts::OutputClosed;
    case EPIPE:
        return CommandLineTexts::ReaderGone;
    default:
        return {};
    }
}

} // namespace

QStringList ProgramArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

bool PrintOut(QStringView line)
{
    return PrintLine(stdout, line) || ReportNotWritten(WriteFault());
}

void PrintError(QStringView line)
{
    PrintLine(stderr, line);
}

#endif
