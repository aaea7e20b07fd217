// The twelve-cell wheel of Thai folk astrology and the yearly lookup.
// Plain constant data and pure functions: nothing here knows of windows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace FortuneWheel {

// Numbered in wheel order: a man's age walks forwards from Pagoda, a woman's backwards.
enum class Cell
{
    Pagoda = 0,
    SilverParasol = 1,
    SeveredNeck = 2,
    RoyalResidence = 3,
    Palace = 4,
    Rahu = 5,
    GoldenParasol = 6,
    DeityOnTurtle = 7,
    ManInStocks = 8,
    Wizard = 9,
    Witch = 10,
    NagaKing = 11,
};

inline constexpr int CellCount = 12;
inline constexpr int LowestAge = 1;
inline constexpr int HighestAge = 120;

enum class Sex
{
    Male,
    Female
};

struct Colour
{
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr std::array<Sex, 2> Sexes = {Sex::Male, Sex::Female};

// Male for exactly "ชาย", Female for exactly "หญิง"; no trimming, no folding.
std::optional<Sex> SexFromText(std::u16string_view text);
// The word that names the sex: "ชาย" or "หญิง".
std::u16string_view SexText(Sex sex);

// The cell of a whole age from 1 to 120; none for fractions, NaN, infinities and other ages.
std::optional<Cell> CellFor(Sex sex, double age);

std::u16string_view CellName(Cell cell);
Colour CellColour(Cell cell);
std::u16string_view PredictionText(Cell cell);

// The cell's name immediately followed by its prediction text.
std::u16string ResultText(Cell cell);

// Each cell holds ten of the ages from 1 to 120 for each sex.
inline constexpr int AgesPerCell = (HighestAge - LowestAge + 1) / CellCount;
// The ages from 1 to 120 that fall in the cell for that sex this year, lowest first.
std::array<int, AgesPerCell> AgesIn(Cell cell, Sex sex);

} // namespace FortuneWheel
