// The sex box's frame and arrow, which only a style draws, at the window's zoom: the style's
// drawing at the design's size, scaled as a whole, and drawn for the screen's pixels at that
// scale, so that it stays as sharp as at the design's size. At the design's size it is the
// style itself.
#pragma once

#include <QProxyStyle>

class QComboBox;

class ZoomedStyle : public QProxyStyle
{
public:
    // Gives the box this style over its own at the zoom, or sets the zoom of the one it has. A
    // box at the design's size that never had one keeps its own.
    static void Apply(QComboBox* box, double zoom);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;

private:
    ZoomedStyle(QStyle* style, double zoom);
    // The box's rectangle at the design's size, from the origin.
    QRect Unzoomed(const QRect& zoomed) const;

    double zoom;
    mutable bool inStyle = false; // while the style draws or measures at the design's size
};
