// Every line the program writes to a terminal goes through these two functions, so a platform
// whose console needs setting up before the first line has one place to do it.
#pragma once

#include <QStringView>

void PrintOut(QStringView line);
void PrintError(QStringView line);
