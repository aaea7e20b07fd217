// This program's accessible interfaces for the toolkit's own controls, where the toolkit's
// tell a screen reader too little or the wrong thing.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>

class QAbstractButton;
class QAction;
class QComboBox;
class QMenu;

// The sex box: named by its caption whatever its text, unlike the toolkit's, which takes
// the text for the name once there is one. Its text is its edit line's, so that a screen
// reader that reviews the screen reads the sex shown in it and not only its name. A box
// without an edit line, such as the save dialog's, offers its shown text as a read-only text
// instead: the bridge to the bus knows no selection, so a screen reader finds a combo box's
// value nowhere else.
class AccessibleComboBox : public QAccessibleWidget, public QAccessibleTextInterface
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

    // The shown text, read-only, of a box without an edit line.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QComboBox* comboBox() const;
};

// The wheel's mark: named by the cell it marks, nameless while there is none, so that a screen
// reader reviewing the screen finds it exactly while it is drawn. To the reader it shows
// whenever the picture does, marked or not: the bus passes on a layer's appearing only in
// part, and a reader that met the layer while it was hidden would go on taking it for
// hidden; a change of name does reach it.
class AccessibleWheelMark : public QAccessibleWidget
{
public:
    explicit AccessibleWheelMark(QWidget* mark);

    QAccessible::State state() const override;
};

// A push button whose key bindings are both its Thai access key and its Latin one; the Thai
// one, which the user sees underlined, is the one a screen reader speaks.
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

// An item of a menu, as the toolkit's own describes it, but with its shortcut where a screen
// reader speaks it.
class AccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    AccessibleMenuItem(QMenu* menu, QAction* action);

    bool isValid() const override;
    QObject* object() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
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
    QPointer<QMenu> menu;
    QPointer<QAction> action;
};
