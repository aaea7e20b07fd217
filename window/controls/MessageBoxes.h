// The program's two message boxes: the warning, which the Predict command and a failed save
// both give, and the question asked before a file is replaced. Each is modal, shows its text as
// plain text, and names its icon for a screen reader, which the toolkit leaves nameless.
#pragma once

#include <QString>

class QWidget;

namespace MessageBoxes {

// An exclamation icon and one OK button; returns once the user has dismissed it. Titled as the
// Predict command titles its warnings, unless given another title.
void Warn(QWidget* parent, const QString& message);
void Warn(QWidget* parent, const QString& message, const QString& title);

// A question icon, Yes and No, with No the default; whether the user answered Yes.
bool Ask(QWidget* parent, const QString& question, const QString& title);

} // namespace MessageBoxes
