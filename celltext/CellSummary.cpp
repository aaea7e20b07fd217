#include "CellSummary.h"

#include <QStringList>

using namespace FortuneWheel;

namespace CellSummary {
namespace {

// Every prediction opens with the same two sayings, "ชะตาของบุคคล…ผู้ใด ถ้าในรอบปีใดอายุจรมาตก
// ช่อง…", the second ending in the names of its cells.
constexpr qsizetype OpeningSayings = 2;

// A prediction's sayings are parted by spaces, but a comma joins two into one: "ช่องพระเจดีย์
// หรือฉัตรทอง, ฉัตรเงิน" names three cells in one.
QStringList Sayings(const QString& prediction)
{
    QStringList sayings;
    for (const QString& word : prediction.split(u' ', Qt::SkipEmptyParts)) {
        if (!sayings.isEmpty() && sayings.last().endsWith(u','))
            sayings.last() += u' ' + word;
        else
            sayings.append(word);
    }
    return sayings;
}

} // namespace

QString AgesLine(Cell cell, Sex sex)
{
    QStringList ages;
    for (int age : AgesIn(cell, sex))
        ages.append(QString::number(age));
    return QStringLiteral("%1 อายุ %2 ปี").arg(QStringView(SexText(sex)), ages.join(u", "));
}

QString FirstSaying(Cell cell)
{
    return Sayings(Prediction(cell)).value(OpeningSayings) + u'…';
}

QString Prediction(Cell cell)
{
    return QStringView(PredictionText(cell)).toString().trimmed();
}

} // namespace CellSummary
