/*
 * Builds a reading's text for copying and its picture's file name, both labelled through the same
 * CellName.
 */
#include "Reading.h"

#include "CellSummary.h"
#include "QtText.h"

using namespace FortuneWheel;

QString ReadingText(const Prediction& reading)
{
    // One arg call fills all four places, so a percent sign inside a value is never taken for a
    // placeholder.
    return QStringLiteral("%1 อายุ %2 ปี: %3\n%4")
        .arg(ToQString(SexText(reading.sex)), QString::number(reading.age),
             ToQString(CellName(reading.cell)), CellSummary::Prediction(reading.cell));
}

QString PictureFileName(const Prediction& reading)
{
    return QStringLiteral("คำทำนาย-%1.png").arg(ToQString(CellName(reading.cell)));
}
