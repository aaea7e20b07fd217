#include "PrintingView.h"

#include "Console.h"
#include "ExitStatus.h"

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
    const auto* found = std::get_if<Prediction>(&*predict.LastOutcome());
    if (!found)
        return ExitStatus::Failure;
    return PrintResult(*found) ? ExitStatus::Success : ExitStatus::Failure;
}

// The title only names the message box; the terminal gets the message as the window shows it.
void PrintingView::ShowWarning(std::u16string_view message, std::u16string_view /*title*/)
{
    PrintError(message);
}

bool PrintingView::PrintResult(const Prediction& found) const
{
    using namespace FortuneWheel;
    if (format == Format::Text)
        return PrintOut(resultText);
    const QString colour =
        QString::asprintf("#%02x%02x%02x", resultColour.red, resultColour.green, resultColour.blue);
    const QJsonObject result{
        {QStringLiteral("sex"), QStringView(SexText(found.sex)).toString()},
        {QStringLiteral("age"), found.age},
        {QStringLiteral("cell"), QStringView(CellName(found.cell)).toString()},
        {QStringLiteral("colour"), colour},
        {QStringLiteral("prediction"), QStringView(PredictionText(found.cell)).toString()},
    };
    return PrintOut(QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact)));
}
