#include "WindowStart.h"

#include "CommandLineTexts.h"
#include "Console.h"
#include "ExitStatus.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cmath>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt's messages while it opens the window system, held back: when it gives up, its English
// lines would only stand in front of the Thai one that says why.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> held;
// Qt reports from whichever thread has something to say, and the warm-up threads run while the
// window system opens.
std::mutex heldLock;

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
        const std::lock_guard lock(heldLock);
        held.push_back({type, context.category, message});
        return;
    }
    // The fatal message itself only adds advice that does not help: reinstalling.
    PrintError(CommandLineTexts::NoWindow.arg(Cause()));
    std::_Exit(ExitStatus::Failure);
}

// From a window of about 40 pixels across to one of about 8000.
bool UsableScale(double factor)
{
    return factor >= 0.1 && factor <= 20;
}

// The setting, as "NAME=value", that makes the window impossible; none when all are usable.
std::optional<QString> ImpossibleScaleSetting()
{
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    bool isNumber = false;
    // Read as Qt reads it, so that what Qt passes over as no number is passed over here too.
    if (const double value = factor.toDouble(&isNumber); isNumber && !UsableScale(value))
        return QStringLiteral("QT_SCALE_FACTOR=") + QString::fromLocal8Bit(factor);
    // "1.5;2" or "HDMI-1=1.5;DP-2=2"; Qt itself passes over a factor that is not above zero.
    for (const QString& screen : qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS").split(u';')) {
        const double value =
            QStringView(screen).sliced(screen.lastIndexOf(u'=') + 1).toDouble(&isNumber);
        if (isNumber && value > 0 && !UsableScale(value))
            return QStringLiteral("QT_SCREEN_SCALE_FACTORS=") + screen;
    }
    return std::nullopt;
}

// The settings of the environment that make up the factor the window is drawn at, as
// "NAME=value" each; the platform's own DPI makes up the rest.
QString ScaleSettings()
{
    QStringList settings;
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        if (qEnvironmentVariableIsSet(name))
            settings << QString::fromLatin1(name) + u'=' + qEnvironmentVariable(name);
    return settings.join(u' ');
}

void RefuseWindow(const QString& why)
{
    PrintError(CommandLineTexts::NoWindow.arg(why));
    std::_Exit(ExitStatus::Failure);
}

// why, with the screen's name and the factor the window is drawn at on it, and the settings that
// make up that factor.
void RefuseOnScreen(QStringView why, const QScreen* screen)
{
    const QString name =
        screen->name().isEmpty() ? QString() : QStringLiteral(" \"") + screen->name() + u'"';
    QString said = why.arg(name, QString::number(screen->devicePixelRatio(), 'g', 4));
    if (const QString settings = ScaleSettings(); !settings.isEmpty())
        said += CommandLineTexts::ScaleSetBy.arg(settings);
    RefuseWindow(said);
}

} // namespace

void RefuseUnusableScreens(WindowFits windowFits)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        RefuseWindow(CommandLineTexts::NoScreen.arg(QGuiApplication::platformName()));
    for (const QScreen* screen : screens)
        if (!UsableScale(screen->devicePixelRatio()))
            RefuseOnScreen(CommandLineTexts::ScreenScaleUnusable, screen);
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!windowFits(primary->availableGeometry()))
        RefuseOnScreen(CommandLineTexts::WindowLargerThanScreen, primary);
}

void RefuseImpossibleScale()
{
    if (const std::optional<QString> setting = ImpossibleScaleSetting())
        RefuseWindow(CommandLineTexts::ScaleUnusable.arg(*setting));
}

ExplainWindowFailure::ExplainWindowFailure()
{
    previousHandler = qInstallMessageHandler(Explain);
}

// The window system opened: what Qt said on the way is passed on as it would have been.
ExplainWindowFailure::~ExplainWindowFailure()
{
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> passed;
    {
        const std::lock_guard lock(heldLock);
        passed.swap(held);
    }
    for (const HeldMessage& message : passed)
        previousHandler(message.type,
                        QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                        message.text);
}
