// What the command line prints, as the user reads it. The option names stay in Latin letters.
#pragma once

#include <QString>
#include <QStringView>

namespace CommandLineTexts {

inline constexpr QStringView Help =
    u"วิธีใช้: horvane [ตัวเลือก]\n"
    u"พยากรณ์ชีวิต ตามเกณฑ์ 12 ราศี\n"
    u"ไม่มีตัวเลือก: เปิดหน้าต่างของโปรแกรม\n"
    u"มี --sex และ --age: พิมพ์ชื่อช่องและคำทำนายของปีนี้ โดยไม่เปิดหน้าต่าง\n"
    u"\n"
    u"ตัวเลือก:\n"
    u"  --sex ชาย|หญิง    เพศ\n"
    u"  --age อายุ        อายุเป็นปี ตั้งแต่ 1 ถึง 120\n"
    u"  --json           พิมพ์ผลเป็นออบเจกต์ JSON หนึ่งตัว สำหรับโปรแกรมอื่น\n"
    u"  -h, --help       แสดงวิธีใช้นี้\n"
    u"  -v, --version    แสดงรุ่นของโปรแกรม\n"
    u"\n"
    u"สถานะเมื่อจบ: 0 ทำนายได้, 1 มีคำเตือนหรือเปิดหน้าต่างไม่ได้, 2 ใช้ตัวเลือกผิด";

// %1: the version number.
inline constexpr QStringView Version = u"พยากรณ์ชีวิต 12 ราศี (horvane) รุ่น %1";

// %1: the parser's own account of the fault.
inline constexpr QStringView BadOption = u"horvane: ใช้ตัวเลือกไม่ถูกต้อง (%1)";
// %1: the word that is not an option, such as a sex or an age typed without its option name.
inline constexpr QStringView NotAnOption =
    u"horvane: ไม่รู้จัก \"%1\" ให้ใส่เพศด้วย --sex และอายุด้วย --age";

// %1: why, from the list below.
inline constexpr QStringView NoWindow =
    u"horvane: เปิดหน้าต่างของโปรแกรมไม่ได้ เพราะ%1 ใช้ --sex และ --age เพื่อทำนายโดยไม่เปิดหน้าต่าง";
inline constexpr QStringView NoDisplay = u"ไม่มีจอแสดงผล (ไม่ได้ตั้ง DISPLAY หรือ WAYLAND_DISPLAY)";
inline constexpr QStringView DisplayUnusable = u"ใช้จอแสดงผลไม่ได้";

// %1: why, from the list below, or nothing.
inline constexpr QStringView NotWritten = u"horvane: เขียนผลลงช่องส่งออกมาตรฐาน (stdout) ไม่ได้%1";
inline constexpr QStringView NoSpaceLeft = u" เพราะที่เก็บข้อมูลเต็ม";
inline constexpr QStringView OutputClosed = u" เพราะช่องนี้ถูกปิดไว้";
inline constexpr QStringView ReaderGone = u" เพราะโปรแกรมที่รับผลเลิกอ่านไปแล้ว";

} // namespace CommandLineTexts
