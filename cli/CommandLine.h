// The program's options. Runs before any window exists, so that none of them needs a display.
#pragma once

#include <optional>

// Answers the command line when it asks for help, the version or a prediction, and returns the
// exit status; returns none when the window is wanted.
std::optional<int> RunCommandLine(int argc, char* argv[]);
