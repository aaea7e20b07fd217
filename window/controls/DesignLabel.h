// The window's labels: the design's background colour where it gives one, and for some a
// single-line dark grey border, drawn by the label itself so that no widget style changes it.
#pragma once

#include <QLabel>

class DesignLabel : public QLabel
{
public:
    DesignLabel(const QString& text, QWidget* parent);

    // A bordered label keeps a frame one pixel wide at the design's size, which places its text
    // inside the border and indents it as a framed label's text is indented.
    void SetBordered(bool bordered, double zoom = 1);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The border, where the label has one, over the frame, which QFrame draws in the text's
    // colour.
    void PaintBorder(QPainter& painter) const;
};
