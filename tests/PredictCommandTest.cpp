/*
 * Runs a PredictCommand against a RecordingView: a sex and an age are typed in, the command runs,
 * and the tests look at the warnings, colours and texts the view recorded and at the outcome
 * passed to the callback. A Predict ends either in one warning with the result area untouched, or
 * in one colour and one text with no warning. The rows also fix which complaint wins when several
 * apply: a missing input comes first, and an age out of range comes before an unknown sex or a
 * fraction.
 */
#include "PredictCommand.h"
#include "DesignTexts.h"
#include "RecordingView.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

using namespace FortuneWheel;
namespace Texts = DesignTexts;

namespace {

// GoogleTest builds a fresh fixture for each test, so LastHouse() starts out empty in each, but it
// carries over between the Predict calls within one test.
class PredictCommandTest : public ::testing::Test
{
protected:
    RecordingView view;
    std::vector<PredictOutcome> told;
    // Declared last because it is built from view and its callback writes to told: members are
    // constructed in order and destroyed in reverse, so both outlive it.
    PredictCommand command{view,
                           [this](const PredictOutcome& outcome) { told.push_back(outcome); }};

    // Clears the recordings before typing, so the helpers can expect exact counts for this run
    // alone. The command itself is not reset, which lets a test see what it remembers from an
    // earlier request.
    void Predict(std::u16string sex, std::u16string age)
    {
        view.Forget();
        told.clear();
        view.Type(std::move(sex), std::move(age));
        command.Run();
    }

    // Exactly one warning with the usual title, and the result area left alone.
    void ExpectOnlyWarning(std::u16string_view message)
    {
        // Guards the indexing below. A failed ASSERT leaves only this helper, and the calling test
        // goes on.
        ASSERT_EQ(view.warnings.size(), 1u);
        EXPECT_EQ(view.warnings[0].message, message);
        EXPECT_EQ(view.warnings[0].title, Texts::WarningTitle);
        EXPECT_TRUE(view.colours.empty());
        EXPECT_TRUE(view.texts.empty());
    }

    void ExpectResult(Cell cell)
    {
        EXPECT_TRUE(view.warnings.empty());
        ASSERT_EQ(view.colours.size(), 1u);
        ASSERT_EQ(view.texts.size(), 1u);
        // Room for '#', six hex digits and the terminating null: 192, 255, 255 becomes "#c0ffff".
        // The comparison below takes the first seven characters, widened one by one to UTF-16.
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02x%02x%02x", view.colours[0].red,
                      view.colours[0].green, view.colours[0].blue);
        EXPECT_EQ(std::u16string(colour, colour + 7), Texts::Of(cell).colour);
        EXPECT_EQ(view.texts[0], Texts::Result(cell));
        EXPECT_EQ(command.LastHouse(), Texts::Name(cell));
    }
};

TEST_F(PredictCommandTest, NamesTheEmptyInputsInOneWarning)
{
    Predict(u"", u"");
    ExpectOnlyWarning(Texts::BothMissing);
    Predict(u"", u"30");
    ExpectOnlyWarning(Texts::SexMissing);
    Predict(u"ชาย", u"");
    ExpectOnlyWarning(Texts::AgeMissing);
    EXPECT_EQ(command.LastHouse(), u"");
}

TEST_F(PredictCommandTest, ALoneSpaceCountsAsFilledIn)
{
    // A space is not empty, so neither missing-input warning applies. Both inputs are now wrong,
    // and the age is the one reported.
    Predict(u" ", u" ");
    ExpectOnlyWarning(Texts::AgeOutOfRange);
}

TEST_F(PredictCommandTest, WarnsOfAgesOutsideTheRangeAndTextsThatAreNoNumber)
{
    // Numbers below 1 or above 120 and texts that are no number share one warning. 120.5 and 0.5
    // are fractions too, but the range is what they are warned of.
    const std::u16string_view ages[] = {
        u"0", u"121", u"-3", u"120.5", u"0.5", u"abc", u"25ปี", u"1e2", u"999999999999999999999999",
        // Within a rounding error of a bound: the typed decimal decides, not the double.
        u"120.0000000000000001", u"0.99999999999999999"};
    for (std::size_t row = 0; row < std::size(ages); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        Predict(u"ชาย", std::u16string(ages[row]));
        ExpectOnlyWarning(Texts::AgeOutOfRange);
    }
}

TEST_F(PredictCommandTest, FindsTheYearsCellForEachSex)
{
    struct Request
    {
        std::u16string_view sex;
        std::u16string_view age;
        Cell cell;
    };
    // The rows fit a wheel of twelve cells, starting at Pagoda for age 1 and walked in opposite
    // directions for the two sexes. Age 25 is 24 steps on, a whole number of turns, so Pagoda
    // again; age 120 is 119 steps, and 119 mod 12 is 11, the same cell as age 12.
    const Request requests[] = {
        {u"ชาย", u"1", Cell::Pagoda},        {u"หญิง", u"1", Cell::Pagoda},
        {u"ชาย", u"2", Cell::SilverParasol}, {u"หญิง", u"2", Cell::NagaKing},
        {u"ชาย", u"12", Cell::NagaKing},     {u"หญิง", u"12", Cell::SilverParasol},
        {u"ชาย", u"25", Cell::Pagoda},       {u"หญิง", u"25.0", Cell::Pagoda},
        {u"ชาย", u"120", Cell::NagaKing},    {u"หญิง", u"120", Cell::SilverParasol},
        {u"ชาย", u" ๓๐ ", Cell::Rahu},       {u"หญิง", u"9", Cell::Palace},
    };
    for (std::size_t row = 0; row < std::size(requests); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        Predict(std::u16string(requests[row].sex), std::u16string(requests[row].age));
        ExpectResult(requests[row].cell);
    }
}

