// What one Predict came to: the cell found for a person, or the warning given. The window, the
// reading and the command line all learn it from here.
#pragma once

#include "FortuneWheel.h"

#include <variant>

// A person's year on the wheel, as one Predict found it.
struct Prediction
{
    FortuneWheel::Sex sex;
    int age;
    FortuneWheel::Cell cell;

    friend constexpr bool operator==(const Prediction&, const Prediction&) = default;
};

// The warnings the Predict command gives, in the order it checks for them.
enum class Warning
{
    MissingSexAndAge,
    MissingSex,
    MissingAge,
    AgeOutOfRange,
    UnknownSex,
    AgeNotWhole,
};

// The two inputs, as a warning names them.
enum class Input
{
    Sex,
    Age,
};

// The first input the warning asks the user to put right.
constexpr Input InputToFix(Warning warning)
{
    switch (warning) {
    case Warning::MissingSexAndAge:
    case Warning::MissingSex:
    case Warning::UnknownSex:
        return Input::Sex;
    case Warning::MissingAge:
    case Warning::AgeOutOfRange:
    case Warning::AgeNotWhole:
        break;
    }
    return Input::Age;
}

using PredictOutcome = std::variant<Prediction, Warning>;
