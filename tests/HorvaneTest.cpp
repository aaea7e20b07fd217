// The real window on the offscreen platform: typed input, clicks, keys, warnings and looks.
#include "Horvane.h"
#include "DesignTexts.h"
#include "FortuneWheel.h"
#include "wheel/PrebuiltPictures.h"
#include "QtText.h"
#include "ThaiFonts.h"
#include "wheel/WheelPicture.h"
#include "WindowDriver.h"
#include "WindowLayout.h"
#include "controls/ControlFactory.h"
#include "controls/WrappingLabel.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace FortuneWheel;
// QtTest stores the values of a data table by metatype, and the table of predictions has a column
// of cells.
Q_DECLARE_METATYPE(FortuneWheel::Cell)

class HorvaneTest : public QObject, WindowDriver
{
    Q_OBJECT

private slots:
    // Opens a new window for each test function and data row, so that tests may fill, restyle or
    // resize it freely. What belongs to the application, such as its style and palette, is not
    // renewed here.
    void init();
    void cleanup();

    // The looks checked further down depend on this opening state as well: the focus is in the sex
    // box, so buttons and the age box are drawn at rest.
    void startsEmptyWithFocusInTheSexBox();
    void predictWritesTheCellInItsColour_data();
    void predictWritesTheCellInItsColour();
    void warningsTellWhatIsWrong_data();
    void warningsTellWhatIsWrong();
    void clearEmptiesInputsAndResultButKeepsTheColour();
    void theAgeBoxTakesTextOfAnyLength();
    void accessKeysPressTheButtons_data();
    void accessKeysPressTheButtons();
    void enterAndEscapePressNothing();
    void tabWalksTheInputsAndButtonsInOrder();
    void exitEndsTheEventLoop();

    void theWindowOpensWhereTheScreenShowsMostOfIt();
    void aLargerWindowKeepsTheLayoutCentred();

    void controlsKeepTheDesignFacesOnEveryStyle();
    void textsStayReadableUnderADarkScheme();
    void everyResultFitsTheResultArea();
    void everyCaptionFitsItsControl();
    void everyControlDrawsThai();
    void theSexBoxAndTheToolkitsWindowsWriteInTheDesignFace();
    void theSexSitsOnTheSameBaselineAsTheAge();
    void everyPredictionKeepsEvenLineSpacing();
    void theResultAreaDrawsEachResultAsAPlainLabelWould();
    void theTitleIsCentredInItsBanner();
    void theTitlesInkFromTheBuildIsItsOutline();
    void theInputBoxesEditMenuIsThai_data();
    void theInputBoxesEditMenuIsThai();
    void resultsWrapWithoutTheToolkitsThaiBreaks();
    void wheelRingShowsEachCellsColour();
    void wheelIsDrawnAtTheScreensPixelDensity();
};

void HorvaneTest::init()
{
    QVERIFY(open());
}

void HorvaneTest::cleanup()
{
    close();
}

void HorvaneTest::startsEmptyWithFocusInTheSexBox()
{
    QCOMPARE(control<QComboBox>("Combo1")->currentText(), QString());
    QCOMPARE(control<QLineEdit>("Text1")->text(), QString());
    QCOMPARE(control<QLabel>("Label4")->text(), QString());
    // An editable combo box takes the focus on behalf of its line edit, so the box is the widget
    // reported here.
    QCOMPARE(QApplication::focusWidget(), control<QComboBox>("Combo1"));

    auto* combo = control<QComboBox>("Combo1");
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), u"ชาย"_qs);
    QCOMPARE(combo->itemText(1), u"หญิง"_qs);
    QVERIFY(combo->isEditable());
    QVERIFY(!combo->toolTip().isEmpty());

    QCOMPARE(window->size(), QSize(416, 531));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // Together with the equal size limits above, this leaves closing as the title bar's only
    // action on the window.
    QVERIFY(
        !(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(window->windowTitle(), u"พยากรณ์ชีวิต ตามเกณฑ์ 12 ราศี (Quendra 3.0 Demo) "_qs);
}

// The rows cover both ends of the wheel and the forms of input. The man of 9, typed with spaces
// around the digit, is at 8 mod 12 = 8, the ManInStocks. The woman of ๑๒ is at 11 steps, which for
// her is the SilverParasol, next to the start.
void HorvaneTest::predictWritesTheCellInItsColour_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("age");
    QTest::addColumn<Cell>("cell");
    QTest::newRow("man of 25") << u"ชาย"_qs << u"25"_qs << Cell::Pagoda;
    QTest::newRow("woman of 2") << u"หญิง"_qs << u"2"_qs << Cell::NagaKing;
    QTest::newRow("man of 120") << u"ชาย"_qs << u"120"_qs << Cell::NagaKing;
    QTest::newRow("woman of ๑๒") << u"หญิง"_qs << u"๑๒"_qs << Cell::SilverParasol;
    QTest::newRow("man of 9") << u"ชาย"_qs << u" 9 "_qs << Cell::ManInStocks;
    QTest::newRow("woman and a space") << u"หญิง "_qs << u"2"_qs << Cell::NagaKing;
}

