#include "StandardStreams.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
bool outputWasClosed = false;
}

bool StandardOutputWasClosed()
{
    return outputWasClosed;
}

void OpenClosedStandardStreams()
{
#ifndef Q_OS_WIN
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        outputWasClosed = outputWasClosed || descriptor == STDOUT_FILENO;
        // The lower descriptors are open by now, so this one is the lowest free and open() takes
        // it.
        const int opened = open("/dev/null", descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (opened != descriptor && opened != -1)
            close(opened);
    }
#endif
}
