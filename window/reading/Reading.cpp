#include "Reading.h"

#include "QtText.h"

using namespace FortuneWheel;

QString ReadingText(const Prediction& reading)
{
    // The prediction's leading spaces indent it in the result area; a chat has no use for them.
    return QStringLiteral("%1 อายุ %2 ปี: %3\n%4")
        .arg(ToQString(SexText(reading.sex)), QString::number(reading.age),
             ToQString(CellName(reading.cell)), ToQString(PredictionText(reading.cell)).trimmed());
}

QString PictureFileName(const Prediction& reading)
{
    return QStringLiteral("คำทำนาย-%1.png").arg(ToQString(CellName(reading.cell)));
}
