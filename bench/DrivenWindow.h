// The window as the benchmarks that drive it need it: shown as the program shows it, with the
// controls they use. A window never shown or a control missing ends the benchmark with exit
// status 2, saying which.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

struct DrivenControls
{
    QComboBox* sex;
    QLineEdit* age;
    QPushButton* predict;
    QPushButton* clear;
    QLabel* result;
};

template <typename Control> Control* ControlOrExit(QWidget& window, const char* name)
{
    auto* control = window.findChild<Control*>(QLatin1String(name));
    if (!control) {
        std::fprintf(stderr, "%s: the window has no %s\n", qPrintable(qAppName()), name);
        std::exit(2);
    }
    return control;
}

inline DrivenControls ShowOrExit(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "%s: the window was never exposed\n", qPrintable(qAppName()));
        std::exit(2);
    }
    return {ControlOrExit<QComboBox>(window, "Combo1"), ControlOrExit<QLineEdit>(window, "Text1"),
            ControlOrExit<QPushButton>(window, "Command1"),
            ControlOrExit<QPushButton>(window, "Command2"),
            ControlOrExit<QLabel>(window, "Label4")};
}
