#pragma once

#include <QFont>
#include <QString>

// Thai text on Linux: fonts for the Windows families the design names, and line breaks.
namespace ThaiFonts {

// A font of the design; where the named family is missing, the first installed font that
// shows Thai and stands in for it, at the size that takes the same room. Latin punctuation
// and digits the Thai face lacks come from one Latin face of no greater line height.
QFont DesignFont(const QString& family, double points, bool bold);

// Inserts break opportunities between Thai letters when the toolkit cannot find Thai word
// boundaries itself (libthai missing), so long Thai lines still wrap instead of running off.
QString Wrappable(const QString& text, bool toolkitBreaksThai);
bool ToolkitBreaksThai();

} // namespace ThaiFonts
