/*
 * Reports the mark as static text whose invisible flag follows its parent widget, which must
 * exist, not itself.
 */
#include "AccessibleWheelMark.h"

#include <QWidget>

AccessibleWheelMark::AccessibleWheelMark(QWidget* mark)
    : QAccessibleWidget(mark, QAccessible::StaticText)
{
}

QAccessible::State AccessibleWheelMark::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = !widget()->parentWidget()->isVisible();
    return state;
}
