// Every line the program writes to a terminal goes through these two functions, and its
// arguments are read here, so a platform whose console needs setting up before the first line
// has one place to do it.
#pragma once

#include <QStringList>
#include <QStringView>

#include <functional>

// The program's arguments, its own name first, as the user typed them.
QStringList ProgramArguments(int argc, char* argv[]);

// Returns whether standard output took the whole line; if not, says so on standard error.
[[nodiscard]] bool PrintOut(QStringView line);
void PrintError(QStringView line);

// Where an answer goes: the program's standard output and error, or a record of them.
struct Terminal
{
    std::function<bool(QStringView)> out = PrintOut;
    std::function<void(QStringView)> error = PrintError;
};
