// The whole wheel at hand on the real window: the tooltip over each cell of the wheel picture,
// and the guide to the twelve cells the reading menu opens.
#include "DesignColours.h"
#include "DesignTexts.h"
#include "DesignWheel.h"
#include "FortuneWheel.h"
#include "Pixels.h"
#include "QtText.h"
#include "WindowDriver.h"
#include "WindowLayout.h"

#include <QAccessible>
#include <QListWidget>
#include <QRegularExpression>
#include <QToolTip>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace FortuneWheel;
// Drives the real window to check the tooltips over the wheel picture and the guide to its cells,
// which F1 opens. A fresh window is opened before each test and data row and dropped after it, so
// no prediction or open guide carries over. The tooltip tests turn a cell into a point on the
// picture with DesignWheel and read back what the tip says there. The guide tests reach the list
// through openGuide and rely on a row's number being the cell's enum value. Expected texts are
// built from the DesignTexts tables. Registering Cell as a metatype lets it be a column in the
// data tables.
Q_DECLARE_METATYPE(FortuneWheel::Cell)

namespace {

// "ชาย อายุ 6, 18, …, 114 ปี", as the wheel's walk puts the ages there.
QString AgesLine(Cell cell, Sex sex)
{
    QStringList ages;
    for (const int age : DesignTexts::Ages(cell, sex))
        ages << QString::number(age);
    return u"%1 อายุ %2 ปี"_qs.arg(sex == Sex::Male ? u"ชาย"_qs : u"หญิง"_qs, ages.join(u", "));
}

// Goes by way of the cell's row, which holds an index into the predictions. The ends are trimmed
// because the accessible text is compared with this exactly, line by line.
QString PredictionOf(Cell cell)
{
    return ToQString(DesignTexts::Prediction[DesignTexts::Of(cell).prediction]).trimmed();
}

// The cell a tooltip names: its first line, in bold.
QString NamedIn(const QString& toolTip)
{
    // The lazy match stops at the first closing tag, so later bold text is not taken in. With no
    // tooltip or no bold text the result is empty.
    return QRegularExpression(u"<b>(.*?)</b>"_qs).match(toolTip).captured(1);
}

} // namespace

// QObject has to stay the first base, as moc requires. WindowDriver adds the window and the
// helpers that type into it, click it and dismiss its warnings.
class WheelGuideTest : public QObject, WindowDriver
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before all tests, and init and cleanup around each test and each of
    // its data rows.
    void initTestCase();
    void init();
    void cleanup();

    void eachSectorsTooltipNamesItsCell_data();
    void eachSectorsTooltipNamesItsCell();
    void noTooltipOffTheCells();
    void hoveringShowsTheTooltipInTheToolkitsLook();
    void theGuideOpensByItsShortcutAndMovesCellByCell();
    void theGuideSelectsTheUsersCell_data();
    void theGuideSelectsTheUsersCell();
    void eachCellIsOneAccessibleItem();
    void aScreenReaderIsToldTheCellTheGuideOpensOn();
    void aClosedGuideIsSilentAndOpensOnTheLatestCell();
    void eachCellsNameIsDrawnInItsColourOnBlack();
    void theGuideFitsTheScreen();

private:
    QLabel* wheel() const { return control<QLabel>("Image1"); }
    // Null until the guide is first opened. The call below goes through this pointer unchecked, so
    // cellList is only for use once openGuide has succeeded.
    QWidget* guide() const { return window->findChild<QWidget*>(u"CellGuide"_qs); }
    QListWidget* cellList() const { return guide()->findChild<QListWidget*>(u"CellList"_qs); }

    // What the wheel's tooltip says at the point, as the toolkit asks for it.
    QString toolTipAt(QPointF point) const
    {
        QToolTip::hideText();
        const QPoint at = point.toPoint();
        // Sending the help event directly gets the answer within the call, without the delay a
        // resting pointer has to wait out.
        QHelpEvent ask(QEvent::ToolTip, at, wheel()->mapToGlobal(at));
        QCoreApplication::sendEvent(wheel(), &ask);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    // Presses F1 where the keyboard focus is and waits for the guide to become the active window.
    // Null means it was not made or not activated in time, so callers verify the result before
    // using it.
    QListWidget* openGuide()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        if (!guide() || !QTest::qWaitFor([&] { return QApplication::activeWindow() == guide(); }))
            return nullptr;
        return cellList();
    }

    // True only if the whole row is in view; one cut off by the viewport's edge does not count.
    static bool shows(QListWidget* list, int row)
    {
        return list->viewport()->rect().contains(list->visualItemRect(list->item(row)));
    }
};