void HorvaneTest::predictWritesTheCellInItsColour()
{
    QFETCH(QString, sex);
    QFETCH(QString, age);
    QFETCH(Cell, cell);
    const auto warning = dismissingWarning([&] { predict(sex, age); });
    QVERIFY2(!warning, qPrintable(warning ? warning->text : QString()));
    QCOMPARE(ToU16(control<QLabel>("Label4")->text()), DesignTexts::Result(cell));
    QCOMPARE(resultColour(), QColor(ToQRgb(CellColour(cell))));
    const QImage shown = control<QLabel>("Label4")->grab().toImage();
    // The mask drops the alpha byte on both sides, so only red, green and blue are compared. The
    // loops stop at the first pixel that matches; one is enough to show that the colour reached
    // the paint.
    const QRgb inked = ToQRgb(CellColour(cell));
    bool drawnInColour = false;
    for (int y = 0; y < shown.height() && !drawnInColour; ++y)
        for (int x = 0; x < shown.width() && !drawnInColour; ++x)
            drawnInColour = (shown.pixel(x, y) & RGB_MASK) == (inked & RGB_MASK);
    QVERIFY2(drawnInColour, "the result is not drawn in its cell's colour");
}

// The rows set apart three kinds of bad age: past the limit and not a number share one message,
// while a fraction within the limits has another. An unknown sex is reported even though the age
// of 30 is fine.
void HorvaneTest::warningsTellWhatIsWrong_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("message");
    using namespace DesignTexts;
    QTest::newRow("both empty") << QString() << QString() << ToQString(BothMissing);
    QTest::newRow("age too high") << u"ชาย"_qs << u"121"_qs << ToQString(AgeOutOfRange);
    QTest::newRow("no number") << u"หญิง"_qs << u"ยี่สิบ"_qs << ToQString(AgeOutOfRange);
    QTest::newRow("unknown sex") << u"ผู้หญิง"_qs << u"30"_qs << ToQString(UnknownSex);
    QTest::newRow("fraction") << u"ชาย"_qs << u"25.5"_qs << ToQString(AgeNotWhole);
}

void HorvaneTest::warningsTellWhatIsWrong()
{
    QFETCH(QString, sex);
    QFETCH(QString, age);
    QFETCH(QString, message);
    // Without this first prediction the result area would be empty before and after, and the last
    // comparison would prove nothing.
    dismissingWarning([&] { predict(u"หญิง"_qs, u"2"_qs); });
    const QString before = control<QLabel>("Label4")->text();

    const auto warning = dismissingWarning([&] { predict(sex, age); });
    // Stops the test here if no warning came, since the following lines read its fields.
    QVERIFY(warning);
    QCOMPARE(warning->text, message);
    QCOMPARE(warning->title, u" เกิดข้อผิดพลาด"_qs);
    QCOMPARE(warning->icon, QMessageBox::Warning);
    QCOMPARE(warning->buttons, 1);
    QCOMPARE(control<QLabel>("Label4")->text(), before);
}

void HorvaneTest::clearEmptiesInputsAndResultButKeepsTheColour()
{
    dismissingWarning([&] { predict(u"หญิง"_qs, u"2"_qs); });
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(control<QComboBox>("Combo1")->currentText(), QString());
    QCOMPARE(control<QLineEdit>("Text1")->text(), QString());
    QCOMPARE(control<QLabel>("Label4")->text(), QString());
    // (192, 0, 192) is the NagaKing's colour, left by the woman of 2. Clear empties the text but
    // not the colour, and the man of 3 below replaces it with the SeveredNeck's.
    QCOMPARE(resultColour(), QColor(192, 0, 192));

    dismissingWarning([&] { predict(u"ชาย"_qs, u"3"_qs); });
    QCOMPARE(ToU16(control<QLabel>("Label4")->text()), DesignTexts::Result(Cell::SeveredNeck));
    QCOMPARE(resultColour(), QColor(0, 128, 0));
}

void HorvaneTest::theAgeBoxTakesTextOfAnyLength()
{
    // The sex is filled in correctly, so that the age is the only thing left to complain about.
    control<QComboBox>("Combo1")->setEditText(u"ชาย"_qs);
    auto* age = control<QLineEdit>("Text1");
    const QString pasted(100000, u'1');
    QApplication::clipboard()->setText(pasted);
    age->setFocus();
    QTest::keyClick(age, Qt::Key_V, Qt::ControlModifier);
    // Shows that the paste was not cut at QLineEdit's default limit of 32767 characters.
    QCOMPARE(age->text().size(), pasted.size());
    const auto warning = dismissingWarning(
        [&] { QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton); });
    QVERIFY(warning);
    // A number of 100000 digits fits no numeric type, yet it must end in the ordinary range
    // message.
    QCOMPARE(ToU16(warning->text), DesignTexts::AgeOutOfRange);
}

