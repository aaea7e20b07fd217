/*
 * Answers the toolkit's requests for accessible interfaces from a table keyed by class name: once
 * Install has registered Factory, a widget whose class is listed gets the interface its row
 * creates.
 */
#include "Accessibility.h"

#include "AccessibleTextBox.h"

#include <QAccessible>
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

// The toolkit asks for the most derived class first, so these win over its own interfaces.
const std::array<Provider, 1> Providers = {{
    {"TextBox", Create<AccessibleTextBox>},
}};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    for (const Provider& provider : Providers)
        if (className == QLatin1String(provider.className))
            return provider.create(widget);
    // Null leaves the object to the toolkit's own interfaces, so unlisted controls keep their
    // usual behaviour.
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

} // namespace Accessibility
