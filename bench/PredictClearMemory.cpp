// The window's heap over many Predict/Clear cycles, typed as a user types: a session of any
// length should keep what it needs and no more.
//
//   predict_clear_memory [N]    N cycles (default 100000) on the window as shown
//
// Prints the bytes in use on the heap after each tenth of the cycles, then one line:
//
//   predict_clear cycles=N first_bytes=X last_bytes=X bytes_per_cycle=X
#include "DrivenWindow.h"
#include "Horvane.h"
#include "startup/StartUp.h"

#include <QApplication>
#include <QTest>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

void Type(QWidget* widget, const QString& text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.unicode()), QString(c), Qt::NoModifier);
}

// What the program holds from malloc: its arenas' chunks in use and its mapped blocks.
std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int cycles = argc > 1 ? std::max(10, std::atoi(argv[1])) : 100000;

    SetUpApplication();
    Horvane window;
    const auto [sex, age, predict, clear, result] = ShowOrExit(window);

    const auto cycle = [&](int i) {
        Type(sex->lineEdit(), i % 2 ? QStringLiteral("หญิง") : QStringLiteral("ชาย"));
        Type(age, QString::number(1 + i % 120));
        predict->click();
        clear->click();
        QCoreApplication::processEvents();
    };
    // The first cycles load fonts and lay out each result once; the heap is counted after them.
    for (int i = 0; i < 240; ++i)
        cycle(i);
    const std::size_t first = HeapInUse();
    std::size_t last = first;
    for (int i = 0; i < cycles; ++i) {
        cycle(i);
        if ((i + 1) % (cycles / 10) == 0) {
            last = HeapInUse();
            std::printf("cycles=%d bytes=%zu\n", i + 1, last);
        }
    }
    std::printf("predict_clear cycles=%d first_bytes=%zu last_bytes=%zu bytes_per_cycle=%.1f\n",
                cycles, first, last, (double(last) - double(first)) / cycles);
    return 0;
}
