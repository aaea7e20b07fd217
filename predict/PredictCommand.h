// What happens when the user presses Predict.
#pragma once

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

private:
    void Warn(std::u16string_view message);

    PredictView& view;
    std::u16string MissingFields;
    std::optional<double> Age;
    std::u16string House;
};
