/*
 * Turns a wheel cell into a JSON object and a finished JSON document into text for output.
 */
#include "CellJson.h"

#include <QJsonDocument>

using namespace FortuneWheel;

QJsonObject CellJson(Cell cell)
{
    const Colour colour = CellColour(cell);
    // Zero-padding keeps two hex digits per channel, so 255, 128, 0 gives #ff8000.
    return {
        {QStringLiteral("cell"), QStringView(CellName(cell)).toString()},
        {QStringLiteral("colour"),
         QString::asprintf("#%02x%02x%02x", colour.red, colour.green, colour.blue)},
        // Without the five spaces that indent it in the window.
        {QStringLiteral("prediction"), QStringView(PredictionText(cell)).trimmed().toString()},
    };
}

QString JsonLine(const QJsonDocument& document)
{
    // toJson returns UTF-8 bytes, and line breaks inside strings come out escaped, so the text
    // stays on one line.
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}
