#include "TextBox.h"

#include "Borders.h"
#include "WindowLayout.h"

#include <QPainter>
#include <QSignalBlocker>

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

void TextBox::focusInEvent(QFocusEvent* event)
{
    Quietly([&] { QLineEdit::focusInEvent(event); });
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    Quietly([&] { QLineEdit::focusOutEvent(event); });
}

// The box's editing engine, a child of its own, tells the box of a new selection, and the box
// tells assistive technology; the box draws itself again here instead.
void TextBox::Quietly(const std::function<void()>& change)
{
    QObject* editing = nullptr;
    for (QObject* child : children())
        if (child->inherits("QWidgetLineControl"))
            editing = child;
    {
        const QSignalBlocker quiet(editing);
        change();
    }
    update();
}
