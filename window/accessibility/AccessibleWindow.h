// A window of the program's own, to a screen reader: a frame named by its title. While one of
// its menus is open the window is not the active one: the toolkit tells the bus of the
// window's activity as the menu opens and as it closes, and a window said to be activated
// then sends a screen reader from the menu back to the window, as if the menu had closed.
#pragma once

#include <QAccessibleWidget>

class AccessibleWindow : public QAccessibleWidget
{
public:
    explicit AccessibleWindow(QWidget* window);

    QAccessible::State state() const override;
};
