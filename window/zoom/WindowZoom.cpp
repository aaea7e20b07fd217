/*
 * Keeps the window at the zoom the user chose, or at a smaller one where the screen has no room
 * for it. The chosen zoom and the shown one are held apart: Step changes the choice and remembers
 * it, while Refit changes only what is shown. Both end in Show, which emits Zoomed and then moves
 * the window. The event filter drives it all, from Ctrl with the mouse wheel and from the window
 * being shown or changing screen.
 */
#include "WindowZoom.h"

#include "WindowLayout.h"
#include "settings/UserSettings.h"
#include "settings/ZoomSteps.h"

#include <QScreen>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr auto SizeNow = u"ขนาด %1 เปอร์เซ็นต์";
constexpr auto FittedToScreen = u"ขนาด %1 เปอร์เซ็นต์ เพื่อให้หน้าต่างอยู่ในจอทั้งหมด";
constexpr auto TooLarge = u"ขยายเป็น %1 เปอร์เซ็นต์ไม่ได้ เพราะหน้าต่างจะใหญ่เกินจอ ยังคงขนาด %2 เปอร์เซ็นต์";
constexpr auto Largest = u"ขนาด %1 เปอร์เซ็นต์ ใหญ่ที่สุดแล้ว";
constexpr auto Smallest = u"ขนาด %1 เปอร์เซ็นต์ เล็กที่สุดแล้ว";

// A wheel's notch, in eighths of a degree.
constexpr int Notch = 120;
// Slack for comparing zooms, so that a step equal to the zoom shown but for floating-point error
// is not taken for the next one.
constexpr double Rounding = 1e-6;
// Below it the controls, placed to a whole pixel, no longer keep the design's shape.
constexpr double SmallestFitted = 0.4;

QSize Client(double zoom)
{
    return WindowLayout::ToPixels(WindowLayout::WindowPlacement, zoom).size();
}

// The frame is the sum of both sides in each direction, added unscaled because zoom changes only
// the client area.
bool FitsIn(QRect available, QSize frame, double zoom)
{
    const QSize framed = Client(zoom) + frame;
    return framed.width() <= available.width() && framed.height() <= available.height();
}

QString Said(const char16_t* text, double zoom)
{
    return QString::fromUtf16(text).arg(ZoomSteps::Percent(zoom));
}

} // namespace

// Tries the user's steps from the largest not above the chosen one, then the smaller steps, then
// any hundredth. The searches take the first that fits, so they rely on Chosen ascending and
// Smaller descending. The last resort, SmallestFitted, is returned even where it does not fit.
double WindowZoom::Fitting(double chosen, QRect available, QSize frame)
{
    for (auto step = ZoomSteps::Chosen.rbegin(); step != ZoomSteps::Chosen.rend(); ++step)
        if (*step <= chosen + Rounding && FitsIn(available, frame, *step))
            return *step;
    for (double step : ZoomSteps::Smaller)
        if (FitsIn(available, frame, step))
            return step;
    // A screen too small even for the smallest step, such as a scale factor of 4 leaves on
    // 1280x1024: the largest zoom, in hundredths, at which the window still fits.
    const QSize design = Client(1);
    const double exact = std::min(double(available.width() - frame.width()) / design.width(),
                                  double(available.height() - frame.height()) / design.height());
    // An exact fit of 0.537 starts at 0.53. Client gives whole pixels, which may come out a pixel
    // too large, so each zoom is checked and 0.52 tried next. An exact fit of 0.37 skips the loop.
    for (double zoom = std::floor(exact * 100) / 100; zoom >= SmallestFitted; zoom -= 0.01)
        if (FitsIn(available, frame, zoom))
            return zoom;
    return SmallestFitted;
}

bool WindowZoom::FitsAtAll(QRect available)
{
    return FitsIn(available, WindowLayout::TypicalFrame, SmallestFitted);
}

WindowZoom::WindowZoom(QWidget* window, double chosen, double shown)
    : QObject(window), window(window), chosen(chosen), shown(shown)
{
    // A wheel event goes first to the control under the pointer, so the controls are filtered too.
    // Only those that exist by now are found; they must be created before this object.
    window->installEventFilter(this);
    for (QWidget* control : window->findChildren<QWidget*>())
        control->installEventFilter(this);
}

