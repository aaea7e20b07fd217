// The outline of the title's ink: the build outlines it once, in the face it finds for the
// title, and the window takes that outline where it draws the title in the same face.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QRectF>
#include <QString>

namespace TitleOutline {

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

// The title's ink as the build outlined it, in the face the build found for it.
extern const KnownInk OutlinedAtBuildTime;

} // namespace TitleOutline
