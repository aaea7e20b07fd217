// The program's own start, as in main.cpp, with a probe that reports its first frame.
#include "FirstFrame.h"
#include "Horvane.h"
#include "StartUpWarmUp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    StartUpWarmUp warmUp;
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(HORVANE_APP_ID));
    warmUp.Finish();
    Horvane window;
    FirstFrame::Probe probe(window);
    window.show();
    return app.exec();
}
