#include "Console.h"

#include "CommandLineTexts.h"
#include "StandardStreams.h"

#include <QByteArray>
#include <QString>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#else
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <optional>

#include <iconv.h>
#include <langinfo.h>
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

// A console takes UTF-16 and a file UTF-8: both have Thai letters.
QString CharsetWithoutThai()
{
    return {};
}

bool PrintOut(QStringView line, OutputFormat /*format*/)
{
    return PrintLine(STD_OUTPUT_HANDLE, line) || ReportNotWritten(WriteFault());
}

void PrintError(QStringView line)
{
    PrintLine(STD_ERROR_HANDLE, line);
}

#else

namespace {

// The character set of the user's locale, in which the arguments come and the lines must go;
// none for UTF-8, and for the plain ASCII of a C or POSIX locale, in which Qt too takes UTF-8.
const QByteArray& LocaleCharset()
{
    static const QByteArray charset = [] {
        std::setlocale(LC_CTYPE, "");
        const QByteArray name = nl_langinfo(CODESET);
        return name == "UTF-8" || name == "ANSI_X3.4-1968" ? QByteArray() : name;
    }();
    return charset;
}

// The bytes in another character set, if every character has its place there.
std::optional<QByteArray> Converted(const QByteArray& bytes, const char* to, const char* from)
{
    const iconv_t converter = iconv_open(to, from);
    if (converter == iconv_t(-1))
        return std::nullopt;
    QByteArray converted(bytes.size() * 4 + 16, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    char* out = converted.data();
    size_t outLeft = size_t(converted.size());
    const bool whole = iconv(converter, &in, &inLeft, &out, &outLeft) != size_t(-1) &&
                       iconv(converter, nullptr, nullptr, &out, &outLeft) != size_t(-1);
    iconv_close(converter);
    if (!whole)
        return std::nullopt;
    converted.truncate(converted.size() - qsizetype(outLeft));
    return converted;
}

// The line as the locale writes it, or in UTF-8.
QByteArray Encoded(QStringView line, OutputFormat format)
{
    const QByteArray utf8 = line.toUtf8();
    if (LocaleCharset().isEmpty() || format == OutputFormat::Json)
        return utf8;
    return Converted(utf8, LocaleCharset().constData(), "UTF-8").value_or(utf8);
}

// Returns whether the whole line was written; errno says why not.
bool PrintLine(std::FILE* stream, QStringView line, OutputFormat format = OutputFormat::Text)
{
    const QByteArray bytes = Encoded(line, format) + '\n';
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
        return StandardOutputWasClosed() ? CommandLineTexts::OutputClosed
                                         : CommandLineTexts::OutputReadOnly;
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
    for (int i = 0; i < argc; ++i) {
        const QByteArray given(argv[i]);
        const std::optional<QByteArray> utf8 =
            LocaleCharset().isEmpty() ? given : Converted(given, "UTF-8", LocaleCharset());
        arguments << QString::fromUtf8(utf8.value_or(given));
    }
    return arguments;
}

QString CharsetWithoutThai()
{
    if (LocaleCharset().isEmpty() || Converted(QByteArrayLiteral("\xe0\xb8\x81"), // ก
                                               LocaleCharset().constData(), "UTF-8"))
        return {};
    return QString::fromLatin1(LocaleCharset());
}

bool PrintOut(QStringView line, OutputFormat format)
{
    return PrintLine(stdout, line, format) || ReportNotWritten(WriteFault());
}

void PrintError(QStringView line)
{
    PrintLine(stderr, line);
}

#endif
