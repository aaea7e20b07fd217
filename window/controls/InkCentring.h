// A label's text centred by its ink rather than its line box: the title's face has a line far
// taller than its banner, and centring the line would put the marks above it on the edge.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QRectF>
#include <QString>

class QLabel;

namespace WindowLayout {

// The ink of an ink-centred control's text, outlined once in the face it was drawn in. The face
// is named by FaceIdentity: the ink holds only where the text is drawn in that same face.
struct KnownInk
{
    const char* control;
    const char* face; // FaceIdentity, in hex
    qreal top;        // from the baseline
    qreal height;
};

// The bounding rectangle of the text's outline, from the baseline's start.
QRectF OutlinedInk(const QFont& font, const QString& text);
// What the outline of the text in the font depends on: the system's kind, the face's header
// (its revision and the checksum of its file) and the size in pixels; empty when the font's
// first face lacks a character of the text, which another face would then draw.
QByteArray FaceIdentity(const QFont& font, const QString& text);

// Moves the label's text so that its ink, not its line, sits in the middle of the label. Takes
// the known ink when it is this label's, in the face it is drawn in, else outlines the text.
void CentreInk(QLabel* label, const KnownInk* known);

} // namespace WindowLayout
