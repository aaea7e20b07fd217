// The window's single-line text boxes: the age box, and the sex box's edit line.
#pragma once

#include <QLineEdit>

#include <optional>

// A class of its own so that the age box draws its own border, the same under every widget
// style. Assistive technology gets this program's accessible interface for it
// (AccessibleTextBox), as for every line edit.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // A single-line border in place of the style's frame, as wide as the window's zoom makes it.
    void SetBorder(QRgb colour, double zoom = 1);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QRgb> border;
    int borderWidth = 1;
};
