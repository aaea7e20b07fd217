#include "Horvane.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Lets the desktop match the window to the installed .desktop file and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(HORVANE_APP_ID));
    Horvane window;
    window.show();
    return app.exec();
}