// What the platform does when a screen reader attaches.
void WheelGuideTest::initTestCase()
{
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    // Item views raise their accessibility events only while accessibility is active, and tests
    // below record such events.
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void WheelGuideTest::init()
{
    // If the window does not open, the failure here makes Qt Test skip the test itself, so tests
    // can use the window unchecked.
    QVERIFY(open());
}

void WheelGuideTest::cleanup()
{
    // The toolkit has one tooltip for the whole application, so it is put away before the window
    // goes.
    QToolTip::hideText();
    close();
}

void WheelGuideTest::eachSectorsTooltipNamesItsCell_data()
{
    QTest::addColumn<Cell>("cell");
    for (const DesignTexts::CellTexts& row : DesignTexts::Cells)
        QTest::newRow(qPrintable(ToQString(row.name))) << row.cell;
}

// Across the sector from the white centre to the rim and almost to its edges; and a little
// past each edge, where the neighbour's sector begins: the one before it in wheel order
// clockwise, the one after it counter-clockwise.
void WheelGuideTest::eachSectorsTooltipNamesItsCell()
{
    QFETCH(Cell, cell);
    const QSize size = wheel()->size();
    const double middle = DesignWheel::MiddleDegrees(cell);
    const auto pointAt = [&](double degrees, double fraction) {
        return DesignWheel::At(size, degrees, fraction);
    };
    const int number = static_cast<int>(cell);
    // Adding CellCount before the remainder keeps the number from going below zero: with 12 cells,
    // cell 0 has (0 + 12 - 1) % 12 = 11 before it, and cell 11 has 12 % 12 = 0 after it. Positive
    // degrees lead to the cell before.
    const std::pair<double, Cell> neighbours[] = {
        {DesignWheel::SectorDegrees / 2 + 4,
         static_cast<Cell>((number + CellCount - 1) % CellCount)},
        {-(DesignWheel::SectorDegrees / 2 + 4), static_cast<Cell>((number + 1) % CellCount)}};
    const QString name = ToQString(DesignTexts::Name(cell));
    // From just outside the white centre, a little over a quarter of the way out, to the rim.
    for (double fraction : {0.33, 0.45, 0.83, 0.93}) {
        // The middle, then 4 degrees inside either edge. The margin leaves room for toolTipAt
        // rounding the point to a whole pixel.
        for (double off :
             {0.0, DesignWheel::SectorDegrees / 2 - 4, -(DesignWheel::SectorDegrees / 2 - 4)}) {
            const QString shown = toolTipAt(pointAt(middle + off, fraction));
            QVERIFY2(NamedIn(shown) == name,
                     qPrintable(
                         u"%1 at %2°, %3 of the radius: %4"_qs.arg(name).arg(off).arg(fraction).arg(
                             shown)));
        }
        for (const auto& [off, neighbour] : neighbours) {
            const QString named = NamedIn(toolTipAt(pointAt(middle + off, fraction)));
            QVERIFY2(named == ToQString(DesignTexts::Name(neighbour)),
                     qPrintable(u"past %1 by %2°: %3"_qs.arg(name).arg(off).arg(named)));
        }
    }

    const QString shown = toolTipAt(pointAt(middle, 0.45));
    for (Sex sex : Sexes)
        QVERIFY2(shown.contains(AgesLine(cell, sex)), qPrintable(shown));
    // The last line: what the prediction foretells first, not the opening all of them share.
    const QString saying = shown.section(u"<br>"_qs, -1).remove(QRegularExpression(u"<[^>]*>"_qs));
    QVERIFY2(saying.endsWith(u'…'), qPrintable(saying));
    // Without its ellipsis the saying has to stand word for word in the cell's prediction.
    QVERIFY2(PredictionOf(cell).contains(saying.chopped(1)), qPrintable(saying));
    QVERIFY2(!saying.contains(u"ชะตาของบุคคล"_qs) && !saying.contains(u"ตกช่อง"_qs),
             qPrintable(saying));
    // The size counts UTF-16 units, so Thai vowel and tone marks written above or below a letter
    // count too, as does the ellipsis.
    QVERIFY2(saying.size() < 60, qPrintable(saying));
}

void WheelGuideTest::noTooltipOffTheCells()
{
    // The white centre, and beside the wheel left and right, where the picture is wider.
    const QSize size = wheel()->size();
    const QPointF centre = DesignWheel::Centre(size);
    // Only the x part is set, so adding or taking it away moves level with the centre to 2 pixels
    // beyond the rim. A sixth of it stays well inside the white centre, as the cells are tested
    // from 0.33 of the radius outwards.
    const QPointF aside(DesignWheel::Reach(size) + 2, 0);
    for (QPointF point :
         {centre, centre + aside / 6, centre + aside, centre - aside, QPointF(2, 2)})
        QVERIFY2(toolTipAt(point).isEmpty(), qPrintable(u"%1,%2"_qs.arg(point.x()).arg(point.y())));
}

// By the pointer, as a user meets it: moved onto a cell, then onto its neighbour, then off.
void WheelGuideTest::hoveringShowsTheTooltipInTheToolkitsLook()
{
    const QSize size = wheel()->size();
    const auto hover = [&](Cell cell, double fraction) {
        const QPointF at = DesignWheel::At(size, DesignWheel::MiddleDegrees(cell), fraction);
        // Sent to the native window, so the toolkit finds the widget under the pointer and runs
        // its own tooltip delay. That is why the checks below keep trying instead of reading once.
        QTest::mouseMove(window->windowHandle(), wheel()->mapTo(window.get(), at.toPoint()));
    };
    hover(Cell::Rahu, 0.6);
    QTRY_COMPARE(NamedIn(QToolTip::text()), ToQString(DesignTexts::Name(Cell::Rahu)));
    hover(Cell::Palace, 0.9);
    QTRY_COMPARE(NamedIn(QToolTip::text()), ToQString(DesignTexts::Name(Cell::Palace)));

    // This is the object name Qt itself gives its tooltip label, which is found here as a child of
    // the wheel.
    const auto* tip = wheel()->findChild<QLabel*>(u"qtooltip_label"_qs);
    QVERIFY(tip);
    QCOMPARE(tip->palette().color(QPalette::ToolTipBase), QColor(DesignColours::TooltipYellow));
    QCOMPARE(tip->palette().color(QPalette::ToolTipText), QColor(DesignColours::Black));
    // Compares the families the fonts resolve to, not the ones asked for, which may not be
    // installed.
    QCOMPARE(QFontInfo(tip->font()).family(),
             QFontInfo(control<QLabel>("Label1")->font()).family());

    QTest::mouseMove(window->windowHandle(),
                     wheel()->mapTo(window.get(), wheel()->rect().center()));
    QTRY_VERIFY(!QToolTip::isVisible());
}

void WheelGuideTest::theGuideOpensByItsShortcutAndMovesCellByCell()
{
    QVERIFY2(!guide(), "nothing of the guide is made before it is first opened");
    QListWidget* list = openGuide();
    QVERIFY(list);
    QCOMPARE(guide()->windowTitle(), u"วงล้อทั้ง 12 ช่อง"_qs);
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->count(), CellCount);
    QCOMPARE(list->currentRow(), 0);

    struct Step
    {
        Qt::Key key;
        int presses;
        int row;
    };
    // Each step starts from the row the last one left: 0 to 1, on to 11, still 11 because the list
    // does not wrap at its end, back to 10, then 12 presses for 10 rows, which stop at 0.
    for (const Step& step :
         {Step{Qt::Key_Down, 1, 1}, Step{Qt::Key_Down, 10, 11}, Step{Qt::Key_Down, 1, 11},
          Step{Qt::Key_Up, 1, 10}, Step{Qt::Key_Up, 12, 0}}) {
        for (int i = 0; i < step.presses; ++i)
            QTest::keyClick(list, step.key);
        QCOMPARE(list->currentRow(), step.row);
        QCOMPARE(list->selectedItems(), QList{list->item(step.row)});
        QVERIFY(shows(list, step.row));
    }

    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!guide()->isVisible());
    // The main window has to be active again before F1 is pressed, or the key would not reach one
    // of its controls.
    QTRY_VERIFY(window->isActiveWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QTRY_VERIFY(guide()->isVisible());
    QCOMPARE(list->currentRow(), 0);
}

