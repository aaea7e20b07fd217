#include "Accessibility.h"

#include "AccessibleControls.h"
#include "AccessibleTextBox.h"
#include "WindowLayout.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QWidget>

#include <array>

namespace Accessibility {
namespace {

struct Provider
{
    const char* className;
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

// The toolkit asks for the most derived class first, and asks this program before itself, so
// these win over its own interfaces. The window has no push buttons but the window's own.
const std::array<Provider, 5> Providers = {{
    {"TextBox", Create<AccessibleTextBox>},
    {"QComboBox", Create<AccessibleComboBox>},
    {"QPushButton", Create<AccessibleButton>},
    {"Horvane", WithRole<QAccessible::Window>},
    {"Announcer", WithRole<QAccessible::Notification>},
}};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    for (const Provider& provider : Providers)
        if (className == QLatin1String(provider.className))
            return provider.create(widget);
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
