#include "PredictCommand.h"

#include "ParseAge.h"
#include "PredictMessages.h"
#include "Spaces.h"

using namespace FortuneWheel;

void PredictCommand::Tell(const PredictOutcome& outcome) const
{
    if (told)
        told(outcome);
}

void PredictCommand::Warn(Warning warning, std::u16string_view message)
{
    view.ShowWarning(message, PredictMessages::Title);
    Tell(warning);
}

void PredictCommand::Run()
{
    MissingFields.clear();
    const std::u16string sexText = view.ReadSexText();
    const std::u16string ageText = view.ReadAgeText();
    if (sexText.empty())
        MissingFields += PredictMessages::MissingSex;
    if (ageText.empty())
        MissingFields += PredictMessages::MissingAge;
    if (!MissingFields.empty()) {
        std::u16string message{PredictMessages::MissingOpening};
        message += MissingFields;
        message += PredictMessages::MissingClosing;
        Warn(sexText.empty() ? (ageText.empty() ? Warning::MissingSexAndAge : Warning::MissingSex)
                             : Warning::MissingAge,
             message);
        return;
    }

    // A text that is no number gets the range warning too, so the user always hears why.
    // The range and wholeness are decided on the decimal as typed, never on a rounded double.
    const std::optional<DecimalAge> typedAge = ParseAge(ageText);
    Age = typedAge ? std::optional(typedAge->Value()) : std::nullopt;
    if (!typedAge || *typedAge < LowestAge || *typedAge > HighestAge) {
        Warn(Warning::AgeOutOfRange, PredictMessages::AgeOutOfRange);
        return;
    }

    // Only a cell found by this Predict is shown: an unknown sex or a fractional age is told
    // to the user rather than answered with an earlier request's cell. Spaces around the sex
    // are ignored as they are around the age.
    const std::optional<Sex> sex = SexFromText(TrimSpaces(sexText));
    if (!sex) {
        Warn(Warning::UnknownSex, PredictMessages::UnknownSex);
        return;
    }
    const std::optional<Cell> cell =
        typedAge->IsWhole() ? CellFor(*sex, *Age) : std::optional<Cell>();
    if (!cell) {
        Warn(Warning::AgeNotWhole, PredictMessages::AgeNotWhole);
        return;
    }

    House = CellName(*cell);
    view.SetResultColour(CellColour(*cell));
    view.SetResultText(ResultText(*cell));
    Tell(Prediction{*sex, int(*Age), *cell});
}