void WheelGuideTest::theGuideSelectsTheUsersCell_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("age");
    QTest::addColumn<Cell>("cell");
    // Men count forwards from row 0 at age 1 and women backwards: a man of 30 gives 29 % 12 = 5
    // and a woman of 8 gives 12 - 7 = 5, both Rahu. A man of 120 gives 119 % 12 = 11 and a woman
    // of 2 gives 12 - 1 = 11.
    QTest::newRow("man of 30") << u"ชาย"_qs << u"30"_qs << Cell::Rahu;
    QTest::newRow("woman of 2") << u"หญิง"_qs << u"2"_qs << Cell::NagaKing;
    QTest::newRow("man of 120") << u"ชาย"_qs << u"120"_qs << Cell::NagaKing;
    QTest::newRow("woman of 8") << u"หญิง"_qs << u"8"_qs << Cell::Rahu;
}

// Opened after a prediction, and open while the next one is made.
void WheelGuideTest::theGuideSelectsTheUsersCell()
{
    QFETCH(QString, sex);
    QFETCH(QString, age);
    QFETCH(Cell, cell);
    // An empty result means no warning came up, so the prediction was really made.
    QVERIFY(!dismissingWarning([&] { predict(sex, age); }));
    QListWidget* list = openGuide();
    QVERIFY(list);
    const int row = static_cast<int>(cell);
    QCOMPARE(list->currentRow(), row);
    QCOMPARE(list->selectedItems(), QList{list->item(row)});
    QVERIFY(shows(list, row));

    // A man of 1 falls in row 0. The rows in the table above are all other than 0, so the open
    // guide has to move to pass.
    QVERIFY(!dismissingWarning([&] { predict(u"ชาย"_qs, u"1"_qs); }));
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(shows(list, 0));
}

