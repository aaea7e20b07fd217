// The save dialog's list of places: the arrow keys move among them, and Enter goes to the one
// chosen, as a mouse click does. Qt's goes to each place the arrows pass, so that a
// screen-reader user looking for a place left the folder they were in at the first key.
#pragma once

#include <QObject>

class QListView;

class SidebarMovesOnEnter : public QObject
{
public:
    explicit SidebarMovesOnEnter(QListView* sidebar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListView* sidebar;
};
