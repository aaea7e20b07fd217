// The program's own start, as in main.cpp, with a probe that reports its first frame.
#include "FirstFrame.h"
#include "Horvane.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(HORVANE_APP_ID));
    Horvane window;
    FirstFrame::Probe probe(window);
    window.show();
    return app.exec();
}