void WheelGuideTest::eachCellIsOneAccessibleItem()
{
    QListWidget* list = openGuide();
    QVERIFY(list);
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(guide());
    QCOMPARE(frame->text(QAccessible::Name), u"วงล้อทั้ง 12 ช่อง"_qs);
    QAccessibleInterface* cells = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(cells->role(), QAccessible::List);
    QCOMPARE(cells->text(QAccessible::Name), ToQString(DesignTexts::GuideListName));
    QCOMPARE(cells->text(QAccessible::Description), ToQString(DesignTexts::GuideListDescription));
    QCOMPARE(cells->childCount(), CellCount);
    for (const DesignTexts::CellTexts& row : DesignTexts::Cells) {
        QAccessibleInterface* item = cells->child(static_cast<int>(row.cell));
        QCOMPARE(item->role(), QAccessible::ListItem);
        const QStringList expected = {ToQString(row.name), AgesLine(row.cell, Sex::Male),
                                      AgesLine(row.cell, Sex::Female), PredictionOf(row.cell)};
        // The name has to split into exactly these four lines, in this order; a line more or less
        // fails the comparison.
        QCOMPARE(item->text(QAccessible::Name).split(u'\n'), expected);
    }
}

void WheelGuideTest::aScreenReaderIsToldTheCellTheGuideOpensOn()
{
    // Static because the update handler is a plain function pointer, so its lambda cannot capture
    // locals.
    static std::vector<std::pair<QObject*, int>> focused;
    focused.clear();
    const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (event->type() == QAccessible::Focus)
            focused.emplace_back(event->object(), event->child());
    });
    QVERIFY(!dismissingWarning([&] { predict(u"ชาย"_qs, u"30"_qs); }));
    QListWidget* list = openGuide();
    QVERIFY(list);
    // Only the last focus event counts, as others may come while the guide opens. Child 5 is
    // Rahu's row. The extra parentheses keep the macro from splitting its argument at the
    // template's comma.
    QTRY_VERIFY((!focused.empty() && focused.back() == std::pair<QObject*, int>(list, 5)));
    QAccessible::installUpdateHandler(previous);
}

