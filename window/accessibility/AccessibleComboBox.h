// The sex box: named by its caption whatever its text, unlike the toolkit's, which takes
// the text for the name once there is one. Its text is its edit line's, so that a screen
// reader that reviews the screen reads the sex shown in it and not only its name. A box
// without an edit line, such as the save dialog's, offers its shown text as a read-only text
// instead: the bridge to the bus knows no selection, so a screen reader finds a combo box's
// value nowhere else.
#pragma once

#include "ReadOnlyText.h"

#include <QAccessibleWidget>

class QComboBox;

class AccessibleComboBox : public QAccessibleWidget, public ReadOnlyText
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

    void* interface_cast(QAccessible::InterfaceType type) override;

protected:
    QString Shown() const override; // the shown text of a box without an edit line

private:
    QComboBox* comboBox() const;
};
