// The window's buttons: a face in its button colour (the design's orange) in a rounded brown
// border, dark orange while pressed, with a thicker and darker border while it has the focus. The
// button draws its face itself, so that it is the same under every widget style; the style draws
// the caption and its focus frame. Enter presses the button that has the focus, as on Windows
// and in GTK programs, although no button is the window's default.
#pragma once

#include <QPushButton>

class DesignButton : public QPushButton
{
public:
    DesignButton(const QString& text, QWidget* parent);

    // Its border and corners as wide as the window's zoom makes them.
    void SetZoom(double zoom);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double zoom = 1;
};
