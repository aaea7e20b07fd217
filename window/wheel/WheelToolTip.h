// The tooltip of the wheel picture: over a cell's sector, the cell's name, the ages of a man
// and of a woman that fall in it this year and the first saying of its prediction. Its text
// is made when the toolkit asks for a tooltip, never before.
#pragma once

#include <QObject>

class QLabel;

class WheelToolTip : public QObject
{
public:
    explicit WheelToolTip(QLabel* picture);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* picture;
};
