// Draws each cell of the guide as the result area shows a prediction: on black, the name and
// the prediction in the cell's colour, the prediction's lines broken between Thai words as
// there; between them, in white, the ages of a man and of a woman that fall in the cell. The
// chosen cell is framed in the selection colour.
#pragma once

#include "FortuneWheel.h"

#include <QAbstractItemDelegate>
#include <QColor>
#include <QFont>
#include <QTextLayout>

#include <array>
#include <memory>
#include <vector>

class QListView;

class CellListDelegate : public QAbstractItemDelegate
{
public:
    // The cell an item stands for, as an int.
    static constexpr int CellRole = Qt::UserRole;

    // At the main window's zoom.
    CellListDelegate(QListView* list, double zoom);

    // Its fonts and spacing at another zoom; the list lays its items out again.
    void SetZoom(double zoom);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // One cell laid out for a width of the list.
    struct Laid
    {
        struct Part
        {
            std::unique_ptr<QTextLayout> layout;
            QColor colour;
            int gapAbove;
        };
        std::vector<Part> parts;
        int width = 0;
        int height = 0;
    };

    const Laid& LaidOut(FortuneWheel::Cell cell) const;
    int ItemWidth() const;

    QListView* list;
    QFont nameFont;
    QFont agesFont;
    QFont predictionFont;
    int padding = 0;
    int partGap = 0;
    int frameWidth = 0;
    mutable std::array<Laid, FortuneWheel::CellCount> laid;
};