// Only the sign of the step counts: each call moves by one entry of Chosen, and zero goes back to
// full size. That reset is remembered as 1 even when the screen forces a smaller zoom.
void WindowZoom::Step(int step)
{
    if (step == 0) {
        chosen = 1;
        UserSettings::RememberZoom(chosen);
        const QRect available = Available();
        const double fitting = available.isEmpty() ? chosen : Fitting(chosen, available, Frame());
        if (fitting != shown)
            Show(fitting);
        emit Announcement(Said(fitting < chosen ? FittedToScreen : SizeNow, fitting));
        return;
    }
    const auto& steps = ZoomSteps::Chosen;
    if (step > 0) {
        // Counted from the zoom shown, not the chosen one: with 1.5 chosen but 1.25 fitted, the
        // next larger step is the first above 1.25. If it does not fit, the choice stays as it
        // was.
        const auto larger = std::find_if(steps.begin(), steps.end(),
                                         [this](double s) { return s > shown + Rounding; });
        if (larger == steps.end())
            emit Announcement(Said(Largest, shown));
        else if (!Fits(*larger))
            emit Announcement(QString::fromUtf16(TooLarge).arg(ZoomSteps::Percent(*larger),
                                                               ZoomSteps::Percent(shown)));
        else
            Choose(*larger);
        return;
    }
    // No check for room here, since a smaller step needs no more than the zoom shown.
    const auto smaller = std::find_if(steps.rbegin(), steps.rend(),
                                      [this](double s) { return s < shown - Rounding; });
    if (smaller == steps.rend())
        emit Announcement(Said(Smallest, shown));
    else
        Choose(*smaller);
}

void WindowZoom::Choose(double zoom)
{
    // Set before Show, so that if the move takes the window to another screen, Refit already works
    // from the new choice.
    chosen = zoom;
    UserSettings::RememberZoom(zoom);
    Show(zoom);
    emit Announcement(Said(SizeNow, zoom));
}

// Resized round the place it stood: its top-left corner kept, or its centre, whichever keeps it
// on the screen.
void WindowZoom::Show(double zoom)
{
    // Read before Zoomed is emitted, while the window still has its old place and size. The new
    // size is calculated from the zoom instead.
    const QRect before = window->frameGeometry();
    shown = zoom;
    emit Zoomed(zoom);
    const QRect available = Available();
    if (!available.isEmpty())
        window->move(WindowLayout::KeepPlace(available, before, Client(zoom) + Frame()));
}

// At the largest step up to the chosen one that fits the screen the window is on now.
void WindowZoom::Refit()
{
    const QRect available = Available();
    if (available.isEmpty())
        return;
    // Fitted from the chosen zoom, so a window shrunk for a small screen grows back on a larger
    // one. An unchanged result ends here, without a move or an announcement.
    const double fitting = Fitting(chosen, available, Frame());
    if (fitting == shown)
        return;
    Show(fitting);
    if (window->isVisible())
        emit Announcement(Said(fitting < chosen ? FittedToScreen : SizeNow, fitting));
}

void WindowZoom::Watch(QScreen* screen)
{
    if (screen == watched)
        return;
    // Without this the screen left behind would go on causing refits.
    for (const QMetaObject::Connection& connection : screenWatch)
        disconnect(connection);
    screenWatch.clear();
    watched = screen;
    if (!screen)
        return;
    // When the screen is destroyed its pointer is cleared, so that a later screen at the same
    // address is not mistaken for it and left unwatched.
    screenWatch = {
        connect(screen, &QScreen::availableGeometryChanged, this, &WindowZoom::Refit),
        connect(screen, &QScreen::geometryChanged, this, &WindowZoom::Refit),
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &WindowZoom::Refit),
        connect(screen, &QScreen::physicalDotsPerInchChanged, this, &WindowZoom::Refit),
        // The screen going away leaves the window on another, which it is told of.
        connect(screen, &QObject::destroyed, this, [this] { watched = nullptr; }),
    };
}

// With no screen known there is nothing to measure against, and every zoom counts as fitting.
bool WindowZoom::Fits(double zoom) const
{
    const QRect available = Available();
    return available.isEmpty() || FitsIn(available, Frame(), zoom);
}

QRect WindowZoom::Available() const
{
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

// The window manager's frame once it has drawn one; before, one as most draw.
QSize WindowZoom::Frame() const
{
    // Margins of zero on all sides count as not yet known, so a window without a frame is also
    // measured with the typical one.
    if (const QWindow* handle = window->windowHandle()) {
        const QMargins margins = handle->frameMargins();
        if (!margins.isNull())
            return {margins.left() + margins.right(), margins.top() + margins.bottom()};
    }
    return WindowLayout::TypicalFrame;
}

bool WindowZoom::eventFilter(QObject* watchedObject, QEvent* event)
{
    if (watchedObject == window &&
        (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal)) {
        Watch(window->screen());
        Refit();
    }
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // Fine-grained wheels send parts of a notch, which add up here: turns of 100 and 50
            // make one step and leave 30 for the next. Returning true keeps the control beneath
            // from scrolling as well.
            wheelTurned += wheel->angleDelta().y();
            for (; wheelTurned >= Notch; wheelTurned -= Notch)
                Step(+1);
            for (; wheelTurned <= -Notch; wheelTurned += Notch)
                Step(-1);
            return true;
        }
    }
    return QObject::eventFilter(watchedObject, event);
}
