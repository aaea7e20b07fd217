/*
 * An event filter on the view queues TellCurrent when focus arrives, so it runs from the event
 * loop rather than inside the focus event. TellCurrent settles on a current index, then sends an
 * accessibility focus event for that cell's child.
 */
#include "CurrentItemOnFocus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QItemSelectionModel>
#include <QTimer>

CurrentItemOnFocus::CurrentItemOnFocus(QAbstractItemView* view) : QObject(view), view(view)
{
    view->installEventFilter(this);
}

bool CurrentItemOnFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view && event->type() == QEvent::FocusIn)
        // After the news of the focus, which follows the focus event.
        QTimer::singleShot(0, this, &CurrentItemOnFocus::TellCurrent);
    return false;
}

void CurrentItemOnFocus::TellCurrent()
{
    QItemSelectionModel* selection = view->selectionModel();
    // The focus may have moved on before the queued call runs.
    if (!view->hasFocus() || !selection)
        return;
    QModelIndex current = selection->currentIndex();
    // In an empty model the fallback index is invalid too, so no cell is found and nothing is
    // told.
    if (!current.isValid()) {
        current = selection->hasSelection() ? selection->selectedIndexes().value(0)
                                            : view->model()->index(0, 0, view->rootIndex());
        // With the signals blocked the view doesn't hear of the new current item, hence the
        // explicit repaint.
        const QSignalBlocker quiet(selection);
        selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        view->viewport()->update();
    }
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    QAccessibleInterface* item =
        table && current.isValid() ? table->cellAt(current.row(), current.column()) : nullptr;
    const int child = item ? list->indexOfChild(item) : -1;
    if (child < 0)
        return;
    QAccessibleEvent focus(view, QAccessible::Focus);
    focus.setChild(child);
    QAccessible::updateAccessibility(&focus);
}
