// An item of a menu, as the toolkit's own describes it, but with its shortcut where a screen
// reader speaks it.
#pragma once

#include <QAccessible>
#include <QPointer>

class QAction;
class QMenu;

class AccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // The factory passes the first menu it finds among the action's associated objects, so an
    // action shown in several menus is described in that one.
    AccessibleMenuItem(QMenu* menu, QAction* action);

    bool isValid() const override;
    QObject* object() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    // Always a leaf: the factory makes no such interface for an action that opens a submenu.
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    // Neither is owned here. A QPointer turns null when its object is destroyed, which is how
    // isValid learns that one has gone.
    QPointer<QMenu> menu;
    QPointer<QAction> action;
};
