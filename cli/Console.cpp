#include "Console.h"

#include <QByteArray>
#include <QString>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#else
#include <cstdio>
#endif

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
void PrintLine(DWORD standardStream, QStringView line)
{
    const HANDLE stream = Stream(standardStream);
    if (stream == INVALID_HANDLE_VALUE)
        return;
    const QString text = line.toString() + u'\n';
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(stream, &mode)) {
        WriteConsoleW(stream, text.utf16(), DWORD(text.size()), &written, nullptr);
    } else {
        const QByteArray bytes = text.toUtf8();
        WriteFile(stream, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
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

void PrintOut(QStringView line)
{
    PrintLine(STD_OUTPUT_HANDLE, line);
}

void PrintError(QStringView line)
{
    PrintLine(STD_ERROR_HANDLE, line);
}

#else

namespace {

void PrintLine(std::FILE* stream, QStringView line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

QStringList ProgramArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void PrintOut(QStringView line)
{
    PrintLine(stdout, line);
}

void PrintError(QStringView line)
{
    PrintLine(stderr, line);
}

#endif
