#include "TextBox.h"

#include "Borders.h"

#include <QPainter>

namespace {

constexpr int BorderWidth = 1;

} // namespace

void TextBox::SetBorder(QRgb colour)
{
    border = colour;
    setFrame(false);
    // The text keeps inside the border as it would inside a frame of the same width.
    setContentsMargins(BorderWidth, BorderWidth, BorderWidth, BorderWidth);
}

void TextBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (border) {
        QPainter painter(this);
        Borders::Paint(painter, rect(), *border, BorderWidth);
    }
}
