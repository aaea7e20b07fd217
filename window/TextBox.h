// The window's single-line text boxes: the age box, and the sex box's edit line.
#pragma once

#include <QLineEdit>

// A class of its own only so that assistive technology gets this program's accessible
// interface for it (AccessibleTextBox), which the accessibility factory picks by class name.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;
};
