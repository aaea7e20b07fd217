// This program's accessible interfaces for the toolkit's own controls, where the toolkit's
// tell a screen reader too little or the wrong thing.
#pragma once

#include <QAccessibleWidget>

class QAbstractButton;
class QComboBox;

// The sex box: named by its caption whatever its text, unlike the toolkit's, which takes
// the text for the name once there is one.
class AccessibleComboBox : public QAccessibleWidget
{
public:
    explicit AccessibleComboBox(QWidget* comboBox);

    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QComboBox* comboBox() const;
};

// A push button whose key bindings are both its Thai access key and its Latin one.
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
