// A list the focus comes to, such as the save dialog's places or files met by Tab, or the sex
// box's list as it drops down: a screen reader names the item the user is on, as well as the
// list. The toolkit tells of its current item before it tells of the focus coming to the list,
// so that the reader names the list alone; this tells of the item again after it. A list with
// no current item gets its selected one, else its first, as current, without going there: the
// list of places would go to a place as soon as it is current.
#pragma once

#include <QObject>

class QAbstractItemView;

class CurrentItemOnFocus : public QObject
{
public:
    explicit CurrentItemOnFocus(QAbstractItemView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TellCurrent();

    QAbstractItemView* view;
};
