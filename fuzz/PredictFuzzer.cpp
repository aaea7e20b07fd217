// Feeds arbitrary sex and age texts to the Predict command and stops at the first broken
// promise: every Predict either warns once or shows one cell, never both, never neither, and
// the warning or the cell is the one a reference reading of the texts, written here apart
// from the program's own parser, calls for. The texts expected are the design's, written out
// in DesignTexts.h, not the program's own. The same texts given to the command line
// (`horvane --sex … --age …`, with and without --json) must print that warning on standard
// error, or that result on standard output, and nothing else.
//
// Input encoding: the bytes are read as little-endian UTF-16 code units (a last odd byte is
// dropped), so any unit can appear, unpaired surrogates and NUL included. The unit U+FFFF
// ends a field. Fields alternate sex text, age text, sex text, age text, ...; each pair is one
// Predict, a sex text without its age text gets an empty one, and anything after the 16th
// request is ignored so that each input stays quick. All the requests run in order on one
// command, so the last cell found carries from one to the next, and then run again in the
// same order, which must give the same answers.

#include "DesignTexts.h"
#include "PredictCommand.h"
#include "PrintingView.h"
#include "RecordingView.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace FortuneWheel;

namespace {

constexpr char16_t FieldEnd = u'\uFFFF';
constexpr std::size_t MostRequests = 16;

struct Request
{
    std::u16string sex;
    std::u16string age;
};

// What one Predict did: the warning's text, or the cell it showed.
struct Outcome
{
    std::u16string warning;
    std::optional<Cell> cell;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

[[noreturn]] void Broken(const char* promise)
{
    std::fprintf(stderr, "Predict broke a promise: %s\n", promise);
    __builtin_trap();
}

void Expect(bool kept, const char* promise)
{
    if (!kept)
        Broken(promise);
}

std::vector<Request> Decode(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::u16string> fields(1);
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const auto unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        if (unit != FieldEnd)
            fields.back() += unit;
        else if (fields.size() < 2 * MostRequests)
            fields.emplace_back();
        else
            break;
    }
    std::vector<Request> requests;
    for (std::size_t i = 0; i < fields.size(); i += 2)
        requests.push_back(
            {std::move(fields[i]), i + 1 < fields.size() ? std::move(fields[i + 1]) : u""});
    return requests;
}

std::u16string_view MissingMessage(bool sexMissing, bool ageMissing)
{
    if (sexMissing && ageMissing)
        return DesignTexts::BothMissing;
    return sexMissing ? DesignTexts::SexMissing : DesignTexts::AgeMissing;
}

// The reference reading of the texts, by another method than the program's parser: the age is
// rewritten as plain ASCII digits, stripped of the zeros that do not count, and its whole part
// compared with "1" and "120" as digit strings.

std::u16string Trimmed(const std::u16string& text)
{
    const std::size_t first = text.find_first_not_of(u" \t");
    if (first == std::u16string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(u" \t") - first + 1);
}

struct Decimal
{
    bool negative = false;
    std::string whole;    // no leading zeros: "" for zero
    std::string fraction; // no trailing zeros: "" for none
};

std::optional<Decimal> ReadDecimal(const std::u16string& typed)
{
    std::u16string text = Trimmed(typed);
    Decimal decimal;
    if (!text.empty() && (text[0] == u'-' || text[0] == u'+')) {
        decimal.negative = text[0] == u'-';
        text.erase(0, 1);
    }
    const std::size_t point = text.find(u'.');
    std::string digits[2];
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        std::string& part = digits[point != std::u16string::npos && i > point];
        if (u'0' <= c && c <= u'9')
            part += char('0' + (c - u'0'));
        else if (u'\u0E50' <= c && c <= u'\u0E59')
            part += char('0' + (c - u'\u0E50'));
        else if (i != point)
            return std::nullopt;
    }
    if (digits[0].empty() && digits[1].empty())
        return std::nullopt;
    decimal.whole = digits[0].substr(std::min(digits[0].find_first_not_of('0'), digits[0].size()));
    decimal.fraction = digits[1].substr(0, digits[1].find_last_not_of('0') + 1);
    return decimal;
}

// Compares digit strings without leading zeros as numbers: first by length, then by digits.
bool NotBelow(const std::string& number, const std::string& bound)
{
    return number.size() != bound.size() ? number.size() > bound.size() : number >= bound;
}

