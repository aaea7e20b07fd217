// The window's zoom: the step the user chose, and the one shown, which is the largest step up to
// the chosen one at which the window with its frame fits the available area of its screen. Ctrl
// with the mouse wheel over the window steps it too. A step that does not fit is not taken, and
// a screen reader hears the size after each step, or why there was none.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

class WindowZoom : public QObject
{
    Q_OBJECT

public:
    // The largest step up to the chosen one at which a window of the design's client size times
    // the step, with that frame round it, fits the area; where none does, the largest zoom in
    // hundredths that fits, down to 40 %.
    static double Fitting(double chosen, QRect available, QSize frame);

    // Whether the window at the smallest zoom, with a frame as most window managers draw round
    // it, fits the area: where it does not, no zoom keeps its controls on the screen.
    static bool FitsAtAll(QRect available);

    WindowZoom(QWidget* window, double chosen, double shown);

    double Shown() const { return shown; }

    // One step larger (+1) or smaller (-1) than the one shown, or the design's size (0).
    void Step(int step);

    // The window is to be shown at this zoom now; once it is, the zoom moves it back round the
    // place its frame stood.
    Q_SIGNAL void Zoomed(double zoom);
    // What a screen reader should say of the step: the size now, or why it stays.
    Q_SIGNAL void Announcement(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(double zoom);
    void Choose(double zoom);
    void Refit();
    void Watch(QScreen* screen);
    bool Fits(double zoom) const;
    QRect Available() const;
    QSize Frame() const;

    QWidget* window;
    double chosen;
    double shown;
    int wheelTurned = 0; // in eighths of a degree since the last step
    QScreen* watched = nullptr;
    QList<QMetaObject::Connection> screenWatch;
};
