// What one successful Predict told the user, as text to copy and as a name for its picture.
#pragma once

#include "PredictOutcome.h"

#include <QString>

// As the user would paste it into a chat: "ชาย อายุ 30 ปี: ราหู", then the prediction.
QString ReadingText(const Prediction& reading);

// A name for the file of its picture that carries the cell's name.
QString PictureFileName(const Prediction& reading);
