#include "AccessibleWindow.h"

#include <QApplication>

AccessibleWindow::AccessibleWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window)
{
}

QAccessible::State AccessibleWindow::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (QApplication::activePopupWidget())
        state.active = false;
    return state;
}