// A prediction made after the guide was closed is not read out a second time as a list item.
void WheelGuideTest::aClosedGuideIsSilentAndOpensOnTheLatestCell()
{
    QListWidget* list = openGuide();
    QVERIFY(list);
    guide()->close();
    static QObject* guideList = nullptr;
    static int eventsAboutTheGuide = 0;
    guideList = list;
    eventsAboutTheGuide = 0;
    const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (event->object() == guideList)
            ++eventsAboutTheGuide;
    });
    QVERIFY(!dismissingWarning([&] { predict(u"ชาย"_qs, u"30"_qs); }));
    // Lets events still queued by the prediction arrive while they are being counted.
    QCoreApplication::processEvents();
    QAccessible::installUpdateHandler(previous);
    QCOMPARE(eventsAboutTheGuide, 0);
    // The same list comes back, so closing the guide hides it without destroying it, and it still
    // follows the prediction made meanwhile.
    QCOMPARE(openGuide(), list);
    QCOMPARE(list->currentRow(), static_cast<int>(Cell::Rahu));
}

// On black, as the result area shows them: light cyan and light yellow read there too.
void WheelGuideTest::eachCellsNameIsDrawnInItsColourOnBlack()
{
    QListWidget* list = openGuide();
    QVERIFY(list);
    for (int row = 0; row < CellCount; ++row) {
        // Only what the viewport shows can be read from the screen, so each row is scrolled into
        // view first.
        list->scrollToItem(list->item(row), QAbstractItemView::PositionAtTop);
        const QImage shown = OnScreen(list->viewport());
        const qreal ratio = shown.devicePixelRatio();
        const QRect item = list->visualItemRect(list->item(row));
        // The list measures in logical pixels and the image in device pixels, so at a ratio of 2 a
        // row 40 high is cut out as 80.
        const QImage box = shown.copy(QRect(item.topLeft() * ratio, item.size() * ratio));
        const QString name = ToQString(DesignTexts::Name(static_cast<Cell>(row)));
        QVERIFY2(PixelsOf(box, DesignColours::Black) > box.width() * box.height() / 2,
                 qPrintable(name));
        // The least count grows with the area: 200 pixels at a ratio of 1, 800 at a ratio of 2.
        QVERIFY2(PixelsOf(box, DesignWheel::Colour(static_cast<Cell>(row)).rgb()) >
                     200 * ratio * ratio,
                 qPrintable(name));
    }
}

void WheelGuideTest::theGuideFitsTheScreen()
{
    QVERIFY(openGuide());
    const QRect available = guide()->screen()->availableGeometry();
    // The corner is the real one, but the size is the guide's own plus a typical frame, so room
    // for a frame is asked for even where the platform draws none.
    const QRect frame(guide()->frameGeometry().topLeft(),
                      guide()->size() + WindowLayout::TypicalFrame);
    qInfo("screen %dx%d, guide %dx%d at %d,%d", available.width(), available.height(),
          frame.width(), frame.height(), frame.x(), frame.y());
    QVERIFY(available.contains(frame));
    QVERIFY(shows(cellList(), cellList()->currentRow()));
}

QTEST_MAIN(WheelGuideTest)
#include "WheelGuideTest.moc"
