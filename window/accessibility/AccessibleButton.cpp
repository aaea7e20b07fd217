#include "AccessibleButton.h"

#include "WindowLayout.h"

#include <QPushButton>
#include <QRegularExpression>

#include <cstring>

AccessibleButton::AccessibleButton(QWidget* button) : QAccessibleWidget(button, QAccessible::Button)
{
}

QAbstractButton* AccessibleButton::button() const
{
    return static_cast<QAbstractButton*>(widget());
}

QString AccessibleButton::text(QAccessible::Text type) const
{
    if (type == QAccessible::Accelerator)
        return button()->shortcut().toString();
    QString text = QAccessibleWidget::text(type);
    // Without the access key, which is the shortcut: the toolkit's Thai texts, such as the
    // save dialog's, bracket a Latin one, "บันทึก(&S)", and the bracket goes too.
    static const QRegularExpression bracketedKey(QStringLiteral("\\(&.\\)"));
    if (text.isEmpty() && type == QAccessible::Name)
        text = button()->text().remove(bracketedKey).remove(u'&');
    return text;
}

QAccessible::State AccessibleButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    if (auto* push = qobject_cast<QPushButton*>(button()))
        state.defaultButton = push->isDefault();
    return state;
}

QStringList AccessibleButton::actionNames() const
{
    QStringList names;
    if (button()->isEnabled())
        names << pressAction();
    return names << QAccessibleWidget::actionNames();
}

void AccessibleButton::doAction(const QString& actionName)
{
    if (actionName == pressAction() && button()->isEnabled())
        button()->animateClick();
    else
        QAccessibleWidget::doAction(actionName);
}

// The bus joins them as "mnemonic;key sequence;shortcut", and screen readers speak the
// shortcut: both the Thai access key and the Latin one press the button at once, but the one
// spoken is the one the user sees.
QStringList AccessibleButton::keyBindingsForAction(const QString& actionName) const
{
    if (actionName != pressAction())
        return {};
    const QString accessKey = button()->shortcut().toString();
    const QByteArray name = button()->objectName().toLatin1();
    for (const WindowLayout::LatinAccessKey& access : WindowLayout::LatinAccessKeys)
        if (std::strcmp(access.button, name.constData()) == 0)
            return {accessKey, QKeySequence(Qt::ALT | access.key).toString(), accessKey};
    return {accessKey};
}
