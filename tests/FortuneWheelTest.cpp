/*
 * Checks the rules of the wheel without any window: which cell an age and a sex lead to, and which
 * name, prediction, colour and ages belong to a cell. Expected cells come from the Cycle table
 * below, expected texts from DesignTexts, so the functions under test do not supply their own
 * answers. The tests share only constant tables and can run in any order. Loops that cast a number
 * to Cell rely on the cells being numbered from 0 without gaps.
 */
#include "FortuneWheel.h"
#include "DesignTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using namespace FortuneWheel;

namespace {

// One year of the twelve-year cycle. Men walk the wheel forwards and women backwards from the same
// Pagoda, so they meet again only at step 6, the GoldenParasol; at step 1 he is on the
// SilverParasol and she on the NagaKing.
struct YearOfCycle
{
    int step; // (age - 1) mod 12
    Cell male;
    Cell female;
};

// One full cycle of the wheel, as the almanac gives it.
constexpr YearOfCycle Cycle[] = {
    {0, Cell::Pagoda, Cell::Pagoda},
    {1, Cell::SilverParasol, Cell::NagaKing},
    {2, Cell::SeveredNeck, Cell::Witch},
    {3, Cell::RoyalResidence, Cell::Wizard},
    {4, Cell::Palace, Cell::ManInStocks},
    {5, Cell::Rahu, Cell::DeityOnTurtle},
    {6, Cell::GoldenParasol, Cell::GoldenParasol},
    {7, Cell::DeityOnTurtle, Cell::Rahu},
    {8, Cell::ManInStocks, Cell::Palace},
    {9, Cell::Wizard, Cell::RoyalResidence},
    {10, Cell::Witch, Cell::SeveredNeck},
    {11, Cell::NagaKing, Cell::SilverParasol},
};

} // namespace

TEST(CellFor, WalksTheWheelEveryCycleFrom1To120)
{
    for (int cycle = 0; cycle < 10; ++cycle) {
        for (const YearOfCycle& year : Cycle) {
            // Ten cycles of twelve steps cover the whole range once: 0 * 12 + 0 + 1 = 1 is the
            // first age and 9 * 12 + 11 + 1 = 120 the last.
            const int age = cycle * 12 + year.step + 1;
            SCOPED_TRACE(age);
            EXPECT_EQ(CellFor(Sex::Male, age), year.male);
            EXPECT_EQ(CellFor(Sex::Female, age), year.female);
        }
    }
}

// Ages are passed as double, so values just beside a valid one count too: 119.999 must not be
// rounded to 120. NaN compares false with both limits and therefore needs to be refused as well.
TEST(CellFor, RefusesAgesOutsideTheRangeAndFractions)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double age : {0.0, -1.0, 121.0, 1e9, 25.5, 0.5, 120.5, 119.999, inf, -inf, std::nan("")}) {
        SCOPED_TRACE(age);
        EXPECT_EQ(CellFor(Sex::Male, age), std::nullopt);
        EXPECT_EQ(CellFor(Sex::Female, age), std::nullopt);
    }
    // A whole number held in a double is accepted: 24 mod 12 = 0 is the Pagoda.
    EXPECT_EQ(CellFor(Sex::Female, 25.0), Cell::Pagoda);
}

// No trimming and no partial match: a space on either side, a word cut short and the two words run
// together all give no sex.
TEST(SexFromText, NamesOnlyTheTwoWordsExactly)
{
    EXPECT_EQ(SexFromText(u"ชาย"), Sex::Male);
    EXPECT_EQ(SexFromText(u"หญิง"), Sex::Female);
    for (std::u16string_view other : {u"", u"ชาย ", u" หญิง", u"หญิ", u"male", u"ชายหญิง"})
        EXPECT_EQ(SexFromText(other), std::nullopt);
}

// Compares the joined result as well as its parts, so an error in the joining shows up separately
// from one in a text.
TEST(FortuneWheel, EveryCellHasTheNameAndPredictionOfTheAlmanac)
{
    for (const DesignTexts::CellTexts& row : DesignTexts::Cells) {
        SCOPED_TRACE(static_cast<int>(row.cell));
        EXPECT_EQ(CellName(row.cell), row.name);
        EXPECT_EQ(PredictionText(row.cell), DesignTexts::Prediction[row.prediction]);
        EXPECT_EQ(ResultText(row.cell), DesignTexts::Result(row.cell));
    }
}

