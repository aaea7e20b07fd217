// Every line the program writes to a terminal goes through these two functions, and its
// arguments are read here, so a platform whose console needs setting up before the first line
// has one place to do it.
#pragma once

#include "OutputFormat.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// The program's arguments, its own name first, as the user typed them, in the character set of
// the user's locale; every line below is written in that character set too.
QStringList ProgramArguments(int argc, char* argv[]);

// The locale's character set where it has no Thai letters, as Latin-1 has none; else nothing.
QString CharsetWithoutThai();

// Returns whether standard output took the whole line; if not, says so on standard error. JSON,
// for other programs, goes in UTF-8 as its standard asks, whatever the locale.
[[nodiscard]] bool PrintOut(QStringView line, OutputFormat format = OutputFormat::Text);
void PrintError(QStringView line);

// Where an answer goes: the program's standard output and error, or a record of them.
struct Terminal
{
    std::function<bool(QStringView, OutputFormat)> out = PrintOut;
    std::function<void(QStringView)> error = PrintError;
};
