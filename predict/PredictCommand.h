// What happens when the user presses Predict.
#pragma once

#include "PredictOutcome.h"
#include "PredictView.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class PredictCommand
{
public:
    // Told what each Predict came to, once the view has shown it: after the warning is
    // dismissed, or after the result is written.
    using OutcomeTold = std::function<void(const PredictOutcome& outcome)>;

    explicit PredictCommand(PredictView& view, OutcomeTold told = {})
        : view(view), told(std::move(told))
    {
    }

    // Checks both inputs, warns and stops on the first fault, else writes the year's cell
    // into the result area in its colour.
    void Run();

    // The name of the last cell found since start-up, or empty.
    std::u16string_view LastHouse() const { return House; }

private:
    void Warn(Warning warning, std::u16string_view message);
    void Tell(const PredictOutcome& outcome) const;

    PredictView& view;
    const OutcomeTold told;
    std::u16string MissingFields;
    std::optional<double> Age;
    std::u16string House;
};
