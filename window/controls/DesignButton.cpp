/*
 * Paints a push button from its state, palette and stored zoom, leaving the caption and focus
 * frame to the style. SetZoom only stores the factor and asks for a repaint; paintEvent works out
 * the border and corner sizes from it each time.
 */
#include "DesignButton.h"

#include "Borders.h"
#include "DesignColours.h"
#include "WindowLayout.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>

DesignButton::DesignButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setAutoDefault(false);
}

void DesignButton::SetZoom(double zoom)
{
    this->zoom = zoom;
    update();
}

bool DesignButton::event(QEvent* event)
{
    // The base class goes first, because the style may turn hover on while it handles these
    // events.
    const bool handled = QPushButton::event(event);
    // Styles ask for hover events to light a button under the pointer; this face does not
    // change there, and each would only repaint it.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_Hover, false);
    return handled;
}

void DesignButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the number pad carries the keypad modifier, so that one is let through. A held key
    // clicks once: its repeats go to the base class.
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier) && !event->isAutoRepeat())
        click();
    else
        QPushButton::keyPressEvent(event);
}

void DesignButton::paintEvent(QPaintEvent*)
{
    using namespace DesignColours;
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool focused = option.state & QStyle::State_HasFocus;
    const bool pressed = option.state & (QStyle::State_On | QStyle::State_Sunken);
    const int border = WindowLayout::Zoomed(
        focused ? WindowLayout::ButtonFocusedBorderWidth : WindowLayout::ButtonBorderWidth, zoom);
    const QColor face = pressed ? QColor(PressedOrange) : palette().color(QPalette::Button);
    Borders::PaintFace(painter, rect(), face.rgb(), focused ? FocusedButtonBorder : ButtonBorder,
                       border, WindowLayout::Zoomed(WindowLayout::ButtonCornerRadius, zoom));
    // The shades a style takes from the face, as for the etched caption of a disabled button.
    option.palette.setColor(QPalette::Button, face);
    option.palette.setColor(QPalette::Window, face);
    // The factors are percentages of the face's brightness: a face of value 200 gives 230 and 214
    // for the light shades, about 133 and 66 for the dark ones.
    option.palette.setColor(QPalette::Light, face.lighter(115));
    option.palette.setColor(QPalette::Midlight, face.lighter(107));
    option.palette.setColor(QPalette::Dark, face.darker(150));
    option.palette.setColor(QPalette::Shadow, face.darker(300));

    const QRect inside = rect().marginsRemoved({border, border, border, border});
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    // The ampersand still marks the shortcut letter; this flag only leaves out its underline.
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    // Only the caption takes the style's pressed shift; the focus frame below stays at the
    // unshifted rectangle.
    QRect caption = inside;
    if (pressed)
        caption.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                          style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    style()->drawItemText(&painter, caption, flags, option.palette, isEnabled(), text(),
                          QPalette::ButtonText);
    if (focused) {
        QStyleOptionFocusRect focus;
        // Takes over the button's state and palette, so the rectangle has to be narrowed after
        // this copy.
        focus.QStyleOption::operator=(option);
        focus.rect = inside;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
