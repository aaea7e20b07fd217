// What the program tells of any one cell besides its name: the ages of each sex that fall in
// it this year, the first saying of its prediction and the prediction as read, for the wheel's
// tooltips, the guide to the twelve cells, the copied reading and `horvane --wheel`.
#pragma once

#include "FortuneWheel.h"

#include <QString>

namespace CellSummary {

// "ชาย อายุ 6, 18, 30, 42, 54, 66, 78, 90, 102, 114 ปี": every age from 1 to 120, lowest first.
QString AgesLine(FortuneWheel::Cell cell, FortuneWheel::Sex sex);

// What the prediction foretells first, after the formula every prediction opens with, and an
// ellipsis: "ปีนั้นให้ระวังเขี้ยวงาอสรพิษจะกัดต่อย…".
QString FirstSaying(FortuneWheel::Cell cell);

// The whole prediction as read, without the indent that opens it in the result area.
QString Prediction(FortuneWheel::Cell cell);

} // namespace CellSummary
