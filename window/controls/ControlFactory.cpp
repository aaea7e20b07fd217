#include "ControlFactory.h"

#include "DesignButton.h"
#include "DesignColours.h"
#include "DesignLabel.h"
#include "InkCentring.h"
#include "LateListComboBox.h"
#include "TextBox.h"
#include "WrappingLabel.h"
#include "ZoomedStyle.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleFactory>

#include <limits>

namespace ControlFactory {

using namespace WindowLayout;

void SetBackground(QWidget* widget, QRgb colour)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, QColor(colour));
    widget->setPalette(palette);
}

void SetTextColour(QWidget* widget, QRgb colour)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->foregroundRole(), QColor(colour));
    widget->setPalette(palette);
}

namespace {

// Placed, styled and given its font before its contents: a control without a size works one
// out from its contents, and a new font or style lays them out again, all for nothing.
template <typename Widget, typename... Arguments>
Widget* Placed(const Control& control, double zoom, Arguments... arguments)
{
    auto* widget = new Widget(arguments...);
    widget->setGeometry(ToPixels(control.place, zoom));
    if (control.background)
        SetBackground(widget, *control.background);
    if (control.font)
        widget->setFont(ToQFont(*control.font, zoom));
    return widget;
}

// The parts of a control that are windows of their own, as the sex box's list, do not take
// its font by themselves.
void FontToParts(const Control& control, QWidget* widget)
{
    if (control.font)
        for (QWidget* part : widget->findChildren<QWidget*>())
            part->setFont(widget->font());
}

// The borders the controls draw themselves, as wide as the zoom makes them.
void ZoomBorders(const Control& control, QWidget* widget, double zoom)
{
    if (auto* button = dynamic_cast<DesignButton*>(widget))
        button->SetZoom(zoom);
    else if (auto* label = dynamic_cast<DesignLabel*>(widget))
        label->SetBordered(control.extras & Border, zoom);
    else if (auto* edit = dynamic_cast<TextBox*>(widget))
        edit->SetBorder(DesignColours::TextBoxBorder, zoom);
    else if (auto* box = qobject_cast<QComboBox*>(widget))
        ZoomedStyle::Apply(box, zoom);
    if (auto* wrapping = dynamic_cast<WrappingLabel*>(widget))
        wrapping->SetLineBreaksFrom(ToQFont(*control.font), ToPixels(control.place).size(), zoom);
}

} // namespace

QWidget* Create(const Control& control, QWidget* window, const TitleOutline::KnownInk* knownInk,
                double zoom)
{
    const QString text = QString::fromUtf16(control.text);
    QWidget* widget = nullptr;
    switch (control.kind) {
    case Kind::Label:
    case Kind::Picture: {
        auto* label = control.extras & WordWrap ? Placed<WrappingLabel>(control, zoom, text, window)
                                                : Placed<DesignLabel>(control, zoom, text, window);
        label->setAutoFillBackground(control.background.has_value());
        label->setAlignment(control.alignment);
        // A framed label measures an "x" to indent its text from the frame, which centred text
        // never is; the Thai faces have no "x", so measuring one would load the Latin face too.
        if (!(control.alignment &
              (Qt::AlignLeft | Qt::AlignRight | Qt::AlignTop | Qt::AlignBottom)))
            label->setIndent(0);
        label->setWordWrap(control.extras & WordWrap);
        label->setScaledContents(control.kind == Kind::Picture);
        widget = label;
        break;
    }
    case Kind::ComboBox: {
        auto* combo = Placed<LateListComboBox>(control, zoom, window);
        // Made editable with its items in and none chosen, so that its edit field starts
        // empty and lays out no text the window does not show.
        combo->addItems(text.split(u'\n'));
        combo->setCurrentIndex(-1);
        combo->setLineEdit(new TextBox(combo));
        combo->setInsertPolicy(QComboBox::NoInsert);
        // Its frame and arrow are the style's to draw: one style for it under every desktop
        // style keeps it as the window was designed, beside the controls that draw their own.
        // Where the desktop's style is that one already, as on a bare X display, it is kept.
        const QString designed = QStringLiteral("fusion");
        if (combo->style()->name().compare(designed, Qt::CaseInsensitive) != 0) {
            QStyle* frame = QStyleFactory::create(designed);
            frame->setParent(combo);
            combo->setStyle(frame);
        }
        widget = combo;
        break;
    }
    case Kind::LineEdit: {
        auto* edit = Placed<TextBox>(control, zoom, text, window);
        edit->setAlignment(control.alignment);
        edit->setMaxLength(std::numeric_limits<int>::max()); // the design sets no limit
        widget = edit;
        break;
    }
    case Kind::Button:
        widget = Placed<DesignButton>(control, zoom, text, window);
        break;
    }
    widget->setObjectName(QString::fromLatin1(control.name));
    if (control.textColour)
        SetTextColour(widget, *control.textColour);
    if (control.toolTip)
        widget->setToolTip(QString::fromUtf16(control.toolTip));
    ZoomBorders(control, widget, zoom);
    FontToParts(control, widget);
    if (control.extras & InkCentred)
        InkCentring::CentreInk(qobject_cast<QLabel*>(widget), knownInk);
    return widget;
}

void Zoom(const Control& control, QWidget* widget, double zoom,
          const TitleOutline::KnownInk* knownInk)
{
    // Borders and styles first: the sex box places its edit line by its style when resized.
    ZoomBorders(control, widget, zoom);
    widget->setGeometry(ToPixels(control.place, zoom));
    if (control.font)
        widget->setFont(ToQFont(*control.font, zoom));
    FontToParts(control, widget);
    if (control.extras & InkCentred)
        InkCentring::CentreInk(qobject_cast<QLabel*>(widget), knownInk);
}

} // namespace ControlFactory
