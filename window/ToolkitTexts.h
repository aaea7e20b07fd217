// Thai for the toolkit's own texts that the window can show. Debian's Qt ships no Thai
// translation, so the edit menu of the two input boxes would otherwise be English.
#pragma once

#include <QTranslator>

class ToolkitTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }
};
