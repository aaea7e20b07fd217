/*
 * Takes the active flag off a window's state while the application's active popup is a QMenu;
 * other popups leave it.
 */
#include "AccessibleWindow.h"

#include <QApplication>
#include <QMenu>

AccessibleWindow::AccessibleWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window)
{
}

QAccessible::State AccessibleWindow::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        state.active = false;
    return state;
}
