#include "PrintingView.h"

#include "Console.h"
#include "ExitStatus.h"
#include "ParseAge.h"
#include "Spaces.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

PrintingView::PrintingView(std::u16string sexText, std::u16string ageText, Format format)
    : sexText(std::move(sexText)), ageText(std::move(ageText)), format(format)
{
}

int PrintingView::Predict()
{
    predict.Run();
    if (warned)
        return ExitStatus::Failure;
    PrintResult();
    return ExitStatus::Success;
}

// The title only names the message box; the terminal gets the message as the window shows it.
void PrintingView::ShowWarning(std::u16string_view message, std::u16string_view /*title*/)
{
    warned = true;
    PrintError(message);
}

void PrintingView::PrintResult() const
{
    if (format == Format::Text) {
        PrintOut(resultText);
        return;
    }
    // The result text is the cell's name immediately followed by its prediction.
    const std::u16string_view cell = predict.LastHouse();
    const std::u16string_view prediction = std::u16string_view(resultText).substr(cell.size());
    const QString colour =
        QString::asprintf("#%02x%02x%02x", resultColour.red, resultColour.green, resultColour.blue);
    const QJsonObject result{
        {QStringLiteral("sex"), QStringView(TrimSpaces(sexText)).toString()},
        {QStringLiteral("age"), ParseAge(ageText)->Value()},
        {QStringLiteral("cell"), QStringView(cell).toString()},
        {QStringLiteral("colour"), colour},
        {QStringLiteral("prediction"), QStringView(prediction).toString()},
    };
    PrintOut(QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact)));
}
