#include "PrintingView.h"

#include "CellJson.h"

#include <QJsonDocument>
#include <QJsonObject>

PrintingView::PrintingView(std::u16string sexText, std::u16string ageText, OutputFormat format,
                           Terminal terminal)
    : sexText(std::move(sexText)), ageText(std::move(ageText)), format(format),
      terminal(std::move(terminal))
{
}

int PrintingView::Predict()
{
    predict.Run();
    return status;
}

void PrintingView::Conclude(const PredictOutcome& outcome)
{
    const auto* found = std::get_if<Prediction>(&outcome);
    status = found && PrintResult(*found) ? ExitStatus::Success : ExitStatus::Failure;
}

// The title only names the message box; the terminal gets the message as the window shows it.
void PrintingView::ShowWarning(std::u16string_view message, std::u16string_view /*title*/)
{
    terminal.error(message);
}

bool PrintingView::PrintResult(const Prediction& found) const
{
    if (format == OutputFormat::Text)
        return terminal.out(resultText);
    QJsonObject result = CellJson(found.cell);
    result.insert(QStringLiteral("sex"), QStringView(FortuneWheel::SexText(found.sex)).toString());
    result.insert(QStringLiteral("age"), found.age);
    return terminal.out(JsonLine(QJsonDocument(result)));
}
