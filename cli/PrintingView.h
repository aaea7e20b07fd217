// The Predict command on a terminal: the inputs come from the command line, a warning goes to
// standard error and the result to standard output, as text or as one JSON object.
#pragma once

#include "Console.h"
#include "ExitStatus.h"
#include "OutputFormat.h"
#include "PredictCommand.h"
#include "PredictView.h"

#include <string>

class PrintingView : public PredictView
{
public:
    PrintingView(std::u16string sexText, std::u16string ageText, OutputFormat format,
                 Terminal terminal = {});

    // Runs the Predict command once and prints what it gave; returns the exit status.
    int Predict();

    std::u16string ReadSexText() const override { return sexText; }
    std::u16string ReadAgeText() const override { return ageText; }
    void ShowWarning(std::u16string_view message, std::u16string_view title) override;
    // A terminal shows no colours; the JSON names the cell's.
    void SetResultColour(FortuneWheel::Colour /*colour*/) override {}
    void SetResultText(std::u16string_view text) override { resultText = text; }

private:
    // Prints a prediction found and sets the exit status.
    void Conclude(const PredictOutcome& outcome);
    // Returns whether the whole result was written.
    bool PrintResult(const Prediction& found) const;

    const std::u16string sexText;
    const std::u16string ageText;
    const OutputFormat format;
    const Terminal terminal;
    std::u16string resultText;
    int status = ExitStatus::Failure;
    PredictCommand predict{*this, [this](const PredictOutcome& outcome) { Conclude(outcome); }};
};
