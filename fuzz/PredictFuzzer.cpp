// Feeds arbitrary sex and age texts to the Predict command and stops at the first broken
// promise: every Predict either warns once with one of the program's own messages, or shows
// one cell, the one the wheel gives for those texts; never both, never neither.
//
// Input encoding: the bytes are read as little-endian UTF-16 code units (a last odd byte is
// dropped), so any unit can appear, unpaired surrogates and NUL included. The unit U+FFFF
// ends a field. Fields alternate sex text, age text, sex text, age text, ...; each pair is one
// Predict, a sex text without its age text gets an empty one, and anything after the 16th
// request is ignored so that each input stays quick. All the requests run in order on one
// command, so the last cell found carries from one to the next, and then run again in the
// same order, which must give the same answers.

#include "ParseAge.h"
#include "PredictCommand.h"
#include "PredictMessages.h"
#include "RecordingView.h"

#include <array>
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

std::u16string MissingMessage(bool sexMissing, bool ageMissing)
{
    std::u16string message{PredictMessages::MissingOpening};
    if (sexMissing)
        message += PredictMessages::MissingSex;
    if (ageMissing)
        message += PredictMessages::MissingAge;
    message += PredictMessages::MissingClosing;
    return message;
}

bool IsKnownWarning(std::u16string_view message)
{
    static const std::array<std::u16string, 6> known{
        MissingMessage(true, true),
        MissingMessage(true, false),
        MissingMessage(false, true),
        std::u16string(PredictMessages::AgeOutOfRange),
        std::u16string(PredictMessages::UnknownSex),
        std::u16string(PredictMessages::AgeNotWhole),
    };
    for (const std::u16string& candidate : known)
        if (message == candidate)
            return true;
    return false;
}

bool IsCellName(std::u16string_view name)
{
    for (int i = 0; i < CellCount; ++i)
        if (name == CellName(static_cast<Cell>(i)))
            return true;
    return false;
}

// The cell the wheel gives for these texts, or none when they do not make a request.
std::optional<Cell> CellOf(const Request& request)
{
    const std::optional<Sex> sex = SexFromText(request.sex);
    const std::optional<double> age = ParseAge(request.age);
    if (!sex || !age)
        return std::nullopt;
    return CellFor(*sex, *age);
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
        Expect(warning.title == PredictMessages::Title, "the warning carries the program's title");
        Expect(IsKnownWarning(warning.message), "the warning is one of the program's own");
        const bool sexMissing = request.sex.empty();
        const bool ageMissing = request.age.empty();
        if (sexMissing || ageMissing)
            Expect(warning.message == MissingMessage(sexMissing, ageMissing),
                   "an empty field is named, and only the empty ones");
        else
            Expect(warning.message.find(PredictMessages::MissingOpening) == std::u16string::npos,
                   "no field is called empty when both are filled in");
        Expect(!CellOf(request), "a request the wheel can answer is answered");
        Expect(command.LastHouse() == houseBefore, "a warning leaves the last cell alone");
        outcome.warning = warning.message;
    } else {
        Expect(view.colours.size() == 1 && view.texts.size() == 1, "one colour and one text");
        const std::optional<Cell> cell = CellOf(request);
        Expect(cell.has_value(), "a result only for texts the wheel answers");
        Expect(view.colours.front() == CellColour(*cell), "the result shows the cell's colour");
        Expect(view.texts.front() == ResultText(*cell), "the result shows the cell's text");
        Expect(command.LastHouse() == CellName(*cell), "the last cell is the one just shown");
        outcome.cell = cell;
    }
    Expect(command.LastHouse().empty() || IsCellName(command.LastHouse()),
           "the last cell is empty or one of the twelve");
    return outcome;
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
    for (const Request& request : requests)
        first.push_back(Predict(command, view, request));
    for (std::size_t i = 0; i < requests.size(); ++i)
        Expect(Predict(command, view, requests[i]) == first[i],
               "the same texts give the same answer, whatever came before");
    return 0;
}