TEST(ResultText, IsTheNameFollowedDirectlyByThePrediction)
{
    const std::u16string pagoda = ResultText(Cell::Pagoda);
    // เจดีย์ takes 6 UTF-16 units and the prediction opens with 5 spaces, so the first 11 units
    // are fixed and unit 11 is the first letter of the prediction.
    EXPECT_EQ(pagoda.substr(0, 11), std::u16string(u"เจดีย์     "));
    EXPECT_NE(pagoda[11], u' ');

    const std::u16string_view textOne = PredictionText(Cell::Pagoda);
    EXPECT_TRUE(ResultText(Cell::GoldenParasol).ends_with(textOne));
    EXPECT_TRUE(ResultText(Cell::SilverParasol).ends_with(textOne));
    // This prediction says หญิงชาย where the other seven say ชายหญิง, and the one below has two
    // spaces before ปีนั้น. Both are pinned so that nobody evens them out.
    EXPECT_NE(textOne.find(u"บุคคลหญิงชายผู้ใด"), std::u16string_view::npos);
    EXPECT_NE(PredictionText(Cell::NagaKing).find(u"ราหูหรือนาคราช  ปีนั้น"), std::u16string_view::npos);
}

TEST(PredictionText, EightTextsEachOpenWithFiveSpacesAndCloseWithTheMark)
{
    std::set<std::u16string_view> distinct;
    for (int n = 0; n < CellCount; ++n) {
        const std::u16string_view text = PredictionText(static_cast<Cell>(n));
        SCOPED_TRACE(n);
        EXPECT_TRUE(text.starts_with(u"     ") && text[5] != u' ');
        EXPECT_TRUE(text.ends_with(u" ฯ"));
        distinct.insert(text);
    }
    // Twelve cells give eight texts: one is shared by three cells and two by two cells each, which
    // leaves five with a cell of their own. The set compares contents, not addresses.
    EXPECT_EQ(distinct.size(), 8u);
}

TEST(CellColour, OppositeCellsShareAColourAndSixColoursServeTwelve)
{
    std::set<std::tuple<int, int, int>> distinct;
    for (int n = 0; n < CellCount; ++n) {
        const Colour colour = CellColour(static_cast<Cell>(n));
        // The opposite cell is six places on, wrapping at the end: cell 7 is compared with 13 mod
        // 12 = 1.
        EXPECT_EQ(colour, CellColour(static_cast<Cell>((n + 6) % CellCount))) << n;
        // A tuple brings the ordering that std::set needs.
        distinct.insert({colour.red, colour.green, colour.blue});
    }
    EXPECT_EQ(distinct.size(), 6u);
    // The extra brackets keep the macro from taking the commas within the braces as argument
    // separators.
    EXPECT_EQ(CellColour(Cell::Pagoda), (Colour{192, 255, 255}));
    EXPECT_EQ(CellColour(Cell::Rahu), (Colour{192, 0, 192}));
    EXPECT_NE(CellColour(Cell::Pagoda), CellColour(Cell::SilverParasol));
}

// The inverse of CellFor: a cell recurs every twelve years, so ten ages lead to it for one sex.
// For the Pagoda they are 1, 13 and so on up to 109.
TEST(AgesIn, ListsEveryAgeOfTheCellForEachSexInOrder)
{
    for (const YearOfCycle& year : Cycle) {
        for (Sex sex : Sexes) {
            const Cell cell = sex == Sex::Male ? year.male : year.female;
            SCOPED_TRACE(testing::Message() << "cell " << int(cell) << " sex " << int(sex));
            std::array<int, 10> expected{};
            for (int cycle = 0; cycle < 10; ++cycle)
                expected[cycle] = cycle * 12 + year.step + 1;
            EXPECT_EQ(AgesIn(cell, sex), expected);
        }
    }
}

// Going to text and back must give the same sex; the two literals then pin the words themselves,
// which a round trip alone would not.
TEST(SexText, NamesTheSexAsSexFromTextReadsIt)
{
    for (Sex sex : Sexes)
        EXPECT_EQ(SexFromText(SexText(sex)), sex);
    EXPECT_EQ(SexText(Sex::Male), u"ชาย");
    EXPECT_EQ(SexText(Sex::Female), u"หญิง");
}
