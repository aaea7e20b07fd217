#include "PrintingView.h"

#include "CellJson.h"
#include "CommandLineTexts.h"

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

// The title only names the message box. The box pads its message with spaces, which on a
// terminal would only push it off the program's name.
void PrintingView::ShowWarning(std::u16string_view message, std::u16string_view /*title*/)
{
    terminal.error(CommandLineTexts::Warning.arg(QStringView(message).trimmed()));
}

bool PrintingView::PrintResult(const Prediction& found) const
{
    if (format == OutputFormat::Text)
        return terminal.out(resultText, format);
    QJsonObject result = CellJson(found.cell);
    result.insert(QStringLiteral("sex"), QStringView(FortuneWheel::SexText(found.sex)).toString());
    result.insert(QStringLiteral("age"), found.age);
    return terminal.out(JsonLine(QJsonDocument(result)), format);
}
