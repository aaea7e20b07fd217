// A push button whose key bindings are both its Thai access key and its Latin one; the Thai
// one, which the user sees underlined, is the one a screen reader speaks.
#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

class AccessibleButton : public QAccessibleWidget
{
public:
    explicit AccessibleButton(QWidget* button);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QAbstractButton* button() const;
};
