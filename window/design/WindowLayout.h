// The main window's design: its own properties and one row per control, in twips as drawn
// (1440 to the inch, 15 to a logical pixel at the design's size). controls/ControlFactory builds
// a control from a row. The window zooms as one: every place, size and font is the design's
// multiplied by the zoom (1 for the design's size).
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>
#include <optional>
#include <utility>

namespace WindowLayout {

struct Twips
{
    int left;
    int top;
    int width;
    int height;
};

QRect ToPixels(Twips twips, double zoom = 1);
// A length the design gives in logical pixels, at the zoom; one of a pixel or more stays so.
int Zoomed(int pixels, double zoom);

// The buttons' rounded borders, in logical pixels at the design's size.
inline constexpr int ButtonBorderWidth = 1;
inline constexpr int ButtonFocusedBorderWidth = 2;
inline constexpr int ButtonCornerRadius = 3;

enum class Kind
{
    Label,
    ComboBox,
    LineEdit,
    Button,
    Picture
};

struct Font
{
    const char16_t* family;
    double points;
    bool bold;
};

// What the toolkit's own windows, and the parts of the controls the design leaves to it, write
// in: the warning boxes, the tooltip, the edit menus. The same on every desktop.
inline constexpr Font ToolkitFont = {u"MS Sans Serif", 8.25, false};
QPalette ToolkitPalette();

QFont ToQFont(const Font& font, double zoom = 1);

// What the design calls "Other": a single-line border, text that wraps within the width. And
// one of our own: the text's ink, marks above and below included, centred in the height in
// place of its line, for a face whose line is much taller than its letters.
enum Extra : unsigned
{
    Plain = 0,
    Border = 1,
    WordWrap = 2,
    InkCentred = 4
};

struct Control
{
    const char* name;
    Kind kind;
    Twips place;
    const char16_t* text; // for a combo box, its items, one a line
    std::optional<QRgb> background;
    std::optional<QRgb> textColour;
    std::optional<Font> font;
    Qt::Alignment alignment;
    unsigned extras;
    const char16_t* toolTip;
};

inline constexpr auto Title = u"พยากรณ์ชีวิต ตามเกณฑ์ 12 ราศี (Quendra 3.0 Demo) ";
// Where the window first stands on the screen, and the size of its client area.
inline constexpr Twips WindowPlacement = {3105, 585, 6240, 7965};

// Where the window's frame first stands within the screen's available area: at the design's
// position where it fits there, else moved in as far as it needs to be; a frame larger than
// the area keeps its top and left edges on it. The frame is not known before the window
// manager has drawn it, so a title bar and borders as most draw them are allowed for.
QPoint FirstPosition(QRect available, double zoom = 1);

// The same for any window of ours: where the frame of a window with that client size stands
// when it is wanted at that point; and the largest client size whose frame fits the area.
QPoint PlaceWithin(QRect available, QPoint wanted, QSize client);
QSize FitWithin(QRect available, QSize client);
// Where a window's frame stands once resized from the old frame to one of the new size: with
// its top-left corner kept where the area then holds it all, else with its centre kept where
// that does, else moved in as far as it needs to be.
QPoint KeepPlace(QRect available, QRect oldFrame, QSize newFrame);
// The title bar and borders most window managers draw round the client area.
inline constexpr QSize TypicalFrame = {8, 32};

extern const std::array<Control, 11> Controls;

// Focus walks these in order and wraps round; nothing else takes focus.
inline constexpr std::array<const char*, 5> FocusOrder = {"Combo1", "Text1", "Command1", "Command2",
                                                          "Command3"};

// What assistive technology is told of a control. The result area keeps its text as its name.
struct Accessible
{
    const char* control;
    const char16_t* name;
    const char16_t* description;
};

extern const std::array<Accessible, 7> AccessibleTexts;

// What a screen reader says once Clear has emptied the window.
inline constexpr auto ClearedAnnouncement = u"ลบข้อมูลแล้ว";

// Each caption names the input beside it.
inline constexpr std::array<std::pair<const char*, const char*>, 2> Buddies = {{
    {"Label1", "Combo1"},
    {"Label2", "Text1"},
}};

// The access keys are Thai letters, which only arrive while the Thai layout is on. With the
// US layout on, Alt and the same physical key (Kedmanee ท ล อ on M ] V) press the button too.
struct LatinAccessKey
{
    const char* button;
    Qt::Key key;
};

inline constexpr std::array<LatinAccessKey, 3> LatinAccessKeys = {{
    {"Command1", Qt::Key_M},
    {"Command2", Qt::Key_BracketRight},
    {"Command3", Qt::Key_V},
}};

// The row of the named control; throws, naming it, when there is none.
const Control& Row(const char* name);

} // namespace WindowLayout
