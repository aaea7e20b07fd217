#include "WindowStart.h"

#include "CommandLineTexts.h"
#include "Console.h"
#include "ExitStatus.h"

#include <QtGlobal>

#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;

QStringView Cause()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return CommandLineTexts::NoDisplay;
    return CommandLineTexts::DisplayUnusable;
}

void Explain(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        previousHandler(type, context, message);
        return;
    }
    // The fatal message itself only adds advice that does not help: reinstalling.
    PrintError(CommandLineTexts::NoWindow.arg(Cause()));
    std::_Exit(ExitStatus::Failure);
}

} // namespace

ExplainWindowFailure::ExplainWindowFailure()
{
    previousHandler = qInstallMessageHandler(Explain);
}

ExplainWindowFailure::~ExplainWindowFailure()
{
    qInstallMessageHandler(previousHandler);
}
