/*
 * Splits moving through the sidebar from going to a place: a movement key reaches the list with
 * its selection model's signals blocked, and Return or Enter then sends the held-back
 * currentChanged by hand.
 */
#include "SidebarMovesOnEnter.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QListView>
#include <QSignalBlocker>

#include <algorithm>
#include <iterator>

SidebarMovesOnEnter::SidebarMovesOnEnter(QListView* sidebar) : QObject(sidebar), sidebar(sidebar)
{
    sidebar->installEventFilter(this);
}

bool SidebarMovesOnEnter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != sidebar || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    QItemSelectionModel* places = sidebar->selectionModel();
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // What Qt's list does on a change of place, and only here.
        emit places->currentChanged(places->currentIndex(), QModelIndex());
        return true;
    }
    static constexpr int Moves[] = {Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                    Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
    if (std::find(std::begin(Moves), std::end(Moves), key->key()) == std::end(Moves))
        return false;
    const QModelIndex before = sidebar->currentIndex();
    {
        // The list goes to a place on the news of its choice, which the arrows then keep back.
        const QSignalBlocker quiet(places);
        // event() is protected in the list but public in QObject, and virtual, so the list's own
        // runs. Called directly it passes no event filters, so this one is not re-entered.
        static_cast<QObject*>(sidebar)->event(event);
    }
    const QModelIndex now = sidebar->currentIndex();
    if (now != before) {
        places->select(now, QItemSelectionModel::ClearAndSelect);
        // The view repaints on the signals blocked above, so it must be told.
        sidebar->viewport()->update();
        QAccessibleEvent focus(sidebar, QAccessible::Focus);
        focus.setChild(now.row());
        QAccessible::updateAccessibility(&focus);
    }
    // The list has had the key already: passed on, Down from row 1 would end at row 3.
    return true;
}
