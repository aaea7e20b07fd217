// The window's zoom: every place, size and font of the design times the zoom, the keys and the
// wheel that step it, a screen too small for it, and the settings that keep it; and the home
// the program keeps nothing in when the environment names none.
#include "DesignTexts.h"
#include "DesignWheel.h"
#include "FortuneWheel.h"
#include "QtText.h"
#include "WindowDriver.h"
#include "WindowLayout.h"
#include "reading/PictureSaving.h"
#include "settings/UserSettings.h"
#include "settings/ZoomSteps.h"
#include "startup/UserHome.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QScreen>
#include <QWheelEvent>
#include <QtTest>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <future>

using namespace FortuneWheel;

namespace {

constexpr double TwipsPerPixel = 15; // at the design's size, 96 dots to the inch

// Where the design puts a thing, at a zoom.
QRect Zoomed(WindowLayout::Twips twips, double zoom)
{
    const auto pixels = [zoom](int value) {
        return int(std::lround(value * zoom / TwipsPerPixel));
    };
    return {pixels(twips.left), pixels(twips.top), pixels(twips.width), pixels(twips.height)};
}

// The settings file, where the manual says it is.
QString SettingsFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + u"/horvane/horvane.ini"_qs;
}

void Keep(const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(SettingsFile()).path());
    QFile file(SettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

// The rows and columns of the result area's text: whatever is not black inside its border.
QRect Ink(const QImage& image, int border)
{
    QRect ink;
    for (int y = border; y < image.height() - border; ++y)
        for (int x = border; x < image.width() - border; ++x)
            if ((image.pixel(x, y) & RGB_MASK) != 0)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

class ZoomTest : public QObject, WindowDriver
{
    Q_OBJECT

private slots:
    void init() { QFile::remove(SettingsFile()); }
    void cleanup() { close(); }

    void theWholeDesignScales_data();
    void theWholeDesignScales();
    void theResultIsWrappedAsAtTheDesignsSize_data();
    void theResultIsWrappedAsAtTheDesignsSize();
    void keysAndTheWheelStepTheZoom();
    void theWindowKeepsItsPlaceOnTheScreen();
    void nonsenseSettingsGiveTheDefaults_data();
    void nonsenseSettingsGiveTheDefaults();
    void settingsThatAreNoFileHoldNothingUp_data();
    void settingsThatAreNoFileHoldNothingUp();
    void withoutHomeTheUsersOwnStandsIn();
    // On a screen of 1280 by 1024.
    void aStepTooLargeForTheScreenIsNotTaken();
    // On screens too small for the design's size.
    void theWindowFitsItsScreen();

private:
    bool openAt(int percent)
    {
        Keep("[window]\nzoom=" + QByteArray::number(percent) + "\n");
        return open();
    }
    void press(QKeyCombination key)
    {
        QTest::keyClick(window.get(), key.key(), key.keyboardModifiers());
    }
    QString heard() const { return control<QWidget>("Announcer")->accessibleName(); }
};

void ZoomTest::theWholeDesignScales_data()
{
    QTest::addColumn<int>("percent");
    for (int percent : {125, 150, 175, 200, 250, 300})
        QTest::addRow("%d %%", percent) << percent;
}

void ZoomTest::theWholeDesignScales()
{
    QFETCH(int, percent);
    const double zoom = percent / 100.0;
    QVERIFY(openAt(percent));
    QCOMPARE(window->size(), Zoomed(WindowLayout::WindowPlacement, zoom).size());
    for (const WindowLayout::Control& row : WindowLayout::Controls) {
        QWidget* widget = control<QWidget>(row.name);
        QCOMPARE(widget->geometry(), Zoomed(row.place, zoom));
        if (!row.font)
            continue;
        // Whole pixels: the design's, times the zoom, less a rounding.
        const int designed = QFontInfo(WindowLayout::ToQFont(*row.font)).pixelSize();
        const int shown = QFontInfo(widget->font()).pixelSize();
        QVERIFY2(shown <= designed * zoom + 0.01 && shown > designed * zoom - 1,
                 qPrintable(u"%1: %2 px"_qs.arg(QLatin1String(row.name)).arg(shown)));
    }
    // The wheel is drawn for its size, one image pixel to a pixel of the screen, with the
    // design's wheel where the design has it.
    auto* picture = control<QLabel>("Image1");
    const QPixmap wheel = picture->pixmap();
    QCOMPARE(wheel.size(), picture->size() * window->devicePixelRatio());
    const QImage image = wheel.toImage();
    for (const DesignTexts::CellTexts& row : DesignTexts::Cells)
        QCOMPARE(DesignWheel::RingColourTowards(image, DesignWheel::MiddleDegrees(row.cell), 0.6),
                 DesignWheel::Colour(row.cell));
    // The toolkit's windows write at the same zoom.
    const int toolkit = QFontInfo(WindowLayout::ToQFont(WindowLayout::ToolkitFont)).pixelSize();
    QVERIFY(QFontInfo(QApplication::font()).pixelSize() > toolkit * zoom - 1);
}

void ZoomTest::theResultIsWrappedAsAtTheDesignsSize_data()
{
    theWholeDesignScales_data();
}

// The same lines at every size: the text's ink is as much taller and wider as the zoom makes
// it, with no line more or less, and none runs past the window's edge.
void ZoomTest::theResultIsWrappedAsAtTheDesignsSize()
{
    QFETCH(int, percent);
    const double zoom = percent / 100.0;
    // A man's age of n + 1 falls in cell n.
    const auto inks = [&](double at) {
        QList<QRect> found;
        auto* result = control<QLabel>("Label4");
        const int border = int(std::ceil(2 * at * window->devicePixelRatio()));
        for (int n = 0; n < CellCount; ++n) {
            predict(u"ชาย"_qs, QString::number(n + 1));
            found.append(Ink(result->grab().toImage(), border));
        }
        return found;
    };
    QVERIFY(openAt(100));
    const QList<QRect> designed = inks(1);
    close();
    QVERIFY(openAt(percent));
    const QList<QRect> zoomed = inks(zoom);
    auto* result = control<QLabel>("Label4");
    const double visible = (window->width() - result->x()) * window->devicePixelRatio();
    for (int n = 0; n < CellCount; ++n) {
        const QString cell = ToQString(DesignTexts::Name(static_cast<Cell>(n)));
        const double taller = double(zoomed[n].height()) / designed[n].height() / zoom;
        const double wider = double(zoomed[n].width()) / designed[n].width() / zoom;
        QVERIFY2(std::abs(taller - 1) < 0.08 && std::abs(wider - 1) < 0.08,
                 qPrintable(u"%1: %2 x %3 the design's"_qs.arg(cell).arg(wider).arg(taller)));
        QVERIFY2(zoomed[n].right() < visible, qPrintable(cell));
    }
}

void ZoomTest::keysAndTheWheelStepTheZoom()
{
    QVERIFY(open());
    const auto shownAt = [&](double zoom) {
        return window->size() == Zoomed(WindowLayout::WindowPlacement, zoom).size();
    };
    const struct
    {
        QKeyCombination key;
        double zoom;
    } steps[] = {
        {Qt::CTRL | Qt::Key_Equal, 1.25},
        {Qt::CTRL | Qt::Key_Plus, 1.5},
        {Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus, 1.75},
        {Qt::CTRL | Qt::Key_Minus, 1.5},
        {Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus, 1.25},
        {Qt::CTRL | Qt::Key_0, 1},
        {Qt::CTRL | Qt::Key_Minus, 1},
    };
    for (const auto& step : steps) {
        press(step.key);
        QVERIFY2(shownAt(step.zoom), qPrintable(QKeySequence(step.key).toString()));
        QCOMPARE(UserSettings::Read().zoom, step.zoom);
    }
    QCOMPARE(heard(), u"ขนาด 100 เปอร์เซ็นต์ เล็กที่สุดแล้ว"_qs);

    // Ctrl with the wheel over any control, a notch at a time.
    QWidget* result = control<QWidget>("Label4");
    const auto turn = [&](int eighths) {
        QWheelEvent wheel(QPointF(10, 10), result->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, eighths), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(result, &wheel);
    };
    turn(120);
    QVERIFY(shownAt(1.25));
    QCOMPARE(heard(), u"ขนาด 125 เปอร์เซ็นต์"_qs);
    turn(60);
    QVERIFY(shownAt(1.25));
    turn(60);
    QVERIFY(shownAt(1.5));
    turn(-240);
    QVERIFY(shownAt(1));
}

void ZoomTest::theWindowKeepsItsPlaceOnTheScreen()
{
    QVERIFY(open());
    const QRect available = window->screen()->availableGeometry();
    window->move(100, 100);
    press(Qt::CTRL | Qt::Key_Equal);
    QCOMPARE(window->frameGeometry().topLeft(), QPoint(100, 100));
    // Near the bottom right corner, it grows round its centre, or moves in.
    press(Qt::CTRL | Qt::Key_0);
    window->move(available.bottomRight() - QPoint(window->width(), window->height()) -
                 QPoint(2, 2));
    for (int step = 0; step < 3; ++step) {
        press(Qt::CTRL | Qt::Key_Equal);
        QVERIFY(available.contains(window->frameGeometry()));
    }
}

void ZoomTest::nonsenseSettingsGiveTheDefaults_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("zoom 0") << QByteArray("[window]\nzoom=0\n");
    QTest::newRow("zoom -1") << QByteArray("[window]\nzoom=-1\n");
    QTest::newRow("zoom 1e9") << QByteArray("[window]\nzoom=1e9\n");
    QTest::newRow("zoom 137") << QByteArray("[window]\nzoom=137\n");
    QTest::newRow("zoom as text") << QByteArray("[window]\nzoom=big\n");
    QTest::newRow("a folder that is gone")
        << QByteArray("[saving]\nfolder=/no/such/folder/anywhere\n");
    QTest::newRow("a relative folder") << QByteArray("[saving]\nfolder=Pictures\n");
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[[[\n=\x01\x02zoom==\n", 18);
    QTest::newRow("not UTF-8") << QByteArray("[window]\nzoom=\xe0\xb8\n[saving]\nfolder=\xff\n");
}

void ZoomTest::nonsenseSettingsGiveTheDefaults()
{
    QFETCH(QByteArray, contents);
    Keep(contents);
    const UserSettings::Remembered remembered = UserSettings::Read();
    QCOMPARE(remembered.zoom, 1.0);
    QCOMPARE(remembered.saveFolder, QString());
    QVERIFY(open());
    QCOMPARE(window->size(), Zoomed(WindowLayout::WindowPlacement, 1).size());
}

void ZoomTest::settingsThatAreNoFileHoldNothingUp_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("folder"); // else a FIFO
    QTest::newRow("the program's file a FIFO") << SettingsFile() << false;
    QTest::newRow("the file beside its folder a FIFO")
        << qEnvironmentVariable("XDG_CONFIG_HOME") + u"/horvane.ini"_qs << false;
    QTest::newRow("the lock of the program's file a FIFO") << SettingsFile() + u".lock"_qs << false;
    QTest::newRow("the lock of the program's file a folder")
        << SettingsFile() + u".lock"_qs << true;
}

// Read and kept within a moment, each; what waits on a FIFO is let go by opening it both ways,
// and what waits on a folder by removing it; either is still there after.
void ZoomTest::settingsThatAreNoFileHoldNothingUp()
{
    QFETCH(QString, path);
    QFETCH(bool, folder);
    QDir().mkpath(QFileInfo(SettingsFile()).path());
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(folder ? QDir().mkdir(path) : mkfifo(name.constData(), 0600) == 0);
    const auto letGo = [&] {
        if (folder)
            QDir().rmdir(path);
        else
            ::close(::open(name.constData(), O_RDWR | O_NONBLOCK));
    };
    using Use = std::pair<const char*, void (*)()>;
    for (const auto& [what, use] : {Use{"read", [] { UserSettings::Read(); }},
                                    Use{"kept", [] { UserSettings::RememberZoom(1.5); }}}) {
        auto done = std::async(std::launch::async, use);
        const bool inTime = done.wait_for(std::chrono::seconds(3)) == std::future_status::ready;
        while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
            letGo();
        QVERIFY2(inTime, what);
    }
    struct stat status
    {
    };
    QVERIFY(::stat(name.constData(), &status) == 0 &&
            (folder ? S_ISDIR(status.st_mode) : S_ISFIFO(status.st_mode)));
    QCOMPARE(UserSettings::Read().zoom, 1.0);
    QVERIFY(folder ? QDir().rmdir(path) : QFile::remove(path));
}

void ZoomTest::aStepTooLargeForTheScreenIsNotTaken()
{
    QVERIFY(openAt(175));
    const QSize larger = Zoomed(WindowLayout::WindowPlacement, 2).size();
    if (window->screen()->availableGeometry().height() >= larger.height())
        QSKIP("This screen has room for 200 %.");
    const QSize shown = window->size();
    QCOMPARE(shown, Zoomed(WindowLayout::WindowPlacement, 1.75).size());
    press(Qt::CTRL | Qt::Key_Equal);
    QCOMPARE(window->size(), shown);
    QCOMPARE(heard(), u"ขยายเป็น 200 เปอร์เซ็นต์ไม่ได้ เพราะหน้าต่างจะใหญ่เกินจอ ยังคงขนาด 175 เปอร์เซ็นต์"_qs);
    QCOMPARE(UserSettings::Read().zoom, 1.75);
}

// At the largest step up to the one chosen at which the window with a frame fits the screen;
// the step chosen is still the one kept.
void ZoomTest::theWindowFitsItsScreen()
{
    QVERIFY(openAt(150));
    const QRect available = window->screen()->availableGeometry();
    const auto fits = [&](double zoom) {
        const QSize framed =
            Zoomed(WindowLayout::WindowPlacement, zoom).size() + WindowLayout::TypicalFrame;
        return framed.width() <= available.width() && framed.height() <= available.height();
    };
    QList<double> steps(ZoomSteps::Smaller.rbegin(), ZoomSteps::Smaller.rend());
    steps.append(QList<double>(ZoomSteps::Chosen.begin(), ZoomSteps::Chosen.begin() + 3));
    qsizetype shown = -1;
    for (qsizetype n = 0; n < steps.size(); ++n)
        if (window->size() == Zoomed(WindowLayout::WindowPlacement, steps[n]).size())
            shown = n;
    // On a screen too small for every step, as a scale factor of 4 leaves 1280x1024, the largest
    // zoom in hundredths that fits.
    const double zoom =
        shown >= 0 ? steps[shown]
                   : window->width() / double(Zoomed(WindowLayout::WindowPlacement, 1).width());
    qInfo("screen %dx%d: %g", available.width(), available.height(), zoom);
    if (shown >= 0)
        QVERIFY(shown + 1 == steps.size() || !fits(steps[shown + 1]));
    else
        QVERIFY(!fits(steps.front()) && zoom >= 0.4);
    QVERIFY(available.contains(window->frameGeometry()));
    QCOMPARE(UserSettings::Read().zoom, 1.5);
}

// With HOME unset or empty, Qt would take the root for the home: the home the password database
// gives stands in, and the save dialog never opens at the root.
void ZoomTest::withoutHomeTheUsersOwnStandsIn()
{
    const QByteArray home = qgetenv("HOME");
    const passwd* user = getpwuid(getuid());
    QVERIFY(user && user->pw_dir);
    qputenv("HOME", "");
    FindUserHome();
    QCOMPARE(qgetenv("HOME"), QByteArray(user->pw_dir));
    qputenv("HOME", "/");
    QVERIFY(!QDir(QFileInfo(PictureSaving::SuggestedPath(u"ดวง.png"_qs)).path()).isRoot());
    qputenv("HOME", home);
}

QTEST_MAIN(ZoomTest)
#include "ZoomTest.moc"
