/*
 * Holds the window's controls and accessible texts as tables, and turns their measures into
 * pixels, fonts, a palette and places on the screen. The table stays in twips and points; the zoom
 * is applied only as ToPixels and ToQFont convert them. The placing functions reckon with the
 * outer frame, a client size plus TypicalFrame, and both FirstPosition and KeepPlace, where its
 * own two tries fail, rely on PlaceWithin to bring the frame onto the screen.
 */
#include "WindowLayout.h"

#include "DesignColours.h"
#include "ThaiFonts.h"

#include <QFontInfo>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace WindowLayout {
namespace {

using namespace DesignColours;

// An inch is 1440 twips, so this stands for 96 pixels to the inch.
constexpr int TwipsPerPixel = 15;

constexpr Font SansSmall = ToolkitFont;
constexpr Font SansSmallBold = {u"MS Sans Serif", 8.25, true};
constexpr Font SansLarge = {u"MS Sans Serif", 12, false};
constexpr Font SansLargeBold = {u"MS Sans Serif", 12, true};

constexpr Qt::Alignment Centred = Qt::AlignCenter;
constexpr Qt::Alignment TopLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
// No flags at all, for the rows that set no alignment: the combo box, the buttons and the picture.
constexpr Qt::Alignment Default = {};

constexpr auto Credit =
    u"โปรแกรมนี้จัดทำโดยโครงการ Horvane แจกให้ใช้ฟรี ดูโปรแกรมอื่น ๆ ของเราได้ที่หน้าเว็บของโครงการ";

} // namespace

// clang-format off
const std::array<Control, 11> Controls = {{
//   name        kind            left   top  width height  text                             background  text colour      font                                alignment  extras                        tooltip
    {"Combo1",   Kind::ComboBox,  {833, 5040,  855,  330}, u"ชาย\nหญิง",                   {},         {},              SansSmall,                          Default,   Plain,                        Credit},
    {"Command1", Kind::Button,   {3360, 5040,  855,  375}, u"&ทำนาย",                       Orange,     {},              SansLarge,                          Default,   Plain,                        nullptr},
    {"Text1",    Kind::LineEdit, {2400, 5040,  855,  330}, u"",                             White,      {},              SansSmall,                          Right,     Plain,                        nullptr},
    {"Command2", Kind::Button,   {4320, 5040,  855,  375}, u"&ลบ",                          Orange,     {},              SansLarge,                          Default,   Plain,                        nullptr},
    {"Command3", Kind::Button,   {5213, 5040,  855,  375}, u"&ออก",                         Orange,     {},              SansLarge,                          Default,   Plain,                        nullptr},
    {"Label1",   Kind::Label,     {180, 5040,  615,  330}, u"เพศ",                          Green,      White,           SansSmallBold,                      Centred,   Border,                       nullptr},
    {"Label6",   Kind::Label,       {0,  480, 6255,  375}, u"ตรวจดูดวงชะตาประจำปี",           PaleYellow, DarkGreen,       SansLargeBold,                      Centred,   Plain,                        nullptr},
    {"Label2",   Kind::Label,    {1740, 5040,  615,  330}, u"อายุ",                          Green,      White,           SansSmallBold,                      Centred,   Border,                       nullptr},
    {"Label4",   Kind::Label,       {0, 5520, 6315, 2370}, u"",                             Black,      Black,           Font{u"Cordia New", 14.25, false},  TopLeft,   Border | WordWrap,            nullptr},
    {"Label3",   Kind::Label,       {0,    0, 6255,  495}, u"พยากรณ์ชีวิต ตามเกณฑ์ 12 ราศี",   PaleYellow, Blue,            Font{u"EucrosiaUPC", 24, false},    Centred,   InkCentred,                   nullptr},
    {"Image1",   Kind::Picture,     {0,  840, 6300, 4080}, u"",                             {},         {},              {},                                 Default,   Plain,                        nullptr},
}};
// clang-format on

const std::array<Accessible, 7> AccessibleTexts = {{
    {"Combo1", u"เพศ", u"เลือกหรือพิมพ์เพศ ชาย หรือ หญิง"},
    {"Text1", u"อายุ", u"พิมพ์อายุเป็นปี ตั้งแต่ 1 ถึง 120"},
    {"Command1", u"ทำนาย", u"ทำนายดวงชะตาประจำปีตามเพศและอายุ"},
    {"Command2", u"ลบ", u"ลบเพศ อายุ และคำทำนาย"},
    {"Command3", u"ออก", u"ปิดโปรแกรม"},
    {"Image1", u"วงล้อ 12 ช่อง",
     u"ภาพวงล้อพยากรณ์สิบสองช่อง เจดีย์อยู่ล่างสุด ช่องอื่นเรียงทวนเข็มนาฬิกาจนถึงนาคราช "
     u"อายุของชายเดินทวนเข็มนาฬิกา อายุของหญิงเดินตามเข็มนาฬิกา "
     u"กด F1 เพื่อดูรายการช่องทั้ง 12 ช่อง พร้อมอายุที่ตกในแต่ละช่อง"},
    {"Label4", nullptr, u"ผลการทำนาย: ชื่อช่องของปีนี้และคำทำนาย"},
}};

