#include "Horvane.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Horvane window;
    window.show();
    return app.exec();
}
