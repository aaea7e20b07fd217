#include "AccessibleComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

AccessibleComboBox::AccessibleComboBox(QWidget* comboBox)
    : QAccessibleWidget(comboBox, QAccessible::ComboBox)
{
}

QComboBox* AccessibleComboBox::comboBox() const
{
    return static_cast<QComboBox*>(widget());
}

// First the list that drops down, then the edit line.
QAccessibleInterface* AccessibleComboBox::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(comboBox()->view());
    if (index == 1 && comboBox()->lineEdit())
        return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
    return nullptr;
}

int AccessibleComboBox::childCount() const
{
    return comboBox()->lineEdit() ? 2 : 1;
}

int AccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const
{
    if (child->object() == comboBox()->view())
        return 0;
    if (comboBox()->lineEdit() && child->object() == comboBox()->lineEdit())
        return 1;
    return -1;
}

QAccessibleInterface* AccessibleComboBox::childAt(int x, int y) const
{
    QLineEdit* edit = comboBox()->lineEdit();
    if (edit && edit->rect().contains(edit->mapFromGlobal(QPoint(x, y))))
        return child(1);
    return nullptr;
}

// The box is the focus proxy of its edit line, which therefore never has the focus itself;
// but typing goes there, so that is where a screen reader should look.
QAccessibleInterface* AccessibleComboBox::focusChild() const
{
    return comboBox()->lineEdit() ? child(1) : nullptr;
}

QString AccessibleComboBox::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return comboBox()->currentText();
    return QAccessibleWidget::text(type);
}

QAccessible::State AccessibleComboBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = comboBox()->view()->isVisible();
    state.editable = comboBox()->isEditable();
    return state;
}

QStringList AccessibleComboBox::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void AccessibleComboBox::doAction(const QString& actionName)
{
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    if (comboBox()->view()->isVisible())
        comboBox()->hidePopup();
    else
        comboBox()->showPopup();
}

// The edit line's own text interface answers for an editable box, the box itself for one
// without an edit line.
void* AccessibleComboBox::interface_cast(QAccessible::InterfaceType type)
{
    if (type != QAccessible::TextInterface)
        return QAccessibleWidget::interface_cast(type);
    if (comboBox()->lineEdit())
        return child(1)->textInterface();
    return static_cast<QAccessibleTextInterface*>(this);
}

QString AccessibleComboBox::Shown() const
{
    return comboBox()->currentText();
}
