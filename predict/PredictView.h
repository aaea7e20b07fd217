// What the Predict command needs of a window; the main window supplies it, tests fake it.
#pragma once

#include "FortuneWheel.h"

#include <string>
#include <string_view>

class PredictView
{
public:
    virtual ~PredictView() = default;

    virtual std::u16string ReadSexText() const = 0;
    virtual std::u16string ReadAgeText() const = 0;
    // Modal: returns once the user has dismissed the warning.
    virtual void ShowWarning(std::u16string_view message, std::u16string_view title) = 0;
    virtual void SetResultColour(FortuneWheel::Colour colour) = 0;
    virtual void SetResultText(std::u16string_view text) = 0;
};
