/*
 * Checks ParseAge with two tables and a pair of very long texts. The first table settles which
 * texts are read as a number and which are refused, the second how the result compares with a
 * whole number once a double has lost the last digits. Value() gives the rounded double, while <=>
 * and IsWhole() must answer for the decimal as typed. Each table row runs under a SCOPED_TRACE, so
 * a failure names its row.
 */
#include "ParseAge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <compare>
#include <string>

namespace {

struct AgeCase
{
    std::u16string_view text;
    // Empty where the text must be refused. The numbers are all whole or end in a half, which a
    // double holds exactly, so the test can compare without a tolerance.
    std::optional<double> age;
};

const AgeCase Cases[] = {
    {u"25", 25},
    {u"  25  ", 25},
    {u"\t7\t", 7},
    {u"025", 25},
    {u"25.5", 25.5},
    {u"120.5", 120.5},
    {u"25.0", 25},
    {u".5", 0.5},
    {u"25.", 25},
    {u"+30", 30},
    {u"-3", -3},
    {u"๒๕", 25},
    {u" ๑๒๐ ", 120},
    {u"๒5.๕", 25.5},
    {u"-๓", -3},
    {u"", std::nullopt},
    {u" ", std::nullopt},
    {u"abc", std::nullopt},
    {u"25ปี", std::nullopt},
    {u"2 5", std::nullopt},
    {u"1.2.3", std::nullopt},
    {u"1e2", std::nullopt},
    {u"inf", std::nullopt},
    {u"nan", std::nullopt},
    {u"1,000", std::nullopt},
    {u"0x19", std::nullopt},
    {u"+", std::nullopt},
    {u"-", std::nullopt},
    {u".", std::nullopt},
    {u"+-3", std::nullopt},
    {u"๒๕ปี", std::nullopt},
    {u"２５", std::nullopt}, // full-width digits are not Thai digits
};

} // namespace

TEST(ParseAge, ReadsNumbersAndRefusesEverythingElse)
{
    for (std::size_t row = 0; row < std::size(Cases); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const std::optional<DecimalAge> parsed = ParseAge(Cases[row].text);
        // A mismatch ends the test here, so the expected age is never dereferenced while empty.
        ASSERT_EQ(parsed.has_value(), Cases[row].age.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->Value(), *Cases[row].age);
        }
    }
}

// Texts within a rounding error of a whole number: the double cannot tell them apart from it.
struct ExactCase
{
    std::u16string_view text;
    std::int64_t near;
    std::strong_ordering order; // of the typed value against near
    bool whole;
};

// Doubles near 120 lie about 1.4e-14 apart, so 119.99999999999999999 rounds to 120.0 and yet must
// order as less. The runs of 23 nines exceed std::int64_t and must still order correctly and count
// as whole.
const ExactCase ExactCases[] = {
    {u"120", 120, std::strong_ordering::equal, true},
    {u"120.000", 120, std::strong_ordering::equal, true},
    {u"120.0000000000000001", 120, std::strong_ordering::greater, false},
    {u"119.99999999999999999", 120, std::strong_ordering::less, false},
    {u"0.99999999999999999", 1, std::strong_ordering::less, false},
    {u"1.00000000000000001", 1, std::strong_ordering::greater, false},
    {u"25.50", 25, std::strong_ordering::greater, false},
    {u"๒๕.๐๐๐๐๐๐๐๐๐๐๐๐๐๐๐๐๑", 25, std::strong_ordering::greater, false},
    {u"0001", 1, std::strong_ordering::equal, true},
    {u"-0", 0, std::strong_ordering::equal, true},
    {u"-0.00000000000000001", 0, std::strong_ordering::less, false},
    {u"-3", 1, std::strong_ordering::less, true},
    {u"-3", -3, std::strong_ordering::equal, true},
    {u"-3.5", -3, std::strong_ordering::less, false},
    {u"-2.5", -3, std::strong_ordering::greater, false},
    {u"99999999999999999999999", 120, std::strong_ordering::greater, true},
    {u"-99999999999999999999999", 1, std::strong_ordering::less, true},
};

TEST(ParseAge, ComparesTheDecimalAsTypedNotItsRoundedValue)
{
    for (std::size_t row = 0; row < std::size(ExactCases); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const std::optional<DecimalAge> parsed = ParseAge(ExactCases[row].text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed <=> ExactCases[row].near, ExactCases[row].order);
        EXPECT_EQ(parsed->IsWhole(), ExactCases[row].whole);
    }
}

TEST(ParseAge, HugeDigitRunsGiveAHugeNumberNotACrash)
{
    const std::u16string huge(5000, u'9');
    EXPECT_EQ(ParseAge(huge)->Value(), HUGE_VAL);
    EXPECT_EQ(ParseAge(u"-" + huge)->Value(), -HUGE_VAL);

    // This is 10 to the power -5001, far below the smallest positive double, so Value() is 0.0
    // while the comparison still finds it above zero.
    const std::u16string tiny = u"0." + std::u16string(5000, u'0') + u"1";
    EXPECT_EQ(ParseAge(tiny)->Value(), 0.0);
    EXPECT_GT(*ParseAge(tiny), 0);
}
