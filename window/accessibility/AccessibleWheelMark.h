// The wheel's mark: named by the cell it marks, nameless while there is none, so that a screen
// reader reviewing the screen finds it exactly while it is drawn. To the reader it shows
// whenever the picture does, marked or not: the bus passes on a layer's appearing only in
// part, and a reader that met the layer while it was hidden would go on taking it for
// hidden; a change of name does reach it.
#pragma once

#include <QAccessibleWidget>

class AccessibleWheelMark : public QAccessibleWidget
{
public:
    explicit AccessibleWheelMark(QWidget* mark);

    QAccessible::State state() const override;
};
