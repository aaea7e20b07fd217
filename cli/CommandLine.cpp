#include "CommandLine.h"

#include "CommandLineTexts.h"
#include "Console.h"
#include "ExitStatus.h"
#include "FortuneWheel.h"
#include "PrintingView.h"
#include "WheelTable.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// What the command line can ask for. Each option belongs to the answers it can be part of, and
// two options go together only when they share one.
namespace Answer {
enum : unsigned
{
    Help = 1,
    Version = 2,
    Wheel = 4,
    Prediction = 8,
};
} // namespace Answer

struct Option
{
    QCommandLineOption option;
    unsigned answers;
};

// The help text is written out in Thai, so the options carry no descriptions of their own.
std::vector<Option> Options()
{
    return {
        {QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QString()),
         Answer::Help},
        {QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")}, QString()),
         Answer::Version},
        {QCommandLineOption(QStringLiteral("wheel"), QString()), Answer::Wheel},
        {QCommandLineOption(QStringLiteral("sex"), QString(), QStringLiteral("sex")),
         Answer::Prediction},
        {QCommandLineOption(QStringLiteral("age"), QString(), QStringLiteral("age")),
         Answer::Prediction},
        {QCommandLineOption(QStringLiteral("json"), QString()), Answer::Wheel | Answer::Prediction},
    };
}

// An option's name as the user typed it among the arguments: "-v", "--version", "--v"; the
// whole argument where it names no option at all, as "--=" does.
QString Spelled(const QString& name, const QStringList& arguments)
{
    const QString asLong = QStringLiteral("--") + name;
    for (const QString& argument : arguments.sliced(1)) {
        if (argument == QStringLiteral("--"))
            break;
        if (argument == asLong || argument.startsWith(asLong + u'='))
            return name.isEmpty() ? argument : asLong;
    }
    return QStringLiteral("-") + name;
}

int UsageError(const QString& fault)
{
    PrintError(fault);
    PrintError(CommandLineTexts::TryHelp);
    return ExitStatus::UsageError;
}

int Printed(QStringView answer, OutputFormat format = OutputFormat::Text)
{
    return PrintOut(answer, format) ? ExitStatus::Success : ExitStatus::Failure;
}

class OptionsFound
{
public:
    OptionsFound(const QCommandLineParser& parser, const std::vector<Option>& options,
                 const QStringList& arguments)
        : arguments(arguments)
    {
        for (const QString& name : parser.optionNames())
            found.push_back(
                {name, &*std::find_if(options.begin(), options.end(), [&](const Option& option) {
                     return option.option.names().contains(name);
                 })});
    }

    // Why the parser refused the arguments, in Thai.
    QString Refusal(const QCommandLineParser& parser) const
    {
        if (!parser.unknownOptionNames().isEmpty())
            return CommandLineTexts::UnknownOption.arg(
                Spelled(parser.unknownOptionNames().first(), arguments));
        for (const Found& each : found) {
            const bool takesValue = !each.option->option.valueName().isEmpty();
            // The parser takes the next argument as the value, so only the last one lacks it.
            if (takesValue && parser.values(each.option->option).size() < Count(each.option))
                return CommandLineTexts::MissingValue.arg(Spelled(each.name, arguments));
            const QString withValue = Spelled(each.name, arguments) + u'=';
            if (!takesValue &&
                std::any_of(arguments.begin(), arguments.end(), [&](const QString& argument) {
                    return argument.startsWith(withValue);
                }))
                return CommandLineTexts::UnexpectedValue.arg(Spelled(each.name, arguments));
        }
        return CommandLineTexts::BadOption.toString();
    }

    // An option given twice, or two that ask for different answers, in Thai; else nothing.
    QString Conflict() const
    {
        for (auto later = found.begin(); later != found.end(); ++later)
            for (auto earlier = found.begin(); earlier != later; ++earlier) {
                if (earlier->option == later->option)
                    return CommandLineTexts::RepeatedOption.arg(Spelled(later->name, arguments));
                if (!(earlier->option->answers & later->option->answers))
                    return CommandLineTexts::ConflictingOptions.arg(
                        Spelled(earlier->name, arguments), Spelled(later->name, arguments));
            }
        return {};
    }

    // The answers every option found can be part of; all of them when there is none.
    unsigned Answers() const
    {
        unsigned answers = ~0u;
        for (const Found& each : found)
            answers &= each.option->answers;
        return answers;
    }

    bool Any() const { return !found.empty(); }

private:
    struct Found
    {
        QString name;
        const Option* option;
    };

    qsizetype Count(const Option* option) const
    {
        return std::count_if(found.begin(), found.end(),
                             [option](const Found& each) { return each.option == option; });
    }

    const QStringList& arguments;
    std::vector<Found> found;
};

// Where Thai cannot be typed, as in a C locale, a sex may be given in the Latin letters the
// English manual writes it in there; anything else goes to the Predict command as given.
std::u16string SexGiven(const QString& value)
{
    using namespace FortuneWheel;
    const QStringView word = QStringView(value).trimmed();
    for (const auto& [latin, sex] :
         {std::pair{u"chai", Sex::Male}, std::pair{u"ying", Sex::Female}})
        if (word == QStringView(latin))
            return std::u16string(SexText(sex));
    return value.toStdU16String();
}

QString VersionText()
{
    return CommandLineTexts::Version.arg(QStringLiteral(HORVANE_PACKAGE),
                                         QStringLiteral(HORVANE_VERSION),
                                         QStringLiteral(HORVANE_COPYRIGHT));
}

} // namespace

std::optional<int> RunCommandLine(int argc, char* argv[])
{
    const QStringList arguments = ProgramArguments(argc, argv);
    // No arguments ask for the window: the parser, whose code would only be resident beside the
    // window's, has nothing to find.
    if (arguments.size() <= 1)
        return std::nullopt;
    if (const QString charset = CharsetWithoutThai(); !charset.isEmpty()) {
        PrintError(CommandLineTexts::NoThaiCharset.arg(charset));
        return ExitStatus::Failure;
    }
    const std::vector<Option> options = Options();
    QCommandLineParser parser;
    for (const Option& option : options)
        parser.addOption(option.option);
    const bool parsed = parser.parse(arguments);
    const OptionsFound found(parser, options, arguments);
    if (!parsed)
        return UsageError(found.Refusal(parser));
    if (!parser.positionalArguments().isEmpty())
        return UsageError(CommandLineTexts::NotAnOption.arg(parser.positionalArguments().first()));
    if (const QString conflict = found.Conflict(); !conflict.isEmpty())
        return UsageError(conflict);
    if (!found.Any())
        return std::nullopt;

    const OutputFormat format =
        parser.isSet(QStringLiteral("json")) ? OutputFormat::Json : OutputFormat::Text;
    switch (found.Answers()) {
    case Answer::Help:
        return Printed(CommandLineTexts::Help);
    case Answer::Version:
        return Printed(VersionText());
    case Answer::Wheel:
        return Printed(WheelTable(format), format);
    default: // a prediction; --json alone asks for one with both inputs missing
        break;
    }
    PrintingView view(SexGiven(parser.value(QStringLiteral("sex"))),
                      parser.value(QStringLiteral("age")).toStdU16String(), format);
    return view.Predict();
}
