/*
 * Builds the whole wheel as one string, as text blocks or as a JSON array. Both forms walk the
 * same cell order and leave the printing to the caller.
 */
#include "WheelTable.h"

#include "CellJson.h"
#include "CellSummary.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <array>

using namespace FortuneWheel;

namespace {

// Relies on Cell being numbered from 0 to CellCount - 1 without gaps: 0 becomes Pagoda, 11
// NagaKing.
constexpr std::array<Cell, CellCount> WheelOrder = [] {
    std::array<Cell, CellCount> cells{};
    for (int number = 0; number < CellCount; ++number)
        cells[number] = static_cast<Cell>(number);
    return cells;
}();

QString Text(std::u16string_view text)
{
    return QStringView(text).toString();
}

QString WheelText()
{
    QStringList blocks;
    for (const Cell cell : WheelOrder) {
        QStringList block{Text(CellName(cell))};
        for (const Sex sex : Sexes)
            block << CellSummary::AgesLine(cell, sex);
        block << Text(PredictionText(cell));
        blocks << block.join(u'\n');
    }
    // The separator goes only between blocks, so no newline is added after the last.
    return blocks.join(u"\n\n");
}

QJsonObject AgesJson(Cell cell)
{
    QJsonObject ages;
    for (const Sex sex : Sexes) {
        QJsonArray list;
        for (const int age : AgesIn(cell, sex))
            list.append(age);
        ages.insert(Text(SexText(sex)), list);
    }
    return ages;
}

QString WheelJson()
{
    QJsonArray cells;
    for (const Cell cell : WheelOrder) {
        QJsonObject object = CellJson(cell);
        // QJsonObject sorts its keys, so inserting the ages last does not put them last in the
        // output.
        object.insert(QStringLiteral("ages"), AgesJson(cell));
        cells.append(object);
    }
    return JsonLine(QJsonDocument(cells));
}

} // namespace

QString WheelTable(OutputFormat format)
{
    return format == OutputFormat::Json ? WheelJson() : WheelText();
}
