/*
 * Tells assistive technology about combo boxes, buttons, the wheel's mark and menu items. The
 * widget classes build on QAccessibleWidget, override the answers that differ and pass other
 * requests to it; the menu item has no widget of its own and answers from its menu and action.
 * Nothing is stored here about a control's condition: each query reads the live object. Actions
 * are listed by actionNames(), carried out by doAction() and given their keys by
 * keyBindingsForAction(), so the three must agree on the action names.
 */
#include "AccessibleControls.h"

#include "WindowLayout.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>

#include <cstring>

AccessibleComboBox::AccessibleComboBox(QWidget* comboBox)
    : QAccessibleWidget(comboBox, QAccessible::ComboBox)
{
}

QComboBox* AccessibleComboBox::comboBox() const
{
    // The cast is unchecked. It holds because the factory in Accessibility.cpp creates this class
    // for a QComboBox or a class derived from it.
    return static_cast<QComboBox*>(widget());
}

// First the list that drops down, then the edit line.
QAccessibleInterface* AccessibleComboBox::child(int index) const
{
    // The indexes here, in childCount() and in indexOfChild() must agree: 0 is the list, 1 the
    // edit line. A box that is not editable has no edit line and so one child.
    if (index == 0)
        return QAccessible::queryAccessibleInterface(comboBox()->view());
    if (index == 1 && comboBox()->lineEdit())
        return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
    return nullptr;
}

int AccessibleComboBox::childCount() const
{
    return comboBox()->lineEdit() ? 2 : 1;
}

int AccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const
{
    // Compares the objects behind the interfaces, so it does not matter which interface pointer
    // the caller holds.
    if (child->object() == comboBox()->view())
        return 0;
    if (comboBox()->lineEdit() && child->object() == comboBox()->lineEdit())
        return 1;
    return -1;
}

QAccessibleInterface* AccessibleComboBox::childAt(int x, int y) const
{
    QLineEdit* edit = comboBox()->lineEdit();
    // The point arrives in screen coordinates and is mapped into the edit line's own before the
    // test. Elsewhere null means that no child lies there, leaving the box itself as the answer.
    if (edit && edit->rect().contains(edit->mapFromGlobal(QPoint(x, y))))
        return child(1);
    return nullptr;
}

// The box is the focus proxy of its edit line, which therefore never has the focus itself;
// but typing goes there, so that is where a screen reader should look.
QAccessibleInterface* AccessibleComboBox::focusChild() const
{
    return comboBox()->lineEdit() ? child(1) : nullptr;
}

QString AccessibleComboBox::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return comboBox()->currentText();
    return QAccessibleWidget::text(type);
}

QAccessible::State AccessibleComboBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // Read from the list's visibility, the same test doAction() uses to choose between opening and
    // closing.
    state.expanded = comboBox()->view()->isVisible();
    state.editable = comboBox()->isEditable();
    return state;
}

QStringList AccessibleComboBox::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void AccessibleComboBox::doAction(const QString& actionName)
{
    // Both names do the same: they open a closed list and close an open one.
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    if (comboBox()->view()->isVisible())
        comboBox()->hidePopup();
    else
        comboBox()->showPopup();
}

// The edit line's own text interface answers for an editable box, the box itself for one
// without an edit line.
void* AccessibleComboBox::interface_cast(QAccessible::InterfaceType type)
{
    if (type != QAccessible::TextInterface)
        return QAccessibleWidget::interface_cast(type);
    // Handing out the edit line's interface gives callers its real cursor and selection. The text
    // methods below serve the box without an edit line, where there is neither, so they report
    // zero or do nothing.
    if (comboBox()->lineEdit())
        return child(1)->textInterface();
    return static_cast<QAccessibleTextInterface*>(this);
}

void AccessibleComboBox::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

int AccessibleComboBox::selectionCount() const
{
    return 0;
}

void AccessibleComboBox::addSelection(int, int) {}

void AccessibleComboBox::removeSelection(int) {}

void AccessibleComboBox::setSelection(int, int, int) {}

int AccessibleComboBox::cursorPosition() const
{
    return 0;
}

void AccessibleComboBox::setCursorPosition(int) {}

QString AccessibleComboBox::text(int startOffset, int endOffset) const
{
    const QString shown = comboBox()->currentText();
    // The start is limited first because it is the lower bound for the end. A negative end means
    // the end of the text. With three characters shown, (1, -1) gives the last two, and (2, 1)
    // becomes (2, 2), an empty string.
    startOffset = qBound(0, startOffset, int(shown.size()));
    endOffset =
        endOffset < 0 ? int(shown.size()) : qBound(startOffset, endOffset, int(shown.size()));
    return shown.mid(startOffset, endOffset - startOffset);
}

int AccessibleComboBox::characterCount() const
{
    return int(comboBox()->currentText().size());
}

QRect AccessibleComboBox::characterRect(int) const
{
    // No position is known for single characters, so this is empty and offsetAtPoint() answers -1.
    return {};
}