// Each button has two keys, the Thai letter and the Latin character on the same key, so that Alt
// works whichever layout is on.
void HorvaneTest::accessKeysPressTheButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::newRow("Alt+ท") << 0x0E17 << u"Command1"_qs;
    QTest::newRow("Alt+ล") << 0x0E25 << u"Command2"_qs;
    QTest::newRow("Alt+อ") << 0x0E2D << u"Command3"_qs;
    // The same physical keys with the US layout on.
    QTest::newRow("Alt+M") << int(Qt::Key_M) << u"Command1"_qs;
    QTest::newRow("Alt+]") << int(Qt::Key_BracketRight) << u"Command2"_qs;
    QTest::newRow("Alt+V") << int(Qt::Key_V) << u"Command3"_qs;
}

void HorvaneTest::accessKeysPressTheButtons()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    QSignalSpy clicked(control<QPushButton>(qPrintable(button)), &QPushButton::clicked);
    dismissingWarning([&] {
        // Sent to the window, not to the button, because an access key has to work wherever the
        // focus is. The text stays empty, as Alt with a letter types nothing.
        QTest::sendKeyEvent(QTest::Click, window.get(), Qt::Key(key), QString(), Qt::AltModifier);
        // Polled inside the lambda: the click follows the key after a short animation, and the
        // warning that Command1 raises over empty boxes must be dismissed meanwhile.
        QTRY_COMPARE(clicked.count(), 1);
    });
}

void HorvaneTest::enterAndEscapePressNothing()
{
    QSignalSpy clicks(control<QPushButton>("Command1"), &QPushButton::clicked);
    for (const char* name : {"Combo1", "Text1"}) {
        QWidget* input = control<QWidget>(name);
        input->setFocus();
        QTest::keyClick(input, Qt::Key_Return);
        QTest::keyClick(input, Qt::Key_Escape);
    }
    // A default button would answer Return from any input, so the property is checked in addition
    // to the count of clicks.
    QVERIFY(!control<QPushButton>("Command1")->isDefault());
    QCOMPARE(clicks.count(), 0);
    // Escape was sent from both inputs and must not have closed the window.
    QVERIFY(window->isVisible());
}

void HorvaneTest::tabWalksTheInputsAndButtonsInOrder()
{
    const char* order[] = {"Text1", "Command1", "Command2", "Command3", "Combo1"};
    for (const char* next : order) {
        // Sends Tab to whatever has the focus now, so each step depends on the one before and the
        // first wrong stop ends the test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(focused == control<QWidget>(next) ||
                     focused->parentWidget() == control<QWidget>(next),
                 next);
    }
}

