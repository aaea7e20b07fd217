#include "AccessibleComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

AccessibleComboBox::AccessibleComboBox(QWidget* comboBox)
    : QAccessibleWidget(comboBox, QAccessible::ComboBox)
{
}

QComboBox* AccessibleComboBox::comboBox() const
{
    return static_cast<QComboBox*>(widget());
}

// First the list that drops down, then the edit line.
QAccessibleInterface* AccessibleComboBox::child(int index) const
{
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
    if (child->object() == comboBox()->view())
        return 0;
    if (comboBox()->lineEdit() && child->object() == comboBox()->lineEdit())
        return 1;
    return -1;
}

QAccessibleInterface* AccessibleComboBox::childAt(int x, int y) const
{
    QLineEdit* edit = comboBox()->lineEdit();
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
    startOffset = qBound(0, startOffset, int(shown.size()));
    endOffset =
        endOffset < 0 ? int(shown.size()) : qBound(startOffset, endOffset, int(shown.size()));
    return shown.mid(startOffset, endOffset - startOffset);
}

QString AccessibleComboBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    return segments.Piece(comboBox()->currentText(), offset, boundaryType,
                          TextSegments::Which::Before, startOffset, endOffset);
}

QString AccessibleComboBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    return segments.Piece(comboBox()->currentText(), offset, boundaryType,
                          TextSegments::Which::After, startOffset, endOffset);
}

QString AccessibleComboBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const
{
    return segments.Piece(comboBox()->currentText(), offset, boundaryType, TextSegments::Which::At,
                          startOffset, endOffset);
}

int AccessibleComboBox::characterCount() const
{
    return int(comboBox()->currentText().size());
}

QRect AccessibleComboBox::characterRect(int) const
{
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
    return {};
}
