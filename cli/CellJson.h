// A wheel cell as JSON, the same in a prediction and in the whole wheel.
#pragma once

#include "FortuneWheel.h"

#include <QJsonObject>
#include <QString>

// The cell's name, its colour as "#rrggbb" and its prediction.
QJsonObject CellJson(FortuneWheel::Cell cell);

// A JSON object or array on one line.
QString JsonLine(const QJsonDocument& document);
