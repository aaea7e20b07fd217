// The whole wheel for this year, every cell in wheel order with the ages of each sex that fall
// in it and its prediction: `horvane --wheel`.
#pragma once

#include "OutputFormat.h"

#include <QString>

// Text: one block per cell (its name, a line of ages for each sex, its prediction), a blank
// line between blocks. JSON: one array of the twelve cells.
QString WheelTable(OutputFormat format);
