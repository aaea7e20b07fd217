#include "StartUp.h"

#include "ThaiFonts.h"
#include "WindowLayout.h"
#include "accessibility/Accessibility.h"

void SetUpApplication()
{
    // Lets the desktop match the window to the installed .desktop file and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(HORVANE_APP_ID));
    Accessibility::Install();
    ThaiFonts::UseBundledFaces();
    QApplication::setFont(WindowLayout::ToQFont(WindowLayout::ToolkitFont));
    QApplication::setPalette(WindowLayout::ToolkitPalette());
}