// What the Predict command must do with these texts, whatever came before.
Outcome Expected(const Request& request)
{
    if (request.sex.empty() || request.age.empty())
        return {std::u16string(MissingMessage(request.sex.empty(), request.age.empty())), {}};
    const std::optional<Decimal> age = ReadDecimal(request.age);
    const bool positive = age && !age->negative;
    const bool atLeastOne = positive && NotBelow(age->whole, "1");
    const bool atMost120 = positive && (!NotBelow(age->whole, "120") ||
                                        (age->whole == "120" && age->fraction.empty()));
    if (!atLeastOne || !atMost120)
        return {std::u16string(DesignTexts::AgeOutOfRange), {}};
    const std::u16string sex = Trimmed(request.sex);
    if (sex != u"ชาย" && sex != u"หญิง")
        return {std::u16string(DesignTexts::UnknownSex), {}};
    if (!age->fraction.empty())
        return {std::u16string(DesignTexts::AgeNotWhole), {}};
    const int step = (std::stoi(age->whole) - 1) % CellCount;
    return {{}, static_cast<Cell>(sex == u"ชาย" ? step : (CellCount - step) % CellCount)};
}

std::u16string ColourCode(Colour colour)
{
    char code[8];
    std::snprintf(code, sizeof code, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return {code, code + 7};
}

Outcome Predict(PredictCommand& command, RecordingView& view, const Request& request)
{
    const std::u16string houseBefore{command.LastHouse()};
    view.Forget();
    view.Type(request.sex, request.age);
    command.Run();

    const bool warned = !view.warnings.empty();
    const bool answered = !view.colours.empty() || !view.texts.empty();
    Expect(warned != answered, "either one warning or one result");

    Outcome outcome;
    if (warned) {
        Expect(view.warnings.size() == 1, "one warning at a time");
        const RecordingView::Warning& warning = view.warnings.front();
        Expect(warning.title == DesignTexts::WarningTitle,
               "the warning carries the program's title");
        Expect(command.LastHouse() == houseBefore, "a warning leaves the last cell alone");
        outcome.warning = warning.message;
    } else {
        Expect(view.colours.size() == 1 && view.texts.size() == 1, "one colour and one text");
        outcome.cell = Expected(request).cell;
        Expect(outcome.cell.has_value(), "a result only for texts the wheel answers");
        const Cell cell = *outcome.cell;
        Expect(ColourCode(view.colours.front()) == DesignTexts::Of(cell).colour,
               "the result shows the cell's colour");
        Expect(view.texts.front() == DesignTexts::Result(cell), "the result shows the cell's text");
        Expect(command.LastHouse() == DesignTexts::Name(cell),
               "the last cell is the one just shown");
    }
    Expect(outcome == Expected(request), "the warning or the cell the texts call for");
    return outcome;
}

// The one JSON line the command line prints for a result: the keys in order, nothing escaped
// (no design text holds a quote, a backslash or a control character), the prediction without
// the spaces that open it.
std::u16string ExpectedJson(const Request& request, Cell cell)
{
    const std::string age = ReadDecimal(request.age)->whole;
    const DesignTexts::CellTexts& texts = DesignTexts::Of(cell);
    return u"{\"age\":" + std::u16string(age.begin(), age.end()) + u",\"cell\":\"" +
           std::u16string(texts.name) + u"\",\"colour\":\"" + std::u16string(texts.colour) +
           u"\",\"prediction\":\"" +
           Trimmed(std::u16string(DesignTexts::Prediction[texts.prediction])) + u"\",\"sex\":\"" +
           Trimmed(request.sex) + u"\"}";
}

// The same texts on the command line: the warning alone on standard error, trimmed and after
// the program's name, with status 1, or the result alone on standard output, as text and as
// JSON, with status 0.
void ExpectPrinted(const Request& request, const Outcome& expected)
{
    for (const OutputFormat format : {OutputFormat::Text, OutputFormat::Json}) {
        std::vector<std::u16string> out;
        std::vector<std::u16string> error;
        const Terminal terminal{
            [&out](QStringView line, OutputFormat) {
                out.push_back(line.toString().toStdU16String());
                return true;
            },
            [&error](QStringView line) { error.push_back(line.toString().toStdU16String()); }};
        PrintingView view(request.sex, request.age, format, terminal);
        const int status = view.Predict();
        if (!expected.cell) {
            Expect(status == 1 && out.empty(), "a warning prints no result and fails");
            Expect(error == std::vector{u"horvane: " + Trimmed(expected.warning)},
                   "the warning alone on standard error, without the box's padding");
            continue;
        }
        Expect(status == 0 && error.empty(), "a result prints no warning and succeeds");
        const std::u16string result = format == OutputFormat::Text
                                          ? DesignTexts::Result(*expected.cell)
                                          : ExpectedJson(request, *expected.cell);
        Expect(out == std::vector{result}, "the result alone on standard output, in its format");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<Request> requests = Decode(data, size);
    RecordingView view;
    PredictCommand command{view};
    Expect(command.LastHouse().empty(), "no cell before the first Predict");

    std::vector<Outcome> first;
    first.reserve(requests.size());
    for (const Request& request : requests) {
        first.push_back(Predict(command, view, request));
        ExpectPrinted(request, first.back());
    }
    for (std::size_t i = 0; i < requests.size(); ++i)
        Expect(Predict(command, view, requests[i]) == first[i],
               "the same texts give the same answer, whatever came before");
    return 0;
}
