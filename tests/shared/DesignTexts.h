// The texts the user reads, written out as the design gives them, for tests to compare
// against. Nothing here comes from the program: a typo in one of its texts fails a test.
#pragma once

#include "FortuneWheel.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace DesignTexts {

inline constexpr std::u16string_view WarningTitle = u" เกิดข้อผิดพลาด";
inline constexpr std::u16string_view BothMissing = u"  กรุณาใส่ข้อมูลช่อง  เพศ อายุ   ก่อนครับ";
inline constexpr std::u16string_view SexMissing = u"  กรุณาใส่ข้อมูลช่อง  เพศ   ก่อนครับ";
inline constexpr std::u16string_view AgeMissing = u"  กรุณาใส่ข้อมูลช่อง  อายุ   ก่อนครับ";
inline constexpr std::u16string_view AgeOutOfRange = u"     กรุณาใส่อายุในระหว่าง 1 - 120 ปี ครับ  ";
inline constexpr std::u16string_view UnknownSex = u"  กรุณาเลือกเพศ ชาย หรือ หญิง ครับ  ";
inline constexpr std::u16string_view AgeNotWhole = u"     กรุณาใส่อายุเป็นจำนวนเต็ม ครับ  ";

// The eight predictions, numbered from 1 as the almanac numbers them.
inline constexpr std::array<std::u16string_view, 9> Prediction = {
    u"",
    u"     ชะตาของบุคคลหญิงชายผู้ใด ถ้าในรอบปีใดอายุจรมาตกช่องพระเจดีย์หรือฉัตรทอง, ฉัตรเงิน จะได้ลาภการเงินทอง หรือมิฉะนั้นก็จะได้สัตว์ ๔ เท้า ๒ เท้า ทำราชการจะได้เลื่อนตำแหน่ง เป็นถ้อยความก็จะชนะ จะได้เนื้อคู่และลาภยศชื่อเสียง ฯ",
    u"     ชะตาของบุคคลชายหญิงผู้ใด ถ้าในรอบปีใดอายุจรมาตกช่องศีรษะขาด ปีนั้นผู้ใหญ่จะให้โทษ จะเกิดถ้อยความ เลือดจะตกยางจะออกหรือเสียของรัก ฯ",
    u"     ชะตาของบุคคลชายหญิงผู้ใด ถ้าในรอบปีใดอายุจรมาตกช่องเรือนหลวงหรือปราสาททอง จะได้ยศศักดิ์และจะได้ที่พึ่งที่อาศัยกินอยู่หลับนอน จะได้ลาภเงินทองหรือลาภสัตว์ ๔ เท้า ๒ เท้า ถ้าเป็นโสดจะได้พบเนื้อคู่ ฯ",
    u"     ชะตาของบุคคลชายหญิงผู้ใด ถ้าในรอบปีใดอายุจรมาตกช่องราหูหรือนาคราช  ปีนั้นให้ระวังเขี้ยวงาอสรพิษจะกัดต่อย จะบังเกิดความไข้เจ็บให้ปวดหัวมัวตา ป่วยเจ็บไปทั่วสรรพางค์ร่างกาย ให้เกรงจะต้องคมอาวุธหอกดาบ จะเลือดตกยางออกหรือเสียทรัพย์ข้าวของ ฯ",
    u"     ชะตาของบุคคลชายหญิงผู้ใด ถ้าในรอบปีใดอายุจรมาตกช่องเทวดาขี่เต่าหรือเทวดาจรนี้ ปีนั้นจะต้องมีการเดินทางและจะได้ลาภผลเนืองๆ แต่ไม่ใช่ลาภใหญ่ ฯ",
    u"     ชะตาของบุคคลชายหญิงผู้ใด ถ้าในรอบปีใดอายุจรมาตกช่องพิมพิสารติดกรุนี้ ให้เกรงในปีนั้นจะบังเกิดถ้อยความ ถ้าเป็นคนในวัยอายุกลางคนก็ให้ระวังเกรงจะเกิดเรื่องในทางชู้สาว ถ้าหากอายุอยู่ในตอนปลายก็ให้ระวังบุตรหลานจะนำความเดือดร้อนมาให้ อย่าเดินทางกลางคืนมิฉะนั้นจะได้รับอุบัติเหตุ ฯ",
    u"     ชะตาของบุคคลชายหญิงผู้ใด ถ้าในรอบปีใดอายุจรมาตกช่องพ่อหมอ ปีนั้นจะได้ผู้ใหญ่เป็นที่พึ่ง ท่านจะให้ความเมตตาให้ความอุปถัมภ์ ฯ",
    u"     ชะตาของบุคคลชายหญิงผู้ใด ถ้าในรอบปีใดอายุจรมาตกช่องแม่มด ให้เข้าหาเจ้านายที่เป็นผู้หญิง ท่านจะได้รับความช่วยเหลือ และในปีนั้นผู้หญิงชั้นผู้ใหญ่หรือสูงอายุสูงฐานะกว่าจะให้ลาภเกื้อกูล ฯ",
};

