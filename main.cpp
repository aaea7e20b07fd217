/*
 * Tries the arguments as a command first, and opens the window only without a status.
 */
#include "CommandLine.h"
#include "StandardStreams.h"
#include "WindowLibrary.h"

int main(int argc, char* argv[])
{
    OpenClosedStandardStreams();
    if (const std::optional<int> status = RunCommandLine(argc, argv))
        return *status;
    return RunWindowLibrary(argc, argv);
}
