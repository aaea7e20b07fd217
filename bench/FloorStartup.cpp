// The least a Qt Widgets program of this kind can do: a window of Horvane's size with one
// label of Thai text, measured the same way. Horvane's start-up is compared against it.
#include "FirstFrame.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(416, 531);
    QLabel label(QString::fromUtf16(u"พยากรณ์ชีวิต ตามเกณฑ์ 12 ราศี"), &window);
    label.move(8, 8);
    FirstFrame::Probe probe(window);
    window.show();
    return app.exec();
}