// Each measure is rounded by itself, so equal widths stay equal wherever the controls stand,
// though a right edge may land a pixel away from its own rounded place. A width of 855 twips is 57
// pixels, and at a zoom of 1.5 it is 85.5, rounded to 86.
QRect ToPixels(Twips twips, double zoom)
{
    const auto pixels = [zoom](int value) { return qRound(value * zoom / TwipsPerPixel); };
    return {pixels(twips.left), pixels(twips.top), pixels(twips.width), pixels(twips.height)};
}

// A line that has a width never vanishes: 1 pixel at a zoom of 0.4 rounds to 0 and is raised to 1.
// Zero or less gives 0.
int Zoomed(int pixels, double zoom)
{
    return pixels > 0 ? std::max(1, qRound(pixels * zoom)) : 0;
}

QPoint PlaceWithin(QRect available, QPoint wanted, QSize client)
{
    const QSize frame = client + TypicalFrame;
    const auto within = [](int wanted, int size, int first, int room) {
        // The min pulls the far edge in, and the max comes last so that it wins where the frame is
        // larger than the room. With first 0, room 1000, size 1200 and wanted 100, the min gives
        // -200 and the max 0: the top left stays in view and the excess runs off the far side.
        return std::max(first, std::min(wanted, first + room - size));
    };
    return {within(wanted.x(), frame.width(), available.left(), available.width()),
            within(wanted.y(), frame.height(), available.top(), available.height())};
}

// Tries the old corner, then the old centre, and shifts the frame only where neither leaves it
// wholly inside. In a room 1000 wide, a frame at 450 that grows from 500 to 600 would end at 1050
// from its corner; about its centre it starts at 400 and just fits.
QPoint KeepPlace(QRect available, QRect oldFrame, QSize newFrame)
{
    const QRect cornerKept(oldFrame.topLeft(), newFrame);
    if (available.contains(cornerKept))
        return cornerKept.topLeft();
    QRect centreKept(QPoint(), newFrame);
    centreKept.moveCenter(oldFrame.center());
    if (available.contains(centreKept))
        return centreKept.topLeft();
    // PlaceWithin adds the frame to the size it is given, so it is taken off here first.
    return PlaceWithin(available, cornerKept.topLeft(), newFrame - TypicalFrame);
}

QSize FitWithin(QRect available, QSize client)
{
    // Width and height are cut separately, so a client too large in one direction does not keep
    // its proportions.
    return client.boundedTo(available.size() - TypicalFrame);
}

QPoint FirstPosition(QRect available, double zoom)
{
    // A place on the screen, which the zoom leaves where it is.
    const QPoint designed = ToPixels(WindowPlacement).topLeft();
    return PlaceWithin(available, designed, ToPixels(WindowPlacement, zoom).size());
}

const Control& Row(const char* name)
{
    // Compared by content, since equal literals need not share an address. A name without a row
    // throws, as there is no control to refer to.
    for (const Control& control : Controls)
        if (std::strcmp(control.name, name) == 0)
            return control;
    throw std::out_of_range(name);
}

QPalette ToolkitPalette()
{
    // Derives black text on white fields from the light grey of buttons and dialogs; the rest
    // is set here. The window paints its own pale yellow.
    QPalette palette{QColor(ButtonFace), QColor(ButtonFace)};
    palette.setColor(QPalette::Highlight, QColor(Selection));
    palette.setColor(QPalette::HighlightedText, QColor(White));
    palette.setColor(QPalette::ToolTipBase, QColor(TooltipYellow));
    palette.setColor(QPalette::ToolTipText, QColor(Black));
    palette.setColor(QPalette::PlaceholderText, QColor(GreyText));
    palette.setColor(QPalette::AlternateBase, QColor(ButtonFace));
    palette.setColor(QPalette::Link, QColor(Blue));
    palette.setColor(QPalette::LinkVisited, QColor(Blue));
    // The calls above name no group and so set the colour for all of them; naming Disabled here
    // leaves active and inactive text as it was.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(GreyText));
    return palette;
}

// The faces are drawn at whole pixels, so the design's size is rounded to one; a zoomed font
// takes that size times the zoom, rounded down, so that its texts never need more than the zoom's
// share of the room the design gives them, the result area's lines above all.
QFont ToQFont(const Font& font, double zoom)
{
    QFont design = ThaiFonts::DesignFont(QString::fromUtf16(font.family), font.points, font.bold);
    // QFontInfo tells the pixel size of the face Qt matched, which the font itself, set in points,
    // does not hold. The small addition keeps a product meant to be whole from falling just below
    // it and losing a pixel; 11 at 1.5 is 16.5 and gives 16. The max is there because setPixelSize
    // needs a size above zero.
    if (zoom != 1)
        design.setPixelSize(std::max(1, int(QFontInfo(design).pixelSize() * zoom + 1e-6)));
    // At a zoom of 1 the font keeps its size in points.
    return design;
}

} // namespace WindowLayout
