// The window's buttons: a face in its button colour (the design's orange) in a rounded brown
// border, dark orange while pressed, with a thicker and darker border while it has the focus. The
// button draws its face itself, so that it is the same under every widget style; the style draws
// the caption and its focus frame.
#pragma once

#include <QPushButton>

class DesignButton : public QPushButton
{
public:
    DesignButton(const QString& text, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