// What a screen reader is told of each control besides its name.
struct Described
{
    const char* control;
    std::u16string_view description;
};

inline constexpr std::u16string_view WheelDescription =
    u"ภาพวงล้อพยากรณ์สิบสองช่อง เจดีย์อยู่ล่างสุด ช่องอื่นเรียงทวนเข็มนาฬิกาจนถึงนาคราช "
    u"อายุของชายเดินทวนเข็มนาฬิกา อายุของหญิงเดินตามเข็มนาฬิกา "
    u"กด F1 เพื่อดูรายการช่องทั้ง 12 ช่อง พร้อมอายุที่ตกในแต่ละช่อง";

inline constexpr std::array<Described, 7> Descriptions = {{
    {"Combo1", u"เลือกหรือพิมพ์เพศ ชาย หรือ หญิง"},
    {"Text1", u"พิมพ์อายุเป็นปี ตั้งแต่ 1 ถึง 120"},
    {"Command1", u"ทำนายดวงชะตาประจำปีตามเพศและอายุ"},
    {"Command2", u"ลบเพศ อายุ และคำทำนาย"},
    {"Command3", u"ปิดโปรแกรม"},
    {"Image1", WheelDescription},
    {"Label4", u"ผลการทำนาย: ชื่อช่องของปีนี้และคำทำนาย"},
}};

// Once a prediction has marked a cell, the wheel's description goes on with this and the cell's
// name, which is also what the mark itself is called.
inline constexpr std::u16string_view MarkedCell = u"วงล้อชี้ที่ช่อง ";

// The sex box's tooltip: who made the program, that it is free, where to find the others.
inline constexpr std::u16string_view Credit =
    u"โปรแกรมนี้จัดทำโดยโครงการ Horvane แจกให้ใช้ฟรี ดูโปรแกรมอื่น ๆ ของเราได้ที่หน้าเว็บของโครงการ";

// What a screen reader is told of the guide's list of cells.
inline constexpr std::u16string_view GuideListName = u"ช่องของวงล้อ";
inline constexpr std::u16string_view GuideListDescription =
    u"สิบสองช่องเรียงตามวงล้อจากเจดีย์ แต่ละช่องบอกชื่อช่อง อายุของชายและของหญิงที่ตกช่องนี้ในปีนี้ "
    u"และคำทำนาย";

// What a screen reader says once Clear has emptied the window.
inline constexpr std::u16string_view Cleared = u"ลบข้อมูลแล้ว";

struct CellTexts
{
    FortuneWheel::Cell cell;
    std::u16string_view name;
    int prediction;
    std::u16string_view colour; // as JSON gives it
};

// In wheel order.
inline constexpr std::array<CellTexts, 12> Cells = {{
    {FortuneWheel::Cell::Pagoda, u"เจดีย์", 1, u"#c0ffff"},
    {FortuneWheel::Cell::SilverParasol, u"ฉัตรเงิน", 1, u"#ff8000"},
    {FortuneWheel::Cell::SeveredNeck, u"คอขาด", 2, u"#008000"},
    {FortuneWheel::Cell::RoyalResidence, u"เรือนหลวง", 3, u"#ffff80"},
    {FortuneWheel::Cell::Palace, u"ปราสาท", 3, u"#ff8080"},
    {FortuneWheel::Cell::Rahu, u"ราหู", 4, u"#c000c0"},
    {FortuneWheel::Cell::GoldenParasol, u"ฉัตรทอง", 1, u"#c0ffff"},
    {FortuneWheel::Cell::DeityOnTurtle, u"เทวดาขี่เต่า", 5, u"#ff8000"},
    {FortuneWheel::Cell::ManInStocks, u"คนต้องขื่อคา", 6, u"#008000"},
    {FortuneWheel::Cell::Wizard, u"พ่อมด", 7, u"#ffff80"},
    {FortuneWheel::Cell::Witch, u"แม่มด", 8, u"#ff8080"},
    {FortuneWheel::Cell::NagaKing, u"นาคราช", 4, u"#c000c0"},
}};

inline const CellTexts& Of(FortuneWheel::Cell cell)
{
    return *std::find_if(Cells.begin(), Cells.end(),
                         [cell](const CellTexts& row) { return row.cell == cell; });
}

// The ages from 1 to 120 in the cell: the age walks the wheel one cell a year from the pagoda
// at 1, a man's forwards in wheel order, a woman's backwards.
inline std::vector<int> Ages(FortuneWheel::Cell cell, FortuneWheel::Sex sex)
{
    const int number = static_cast<int>(cell);
    std::vector<int> ages;
    for (int age = (sex == FortuneWheel::Sex::Male ? number : (12 - number) % 12) + 1; age <= 120;
         age += 12)
        ages.push_back(age);
    return ages;
}

inline std::u16string_view Name(FortuneWheel::Cell cell)
{
    return Of(cell).name;
}

// What the result area shows for the cell: its name, then its prediction.
inline std::u16string Result(FortuneWheel::Cell cell)
{
    return std::u16string(Of(cell).name) + std::u16string(Prediction[Of(cell).prediction]);
}

} // namespace DesignTexts
