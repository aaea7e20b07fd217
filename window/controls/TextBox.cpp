#include "TextBox.h"

#include "Borders.h"
#include "WindowLayout.h"

#include <QEvent>
#include <QPainter>
#include <QSignalBlocker>

#include <functional>

namespace {

constexpr int BorderWidth = 1;

int unheardNow = 0;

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

// The box's editing engine, a child of its own, tells the box of a new selection, and the box
// tells assistive technology; the box draws itself again here instead.
void TextBox::Quietly(QLineEdit* box, const std::function<void()>& change)
{
    QObject* editing = nullptr;
    for (QObject* child : box->children())
        if (child->inherits("QWidgetLineControl"))
            editing = child;
    {
        const QSignalBlocker quiet(editing);
        change();
    }
    box->update();
}

TextBox::Unheard::Unheard()
{
    ++unheardNow;
}

TextBox::Unheard::~Unheard()
{
    --unheardNow;
}

bool TextBox::Unheard::Now()
{
    return unheardNow > 0;
}

namespace {

class QuietFocus : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut))
            return false;
        TextBox::Quietly(box, [&] { static_cast<QObject*>(box)->event(event); });
        return true;
    }
};

} // namespace

void TextBox::SelectQuietlyOnFocus(QLineEdit* box)
{
    box->installEventFilter(new QuietFocus(box));
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    Quietly(this, [&] { QLineEdit::focusInEvent(event); });
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    Quietly(this, [&] { QLineEdit::focusOutEvent(event); });
}
