#include "Accessibility.h"

#include "AccessibleButton.h"
#include "AccessibleComboBox.h"
#include "AccessibleMenuItem.h"
#include "AccessibleReading.h"
#include "AccessibleTextBox.h"
#include "AccessibleWheelMark.h"
#include "AccessibleWindow.h"
#include "Announcer.h"
#include "controls/WrappingLabel.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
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
// window. Filled in once, by Install.
std::array<Provider, 9> Providers;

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

void Install(const OwnWidgets& own)
{
    static const bool installed = [&own] {
        Providers = {{
            // the window's text boxes, and the save dialog's file name
            {&QLineEdit::staticMetaObject, Create<AccessibleTextBox>},
            {&QComboBox::staticMetaObject, Create<AccessibleComboBox>},
            {&QPushButton::staticMetaObject, Create<AccessibleButton>},
            {&WrappingLabel::staticMetaObject, Create<AccessibleReading>}, // the reading
            // The save dialog's views of its files, one at a time: the toolkit's "layered
            // pane", which a screen reader names in English whatever the desktop's language,
            // is only a grouping of them.
            {&QStackedWidget::staticMetaObject, WithRole<QAccessible::Grouping>},
            {&Announcer::staticMetaObject, WithRole<QAccessible::Notification>},
            {own.window, Create<AccessibleWindow>},
            {own.guide, Create<AccessibleWindow>},
            {own.wheelMark, Create<AccessibleWheelMark>},
        }};
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace Accessibility
