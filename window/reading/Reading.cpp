#include "Reading.h"

#include "ParseAge.h"
#include "QtText.h"
#include "Spaces.h"

using namespace FortuneWheel;

namespace {

std::optional<Cell> CellNamed(std::u16string_view name)
{
    for (int n = 0; n < CellCount; ++n)
        if (CellName(static_cast<Cell>(n)) == name)
            return static_cast<Cell>(n);
    return std::nullopt;
}

} // namespace

std::optional<Reading> ReadingOf(std::u16string_view sexText, std::u16string_view ageText,
                                 std::u16string_view house)
{
    // Read as the Predict command reads them: spaces around either text do not count.
    const std::u16string_view sex = TrimSpaces(sexText);
    const std::optional<DecimalAge> age = ParseAge(ageText);
    const std::optional<Cell> cell = CellNamed(house);
    if (!SexFromText(sex) || !age || !age->IsWhole() || *age < LowestAge || *age > HighestAge ||
        !cell)
        return std::nullopt;
    return Reading{ToQString(sex), int(age->Value()), *cell};
}

QString ReadingText(const Reading& reading)
{
    // The prediction's leading spaces indent it in the result area; a chat has no use for them.
    return QStringLiteral("%1 อายุ %2 ปี: %3\n%4")
        .arg(reading.sex, QString::number(reading.age), ToQString(CellName(reading.cell)),
             ToQString(PredictionText(reading.cell)).trimmed());
}

QString PictureFileName(const Reading& reading)
{
    return QStringLiteral("คำทำนาย-%1.png").arg(ToQString(CellName(reading.cell)));
}
