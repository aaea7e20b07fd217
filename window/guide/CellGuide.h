// The guide to the twelve cells: a window of its own that lists them in wheel order, each with
// its name in its colour, every age from 1 to 120 of a man and of a woman that falls in it this
// year, and its whole prediction. A keyboard-first list: the arrow keys move from cell to cell,
// Escape closes it, and a screen reader reads each cell as one item. Made when first opened.
#pragma once

#include "FortuneWheel.h"

#include <QWidget>

#include <optional>

class CellListDelegate;
class QLabel;
class QListWidget;

class CellGuide : public QWidget
{
    Q_OBJECT

public:
    // At the main window's zoom.
    CellGuide(QWidget* mainWindow, double zoom);

    // The guide's fonts, spacing and size at another zoom of the main window's, where it stands.
    void SetZoom(double zoom);

    // Shows the guide in front, on the cell given, or else where it was.
    void Open(std::optional<FortuneWheel::Cell> cell);

    // Selects the cell and brings it into view; a screen reader hears of it once the guide
    // has the keyboard.
    void Choose(FortuneWheel::Cell cell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceOver(QWidget* mainWindow, QPoint centre);
    void TellTheFocusedCell();

    QListWidget* list;
    QLabel* heading;
    CellListDelegate* delegate;
    double zoom;
};
