#include "Horvane.h"

#include "DesignColours.h"
#include "QtText.h"
#include "ThaiFonts.h"
#include "WindowLayout.h"
#include "accessibility/Announcer.h"
#include "accessibility/ReadingCaret.h"
#include "controls/ControlFactory.h"
#include "controls/MessageBoxes.h"
#include "controls/TextBox.h"
#include "controls/WrappingLabel.h"
#include "guide/CellGuide.h"
#include "reading/ReadingMenu.h"
#include "wheel/PrebuiltPictures.h"
#include "wheel/WheelMark.h"
#include "wheel/WheelToolTip.h"
#include "zoom/WindowZoom.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

Horvane::Horvane(const UserSettings::Remembered& remembered, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    using namespace WindowLayout;
    QCoreApplication::installTranslator(&toolkitTexts);
    setObjectName(QStringLiteral("Horvane"));
    setWindowTitle(QString::fromUtf16(Title));
    setWindowIcon(PrebuiltPictures::WindowIcon());
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        zoom = WindowZoom::Fitting(remembered.zoom, available, TypicalFrame);
        move(FirstPosition(available, zoom));
    }
    setFixedSize(ToPixels(WindowPlacement, zoom).size());
    if (zoom != 1)
        QApplication::setFont(ToQFont(ToolkitFont, zoom));

    for (const Control& control : Controls)
        ControlFactory::Create(control, this, &TitleOutline::OutlinedAtBuildTime, zoom);

    Combo1 = Find<QComboBox>("Combo1");
    Text1 = Find<QLineEdit>("Text1");
    Label4 = Find<WrappingLabel>("Label4");

    FitResultToWindow();
    ShowWheel();

    SetUpKeyboard();
    DescribeForAssistiveTechnology();
    announcer = new Announcer(this);
    wheelMark = new WheelMark(Find<QLabel>("Image1"));
    new WheelToolTip(Find<QLabel>("Image1"));
    readingMenu = new ReadingMenu(this, {Label4, Find<QLabel>("Image1")});
    connect(readingMenu, &ReadingMenu::Announcement, announcer, &Announcer::Announce);
    connect(readingMenu, &ReadingMenu::GuideAsked, this, &Horvane::OpenGuide);
    readingCaret = new ReadingCaret(Label4, this);
    connect(readingCaret, &ReadingCaret::NothingToRead, readingMenu, &ReadingMenu::SayNoReadingYet);
    windowZoom = new WindowZoom(this, remembered.zoom, zoom);
    connect(readingMenu, &ReadingMenu::ZoomAsked, windowZoom, &WindowZoom::Step);
    connect(windowZoom, &WindowZoom::Zoomed, this, &Horvane::ShowAtZoom);
    connect(windowZoom, &WindowZoom::Announcement, announcer, &Announcer::Announce);

    connect(Find<QPushButton>("Command1"), &QPushButton::clicked, this, &Horvane::Command1Click);
    connect(Find<QPushButton>("Command2"), &QPushButton::clicked, this, &Horvane::Command2Click);
    connect(Find<QPushButton>("Command3"), &QPushButton::clicked, this, &Horvane::Command3Click);

    Load();
}

// Painted rather than set in the palette, which the controls would take for their own fields
// and buttons.
void Horvane::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), QColor(DesignColours::PaleYellow));
}

// The result area reaches past the window's edge; its text keeps to the visible part.
void Horvane::FitResultToWindow()
{
    using namespace WindowLayout;
    const int overhang =
        ToPixels(Row("Label4").place).right() + 1 - ToPixels(WindowPlacement).width();
    Label4->SetTextMargins(QMargins(2, 0, 2 + std::max(0, overhang), 0));
}

// One image pixel to each of the screen's, at every zoom and on every screen.
void Horvane::ShowWheel()
{
    auto* picture = Find<QLabel>("Image1");
    picture->setPixmap(
        QPixmap::fromImage(PrebuiltPictures::WheelFor(picture->size(), devicePixelRatioF())));
}

// Everything the design places and sizes, at the zoom; and the toolkit's own texts, the warnings'
// and the tooltips', in the toolkit's font at the same zoom.
void Horvane::ShowAtZoom(double zoom)
{
    using namespace WindowLayout;
    this->zoom = zoom;
    setFixedSize(ToPixels(WindowPlacement, zoom).size());
    for (const Control& control : Controls)
        ControlFactory::Zoom(control, Find<QWidget>(control.name), zoom,
                             &TitleOutline::OutlinedAtBuildTime);
    layoutOffset = {};
    KeepControlsCentred();
    FitResultToWindow();
    ShowWheel();
    QApplication::setFont(ToQFont(ToolkitFont, zoom));
    if (guide)
        guide->SetZoom(zoom);
}

// On a screen of another pixel density the wheel is drawn again for its pixels.
bool Horvane::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ScreenChangeInternal)
        ShowWheel();
    return handled;
}