TEST_F(PredictCommandTest, ManOf25GetsThePagodaInLightCyan)
{
    Predict(u"ชาย", u"25");
    ExpectResult(Cell::Pagoda);
    // Spelled out here, since ExpectResult takes its expected values from DesignTexts and would
    // follow a change made there.
    EXPECT_EQ(command.LastHouse(), u"เจดีย์");
    EXPECT_EQ(view.colours[0], (Colour{192, 255, 255}));
}

// A failed lookup is told to the user; it never repeats an earlier request's cell.
TEST_F(PredictCommandTest, AnUnknownSexOrAFractionalAgeIsWarnedOfNotAnsweredWithTheLastCell)
{
    Predict(u"หญิง", u"2");
    ExpectResult(Cell::NagaKing);

    Predict(u"male", u"30");
    ExpectOnlyWarning(Texts::UnknownSex);
    Predict(u"ชาย", u"25.5");
    ExpectOnlyWarning(Texts::AgeNotWhole);
    Predict(u"ชาย", u"25.00000000000000001");
    ExpectOnlyWarning(Texts::AgeNotWhole);

    // The three warnings above leave the last successful answer in place.
    EXPECT_EQ(command.LastHouse(), u"นาคราช");
}

// Spaces and tabs around the sex are ignored, as around the age; anything else still warns.
TEST_F(PredictCommandTest, SpacesAroundTheSexAreIgnored)
{
    const std::u16string_view named[] = {u"หญิง ", u" หญิง", u"\tหญิง\t ", u"  หญิง  "};
    for (std::size_t row = 0; row < std::size(named); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        Predict(std::u16string(named[row]), u"2");
        ExpectResult(Cell::NagaKing);
    }
    // Blank texts count as an unknown sex, not a missing one. Spaces inside a word, a newline, a
    // no-break space and two names together are not forgiven either.
    const std::u16string_view unnamed[] = {u" ",         u"\t",     u"ห ญิง",   u"หญิง\n",
                                           u"หญิง\u00A0", u"ชายหญิง", u"ชาย ชาย"};
    for (std::size_t row = 0; row < std::size(unnamed); ++row) {
        SCOPED_TRACE("other text " + std::to_string(row));
        Predict(std::u16string(unnamed[row]), u"2");
        ExpectOnlyWarning(Texts::UnknownSex);
    }
}

TEST_F(PredictCommandTest, TheFirstPredictWithAnUnknownSexChangesNothingButWarns)
{
    Predict(u"เด็ก", u"30");
    ExpectOnlyWarning(Texts::UnknownSex);
    EXPECT_EQ(command.LastHouse(), u"");
}

TEST_F(PredictCommandTest, AnEmptyInputIsReportedBeforeTheAgeIsRead)
{
    // On its own, abc would bring the out-of-range warning.
    Predict(u"", u"abc");
    ExpectOnlyWarning(Texts::SexMissing);
}

// The outcome the window, the reading and the command line act on, told once a Predict: what
// was found, for whom, or which warning was shown, and so which box needs putting right.
TEST_F(PredictCommandTest, TellsWhatEachPredictCameTo)
{
    struct Row
    {
        std::u16string_view sex;
        std::u16string_view age;
        PredictOutcome outcome;
        std::optional<Input> toFix;
    };
    // With both inputs missing, the sex box is the one to put right. The prediction rows hold the
    // age as a whole number, 2 from " 2.0 " and 30 from Thai digits.
    const Row rows[] = {
        {u"", u"", Warning::MissingSexAndAge, Input::Sex},
        {u"", u"30", Warning::MissingSex, Input::Sex},
        {u"ชาย", u"", Warning::MissingAge, Input::Age},
        {u"ชาย", u"121", Warning::AgeOutOfRange, Input::Age},
        {u"ชาย", u"abc", Warning::AgeOutOfRange, Input::Age},
        {u"male", u"30", Warning::UnknownSex, Input::Sex},
        {u"ชาย", u"25.5", Warning::AgeNotWhole, Input::Age},
        {u" หญิง ", u" 2.0 ", Prediction{Sex::Female, 2, Cell::NagaKing}, std::nullopt},
        {u"ชาย", u"๓๐", Prediction{Sex::Male, 30, Cell::Rahu}, std::nullopt},
    };
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        Predict(std::u16string(rows[row].sex), std::u16string(rows[row].age));
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], rows[row].outcome);
        // Null when the outcome is a Prediction, so toFix is compared only for the warning rows.
        if (const auto* warning = std::get_if<Warning>(&told[0])) {
            EXPECT_EQ(InputToFix(*warning), rows[row].toFix);
        }
    }
}

} // namespace
