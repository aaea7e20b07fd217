// Thai for the toolkit's own texts that the window can show: the input boxes' edit menu, the
// message box's button and the save dialog. Debian ships no Thai translation of Qt, so
// toolkit_th.ts holds them; Qt's linguist tools compile it into the resources at build time.
#pragma once

#include <QTranslator>

class ToolkitTexts : public QTranslator
{
public:
    ToolkitTexts();
};