int AccessibleComboBox::offsetAtPoint(const QPoint&) const
{
    return -1;
}

void AccessibleComboBox::scrollToSubstring(int, int) {}

QString AccessibleComboBox::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = offset;
    // An empty run at the offset with no attributes: the text carries no formatting to report.
    return {};
}

AccessibleWheelMark::AccessibleWheelMark(QWidget* mark)
    : QAccessibleWidget(mark, QAccessible::StaticText)
{
}

QAccessible::State AccessibleWheelMark::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The mark's widget stays hidden until a cell is first marked. Taking the picture's visibility
    // instead keeps the mark from being reported as invisible during that time.
    state.invisible = !widget()->parentWidget()->isVisible();
    return state;
}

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
    // A name set on the widget wins; the caption is only the fallback. The bracketed key has to go
    // before the bare ampersand, or "(S)" would be left behind. A caption such as "&ลบ" has no
    // bracket and becomes "ลบ".
    if (text.isEmpty() && type == QAccessible::Name)
        text = button()->text().remove(bracketedKey).remove(u'&');
    return text;
}

QAccessible::State AccessibleButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    // Only a QPushButton can be a default button; for another kind the flag keeps the base class's
    // value.
    if (auto* push = qobject_cast<QPushButton*>(button()))
        state.defaultButton = push->isDefault();
    return state;
}

QStringList AccessibleButton::actionNames() const
{
    QStringList names;
    // A disabled button does not offer the press, and doAction() tests again because the button
    // may change between the two calls.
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
    // The table is matched by object name. For Command2 with the caption "&ลบ" the result is
    // "Alt+ล", "Alt+]", "Alt+ล"; the visible key fills the first and third places.
    for (const WindowLayout::LatinAccessKey& access : WindowLayout::LatinAccessKeys)
        if (std::strcmp(access.button, name.constData()) == 0)
            return {accessKey, QKeySequence(Qt::ALT | access.key).toString(), accessKey};
    return {accessKey};
}

AccessibleMenuItem::AccessibleMenuItem(QMenu* menu, QAction* action) : menu(menu), action(action) {}

bool AccessibleMenuItem::isValid() const
{
    // The methods that read the menu or the action use them unchecked, so this must hold before
    // they are called.
    return menu && action;
}

QObject* AccessibleMenuItem::object() const
{
    return action;
}

void* AccessibleMenuItem::interface_cast(QAccessible::InterfaceType type)
{
    // Actions are the one extra interface offered; a menu item has no text or value interface.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QAccessibleInterface* AccessibleMenuItem::parent() const
{
    return QAccessible::queryAccessibleInterface(menu);
}

QAccessibleInterface* AccessibleMenuItem::child(int) const
{
    return nullptr;
}

int AccessibleMenuItem::childCount() const
{
    return 0;
}

int AccessibleMenuItem::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QAccessibleInterface* AccessibleMenuItem::childAt(int, int) const
{
    return nullptr;
}

QString AccessibleMenuItem::text(QAccessible::Text type) const
{
    // Drops the mnemonic's ampersand, so "&Copy" is read as "Copy".
    if (type == QAccessible::Name)
        return QString(action->text()).remove(u'&');
    if (type == QAccessible::Accelerator)
        return action->shortcut().toString();
    return {};
}

void AccessibleMenuItem::setText(QAccessible::Text, const QString&) {}

QRect AccessibleMenuItem::rect() const
{
    // The menu gives the item's place in its own coordinates, and assistive technology expects the
    // screen's: an item at (0, 24) in a menu at (300, 200) is reported at (300, 224).
    return menu->actionGeometry(action).translated(menu->mapToGlobal(QPoint()));
}

QAccessible::Role AccessibleMenuItem::role() const
{
    return QAccessible::MenuItem;
}

QAccessible::State AccessibleMenuItem::state() const
{
    QAccessible::State state;
    state.invisible = !menu->isVisible() || !action->isVisible();
    state.focusable = action->isEnabled();
    // The highlighted item counts as the focused one, which lets a screen reader follow the arrow
    // keys through the menu.
    state.focused = menu->activeAction() == action;
    state.disabled = !action->isEnabled();
    state.checkable = action->isCheckable();
    state.checked = action->isChecked();
    return state;
}

QStringList AccessibleMenuItem::actionNames() const
{
    return {pressAction()};
}

void AccessibleMenuItem::doAction(const QString& actionName)
{
    if (actionName == pressAction() && action->isEnabled())
        action->trigger();
}

// The shortcut in the shortcut's place (see AccessibleButton): the toolkit's own puts it where
// the mnemonic goes, which no screen reader speaks.
QStringList AccessibleMenuItem::keyBindingsForAction(const QString& actionName) const
{
    // Without a shortcut the list is empty, not three empty strings.
    if (actionName != pressAction() || action->shortcut().isEmpty())
        return {};
    return {QString(), QString(), action->shortcut().toString()};
}
