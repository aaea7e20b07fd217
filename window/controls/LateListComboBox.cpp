#include "LateListComboBox.h"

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
