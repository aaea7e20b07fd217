// What the command line prints, as the user reads it. The option names stay in Latin letters.
#pragma once

#include <QString>
#include <QStringView>

namespace CommandLineTexts {

inline constexpr QStringView Help =
    u"วิธีใช้: horvane [ตัวเลือก]\n"
    u"พยากรณ์ชีวิต ตามเกณฑ์ 12 ราศี\n"
    u"ไม่มีตัวเลือก: เปิดหน้าต่างของโปรแกรม\n"
    u"  หน้าต่างจำขนาดที่เลือกและโฟลเดอร์ที่บันทึกรูปภาพล่าสุดไว้ใน ~/.config/horvane/horvane.ini\n"
    u"  (บน Windows ใน %APPDATA%\\horvane\\horvane.ini)\n"
    u"มี --sex และ --age: พิมพ์ชื่อช่องและคำทำนายของปีนี้ โดยไม่เปิดหน้าต่าง\n"
    u"มี --wheel: พิมพ์วงล้อทั้ง 12 ช่อง พร้อมอายุที่ตกแต่ละช่องในปีนี้และคำทำนาย\n"
    u"\n"
    u"ตัวเลือก:\n"
    u"  --sex ชาย|หญิง    เพศ (ที่พิมพ์อักษรไทยไม่ได้ ใช้ chai|ying ก็ได้)\n"
    u"  --age อายุ        อายุเป็นปี ตั้งแต่ 1 ถึง 120\n"
    u"  --wheel          พิมพ์ทุกช่องของวงล้อ ใช้กับ --sex หรือ --age ไม่ได้\n"
    u"  --json           พิมพ์ผลเป็น JSON สำหรับโปรแกรมอื่น: ออบเจกต์หนึ่งตัว หรืออาร์เรย์ของ 12 ช่องเมื่อใช้กับ --wheel\n"
    u"  -h, --help       แสดงวิธีใช้นี้\n"
    u"  -v, --version    แสดงรุ่นและสัญญาอนุญาตของโปรแกรม\n"
    u"\n"
    u"สถานะเมื่อจบ: 0 ทำนายได้, 1 มีคำเตือน เขียนผลไม่ได้ หรือเปิดหน้าต่างไม่ได้, 2 ใช้ตัวเลือกผิด";

// %1: the package, %2: its version number, %3: the copyright line of the licence.
inline constexpr QStringView Version = u"horvane (%1) %2\n"
                                       u"%3\n"
                                       u"สัญญาอนุญาต MIT <https://opensource.org/licenses/MIT>\n"
                                       u"โปรแกรมนี้เป็นซอฟต์แวร์เสรี ท่านแก้ไขและแจกจ่ายต่อได้\n"
                                       u"โดยไม่มีการรับประกันใด ๆ เท่าที่กฎหมายยอมให้";

// A warning of the Predict command, %1, as the program's other messages begin.
inline constexpr QStringView Warning = u"horvane: %1";

// The usage errors, each followed by the pointer to the help. %1, %2: options as typed.
inline constexpr QStringView UnknownOption = u"horvane: ไม่รู้จักตัวเลือก \"%1\"";
inline constexpr QStringView MissingValue = u"horvane: ตัวเลือก \"%1\" ต้องมีค่าตามมา";
inline constexpr QStringView UnexpectedValue = u"horvane: ตัวเลือก \"%1\" ไม่รับค่า";
inline constexpr QStringView BadOption = u"horvane: ใช้ตัวเลือกไม่ถูกต้อง";
inline constexpr QStringView RepeatedOption = u"horvane: ใส่ตัวเลือก \"%1\" ได้ครั้งเดียว";
inline constexpr QStringView ConflictingOptions = u"horvane: ใช้ \"%1\" กับ \"%2\" พร้อมกันไม่ได้";
// %1: the word that is not an option, such as a sex or an age typed without its option name.
inline constexpr QStringView NotAnOption =
    u"horvane: ไม่รู้จัก \"%1\" ให้ใส่เพศด้วย --sex และอายุด้วย --age";
inline constexpr QStringView TryHelp = u"ดูวิธีใช้ทั้งหมดด้วย \"horvane --help\"";

// In a locale whose character set has no Thai letters, the only line written is in English,
// which any character set holds. %1: the character set.
inline constexpr QStringView NoThaiCharset =
    u"horvane: the locale's character set, %1, has no Thai letters; use a UTF-8 or TIS-620 "
    u"locale, such as LC_ALL=C.UTF-8";

// %1: why, from the list below.
inline constexpr QStringView NoWindow =
    u"horvane: เปิดหน้าต่างของโปรแกรมไม่ได้ เพราะ%1 ใช้ --sex และ --age เพื่อทำนายโดยไม่เปิดหน้าต่าง";
inline constexpr QStringView NoDisplay = u"ไม่มีจอแสดงผล (ไม่ได้ตั้ง DISPLAY หรือ WAYLAND_DISPLAY)";
inline constexpr QStringView DisplayUnusable = u"ใช้จอแสดงผลไม่ได้";
// %1: the loader's own words, naming the library.
inline constexpr QStringView WindowLibraryUnusable = u"โหลดส่วนที่แสดงหน้าต่างไม่ได้ (%1)";
// %1: the setting, as NAME=value.
inline constexpr QStringView ScaleUnusable = u"ตั้งขนาดการแสดงผลไว้ที่ %1 ซึ่งต้องเป็นตัวเลขตั้งแต่ 0.1 ถึง 20";
// %1: the platform's name, such as linuxfb.
inline constexpr QStringView NoScreen = u"ระบบหน้าต่าง %1 ไม่พบจอแสดงผล";
// The settings multiplied together, with the screen's own factor. %1: the screen's name in
// quotes after a space, where it has one, %2: the factor; ScaleSetBy follows it where the
// environment sets any. %1: the settings, as NAME=value.
inline constexpr QStringView ScreenScaleUnusable =
    u"ขนาดการแสดงผลบนจอ%1 รวมกันเป็น %2 เท่า ซึ่งต้องอยู่ตั้งแต่ 0.1 ถึง 20 เท่า";
inline constexpr QStringView ScaleSetBy = u" (ตั้งไว้ด้วย %1)";
// The window at its smallest zoom is larger than the screen's available area; ScaleSetBy
// follows it where the environment sets any factor. %1 and %2 as in ScreenScaleUnusable.
inline constexpr QStringView WindowLargerThanScreen =
    u"หน้าต่างที่ย่อเล็กที่สุดแล้วยังใหญ่เกินจอ%1 ที่ขนาดการแสดงผล %2 เท่า";

// %1: why, from the list below, or nothing.
inline constexpr QStringView NotWritten = u"horvane: เขียนผลลงช่องส่งออกมาตรฐาน (stdout) ไม่ได้%1";
inline constexpr QStringView NoSpaceLeft = u" เพราะที่เก็บข้อมูลเต็ม";
inline constexpr QStringView OutputClosed = u" เพราะช่องนี้ถูกปิดไว้";
inline constexpr QStringView OutputReadOnly = u" เพราะช่องนี้เปิดไว้ให้อ่านได้อย่างเดียว";
inline constexpr QStringView ReaderGone = u" เพราะโปรแกรมที่รับผลเลิกอ่านไปแล้ว";

} // namespace CommandLineTexts
