#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

// An age as typed, kept exact: a text such as "120.0000000000000001" is above 120 and
// "25.00000000000000001" is no whole number, although both round to a whole double.
class DecimalAge
{
public:
    DecimalAge(bool negative, std::uint64_t wholePart, bool hasFraction, double nearest)
        : negative(negative), wholePart(wholePart), hasFraction(hasFraction), nearest(nearest)
    {
    }

    // The nearest double, for counting with once the exact checks have passed.
    double Value() const { return nearest; }
    bool IsWhole() const { return !hasFraction; }

    // Compares the exact decimal value with a whole number.
    std::strong_ordering operator<=>(std::int64_t number) const;

private:
    std::strong_ordering MagnitudeComparedWith(std::uint64_t number) const;

    bool negative;
    std::uint64_t wholePart; // saturated: a longer run of digits than fits is just as far off
    bool hasFraction;        // a non-zero digit after the point
    double nearest;
};

// Reads the age box: optional spaces, an optional sign, ASCII or Thai digits with an optional
// decimal fraction (kept, not rounded), optional spaces. Anything else is no number.
std::optional<DecimalAge> ParseAge(std::u16string_view text);