void HorvaneTest::exitEndsTheEventLoop()
{
    control<QLineEdit>("Text1")->setText(u"30"_qs);
    // Queued before exec and run by it; a click made now would come before there is a loop to end.
    QTimer::singleShot(
        0, [&] { QTest::mouseClick(control<QPushButton>("Command3"), Qt::LeftButton); });
    // The fallback ends the loop with 1, so a button that does nothing gives a failed comparison
    // and no endless run.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

// Two cases, depending on the screen. If the whole frame fits at the place the layout gives, it
// must be exactly there. Otherwise as much of it as possible must be visible, with its top left
// corner on the screen.
void HorvaneTest::theWindowOpensWhereTheScreenShowsMostOfIt()
{
    const QRect available = window->screen()->availableGeometry();
    // The frame includes the title bar and borders, which have to fit on the screen along with the
    // contents.
    const QRect frame = window->frameGeometry();
    const QPoint designed = WindowLayout::ToPixels(WindowLayout::WindowPlacement).topLeft();
    const QRect seen = frame & available;
    qInfo("screen %dx%d, window at %d,%d", available.width(), available.height(), frame.x(),
          frame.y());
    if (available.contains(QRect(designed, frame.size()))) {
        QCOMPARE(frame.topLeft(), designed);
    } else {
        // The visible part can be no larger than the frame or the screen: of a frame 531 px high
        // on a screen with 480 free rows, 480 must show. With the corner check below, whatever is
        // cut off lies to the right or at the bottom.
        QCOMPARE(seen.width(), std::min(frame.width(), available.width()));
        QCOMPARE(seen.height(), std::min(frame.height(), available.height()));
        QCOMPARE(seen.topLeft(), frame.topLeft());
    }
    // Wherever the screen has room for the window down to an input or button, it is all shown.
    for (const char* name : WindowLayout::FocusOrder) {
        // this-> is needed because the local variable hides the function of the same name from
        // here on.
        QWidget* control = this->control<QWidget>(name);
        const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
        // Size from the frame's corner to the far edge of the control. QRect::right() and bottom()
        // name the last pixel inside, hence the + 1.
        const QSize needed(place.right() + 1 - frame.left(), place.bottom() + 1 - frame.top());
        if (needed.width() <= available.width() && needed.height() <= available.height())
            QVERIFY2(available.contains(place), name);
    }
}

// The controls must move as one block. Of 200 px more width and 100 px more height, half goes to
// the left and half above, which is a shift of (100, 50).
void HorvaneTest::aLargerWindowKeepsTheLayoutCentred()
{
    // Direct children only: their positions are relative to the window, while deeper widgets, such
    // as the sex box's editor, move with their parents.
    const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QList<QPoint> designed;
    for (QWidget* control : controls)
        designed << control->pos();
    const QSize size = window->size();
    // What a window manager that ignores the fixed size does.
    window->setFixedSize(size + QSize(200, 100));
    for (qsizetype i = 0; i < controls.size(); ++i)
        QTRY_COMPARE(controls[i]->pos(), designed[i] + QPoint(100, 50));
    // Back at the first size the controls must be exactly where they began, so repeated resizing
    // may not add up an offset.
    window->setFixedSize(size);
    for (qsizetype i = 0; i < controls.size(); ++i)
        QTRY_COMPARE(controls[i]->pos(), designed[i]);
}

void HorvaneTest::controlsKeepTheDesignFacesOnEveryStyle()
{
    using Place = QPoint (*)(QSize);
    // Sample points are functions of the size, so the same check suits controls of different
    // sizes. This one is an eighth of the width in, to the side of the middle.
    const Place face = [](QSize size) { return QPoint(size.width() / 8, size.height() / 2); };
    const Place top = [](QSize size) { return QPoint(size.width() / 2, 0); };
    // One row below the top edge; sampled to show that the frame of a focused button is two pixels
    // thick.
    const Place belowTop = [](QSize size) { return QPoint(size.width() / 2, 1); };
    const Place left = [](QSize size) { return QPoint(0, size.height() / 2); };
    const Place inside = [](QSize) { return QPoint(2, 2); };
    enum State
    {
        Resting,
        Pressed,
        Focused
    };
    // One pixel to look at: a control, the state to put it in, the place and the exact colour. The
    // buttons' colours are shades of the face (255, 128, 0): about 80 % of it when pressed, 60 %
    // for the resting border and 40 % for the focus frame, for example 255 * 0.6 = 153.
    struct Check
    {
        const char* control;
        State state;
        Place at;
        QColor colour;
    };
    // clang-format off
    const Check checks[] = {
        {"Command1", Resting, face,     {255, 128, 0}},
        {"Command2", Resting, face,     {255, 128, 0}},
        {"Command3", Resting, face,     {255, 128, 0}},
        {"Command1", Resting, top,      {153, 77, 0}},
        {"Command1", Pressed, face,     {204, 102, 0}},
        {"Command2", Focused, top,      {102, 51, 0}},
        {"Command2", Focused, belowTop, {102, 51, 0}},
        {"Label1",   Resting, left,     {64, 64, 64}},
        {"Label1",   Resting, inside,   {0, 192, 0}},
        {"Label4",   Resting, left,     {64, 64, 64}},
        {"Text1",    Resting, left,     {122, 122, 122}},
        {"Text1",    Resting, inside,   {255, 255, 255}},
    };
    // clang-format on
    const QString original = QApplication::style()->name();
    // Goes through the styles this installation offers, so the set differs between platforms while
    // the expected colours stay the same.
    for (const QString& style : QStyleFactory::keys()) {
        QApplication::setStyle(style);
        // The window is opened again under the new style, so that its controls are built with it
        // and not merely switched over.
        close();
        QVERIFY(open());
        for (const auto& check : checks) {
            auto* widget = control<QWidget>(check.control);
            // setDown draws the button as pressed without emitting clicked, so no command runs. A
            // row with this state must name a button, because of the cast.
            if (check.state == Pressed)
                static_cast<QPushButton*>(widget)->setDown(true);
            // The focus is not given back afterwards. Rows that expect a button at rest therefore
            // have to stand before the row that focuses it.
            if (check.state == Focused)
                widget->setFocus();
            const QImage shown = widget->grab().toImage();
            const QColor seen = shown.pixelColor(check.at(widget->size()));
            QVERIFY2(seen == check.colour,
                     qPrintable(style + u": "_qs + QLatin1String(check.control) + u" "_qs +
                                seen.name()));
            // Unlike the focus, the pressed state is undone at once, so it cannot colour a later
            // row.
            if (check.state == Pressed)
                static_cast<QPushButton*>(widget)->setDown(false);
        }
    }
    // The style belongs to the application and would otherwise stay on for the tests that follow.
    QApplication::setStyle(original);
}

// The first and last rows of dark ink within the rectangle of the image.
std::pair<int, int> inkRows(const QImage& image, const QRect& within)
{
    // -1 for both rows means that no ink was found; callers use this to tell an empty picture from
    // a drawn one.
    int top = -1;
    int bottom = -1;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                // Rows are visited from top to bottom, so top keeps the first hit and bottom ends
                // on the last.
                top = top < 0 ? y : top;
                bottom = y;
            }
    return {top, bottom};
}

