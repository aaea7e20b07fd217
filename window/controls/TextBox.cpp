#include "TextBox.h"

#include "Borders.h"
#include "WindowLayout.h"

#include <QPainter>

namespace {

constexpr int BorderWidth = 1;

} // namespace

void TextBox::SetBorder(QRgb colour, double zoom)
{
    border = colour;
    borderWidth = WindowLayout::Zoomed(BorderWidth, zoom);
    setFrame(false);
    // The text keeps inside the border as it would inside a frame of the same width.
    setContentsMargins(borderWidth, borderWidth, borderWidth, borderWidth);
}

void TextBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (border) {
        QPainter painter(this);
        Borders::Paint(painter, rect(), *border, borderWidth);
    }
}
