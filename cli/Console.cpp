#include "Console.h"

#include <QByteArray>

#include <cstdio>

namespace {

void PrintLine(std::FILE* stream, QStringView line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

void PrintOut(QStringView line)
{
    PrintLine(stdout, line);
}

void PrintError(QStringView line)
{
    PrintLine(stderr, line);
}