// Whether the widget, inset from its frame, shows dark ink on a light face.
bool showsDarkInkOnALightFace(QWidget* widget)
{
    const QImage shown = widget->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    // Four logical pixels are cut off on each side to leave the frame out, and scaled because the
    // image is in device pixels.
    const QRect inside = QRect(QPoint(4, 4) * ratio, shown.size() - QSize(8, 8) * ratio);
    // The corner of the inset area stands for the face. The limit of 140 lets the orange of the
    // buttons pass as light: qGray of (255, 128, 0) is (255 * 11 + 128 * 16) / 32 = 151. Ink
    // counts only below 100, so face and ink cannot be confused.
    return qGray(shown.pixel(inside.topLeft())) > 140 && inkRows(shown, inside).first >= 0;
}

void HorvaneTest::textsStayReadableUnderADarkScheme()
{
    const QPalette original = QApplication::palette();
    // From a dark button and window colour QPalette works out light text, which would be hard to
    // read on the light faces of the design.
    QApplication::setPalette(QPalette(QColor(53, 53, 53), QColor(35, 35, 35)));
    // Makes sure that the palette really asks for white text; otherwise the test would pass
    // without testing anything.
    QCOMPARE(QApplication::palette().color(QPalette::Text), QColor(Qt::white));
    close();
    QVERIFY(open());
    control<QComboBox>("Combo1")->setEditText(u"ชาย"_qs);
    control<QLineEdit>("Text1")->setText(u"25"_qs);
    // Collects the names so that one run reports all the controls that fail, not just the first.
    QStringList unreadable;
    for (const char* name : {"Combo1", "Text1", "Command1", "Command2", "Command3"})
        if (!showsDarkInkOnALightFace(control<QWidget>(name)))
            unreadable << QLatin1String(name);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u", ")));
    QApplication::setPalette(original);
}

void HorvaneTest::everyResultFitsTheResultArea()
{
    auto* label = control<QLabel>("Label4");
    // The limit on the right is the window's edge and not the label's, since anything past the
    // window is cut off even if the label has room for it.
    const int visibleRight = window->width();
    for (int n = 0; n < CellCount; ++n) {
        const Cell cell = static_cast<Cell>(n);
        window->SetResultText(ResultText(cell));
        // The height that the wrapped text takes at the label's present width; if it is more than
        // the label has, the last lines are lost.
        const int needed = label->heightForWidth(label->width());
        QVERIFY2(needed <= label->height(),
                 qPrintable(u"%1 needs %2 px of %3"_qs.arg(ToQString(CellName(cell)))
                                .arg(needed)
                                .arg(label->height())));

        // Measured as the label lays it out: the text stays left of the window's edge.
        const QRect contents = label->contentsRect();
        const QRect drawn =
            QFontMetrics(label->font())
                .boundingRect(contents, Qt::TextWordWrap | label->alignment(), label->text());
        // The corner is carried over into window coordinates first. It names the last pixel
        // inside, so it has to be strictly less than the width.
        QVERIFY2(label->mapTo(window.get(), drawn.topRight()).x() < visibleRight,
                 qPrintable(ToQString(CellName(cell))));
    }
}

// The ink of the text as drawn, vowels and tone marks above and below included.
QSize inkSize(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    // Leaves 20 px on each side and three line heights in all, because Thai marks may reach beyond
    // the box that the metrics give. With the baseline at two line heights there is room both
    // above and below.
    QImage image(metrics.horizontalAdvance(text) + 40, metrics.height() * 3, QImage::Format_ARGB32);
    // On a transparent ground any pixel with alpha is ink, whatever the colour of the pen.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(20, metrics.height() * 2, text);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    // Text without ink leaves the rectangle null, which gives a size of 0 x 0.
    return ink.size();
}

void HorvaneTest::everyCaptionFitsItsControl()
{
    for (const char* name :
         {"Label1", "Label2", "Label3", "Label6", "Command1", "Command2", "Command3"}) {
        QWidget* widget = control<QWidget>(name);
        // Read as a property, because labels and buttons share no base class with a text()
        // function. The & only marks the access key and is not drawn.
        const QString text = widget->property("text").toString().remove(u'&');
        const QSize ink = inkSize(widget->font(), text);
        // Keeps one pixel free on each side between the ink and the edge of the contents.
        const QSize room = widget->contentsRect().size() - QSize(2, 2);
        QVERIFY2(ink.width() <= room.width() && ink.height() <= room.height(),
                 qPrintable(u"%1: ink %2x%3 in %4x%5"_qs.arg(QLatin1String(name))
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(room.width())
                                .arg(room.height())));
    }
}

