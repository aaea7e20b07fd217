// A PredictView that holds the two input texts and records everything the command does.
#pragma once

#include "PredictView.h"

#include <optional>
#include <string>
#include <vector>

// Input goes in through Type, the command reads it back through the const getters, and each output
// call appends to its own vector, so order is kept within one kind of call but not between kinds.
struct RecordingView : PredictView
{
    struct Warning
    {
        // Owned copies, because the views given to ShowWarning may not outlive the call.
        std::u16string message;
        std::u16string title;
    };

    std::u16string sexText;
    std::u16string ageText;
    std::vector<Warning> warnings;
    std::vector<FortuneWheel::Colour> colours;
    std::vector<std::u16string> texts;

    std::u16string ReadSexText() const override { return sexText; }
    std::u16string ReadAgeText() const override { return ageText; }
    void ShowWarning(std::u16string_view message, std::u16string_view title) override
    {
        warnings.push_back({std::u16string(message), std::u16string(title)});
    }
    void SetResultColour(FortuneWheel::Colour colour) override { colours.push_back(colour); }
    // The string's constructor from a view is explicit, so push_back(text) would not compile here.
    void SetResultText(std::u16string_view text) override { texts.emplace_back(text); }

    void Type(std::u16string sex, std::u16string age)
    {
        sexText = std::move(sex);
        ageText = std::move(age);
    }
    // Leaves sexText and ageText alone, so the same input can be run again and only the new calls
    // counted.
    void Forget()
    {
        warnings.clear();
        colours.clear();
        texts.clear();
    }
};
