// Shows on the wheel picture where the last prediction's cell lies. A layer over the picture,
// hidden while there is no mark, that copies the wheel beneath from the picture's own pixmap:
// moving the mark repaints only the two sectors involved, never the picture control, and each
// cell's mark is drawn once, when it is first needed, then copied too. It follows the picture's
// size: the mark is the design's, scaled as the picture is.
#pragma once

#include "FortuneWheel.h"

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class WheelMark : public QWidget
{
    Q_OBJECT

public:
    explicit WheelMark(QLabel* picture);

    // Marks the cell, or nothing; the picture's description and the layer's accessible name
    // name the marked cell.
    void Show(std::optional<FortuneWheel::Cell> cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The cell's mark in device pixels, and where it goes.
    struct Drawn
    {
        QImage image;
        QPointF at;
    };
    const Drawn& Mark(FortuneWheel::Cell cell);
    // Where the cell's mark goes on this layer.
    QRect MarkArea(FortuneWheel::Cell cell) const;
    const QPixmap& WheelBeneath();

    QLabel* picture;
    QString unmarkedDescription;
    std::optional<FortuneWheel::Cell> marked;
    std::array<Drawn, FortuneWheel::CellCount> drawn;
    QPixmap beneath;
    std::optional<QFont> nameFont;
};