void HorvaneTest::everyControlDrawsThai()
{
    for (const WindowLayout::Control& row : WindowLayout::Controls) {
        // Rows without a font of their own have no face to check.
        if (!row.font)
            continue;
        QWidget* widget = control<QWidget>(row.name);
        // QFontInfo gives the face actually used, where QFont would only repeat the one asked for.
        // A missing face replaced by one without Thai is caught this way.
        const QString family = QFontInfo(widget->font()).family();
        QVERIFY2(QFontDatabase::writingSystems(family).contains(QFontDatabase::Thai),
                 qPrintable(widget->objectName() + u" draws in "_qs + family));
    }
}

void HorvaneTest::theSexBoxAndTheToolkitsWindowsWriteInTheDesignFace()
{
    // The face that Label1 really gets is the measure for the rest, so the test holds with
    // whichever Thai face is present.
    const QString face = QFontInfo(control<QLabel>("Label1")->font()).family();
    auto* combo = control<QComboBox>("Combo1");
    // The editor, the drop-down list and the tooltips each have a font of their own, and setting
    // the one on the box need not reach them.
    QCOMPARE(QFontInfo(combo->lineEdit()->font()).family(), face);
    QCOMPARE(QFontInfo(combo->view()->font()).family(), face);
    QCOMPARE(QFontInfo(QToolTip::font()).family(), face);
    // Two empty inputs are the shortest way to a message box whose face can be read.
    const auto warning = dismissingWarning([&] { predict(QString(), QString()); });
    QVERIFY(warning);
    QCOMPARE(warning->face, face);
}

void HorvaneTest::theSexSitsOnTheSameBaselineAsTheAge()
{
    auto* combo = control<QComboBox>("Combo1");
    auto* age = control<QLineEdit>("Text1");
    combo->setEditText(u"ชาย"_qs); // letters that all sit on the line, as digits do
    age->setText(u"25"_qs);
    control<QWidget>("Command3")->setFocus(); // no text cursor in either box
    // The whole window is grabbed in one image, so that rows found in the two boxes can be
    // compared directly.
    const QImage shown = window->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    // The part of a field within its frame, in device pixels of the window's image. Without the
    // inset of two pixels a dark border would count as ink.
    const auto inside = [&](QWidget* field) {
        const QRect area(field->mapTo(window.get(), QPoint(2, 2)), field->size() - QSize(4, 4));
        return QRect(area.topLeft() * ratio, area.size() * ratio);
    };
    // The last row with ink is taken as the baseline, which holds only for text with nothing below
    // the line.
    const int sexBottom = inkRows(shown, inside(combo->lineEdit())).second;
    const int ageBottom = inkRows(shown, inside(age)).second;
    // Rules out -1, the answer for a box without ink: two empty boxes would otherwise agree.
    QVERIFY(sexBottom > 0 && ageBottom > 0);
    QVERIFY2(std::abs(sexBottom - ageBottom) <= 1,
             qPrintable(u"sex ends on row %1, age on row %2"_qs.arg(sexBottom).arg(ageBottom)));
}

// Every line of every prediction is as high as the others: none takes a taller line from a
// fallback face for a character the Thai face lacks.
// The result area keeps the layout of each result it has shown. Drawn from it, the first time
// and again later, every result must look exactly as a plain label made the same way draws it.
void HorvaneTest::theResultAreaDrawsEachResultAsAPlainLabelWould()
{
    // Makes a label from a copy of Label4's row, so that face, size and place are the same and
    // only the extras differ. The window is its parent and deletes it on closing.
    const auto made = [&](unsigned extras) {
        WindowLayout::Control row = WindowLayout::Row("Label4");
        row.extras = extras;
        auto* label = static_cast<QLabel*>(ControlFactory::Create(row, window.get()));
        // Set on both labels, so that the plain one breaks its lines too and the pictures can be
        // alike.
        label->setWordWrap(true);
        label->show();
        return label;
    };
    QLabel* wrapping = made(WindowLayout::Border | WindowLayout::WordWrap);
    QLabel* plain = made(WindowLayout::Border);
    // Confirms that the flag alone decides between the two classes; with two labels of one class
    // the comparison would mean nothing.
    QVERIFY(dynamic_cast<WrappingLabel*>(wrapping) && !dynamic_cast<WrappingLabel*>(plain));
    for (int round = 0; round < 2; ++round)
        for (int n = 0; n < CellCount; ++n) {
            const Cell cell = static_cast<Cell>(n);
            for (QLabel* label : {wrapping, plain}) {
                // The colour changes along with the text, so a layout kept from the first round
                // must not bring back an old colour.
                ControlFactory::SetTextColour(label, ToQRgb(CellColour(cell)));
                label->setText(ToQString(ResultText(cell)));
            }
            QVERIFY2(wrapping->grab().toImage() == plain->grab().toImage(),
                     qPrintable(ToQString(CellName(cell))));
        }
}

