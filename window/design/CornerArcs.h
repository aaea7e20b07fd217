// Where the arcs of a rounded border's corners lie, each corner drawn as two eighths of a circle
// (controls/Borders.h), and their outlines as the build made them for the buttons at the design's
// size. Qt finds where an arc of 45° ends with sin and cos, and those alone would map 0.3 MB of
// libm's tables into the window before its first frame; the build's outlines are the very paths
// Qt makes for those arcs (a test compares them).
#pragma once

#include <QByteArrayView>
#include <QPainterPath>
#include <QRectF>

#include <array>
#include <span>
#include <vector>

namespace CornerArcs {

struct Arc
{
    QRectF box;
    int start; // in sixteenths of a degree, as QPainter::drawArc takes them
    int span;
};

// One side of a border: its straight band, then the halves of the two corners beside it.
struct Side
{
    QRectF band;
    std::array<Arc, 2> corners;
};

// The sides of a border of that width inside the rectangle, with corners of that radius, in the
// order they are drawn: bottom, right, left, top, each over the one before.
std::array<Side, 4> Sides(const QRectF& rect, qreal width, qreal radius);

// The path QPainter::drawArc strokes for the arc, made by Qt now.
QPainterPath Outline(const Arc& arc);

// Every arc of the buttons' borders at the design's size, with and without the focus.
std::vector<Arc> ButtonArcs();

// An arc's outline as the build made it: the path in QDataStream's form.
struct Outlined
{
    Arc arc;
    QByteArrayView path;
};

// Written by the build (window/wheel/PictureGenerator.cpp), for every one of ButtonArcs().
extern const std::span<const Outlined> OutlinedAtBuildTime;

} // namespace CornerArcs
