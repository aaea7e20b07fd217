// A label's text centred by its ink rather than its line box: the title's face has a line far
// taller than its banner, and centring the line would put the marks above it on the edge.
#pragma once

#include "TitleOutline.h"

class QLabel;

namespace InkCentring {

// Moves the label's text so that its ink, not its line, sits in the middle of the label. Takes
// the known ink when it is this label's, in the face it is drawn in, else outlines the text.
void CentreInk(QLabel* label, const TitleOutline::KnownInk* known);

} // namespace InkCentring