// Lays each result out by hand at the label's width and compares the height of its lines. A
// character taken from another face can make its line taller, which would show as uneven spacing.
void HorvaneTest::everyPredictionKeepsEvenLineSpacing()
{
    auto* label = control<QLabel>("Label4");
    // Set by the very first line and kept across all cells, so the results are compared with one
    // another and not just within themselves.
    std::optional<qreal> faceLine;
    for (int n = 0; n < CellCount; ++n) {
        const Cell cell = static_cast<Cell>(n);
        window->SetResultText(ResultText(cell));
        QTextLayout layout(label->text(), label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        // createLine returns an invalid line once the text is used up. It may only be called
        // between beginLayout and endLayout.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width has to be set before the height is read, because this is what fills the
            // line with text.
            line.setLineWidth(label->contentsRect().width());
            faceLine = faceLine.value_or(line.height());
            QVERIFY2(line.height() == *faceLine, qPrintable(u"%1, line %2: %3 px, the others %4"_qs
                                                                .arg(ToQString(CellName(cell)))
                                                                .arg(line.lineNumber())
                                                                .arg(line.height())
                                                                .arg(*faceLine)));
        }
        layout.endLayout();
    }
}

void HorvaneTest::theTitleIsCentredInItsBanner()
{
    auto* banner = control<QLabel>("Label3");
    const QImage shown = banner->grab().toImage();
    const int ratio = qRound(shown.devicePixelRatio());
    const auto [top, bottom] = inkRows(shown, shown.rect());
    const int above = top;
    // Rows under the ink: in an image 40 rows high with ink on rows 10 to 28, 10 are above and 40
    // - 1 - 28 = 11 below, which passes at a ratio of 1.
    const int below = shown.height() - 1 - bottom;
    // Without ink, top is -1 and the first condition fails. The difference allowed is one logical
    // pixel, which is ratio rows of the image.
    QVERIFY2(above > 0 && std::abs(above - below) <= ratio,
             qPrintable(u"%1 px above the ink, %2 below"_qs.arg(above).arg(below)));
}

// The build outlines the title once, in the face it finds; the window takes that ink when it
// draws the title in the same face, as here, and must centre it exactly as its outline would.
void HorvaneTest::theTitlesInkFromTheBuildIsItsOutline()
{
    const TitleOutline::KnownInk& known = TitleOutline::OutlinedAtBuildTime;
    auto* banner = control<QLabel>(known.control);
    // Comes first because the stored ink holds for one face only; with another face the two
    // numbers below could not be expected to match.
    QCOMPARE(TitleOutline::FaceIdentity(banner->font(), banner->text()),
             QByteArray::fromHex(known.face));
    const QRectF outlined = TitleOutline::OutlinedInk(banner->font(), banner->text());
    QCOMPARE(outlined.top(), known.top);
    QCOMPARE(outlined.height(), known.height);
    // A second label built from the same row must end up with the same margins as the one in the
    // window, and so with its title in the same place.
    auto* unknown =
        static_cast<QLabel*>(ControlFactory::Create(WindowLayout::Row(known.control), window.get()));
    QCOMPARE(unknown->contentsMargins(), banner->contentsMargins());
}

void HorvaneTest::theInputBoxesEditMenuIsThai_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("sex box") << u"Combo1"_qs;
    QTest::newRow("age box") << u"Text1"_qs;
}

// Opens the menu as a right click would and looks for entries that were left untranslated. An
// entry counts as such if it is empty or has a Latin letter once shortcut and access key are taken
// off.
void HorvaneTest::theInputBoxesEditMenuIsThai()
{
    QFETCH(QString, box);
    QWidget* input = control<QWidget>(qPrintable(box));
    // The menu belongs to the line edit within the sex box, so the event has to go there.
    if (auto* combo = qobject_cast<QComboBox*>(input))
        input = combo->lineEdit();
    const QPoint at(5, 5);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, input->mapToGlobal(at));
    QApplication::sendEvent(input, &rightClick);
    QMenu* menu = nullptr;
    // The popup may appear a little later than the event; the pointer is set by the same
    // expression that is polled.
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    // What each entry says, without its access key in brackets and its shortcut.
    const QRegularExpression accessKey(u"\\(&.\\)"_qs);
    const QRegularExpression latin(u"[A-Za-z]"_qs);
    QStringList entries;
    QStringList english;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // The shortcut follows a tab and contains Latin letters, as the access key in brackets
        // may, so both have to go before the search.
        const QString said = action->text().section(u'\t', 0, 0).remove(accessKey);
        entries << said;
        if (said.isEmpty() || said.contains(latin))
            english << action->text();
    }
    // Done ahead of the checks, because a failing check returns at once and would leave the popup
    // open.
    menu->close();
    QCOMPARE(entries.size(), 7);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u", ")));
}

