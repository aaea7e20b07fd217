// What happens when the user presses Predict.
#pragma once

#include "PredictOutcome.h"
#include "PredictView.h"

#include <optional>
#include <string>
#include <string_view>

class PredictCommand
{
public:
    explicit PredictCommand(PredictView& view) : view(view) {}

    // Checks both inputs, warns and stops on the first fault, else writes the year's cell
    // into the result area in its colour.
    void Run();

    // The name of the last cell found since start-up, or empty.
    std::u16string_view LastHouse() const { return House; }

    // What the last Run came to; none before the first.
    const std::optional<PredictOutcome>& LastOutcome() const { return Outcome; }

private:
    void Warn(Warning warning, std::u16string_view message);

    PredictView& view;
    std::u16string MissingFields;
    std::optional<double> Age;
    std::u16string House;
    std::optional<PredictOutcome> Outcome;
};
