// What happens when the user presses Predict.
#pragma once

#include "PredictView.h"

#include <optional>
#include <string>
#include <string_view>

namespace PredictMessages {
inline constexpr std::u16string_view Title = u" เกิดข้อผิดพลาด";
inline constexpr std::u16string_view MissingOpening = u"  กรุณาใส่ข้อมูลช่อง  ";
inline constexpr std::u16string_view MissingSex = u"เพศ ";
inline constexpr std::u16string_view MissingAge = u"อายุ ";
inline constexpr std::u16string_view MissingClosing = u"  ก่อนครับ";
inline constexpr std::u16string_view AgeOutOfRange = u"     กรุณาใส่อายุในระหว่าง 1 - 120 ปี ครับ  ";
inline constexpr std::u16string_view UnknownSex = u"  กรุณาเลือกเพศ ชาย หรือ หญิง ครับ  ";
inline constexpr std::u16string_view AgeNotWhole = u"     กรุณาใส่อายุเป็นจำนวนเต็ม ครับ  ";
} // namespace PredictMessages

class PredictCommand
{
public:
    explicit PredictCommand(PredictView& view) : view(view) {}

    // Checks both inputs, warns and stops on the first fault, else writes the year's cell
    // into the result area in its colour.
    void Run();

    // The name of the last cell found since start-up, or empty.
    std::u16string_view LastHouse() const { return House; }

private:
    void Warn(std::u16string_view message);

    PredictView& view;
    std::u16string MissingFields;
    std::optional<double> Age;
    std::u16string House;
};