void Horvane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    KeepControlsCentred();
}

// Some window managers resize or fill the screen with a fixed-size window all the same: the
// controls then stay together in the middle of whatever room they are given.
void Horvane::KeepControlsCentred()
{
    const QSize designed = WindowLayout::ToPixels(WindowLayout::WindowPlacement, zoom).size();
    const QPoint offset(std::max(0, width() - designed.width()) / 2,
                        std::max(0, height() - designed.height()) / 2);
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow())
            control->move(control->pos() + offset - layoutOffset);
    layoutOffset = offset;
}

void Horvane::SetUpKeyboard()
{
    using namespace WindowLayout;
    for (std::size_t i = 1; i < FocusOrder.size(); ++i)
        setTabOrder(Find<QWidget>(FocusOrder[i - 1]), Find<QWidget>(FocusOrder[i]));
    for (const LatinAccessKey& access : LatinAccessKeys) {
        auto* button = Find<QPushButton>(access.button);
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | access.key), this);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::animateClick);
    }
}

void Horvane::DescribeForAssistiveTechnology()
{
    using namespace WindowLayout;
    for (const Accessible& texts : AccessibleTexts) {
        QWidget* control = Find<QWidget>(texts.control);
        if (texts.name)
            control->setAccessibleName(QString::fromUtf16(texts.name));
        control->setAccessibleDescription(QString::fromUtf16(texts.description));
    }
    for (const auto& [caption, input] : Buddies)
        Find<QLabel>(caption)->setBuddy(Find<QWidget>(input));
}

// A layout row renamed or given another kind must stop the program at once, with its name,
// in every build: carrying on would only crash later on a null control.
template <typename Widget> Widget* Horvane::Find(const char* name) const
{
    auto* control = findChild<Widget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    if (!control)
        qFatal("Horvane: the layout has no control \"%s\" of the kind the window needs", name);
    return control;
}

void Horvane::Load()
{
    EmptyInputs();
    Label4->clear();
    Combo1->setFocus();
}

// As at start: no item of the sex box chosen, so that Down offers the first again, and nothing
// to undo in either box. Setting a text starts a box's undo history afresh, where clearing it
// would add one more step to a history that grows with every Predict and Clear.
void Horvane::EmptyInputs()
{
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    Text1->setText(QString());
}

void Horvane::Command1Click()
{
    predict.Run();
}

// A prediction marks its cell and becomes the reading; a warning, once dismissed, sends the
// user to the box it names.
void Horvane::FollowUp(const PredictOutcome& outcome)
{
    if (const auto* found = std::get_if<Prediction>(&outcome))
        ShowReading(*found);
    else
        FocusToFix(InputToFix(std::get<Warning>(outcome)));
}

// The user types into the box the warning names, over what is wrong in it.
void Horvane::FocusToFix(Input input)
{
    const bool sex = input == Input::Sex;
    (sex ? static_cast<QWidget*>(Combo1) : Text1)->setFocus();
    QLineEdit* box = sex ? Combo1->lineEdit() : Text1;
    TextBox::Quietly(box, [box] { box->selectAll(); });
}

void Horvane::Command2Click()
{
    EmptyInputs();
    Label4->clear();
    readingCaret->TextChanged();
    ShowReading(std::nullopt);
    announcer->Announce(QString::fromUtf16(WindowLayout::ClearedAnnouncement));
}

void Horvane::ShowReading(const std::optional<Prediction>& reading)
{
    wheelMark->Show(reading ? std::optional(reading->cell) : std::nullopt);
    readingMenu->SetReading(reading);
    // A closed guide chooses the cell when it opens: choosing it now would have a screen
    // reader read out a list nobody sees.
    if (guide && guide->isVisible() && reading)
        guide->Choose(reading->cell);
}

void Horvane::OpenGuide(std::optional<FortuneWheel::Cell> cell)
{
    if (!guide)
        guide = new CellGuide(this, zoom);
    guide->Open(cell);
}

void Horvane::Command3Click()
{
    QCoreApplication::quit();
}

std::u16string Horvane::ReadSexText() const
{
    return ToU16(Combo1->currentText());
}

std::u16string Horvane::ReadAgeText() const
{
    return ToU16(Text1->text());
}

void Horvane::ShowWarning(std::u16string_view message, std::u16string_view title)
{
    MessageBoxes::Warn(this, ToQString(message), ToQString(title));
}

void Horvane::SetResultColour(FortuneWheel::Colour colour)
{
    ControlFactory::SetTextColour(Label4, ToQRgb(colour));
}

void Horvane::SetResultText(std::u16string_view text)
{
    Label4->setText(ThaiFonts::Wrappable(ToQString(text)));
    readingCaret->TextChanged();
    announcer->Announce(ToQString(text));
}
