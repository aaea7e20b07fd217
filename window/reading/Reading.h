// What one successful Predict told the user, kept so that it can be copied and saved.
#pragma once

#include "FortuneWheel.h"

#include <QString>

#include <optional>
#include <string_view>

struct Reading
{
    QString sex; // "ชาย" or "หญิง", as the user chose it
    int age;
    FortuneWheel::Cell cell;
};

// The reading of a Predict that showed the cell named by house, from the texts it read; none
// when they name no sex and no whole age from 1 to 120, or house names no cell.
std::optional<Reading> ReadingOf(std::u16string_view sexText, std::u16string_view ageText,
                                 std::u16string_view house);

// As the user would paste it into a chat: "ชาย อายุ 30 ปี: ราหู", then the prediction.
QString ReadingText(const Reading& reading);

// A name for the file of its picture that carries the cell's name.
QString PictureFileName(const Reading& reading);
