#include "CommandLine.h"

#include "CommandLineTexts.h"
#include "Console.h"
#include "ExitStatus.h"
#include "PrintingView.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {

int UsageError(const QString& fault)
{
    PrintError(fault);
    PrintError(CommandLineTexts::Help);
    return ExitStatus::UsageError;
}

int Printed(QStringView answer)
{
    return PrintOut(answer) ? ExitStatus::Success : ExitStatus::Failure;
}

} // namespace

std::optional<int> RunCommandLine(int argc, char* argv[])
{
    // The help text is written out in Thai, so the options carry no descriptions of their own.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption sex(QStringLiteral("sex"), QString(), QStringLiteral("sex"));
    const QCommandLineOption age(QStringLiteral("age"), QString(), QStringLiteral("age"));
    const QCommandLineOption json(QStringLiteral("json"), QString());
    QCommandLineParser parser;
    parser.addOptions({help, version, sex, age, json});

    if (!parser.parse(ProgramArguments(argc, argv)))
        return UsageError(CommandLineTexts::BadOption.arg(parser.errorText()));
    if (!parser.positionalArguments().isEmpty())
        return UsageError(CommandLineTexts::NotAnOption.arg(parser.positionalArguments().first()));

    if (parser.isSet(help))
        return Printed(CommandLineTexts::Help);
    if (parser.isSet(version))
        return Printed(CommandLineTexts::Version.arg(QStringLiteral(HORVANE_VERSION)));
    if (!parser.isSet(sex) && !parser.isSet(age) && !parser.isSet(json))
        return std::nullopt;

    PrintingView view(parser.value(sex).toStdU16String(), parser.value(age).toStdU16String(),
                      parser.isSet(json) ? PrintingView::Format::Json : PrintingView::Format::Text);
    return view.Predict();
}
