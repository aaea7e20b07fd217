/*
 * Describes one menu item to a screen reader: its name, place and state, and the press that
 * triggers it. Nothing is kept but guarded pointers to the menu and the action, so every answer is
 * read from them when it is asked for. Either can be destroyed while this object lives on, so
 * isValid must hold before the text, rectangle, state or actions are asked for.
 */
#include "AccessibleMenuItem.h"

#include <QAction>
#include <QMenu>

AccessibleMenuItem::AccessibleMenuItem(QMenu* menu, QAction* action) : menu(menu), action(action) {}

bool AccessibleMenuItem::isValid() const
{
    return menu && action;
}

QObject* AccessibleMenuItem::object() const
{
    return action;
}

void* AccessibleMenuItem::interface_cast(QAccessible::InterfaceType type)
{
    // The receiver casts the bare pointer straight back, so it must already point at the action
    // base and not at the start of the object.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QAccessibleInterface* AccessibleMenuItem::parent() const
{
    return QAccessible::queryAccessibleInterface(menu);
}

QAccessibleInterface* AccessibleMenuItem::child(int) const
{
    return nullptr;
}

int AccessibleMenuItem::childCount() const
{
    return 0;
}

int AccessibleMenuItem::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QAccessibleInterface* AccessibleMenuItem::childAt(int, int) const
{
    return nullptr;
}

QString AccessibleMenuItem::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name)
        return QString(action->text()).remove(u'&');
    if (type == QAccessible::Accelerator)
        return action->shortcut().toString();
    return {};
}

void AccessibleMenuItem::setText(QAccessible::Text, const QString&) {}

QRect AccessibleMenuItem::rect() const
{
    // The geometry is relative to the menu: an item at (0, 22) in a menu whose corner is at (100,
    // 200) on the screen lies at (100, 222).
    return menu->actionGeometry(action).translated(menu->mapToGlobal(QPoint()));
}

QAccessible::Role AccessibleMenuItem::role() const
{
    return QAccessible::MenuItem;
}

QAccessible::State AccessibleMenuItem::state() const
{
    QAccessible::State state;
    state.invisible = !menu->isVisible() || !action->isVisible();
    state.focusable = action->isEnabled();
    state.focused = menu->activeAction() == action;
    state.disabled = !action->isEnabled();
    state.checkable = action->isCheckable();
    state.checked = action->isChecked();
    return state;
}

QStringList AccessibleMenuItem::actionNames() const
{
    return {pressAction()};
}

void AccessibleMenuItem::doAction(const QString& actionName)
{
    if (actionName == pressAction() && action->isEnabled())
        action->trigger();
}

// The shortcut in the shortcut's place (see AccessibleButton): the toolkit's own puts it where
// the mnemonic goes, which no screen reader speaks.
QStringList AccessibleMenuItem::keyBindingsForAction(const QString& actionName) const
{
    if (actionName != pressAction() || action->shortcut().isEmpty())
        return {};
    // The empty strings hold the first two places, so that Ctrl+C is joined as ";;Ctrl+C" and
    // lands in the third.
    return {QString(), QString(), action->shortcut().toString()};
}
