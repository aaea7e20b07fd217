#include "ParseAge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct AgeCase
{
    std::u16string_view text;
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
        EXPECT_EQ(ParseAge(Cases[row].text), Cases[row].age);
    }
}

TEST(ParseAge, HugeDigitRunsGiveAHugeNumberNotACrash)
{
    const std::u16string huge(5000, u'9');
    EXPECT_EQ(ParseAge(huge), HUGE_VAL);
    EXPECT_EQ(ParseAge(u"-" + huge), -HUGE_VAL);

    const std::u16string tiny = u"0." + std::u16string(5000, u'0') + u"1";
    EXPECT_EQ(ParseAge(tiny), 0.0);
}
