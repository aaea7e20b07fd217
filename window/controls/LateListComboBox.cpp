#include "LateListComboBox.h"

#include "CurrentItemOnFocus.h"
#include "TextBox.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QResizeEvent>

void LateListComboBox::changeEvent(QEvent* event)
{
    // Until its first showing, when the box works its size out afresh, all it does with a new
    // font besides making the list is to place its edit line by it.
    if (event->type() == QEvent::FontChange && !shown && !ListMade()) {
        QWidget::changeEvent(event);
        if (lineEdit()) {
            QResizeEvent placed(size(), size());
            QComboBox::resizeEvent(&placed);
        }
        return;
    }
    QComboBox::changeEvent(event);
}

void LateListComboBox::showEvent(QShowEvent* event)
{
    shown = true;
    QComboBox::showEvent(event);
}

// The list is the box's one part that is a window of its own.
bool LateListComboBox::ListMade() const
{
    for (const QObject* child : children())
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isWindow())
            return true;
    return false;
}

void LateListComboBox::showPopup()
{
    if (!listWatched) { // before the list takes the focus for the first time
        view()->installEventFilter(this);
        view()->viewport()->installEventFilter(this);
        new CurrentItemOnFocus(view());
        listWatched = true;
    }
    QComboBox::showPopup();
}

// The list applies a choice as it closes, on Enter at an item or the mouse let go over one; and
// it takes a key for a shortcut first. With assistive technology on, the toolkit hands each key
// to it and delivers the key again as one the program sent itself, which goes first as a
// shortcut and then as the key: the list, closed by then, applied the same choice once more,
// and a screen reader said it again. Its edit line takes the choice in silence, as a GTK combo
// box's entry does: the news of the focus coming back from the list tells the choice.
bool LateListComboBox::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    const bool enter = (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) &&
                       (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    const bool choosing =
        enter || (type == QEvent::MouseButtonRelease && watched == view()->viewport());
    if (!choosing || applyingChoice || !lineEdit())
        return QComboBox::eventFilter(watched, event);
    if (!view()->isVisible())
        return enter; // the key that closed the list, delivered again
    applyingChoice = true;
    {
        const TextBox::Unheard unheard;
        QCoreApplication::sendEvent(watched, event);
    }
    applyingChoice = false;
    return true;
}
