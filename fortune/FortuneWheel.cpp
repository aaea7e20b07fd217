// The wheel's data: twelve cells in wheel order and the eight traditional predictions.
#include "FortuneWheel.h"

#include <array>
#include <cmath>
#include <string>

namespace FortuneWheel {
namespace {

// The predictions keep their traditional wording, spacing included: each opens with five
// spaces (the only gap after the cell's name) and closes with " ฯ".
constexpr std::array<std::u16string_view, 8> Predictions = {
    u"     ชะตาของบุคคลหญิงชายผู้ใด ถ้าในรอบปีใดอายุจรมาตกช่องพระเจดีย์หรือฉัตรทอง, ฉัตรเงิน จะได้ลาภการเงินทอง หรือมิฉะนั้นก็จะได้สัตว์ ๔ เท้า ๒ เท้า ทำราชการจะได้เลื่อนตำแหน่ง เป็นถ้อยความก็จะชนะ จะได้เนื้อคู่และลาภยศชื่อเสียง ฯ",
    u"     ชะตาของบุคคลชายหญิงผู้ใด ถ้าในรอบปีใดอายุจรมาตกช่องศีรษะขาด ปีนั้นผู้ใหญ่จะให้โทษ จะเกิดถ้อยความ เลือดจะตกยางจะออกหรือเสียของรัก ฯ",
    u"     ชะตาของบุคคลชายหญิงผู้ใด ถ้าในรอบปีใดอายุจรมาตกช่องเรือนหลวงหรือปราสาททอง จะได้ยศศักดิ์และจะได้ที่พึ่งที่อาศัยกินอยู่หลับนอน จะได้ลาภเงินทองหรือลาภสัตว์ ๔ เท้า ๒ เท้า ถ้าเป็นโสดจะได้พบเนื้อคู่ ฯ",
    u"     ชะตาของบุคคลชายหญิงผู้ใด ถ้าในรอบปีใดอายุจรมาตกช่องราหูหรือนาคราช  ปีนั้นให้ระวังเขี้ยวงาอสรพิษจะกัดต่อย จะบังเกิดความไข้เจ็บให้ปวดหัวมัวตา ป่วยเจ็บไปทั่วสรรพางค์ร่างกาย ให้เกรงจะต้องคมอาวุธหอกดาบ จะเลือดตกยางออกหรือเสียทรัพย์ข้าวของ ฯ",
    u"     ชะตาของบุคคลชายหญิงผู้ใด ถ้าในรอบปีใดอายุจรมาตกช่องเทวดาขี่เต่าหรือเทวดาจรนี้ ปีนั้นจะต้องมีการเดินทางและจะได้ลาภผลเนืองๆ แต่ไม่ใช่ลาภใหญ่ ฯ",
    u"     ชะตาของบุคคลชายหญิงผู้ใด ถ้าในรอบปีใดอายุจรมาตกช่องพิมพิสารติดกรุนี้ ให้เกรงในปีนั้นจะบังเกิดถ้อยความ ถ้าเป็นคนในวัยอายุกลางคนก็ให้ระวังเกรงจะเกิดเรื่องในทางชู้สาว ถ้าหากอายุอยู่ในตอนปลายก็ให้ระวังบุตรหลานจะนำความเดือดร้อนมาให้ อย่าเดินทางกลางคืนมิฉะนั้นจะได้รับอุบัติเหตุ ฯ",
    u"     ชะตาของบุคคลชายหญิงผู้ใด ถ้าในรอบปีใดอายุจรมาตกช่องพ่อหมอ ปีนั้นจะได้ผู้ใหญ่เป็นที่พึ่ง ท่านจะให้ความเมตตาให้ความอุปถัมภ์ ฯ",
    u"     ชะตาของบุคคลชายหญิงผู้ใด ถ้าในรอบปีใดอายุจรมาตกช่องแม่มด ให้เข้าหาเจ้านายที่เป็นผู้หญิง ท่านจะได้รับความช่วยเหลือ และในปีนั้นผู้หญิงชั้นผู้ใหญ่หรือสูงอายุสูงฐานะกว่าจะให้ลาภเกื้อกูล ฯ",
};

// One wheel position. Cells with the same meaning share a prediction by number instead of
// repeating its text.
struct CellRow
{
    Cell cell;
    std::u16string_view name;
    Colour colour;
    int prediction; // 1 to 8
};

// Twelve rows draw on eight predictions: Pagoda, SilverParasol and GoldenParasol all use 1, for
// example. The six colours repeat in the second half, so a colour alone does not identify a cell.
constexpr std::array<CellRow, CellCount> Cells = {{
    {Cell::Pagoda, u"เจดีย์", {192, 255, 255}, 1},
    {Cell::SilverParasol, u"ฉัตรเงิน", {255, 128, 0}, 1},
    {Cell::SeveredNeck, u"คอขาด", {0, 128, 0}, 2},
    {Cell::RoyalResidence, u"เรือนหลวง", {255, 255, 128}, 3},
    {Cell::Palace, u"ปราสาท", {255, 128, 128}, 3},
    {Cell::Rahu, u"ราหู", {192, 0, 192}, 4},
    {Cell::GoldenParasol, u"ฉัตรทอง", {192, 255, 255}, 1},
    {Cell::DeityOnTurtle, u"เทวดาขี่เต่า", {255, 128, 0}, 5},
    {Cell::ManInStocks, u"คนต้องขื่อคา", {0, 128, 0}, 6},
    {Cell::Wizard, u"พ่อมด", {255, 255, 128}, 7},
    {Cell::Witch, u"แม่มด", {255, 128, 128}, 8},
    {Cell::NagaKing, u"นาคราช", {192, 0, 192}, 4},
}};

// Evaluated at compile time by the assertion below. RowOf indexes by the cell's number without
// searching, so a row moved without its enum value stops the build instead of giving a cell
// another's name and prediction.
constexpr bool InWheelOrder()
{
    for (std::size_t i = 0; i < Cells.size(); ++i)
        if (static_cast<std::size_t>(Cells[i].cell) != i)
            return false;
    return true;
}
static_assert(InWheelOrder(), "a cell's row must sit at its number");

const CellRow& RowOf(Cell cell)
{
    // A Cell cast from a number outside 0 to 11 makes at() throw std::out_of_range.
    return Cells.at(static_cast<std::size_t>(cell));
}

} // namespace

std::optional<Sex> SexFromText(std::u16string_view text)
{
    // The comparison is exact, so a caller that accepts surrounding spaces has to trim them first,
    // as PredictCommand::Run does.
    if (text == u"ชาย")
        return Sex::Male;
    if (text == u"หญิง")
        return Sex::Female;
    return std::nullopt;
}

std::u16string_view SexText(Sex sex)
{
    return sex == Sex::Male ? u"ชาย" : u"หญิง";
}

std::optional<Cell> CellFor(Sex sex, double age)
{
    // Written so that NaN fails the range test too.
    if (!(age >= LowestAge && age <= HighestAge) || std::trunc(age) != age)
        return std::nullopt;
    // Age 1 is step 0 and the count starts again every twelve years, so 1, 13 and 25 land on the
    // same cell. The range test above keeps the cast to int within bounds.
    const int step = (static_cast<int>(age) - 1) % CellCount;
    // Age 30 gives step 5: Rahu (5) for a man, 12 - 5 = 7, DeityOnTurtle, for a woman. The second
    // modulo matters at step 0, where 12 - 0 would be one past the last cell; it brings both sexes
    // to Pagoda.
    const int cell = sex == Sex::Male ? step : (CellCount - step) % CellCount;
    return static_cast<Cell>(cell);
}

std::u16string_view CellName(Cell cell)
{
    return RowOf(cell).name;
}

Colour CellColour(Cell cell)
{
    return RowOf(cell).colour;
}

std::u16string_view PredictionText(Cell cell)
{
    // Predictions are numbered from 1 but the array from 0, hence the subtraction.
    return Predictions.at(static_cast<std::size_t>(RowOf(cell).prediction - 1));
}

std::u16string ResultText(Cell cell)
{
    // No separator is added, because each prediction brings its own leading spaces.
    std::u16string text{CellName(cell)};
    text += PredictionText(cell);
    return text;
}

// Tries every age through CellFor, so the table cannot disagree with the lookup. Rahu for a man
// gives 6, 18, and so on up to 114.
std::array<int, AgesPerCell> AgesIn(Cell cell, Sex sex)
{
    std::array<int, AgesPerCell> ages{};
    // Nothing checks this iterator against the end. It fits because 120 ages spread evenly over 12
    // cells, ten each; a range that is not a multiple of CellCount would write past the array.
    auto next = ages.begin();
    for (int age = LowestAge; age <= HighestAge; ++age)
        if (CellFor(sex, age) == cell)
            *next++ = age;
    return ages;
}

} // namespace FortuneWheel