// Without libthai, lines break only at spaces and at the zero-width spaces the fallback inserts:
// every piece between them must then fit a line of the result area, where without the fallback
// some piece would not.
void HorvaneTest::resultsWrapWithoutTheToolkitsThaiBreaks()
{
    auto* label = control<QLabel>("Label4");
    const QFontMetrics metrics(label->font());
    const int width = label->contentsRect().width();
    // The width of the longest stretch that cannot be broken. A piece wider than the line would
    // run over its end however the rest is wrapped.
    const auto widestPiece = [&](const QString& text) {
        int widest = 0;
        for (const QString& piece : text.split(QRegularExpression(u"[ \\x{200B}]"_qs)))
            widest = std::max(widest, metrics.horizontalAdvance(piece));
        return widest;
    };
    for (int n = 0; n < CellCount; ++n) {
        const QString text = ToQString(ResultText(static_cast<Cell>(n)));
        // false stands for a toolkit that cannot break Thai by itself. With true, tested below,
        // the text has to come back unchanged.
        const QString wrappable = ThaiFonts::Wrappable(text, false);
        QVERIFY2(widestPiece(wrappable) <= width,
                 qPrintable(ToQString(CellName(static_cast<Cell>(n)))));
        // Taking the zero-width spaces out again must restore the text, so the fallback may add
        // these and alter nothing else.
        QCOMPARE(QString(wrappable).remove(QChar(0x200B)), text);
        QCOMPARE(ThaiFonts::Wrappable(text, true), text);
    }
    // The proof that the fallback is needed: unaided, this result has a piece wider than the line,
    // so the checks above are not met by chance.
    QVERIFY(widestPiece(ToQString(ResultText(Cell::ManInStocks))) > width);
}

void HorvaneTest::wheelRingShowsEachCellsColour()
{
    const QSize size = control<QLabel>("Image1")->size();
    for (qreal ratio : {1.0, 2.0}) {
        const QImage picture = PrebuiltPictures::WheelFor(ratio);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.size(), size * ratio);
        for (int n = 0; n < CellCount; ++n) {
            const Cell cell = static_cast<Cell>(n);
            // The point is given in logical pixels for the label's size and scaled to the picture:
            // (100, 50) becomes (200, 100) at a ratio of 2.
            const QPoint at = (WheelPicture::InnerRingPoint(cell, size) * ratio).toPoint();
            QCOMPARE(picture.pixelColor(at), QColor(ToQRgb(CellColour(cell))));
        }
    }
}

// Steps outwards from the centre of the white disc along the Pagoda's direction and counts the
// pixels of the edge between the white disc and the coloured ring: neither white nor the ring's
// own colour. A picture drawn for the screen keeps that edge a few device pixels wide; one
// drawn smaller and stretched smears it.
int edgeWidth(const QImage& image, QPointF centre, QPointF ring)
{
    const QColor white(Qt::white);
    const QColor ringColour = image.pixelColor(ring.toPoint());
    // A step one pixel long towards the ring. From (0, 0) to (30, 40) the distance is 50 and the
    // step (0.6, 0.8), so about 50 pixels are looked at.
    const QPointF step = (ring - centre) / QLineF(centre, ring).length();
    int edge = 0;
    for (QPointF at = centre; QLineF(centre, at).length() < QLineF(centre, ring).length();
         at += step) {
        const QColor seen = image.pixelColor(at.toPoint());
        // The comparison adds 1 for a pixel of mixed colour and 0 otherwise.
        edge += seen != white && seen != ringColour;
    }
    return edge;
}

void HorvaneTest::wheelIsDrawnAtTheScreensPixelDensity()
{
    auto* image1 = control<QLabel>("Image1");
    const qreal ratio = window->devicePixelRatio();
    const QPixmap picture = image1->pixmap();
    // Checks the picture handed to the label first. The grab further down then shows whether it
    // also reaches the screen without being scaled.
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.size(), image1->size() * ratio);

    const QImage shown = image1->grab().toImage();
    QCOMPARE(shown.size(), image1->size() * ratio);
    const QPointF centre = QPointF(image1->width() / 2.0, image1->height() / 2.0) * ratio;
    const QPointF ring = WheelPicture::InnerRingPoint(Cell::Pagoda, image1->size()) * ratio;
    const int sharp = edgeWidth(shown, centre, ring);

    // The counter-example: the picture for a ratio of 1 blown up to the size of the sharp one, so
    // that both are measured along the same path.
    const QImage stretched = PrebuiltPictures::WheelFor(1).scaled(
        shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int smeared = edgeWidth(stretched, centre, ring);
    // Allows two logical pixels and two device pixels more for rounding: 4 at a ratio of 1 and 6
    // at a ratio of 2.
    QVERIFY2(sharp <= 2 * ratio + 2, qPrintable(u"edge %1 px wide"_qs.arg(sharp)));
    // At a ratio of 1 nothing is stretched and the two edges would be equally wide, so there is no
    // difference to ask for.
    if (ratio > 1)
        QVERIFY2(sharp < smeared,
                 qPrintable(u"edge %1 px, stretched %2 px"_qs.arg(sharp).arg(smeared)));
}

// Supplies main with the QApplication that widgets need. The moc output included after it is
// required because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(HorvaneTest)
#include "HorvaneTest.moc"
