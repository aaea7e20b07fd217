/*
 * Gives the application its look and accessibility, then makes the window, shows it and runs the
 * event loop. ShowWindowAndRun calls SetUpApplication itself, before it makes the window.
 */
#include "StartUp.h"

#include "Horvane.h"
#include "ThaiFonts.h"
#include "ToolTipColours.h"
#include "WindowLayout.h"
#include "accessibility/Accessibility.h"
#include "guide/CellGuide.h"
#include "reading/ClipboardHandOver.h"
#include "wheel/WheelMark.h"

void SetUpApplication()
{
    // Lets the desktop match the window to the installed .desktop file and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(HORVANE_APP_ID));
    Accessibility::Install(
        {&Horvane::staticMetaObject, &CellGuide::staticMetaObject, &WheelMark::staticMetaObject});
    ThaiFonts::UseBundledFaces();
    ThaiFonts::WarnWhereNoFaceShowsThai();
    QApplication::setFont(WindowLayout::ToQFont(WindowLayout::ToolkitFont));
    QApplication::setPalette(WindowLayout::ToolkitPalette());
    KeepToolTipColours(WindowLayout::ToolkitPalette());
}

int ShowWindowAndRun(const UserSettings::Remembered& remembered,
                     const std::function<void(QWidget& window)>& beforeShowing)
{
    SetUpApplication();
    Horvane window(remembered);
    // RunWindow passes an empty function by default, and calling one would throw
    // std::bad_function_call.
    if (beforeShowing)
        beforeShowing(window);
    window.show();
    // Connected before exec, which emits the signal as it ends; window, a local, still exists
    // then.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &HandOverClipboard);
    return QApplication::exec();
}
