// Shows on the wheel picture where the last prediction's cell lies. A transparent layer over
// the picture: moving the mark repaints only the two sectors involved, never the wheel.
#pragma once

#include "FortuneWheel.h"

#include <QString>
#include <QWidget>

#include <optional>

class WheelMark : public QWidget
{
public:
    explicit WheelMark(QWidget* picture);

    // Marks the cell, or nothing; the picture's description names the marked cell.
    void Show(std::optional<FortuneWheel::Cell> cell);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* picture;
    QString unmarkedDescription;
    std::optional<FortuneWheel::Cell> marked;
};
