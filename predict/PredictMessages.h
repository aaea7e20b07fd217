// The Predict command's warnings, as the user reads them.
#pragma once

#include <string_view>

namespace PredictMessages {
inline constexpr std::u16string_view Title = u" เกิดข้อผิดพลาด";
// Run builds the message from this opening, the name of each empty field, sex before age, and the
// closing. The names end in a space, which keeps them apart when both appear.
inline constexpr std::u16string_view MissingOpening = u"  กรุณาใส่ข้อมูลช่อง  ";
inline constexpr std::u16string_view MissingSex = u"เพศ ";
inline constexpr std::u16string_view MissingAge = u"อายุ ";
inline constexpr std::u16string_view MissingClosing = u"  ก่อนครับ";
// The limits are spelled out here, so they must change together with LowestAge and HighestAge.
inline constexpr std::u16string_view AgeOutOfRange = u"     กรุณาใส่อายุในระหว่าง 1 - 120 ปี ครับ  ";
inline constexpr std::u16string_view UnknownSex = u"  กรุณาเลือกเพศ ชาย หรือ หญิง ครับ  ";
inline constexpr std::u16string_view AgeNotWhole = u"     กรุณาใส่อายุเป็นจำนวนเต็ม ครับ  ";
} // namespace PredictMessages
