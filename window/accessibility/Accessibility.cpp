#include "Accessibility.h"

#include "AccessibleButton.h"
#include "AccessibleComboBox.h"
#include "AccessibleMenuItem.h"
#include "AccessibleTextBox.h"
#include "AccessibleWheelMark.h"
#include "Announcer.h"
#include "Horvane.h"
#include "WindowLayout.h"
#include "wheel/WheelMark.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <array>

namespace Accessibility {
namespace {

struct Provider
{
    const QMetaObject* kind;
    QAccessibleInterface* (*create)(QWidget* widget);
};

template <typename Interface> QAccessibleInterface* Create(QWidget* widget)
{
    return new Interface(widget);
}

template <QAccessible::Role role> QAccessibleInterface* WithRole(QWidget* widget)
{
    return new QAccessibleWidget(widget, role);
}

// By the classes themselves, not their names, so that renaming one cannot silently drop its
// interface. The toolkit asks this program before itself, so these win over its own
// interfaces; the most derived class that has one here wins, in the save dialog as in the
// window.
const std::array<Provider, 6> Providers = {{
    // the window's text boxes, and the save dialog's file name
    {&QLineEdit::staticMetaObject, Create<AccessibleTextBox>},
    {&QComboBox::staticMetaObject, Create<AccessibleComboBox>},
    {&QPushButton::staticMetaObject, Create<AccessibleButton>},
    {&Horvane::staticMetaObject, WithRole<QAccessible::Window>},
    {&Announcer::staticMetaObject, WithRole<QAccessible::Notification>},
    {&WheelMark::staticMetaObject, Create<AccessibleWheelMark>},
}};

QAccessibleInterface* ForWidget(QWidget* widget)
{
    for (const QMetaObject* kind = widget->metaObject(); kind; kind = kind->superClass())
        for (const Provider& provider : Providers)
            if (provider.kind == kind)
                return provider.create(widget);
    return nullptr;
}

// A menu's items, which the toolkit asks about by their actions.
QAccessibleInterface* ForMenuItem(QAction* action)
{
    if (action->menu() || action->isSeparator())
        return nullptr;
    for (QObject* shownIn : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(shownIn))
            return new AccessibleMenuItem(menu, action);
    return nullptr;
}

// The toolkit asks once for each of the object's classes, the most derived first; the object
// answers for all of them.
QAccessibleInterface* Factory(const QString&, QObject* object)
{
    if (auto* widget = qobject_cast<QWidget*>(object))
        return ForWidget(widget);
    if (auto* action = qobject_cast<QAction*>(object))
        return ForMenuItem(action);
    return nullptr;
}

} // namespace

void Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void DescribeWarning(QMessageBox& box)
{
    if (auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        icon->setAccessibleName(QString::fromUtf16(WindowLayout::WarningIconName));
}

} // namespace Accessibility
