// The reading after a Predict: its mark on the wheel, its context menu, the clipboard and the
// saved picture, on the real window.
#include "DesignTexts.h"
#include "DesignWheel.h"
#include "FortuneWheel.h"
#include "Pixels.h"
#include "QtText.h"
#include "WindowDriver.h"
#include "reading/PictureSaving.h"
#include "reading/ReadingMenu.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <numbers>
#include <thread>
#include <unistd.h>

using namespace FortuneWheel;
// The data tables carry a Cell from addColumn to QFETCH as a metatype. The macro specialises a Qt
// template, so it stands at global scope with the full name, outside the unnamed namespace below.
Q_DECLARE_METATYPE(FortuneWheel::Cell)

namespace {

// Where a marked picture differs from the unmarked one, as seen from the wheel's centre.
struct Difference
{
    // The mean position of the differing pixels in the picture's own coordinates, so a caller
    // subtracts the centre to get a direction. It stays (0, 0) when the pictures are equal.
    QPointF centroid;
    double widestOff = 0; // in pixels, past the edges of the cell's sector
};

// Walks every pixel of the marked picture and reads the unmarked one at the same place, so both
// must have the same size.
Difference Compare(const QImage& marked, const QImage& unmarked, Cell cell)
{
    const QPointF centre = DesignWheel::Centre(marked.size());
    Difference difference;
    QPointF sum;
    int pixels = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (marked.pixel(x, y) != unmarked.pixel(x, y)) {
                const QPointF from = QPointF(x, y) - centre;
                // How many degrees the pixel lies outside the sector, zero or less being inside.
                // With a sector 30 degrees wide, a pixel 18 degrees off the cell's middle is 18 -
                // 15 = 3 degrees beyond the edge.
                const double beyondEdge =
                    std::abs(DesignWheel::DegreesOff(from, cell)) - DesignWheel::SectorDegrees / 2;
                // Turns the angle into the distance from the sector's edge: radius times sine. A
                // pixel 100 px from the centre and 3 degrees beyond lies about 5.2 px past it.
                // From 90 degrees on, the nearest point of the edge is the centre itself, so the
                // angle is capped there; uncapped, the sine would shrink again and hide a stray
                // pixel on the far side.
                if (beyondEdge > 0)
                    difference.widestOff =
                        std::max(difference.widestOff,
                                 std::hypot(from.x(), from.y()) *
                                     std::sin(std::min(beyondEdge, 90.0) * std::numbers::pi / 180));
                sum += QPointF(x, y);
                ++pixels;
            }
    // Equal pictures have no centroid, and the division would be by zero.
    if (pixels)
        difference.centroid = sum / pixels;
    return difference;
}

// Every text Qt's file dialog shows or tells a screen reader: captions, tooltips, names, menu
// items, combo box entries, column headers and the cells of its views.
QStringList ShownTexts(const QFileDialog& dialog)
{
    QStringList texts{dialog.windowTitle()};
    // Actions are not widgets, so the visibility check below does not reach them: the text of a
    // hidden action is collected too.
    for (const QAction* action : dialog.findChildren<QAction*>())
        texts << action->text();
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
        // Asks whether the control would show with the dialog, so the parts of a view mode that is
        // switched off are left out.
        if (!control->isVisibleTo(&dialog))
            continue;
        texts << control->toolTip() << control->accessibleName()
              << control->accessibleDescription();
        if (const auto* label = qobject_cast<const QLabel*>(control))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            texts << button->text();
        // All entries count, not just the current one, since the user sees the rest on opening the
        // list.
        if (const auto* combo = qobject_cast<const QComboBox*>(control))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        if (const auto* header = qobject_cast<const QHeaderView*>(control))
            for (int section = 0; section < header->count(); ++section)
                texts << header->model()->headerData(section, header->orientation()).toString();
        // Reads only the rows directly under the view's root, which is the folder being shown. A
        // header is an item view too, so it passes through this branch as well as the one above.
        if (const auto* view = qobject_cast<const QAbstractItemView*>(control)) {
            const QAbstractItemModel* model = view->model();
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                for (int column = 0; column < model->columnCount(view->rootIndex()); ++column)
                    texts << model->index(row, column, view->rootIndex()).data().toString();
        }
    }
    // Most of these properties are empty on an ordinary control, and an empty text says nothing
    // about the language.
    texts.removeAll(QString());
    return texts;
}

} // namespace

// Qt Test runs the private slots in order, with init() and cleanup() around each row of data, so
// each row gets a window of its own. A slot ending in _data fills the table for the slot of the
// same name. QObject has to stay the first base, as moc requires.
class ReadingTest : public QObject, WindowDriver
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theMarkFollowsThePredictions();
    void copyPutsTheReadingOnTheClipboard_data();
    void copyPutsTheReadingOnTheClipboard();
    void nothingToCopyBeforeAPrediction();
    void theMenuOpensFromTheResultTheWheelAndTheKeyboard_data();
    void theMenuOpensFromTheResultTheWheelAndTheKeyboard();
    void theMenuTellsAssistiveTechnologyItsItems();
    void copyPictureHoldsTheWindow();
    void savedPictureEqualsTheWindow();
    void aSqueezedWindowGivesNoPicture_data();
    void aSqueezedWindowGivesNoPicture();
    void theNextSaveOpensWhereTheLastPictureWent();
    void aFailedSaveWarnsAndLeavesNoFile_data();
    void aFailedSaveWarnsAndLeavesNoFile();
    void theSaveDialogShowsOnlyThai();
    void theSaveDialogKeepsNothingOfItsOwn_data();
    void theSaveDialogKeepsNothingOfItsOwn();
    void aLinkToAFileIsWrittenThroughOnceAgreed();
    void aFileNotToBeReplacedSendsBackToTheDialog();

private:
    QImage wheelShown() const { return OnScreen(control<QLabel>("Image1")); }
    ReadingMenu* readingMenu() const { return window->findChild<ReadingMenu*>(); }
    // Goes to the focused control rather than to the window, as typing does, so a shortcut has to
    // win against the control's own use of the same keys.
    void press(QKeyCombination key) const
    {
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }
    // What the desktop sends the focused control for the menu key.
    static void openWithMenuKey()
    {
        QWidget* focused = QApplication::focusWidget();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(),
                                  focused->mapToGlobal(QPoint()));
        QCoreApplication::sendEvent(focused, &request);
    }
};

void ReadingTest::init()
{
    QVERIFY(open());
    // The clipboard outlives the window. Cleared here, whatever a test finds on it was put there
    // by that test.
    QGuiApplication::clipboard()->clear();
}

void ReadingTest::cleanup()
{
    close();
}

void ReadingTest::theMarkFollowsThePredictions()
{
    auto* image1 = control<QLabel>("Image1");
    const QImage unmarked = wheelShown();
    // The wheel can be compared pixel by pixel with its source only when it is shown at the
    // source's size. The same part is cut from both.
    if (image1->pixmap().size() == unmarked.size())
        QCOMPARE(Opaque(unmarked).copy(VisiblePart(image1)),
                 Opaque(image1->pixmap().toImage()).copy(VisiblePart(image1)));
    const QString description = image1->accessibleDescription();
    QCOMPARE(description, ToQString(DesignTexts::WheelDescription));
    // Pictures from the screen count device pixels while widget sizes are logical, so the centre
    // and the limits below are scaled by this ratio.
    const qreal ratio = window->devicePixelRatio();
    const QPointF centre = DesignWheel::Centre(image1->size()) * ratio;

    struct Step
    {
        const char16_t* sex;
        const char16_t* age;
        Cell cell;
    };
    // The three predictions run in one window without clearing in between, and each is compared
    // with the same unmarked picture. A leftover of the previous mark would therefore show as a
    // difference far outside the current sector.
    for (const Step& step : {Step{u"ชาย", u"30", Cell::Rahu}, Step{u"หญิง", u"2", Cell::NagaKing},
                             Step{u"ชาย", u"7", Cell::GoldenParasol}}) {
        const QString name = ToQString(DesignTexts::Name(step.cell));
        QVERIFY(!dismissingWarning(
            [&] { predict(QString::fromUtf16(step.sex), QString::fromUtf16(step.age)); }));
        const QImage marked = wheelShown();
        // The mark, and only the mark, in the cell's sector: its outline reaches a few pixels
        // past the sector's edges, and nothing of the last cell's mark is left.
        const Difference difference = Compare(marked, unmarked, step.cell);
        // The limit is a length and grows with the ratio: 5 px at 1, 10 px at 2.
        QVERIFY2(difference.widestOff <= 5 * ratio,
                 qPrintable(u"%1: %2 px past its sector"_qs.arg(name).arg(difference.widestOff)));
        // The check above would also pass with no mark at all or with one squeezed to an edge. The
        // centroid must point to within 8 degrees of the cell's middle.
        const double off = DesignWheel::DegreesOff(difference.centroid - centre, step.cell);
        QVERIFY2(std::abs(off) < 8, qPrintable(u"%1: %2°"_qs.arg(name).arg(off)));
        const QRgb colour = DesignWheel::Colour(step.cell).rgb();
        // An area grows with the square of the ratio: more than 500 new pixels of the cell's
        // colour at ratio 1, more than 2000 at ratio 2. Subtracting the unmarked count leaves out
        // pixels that had this colour already.
        QVERIFY2(PixelsOf(marked, colour) - PixelsOf(unmarked, colour) > 500 * ratio * ratio,
                 qPrintable(name));
        const QString markedCell = ToQString(DesignTexts::MarkedCell) + name;
        // Compared with the description from before the first prediction plus one cell, so texts
        // of earlier cells must not pile up.
        QCOMPARE(image1->accessibleDescription(), description + u' ' + markedCell);
        QCOMPARE(image1->findChild<QWidget*>(u"WheelMark"_qs)->accessibleName(), markedCell);
    }

    const QImage lastMarked = wheelShown();
    // An age of 121 is refused with a warning, and the reading already shown keeps its mark.
    QVERIFY(dismissingWarning([&] { predict(u"ชาย"_qs, u"121"_qs); }));
    QCOMPARE(wheelShown(), lastMarked);

    // Command2 clears the reading, which must bring back both the picture and the description
    // exactly.
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(wheelShown(), unmarked);
    QCOMPARE(image1->accessibleDescription(), description);
}

void ReadingTest::copyPutsTheReadingOnTheClipboard_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<Cell>("cell");
    // The headings hold the input in a tidied form: Thai digits ๑๒ come out as 12, and the spaces
    // around the sex and the age are gone.
    QTest::newRow("man of 30") << u"ชาย"_qs << u"30"_qs << u"ชาย อายุ 30 ปี: ราหู"_qs << Cell::Rahu;
    QTest::newRow("woman of ๑๒, Thai digits")
        << u"หญิง"_qs << u"๑๒"_qs << u"หญิง อายุ 12 ปี: ฉัตรเงิน"_qs << Cell::SilverParasol;
    QTest::newRow("man of 9, both in spaces")
        << u" ชาย "_qs << u" 9 "_qs << u"ชาย อายุ 9 ปี: คนต้องขื่อคา"_qs << Cell::ManInStocks;
}

// Copied with the age box's text selected: the shortcut must not be the box's own copy.
void ReadingTest::copyPutsTheReadingOnTheClipboard()
{
    QFETCH(QString, sex);
    QFETCH(QString, age);
    QFETCH(QString, heading);
    QFETCH(Cell, cell);
    QVERIFY(!dismissingWarning([&] { predict(sex, age); }));
    auto* ageBox = control<QLineEdit>("Text1");
    ageBox->setFocus();
    ageBox->selectAll();
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_C);

    const auto& prediction = DesignTexts::Prediction[DesignTexts::Of(cell).prediction];
    // The copied text is the heading, a line break and the prediction without its leading spaces.
    // The prediction must hold something besides spaces, or find_first_not_of would return npos
    // and substr would throw.
    const QString expected =
        heading + u'\n' + ToQString(prediction.substr(prediction.find_first_not_of(u' ')));
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    // The selection must survive, so that copying the reading does not disturb what the user was
    // editing.
    QVERIFY(ageBox->hasSelectedText());
}

void ReadingTest::nothingToCopyBeforeAPrediction()
{
    // Tries both copies, text and picture. They run once in a fresh window and once after a
    // reading was made and cleared, as both states count as having no prediction.
    const auto copyAll = [&] {
        press(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
        press(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    };
    copyAll();
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    QVERIFY(QGuiApplication::clipboard()->image().isNull());

    QVERIFY(!dismissingWarning([&] { predict(u"ชาย"_qs, u"30"_qs); }));
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    copyAll();
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    QVERIFY(QGuiApplication::clipboard()->image().isNull());
}

void ReadingTest::theMenuOpensFromTheResultTheWheelAndTheKeyboard_data()
{
    QTest::addColumn<QString>("where");
    // Zero stands for a right-click on the control. Any other value is a key, with its modifiers
    // packed into the same int by toCombined() and unpacked by fromCombined().
    QTest::addColumn<int>("key");
    QTest::newRow("right-click on the result") << u"Label4"_qs << 0;
    QTest::newRow("right-click on the wheel") << u"Image1"_qs << 0;
    QTest::newRow("menu key in the age box") << u"Text1"_qs << int(Qt::Key_Menu);
    QTest::newRow("menu key in the sex box") << u"Combo1"_qs << int(Qt::Key_Menu);
    QTest::newRow("Shift+F10 on Predict")
        << u"Command1"_qs << (Qt::SHIFT | Qt::Key_F10).toCombined();
}

void ReadingTest::theMenuOpensFromTheResultTheWheelAndTheKeyboard()
{
    QFETCH(QString, where);
    QFETCH(int, key);
    QVERIFY(!dismissingWarning([&] { predict(u"หญิง"_qs, u"2"_qs); }));
    QWidget* target = control<QWidget>(qPrintable(where));
    QWidget* focused = QApplication::focusWidget();
    if (key) {
        target->setFocus();
        // Read back after setFocus because the focus may land on another widget, such as a focus
        // proxy. For a right-click the earlier value stands, as the click should not move the
        // focus.
        focused = QApplication::focusWidget();
        // The menu key is imitated by the event it leads to, whereas Shift+F10 goes in as an
        // ordinary key press.
        if (key == Qt::Key_Menu)
            openWithMenuKey();
        else
            press(QKeyCombination::fromCombined(key));
    } else {
        // Through the window, which turns a right-click into a context menu request.
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                          target->mapTo(window.get(), target->rect().center()));
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList texts;
    QStringList shortcuts;
    // Hidden actions are skipped because the menu also holds an explanation that is shown only
    // while there is no prediction. Seven items remain here.
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        texts << action->text();
        // toString() gives the portable form by default, so the names do not depend on the
        // language.
        shortcuts << action->shortcut().toString();
        QVERIFY(action->isEnabled());
        QVERIFY(!action->shortcut().isEmpty());
        QVERIFY(action->isShortcutVisibleInContextMenu());
    }
    QCOMPARE(texts, (QStringList{u"คัดลอกคำทำนาย"_qs, u"คัดลอกรูปภาพ"_qs, u"บันทึกรูปภาพ…"_qs,
                                 u"วงล้อทั้ง 12 ช่อง…"_qs, u"ขยายให้ใหญ่ขึ้น"_qs, u"ย่อให้เล็กลง"_qs,
                                 u"ขนาดเดิม"_qs}));
    // Counts from the fifth visible item on, which are the three zoom items.
    QCOMPARE(shortcuts.mid(4), (QStringList{u"Ctrl+="_qs, u"Ctrl+-"_qs, u"Ctrl+0"_qs}));
    QTest::keyClick(menu, Qt::Key_Escape);
    // The popup may take a few turns of the event loop to go. Afterwards the focus must be back on
    // the control that had it.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::focusWidget(), focused);
}

void ReadingTest::theMenuTellsAssistiveTechnologyItsItems()
{
    control<QWidget>("Text1")->setFocus();
    openWithMenuKey();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAccessibleInterface* popup = QAccessible::queryAccessibleInterface(menu);
    QCOMPARE(popup->role(), QAccessible::PopupMenu);
    QCOMPARE(popup->text(QAccessible::Name), u"คำทำนาย"_qs);
    // Without a prediction the nine children are the explanation, three items for the reading, the
    // guide to the cells, a separator and three zoom items.
    QCOMPARE(popup->childCount(), 9);
    QAccessibleInterface* explanation = popup->child(0);
    QCOMPARE(explanation->text(QAccessible::Name), u"ยังไม่มีคำทำนาย กรุณาทำนายก่อนครับ"_qs);
    QVERIFY(explanation->state().disabled);
    // Between the reading's items and the zoom's, a separator.
    QCOMPARE(popup->child(5)->role(), QAccessible::Separator);
    // Starts at child 1, so child i belongs to entry i - 1. The separator, child 5, keeps an empty
    // entry to hold the places: child 6 finds Ctrl+= at index 5.
    const QStringList shortcuts = {u"Ctrl+Shift+C"_qs, u"Ctrl+Shift+P"_qs, u"Ctrl+S"_qs,
                                   u"F1"_qs,           QString(),          u"Ctrl+="_qs,
                                   u"Ctrl+-"_qs,       u"Ctrl+0"_qs};
    for (int i = 1; i < popup->childCount(); ++i) {
        if (i == 5)
            continue;
        QAccessibleInterface* item = popup->child(i);
        QCOMPARE(item->role(), QAccessible::MenuItem);
        // The accessible children and the menu's actions share their index, explanation and
        // separator included.
        QCOMPARE(item->text(QAccessible::Name), menu->actions()[i]->text());
        QCOMPARE(item->text(QAccessible::Accelerator), shortcuts[i - 1]);
        // The list has three places with the shortcut in the last one, so the two empty strings
        // before it are part of the expected answer.
        QCOMPARE(item->actionInterface()->keyBindingsForAction(
                     QAccessibleActionInterface::pressAction()),
                 (QStringList{QString(), QString(), shortcuts[i - 1]}));
        // The guide to the cells and the zoom need no prediction.
        QVERIFY2(item->state().disabled == (i < 4), "no prediction yet");
    }
    menu->close();
}

void ReadingTest::copyPictureHoldsTheWindow()
{
    QVERIFY(!dismissingWarning([&] { predict(u"ชาย"_qs, u"30"_qs); }));
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    const QImage copied = QGuiApplication::clipboard()->image();
    // The picture has the screen's resolution: a window of 400 by 300 at a ratio of 1.5 gives 600
    // by 450 pixels.
    QCOMPARE(copied.size(), window->size() * window->devicePixelRatio());
    QCOMPARE(Opaque(copied), Opaque(OnScreen(window.get())));
}

void ReadingTest::savedPictureEqualsTheWindow()
{
    QVERIFY(!dismissingWarning([&] { predict(u"ชาย"_qs, u"30"_qs); }));
    QTemporaryDir directory;
    const QString path = directory.filePath(u"ดวง.png"_qs);
    QString suggested;
    // Takes the place of the file dialog: it receives the path on offer and returns the chosen
    // one, an empty string meaning that the user cancelled. The function refers to local
    // variables, so no save may be started once the test has returned.
    readingMenu()->askSavePath = [&](const QString& offered) {
        suggested = offered;
        return path;
    };
    press(Qt::CTRL | Qt::Key_S);
    // The suggested name carries the cell's name, so pictures of different readings can be told
    // apart.
    QVERIFY2(QFileInfo(suggested).fileName().contains(u"ราหู"_qs), qPrintable(suggested));
    QVERIFY(QFileInfo(suggested).fileName().endsWith(u".png"_qs));
    const QImage saved(path, "PNG");
    QVERIFY(!saved.isNull());
    QCOMPARE(Opaque(saved), Opaque(OnScreen(window.get())));
    // One file under the chosen name and no other beside it.
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files), QStringList{u"ดวง.png"_qs});
}

void ReadingTest::aSqueezedWindowGivesNoPicture_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("copy") << (Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    QTest::newRow("save") << (Qt::CTRL | Qt::Key_S);
}

// A window manager may make the fixed-size window smaller all the same, down to a strip of it:
// a picture of that strip is not the window, so the user is warned and nothing is copied or
// written.
void ReadingTest::aSqueezedWindowGivesNoPicture()
{
    QFETCH(QKeyCombination, key);
    QVERIFY(!dismissingWarning([&] { predict(u"ชาย"_qs, u"30"_qs); }));
    QTemporaryDir directory;
    // Returns a path that could be written, so the empty folder at the end shows that the save was
    // refused and not just cancelled.
    readingMenu()->askSavePath = [&](const QString&) { return directory.filePath(u"ดวง.png"_qs); };
    // Resizes the native window, since the widget's own resize() would be held to its fixed size.
    // The new size reaches the widget through an event, hence the wait.
    window->windowHandle()->resize(218, 1);
    QTRY_COMPARE(window->size(), QSize(218, 1));

    const auto warning = dismissingWarning([&] { press(key); });
    QVERIFY(warning);
    QCOMPARE(warning->title, ToQString(DesignTexts::WarningTitle));
    QCOMPARE(warning->icon, QMessageBox::Warning);
    QVERIFY(QGuiApplication::clipboard()->image().isNull());
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files), QStringList());
}

// The next save offers the folder the last one went to, kept between runs; once that folder is
// gone, the pictures folder or the home folder again.
void ReadingTest::theNextSaveOpensWhereTheLastPictureWent()
{
    QVERIFY(!dismissingWarning([&] { predict(u"ชาย"_qs, u"30"_qs); }));
    QString suggested;
    // Held by pointer so that the folder can be deleted in the middle of the test. Its path is
    // copied first because it is still needed after that.
    auto directory = std::make_unique<QTemporaryDir>();
    const QString folder = directory->path();
    readingMenu()->askSavePath = [&](const QString& offered) {
        suggested = offered;
        return QDir(folder).filePath(u"ดวง.png"_qs);
    };
    press(Qt::CTRL | Qt::Key_S);
    const QString first = QFileInfo(suggested).absolutePath();
    // Were the first offer already this folder, the later comparison would prove nothing.
    QVERIFY(first != folder);
    // A new window has to read the folder from what was stored. It also has a new menu, so the
    // dialog's replacement is set again.
    close();
    QVERIFY(open());
    QVERIFY(!dismissingWarning([&] { predict(u"ชาย"_qs, u"30"_qs); }));
    readingMenu()->askSavePath = [&](const QString& offered) {
        suggested = offered;
        // Cancels, so these two saves only reveal the offer and write nothing.
        return QString();
    };
    press(Qt::CTRL | Qt::Key_S);
    QCOMPARE(QFileInfo(suggested).absolutePath(), folder);
    // Deletes the folder from the disk. The next offer must then fall back to the same place as
    // the very first.
    directory.reset();
    press(Qt::CTRL | Qt::Key_S);
    QCOMPARE(QFileInfo(suggested).absolutePath(), first);
}

// What lies at the chosen path. The two links lead to ดวง.png in the same folder, which is then a
// FIFO or a folder.
enum class Target
{
    Missing,
    Folder,
    Fifo,
    LinkToFifo,
    LinkToFolder
};
Q_DECLARE_METATYPE(Target)

void ReadingTest::aFailedSaveWarnsAndLeavesNoFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<Target>("kind");
    QTest::addColumn<QString>("named"); // the file the warning names
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such folder")
        << u"ไม่มี/ดวง.png"_qs << Target::Missing << u"ไม่มี/ดวง.png"_qs << u"ไม่มีโฟลเดอร์นี้"_qs;
    QTest::newRow("a folder") << u"ดวง.png"_qs << Target::Folder << u"ดวง.png"_qs
                              << u"เป็นโฟลเดอร์"_qs;
    QTest::newRow("a FIFO") << u"ดวง.png"_qs << Target::Fifo << u"ดวง.png"_qs << u"ไม่ใช่ไฟล์"_qs;
    // For a link, the warning names the file it leads to and not the link that was chosen, as that
    // is where the obstacle is.
    QTest::newRow("a link to a FIFO")
        << u"ลิงก์.png"_qs << Target::LinkToFifo << u"ดวง.png"_qs << u"ไม่ใช่ไฟล์"_qs;
    QTest::newRow("a link to a folder")
        << u"ลิงก์.png"_qs << Target::LinkToFolder << u"ดวง.png"_qs << u"เป็นโฟลเดอร์"_qs;
}

// Root writes into read-only folders, so the failures are ones that stop root too. Nothing
// that is there changes: no file appears, a FIFO stays a FIFO, a link stays a link.
void ReadingTest::aFailedSaveWarnsAndLeavesNoFile()
{
    QFETCH(QString, target);
    QFETCH(Target, kind);
    QFETCH(QString, named);
    QFETCH(QString, reason);
    QTemporaryDir directory;
    const QDir folder(directory.path());
    const QString real = folder.filePath(u"ดวง.png"_qs);
    if (kind == Target::Folder || kind == Target::LinkToFolder)
        QVERIFY(folder.mkdir(u"ดวง.png"_qs));
    if (kind == Target::Fifo || kind == Target::LinkToFifo)
        QCOMPARE(mkfifo(QFile::encodeName(real).constData(), 0600), 0);
    if (kind == Target::LinkToFifo || kind == Target::LinkToFolder)
        QVERIFY(QFile::link(real, folder.filePath(target)));
    // Taken after the setup. Hidden and System bring in dot files and FIFOs, so a leftover
    // temporary file would show in the comparison at the end.
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    QVERIFY(!dismissingWarning([&] { predict(u"ชาย"_qs, u"30"_qs); }));
    // The warning sends the user back to the dialog, which they close the second time.
    int asked = 0;
    readingMenu()->askSavePath = [&](const QString&) {
        // The first question gets the target and later ones get a cancel. The count of 2 below
        // shows that the warning led back to the dialog exactly once.
        return asked++ ? QString() : folder.filePath(target);
    };

    const auto warning = dismissingWarning([&] { press(Qt::CTRL | Qt::Key_S); });
    QVERIFY(warning);
    QVERIFY2(warning->text.contains(QDir::toNativeSeparators(folder.filePath(named))),
             qPrintable(warning->text));
    QVERIFY2(warning->text.contains(reason), qPrintable(warning->text));
    QCOMPARE(warning->title, ToQString(DesignTexts::WarningTitle));
    QCOMPARE(warning->icon, QMessageBox::Warning);
    QCOMPARE(asked, 2);
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
    // Looks at the link's destination as well as the link: a folder must still be a folder, and in
    // no case may a regular file have appeared.
    const QFileInfo left(real);
    QCOMPARE(left.isDir(), kind == Target::Folder || kind == Target::LinkToFolder);
    QCOMPARE(left.isFile(), false);
    QCOMPARE(QFileInfo(folder.filePath(target)).isSymLink(),
             kind == Target::LinkToFifo || kind == Target::LinkToFolder);
}

// A folder holds a picture and a folder, so that the detail view shows a file's size, type
// and date and a folder's type. File and folder names, and png, are the only Latin allowed;
// every control that takes the focus has a name for a screen reader.
void ReadingTest::theSaveDialogShowsOnlyThai()
{
    QTemporaryDir directory;
    const QDir folder(directory.path());
    QVERIFY(QImage(8, 8, QImage::Format_RGB32).save(folder.filePath(u"wheel.png"_qs)));
    QVERIFY(folder.mkdir(u"pictures"_qs));
    // A text is excused only if the whole of it equals one of these names or path parts. A
    // sentence that merely contains such a name is still searched for Latin.
    QStringList names = folder.absolutePath().split(u'/') + QDir::homePath().split(u'/');
    names << u"wheel.png"_qs << u"pictures"_qs << u"/"_qs << folder.absolutePath()
          << QDir::homePath() << QDir::rootPath();
    const QRegularExpression latin(u"[A-Za-z]"_qs);
    const QRegularExpression png(u"png"_qs, QRegularExpression::CaseInsensitiveOption);
    // Matches an access key in brackets, such as (&S), which needs a Latin letter even beside a
    // Thai caption.
    const QRegularExpression accessKey(u"\\(&.\\)"_qs);

    QStringList english;
    QStringList named; // what a screen reader calls each control that takes the focus
    std::pair<int, int> selected;
    std::pair<int, int> run;
    QString offeredIn;
    QString offeredName;
    // The dialog call below blocks until the dialog closes, so the inspection is queued first and
    // runs inside the dialog's event loop. It only collects into the variables above; most checks
    // follow once the dialog is gone.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // A failed check returns from this function only. Without the guard the dialog would then
        // stay open and the test would never go on.
        const auto close = qScopeGuard([&] { dialog->reject(); });
        offeredIn = dialog->directory().absolutePath();
        offeredName = dialog->findChild<QLineEdit*>(u"fileNameEdit"_qs)->text();
        dialog->findChild<QAbstractButton*>(u"detailModeButton"_qs)->click();
        auto* details = dialog->findChild<QTreeView*>(u"treeView"_qs);
        // The file system model fills in the background: first the two entries must arrive, then
        // the text in column 2, the type. Reading earlier could miss English in cells not yet
        // filled.
        QTRY_COMPARE(details->model()->rowCount(details->rootIndex()), 2);
        QTRY_VERIFY(
            !details->model()->index(0, 2, details->rootIndex()).data().toString().isEmpty());
        for (const QWidget* control : dialog->findChildren<QWidget*>())
            if (control->isVisibleTo(dialog) && control->focusPolicy() & Qt::TabFocus)
                named << QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control))
                             ->text(QAccessible::Name);
        // A screen reader reads the offered name as one run of text: all of it selected.
        QAccessibleTextInterface* fileName =
            QAccessible::queryAccessibleInterface(dialog->findChild<QLineEdit*>(u"fileNameEdit"_qs))
                ->textInterface();
        fileName->selection(0, &selected.first, &selected.second);
        // Asks for the run around the last selected character, as the end of the selection lies
        // one past it.
        fileName->attributes(selected.second - 1, &run.first, &run.second);
        for (const QString& text : ShownTexts(*dialog)) {
            const QString words = QString(text).remove(accessKey).remove(png);
            if (!names.contains(text) && words.contains(latin))
                english << text;
        }
    });
    PictureSaving::AskWithFileDialog(window.get(), folder.filePath(u"คำทำนาย-ราหู.png"_qs));
    QCOMPARE(offeredIn, folder.absolutePath());
    QCOMPARE(offeredName, u"คำทำนาย-ราหู.png"_qs);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u" | ")));
    // Guards the next two checks, which an empty or very short list would pass too easily.
    QVERIFY(named.size() >= 10);
    QVERIFY2(!named.contains(QString()), qPrintable(named.join(u" | ")));
    QVERIFY2(named.filter(latin).isEmpty(), qPrintable(named.join(u" | ")));
    // The whole name is selected, its ending included, and the line after it requires the text
    // attributes to form one run over the same range.
    QCOMPARE(selected, std::pair(0, int(offeredName.size())));
    QCOMPARE(run, selected);
}

void ReadingTest::theSaveDialogKeepsNothingOfItsOwn_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("nothing there before") << false;
    QTest::newRow("a FIFO where Qt keeps its dialog's settings") << true;
}

// Qt's own dialog would keep the folders it went to, its size and its view in the user's
// QtProject.conf, whatever that is: the program keeps no settings but its own, and a FIFO there
// holds nothing up. A FIFO that held the dialog up is let go after three seconds.
void ReadingTest::theSaveDialogKeepsNothingOfItsOwn()
{
    QFETCH(bool, fifo);
    // Whatever lies at this path is removed, so XDG_CONFIG_HOME has to be set to a folder meant
    // for the tests.
    const QString conf = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/QtProject.conf"_qs;
    const QByteArray name = QFile::encodeName(conf);
    QFile::remove(conf);
    if (fifo)
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
    // Shared between the test and the watchdog's thread, hence atomic.
    std::atomic<bool> done = false;
    std::atomic<bool> heldUp = false;
    // Wakes every tenth of a second until the dialog has returned. Opening a FIFO blocks until its
    // other end is opened too, so after about three seconds the thread opens and closes it to let
    // a stuck dialog go, and notes that this was needed. The leading :: picks the system's close
    // over the window driver's.
    std::thread watchdog([&] {
        for (int tenths = 0; !done; ++tenths) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (fifo && tenths >= 30) {
                heldUp = true;
                ::close(::open(name.constData(), O_RDWR | O_NONBLOCK));
            }
        }
    });
    QTemporaryDir directory;
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    PictureSaving::AskWithFileDialog(window.get(),
                                     QDir(directory.path()).filePath(u"คำทำนาย-ราหู.png"_qs));
    done = true;
    // No check that can return may stand between the start of the thread and this join: destroying
    // a thread that is still joinable ends the whole program.
    watchdog.join();
    QVERIFY(!heldUp);
    struct stat status
    {
    };
    // The file exists afterwards exactly if the test put it there, and the mode shows that it is
    // still a FIFO and was not replaced by a settings file.
    QCOMPARE(::stat(name.constData(), &status) == 0, fifo);
    if (fifo) {
        QVERIFY(S_ISFIFO(status.st_mode));
        // Removed so that later dialogs do not meet the FIFO.
        QVERIFY(QFile::remove(conf));
    }
}

// Answers the question the action asks with the button, and returns the question.
static QString answering(QMessageBox::StandardButton answer, const std::function<void()>& action)
{
    QString asked;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->icon() == QMessageBox::Question) {
            asked = box->text();
            box->button(answer)->click();
        }
    });
    answerer.start(10);
    action();
    return asked;
}

void ReadingTest::aLinkToAFileIsWrittenThroughOnceAgreed()
{
    QTemporaryDir directory;
    const QDir folder(directory.path());
    QFile old(folder.filePath(u"ดวง.png"_qs));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    QVERIFY(QFile::link(old.fileName(), folder.filePath(u"ลิงก์.png"_qs)));
    QVERIFY(!dismissingWarning([&] { predict(u"ชาย"_qs, u"30"_qs); }));
    readingMenu()->askSavePath = [&](const QString&) { return folder.filePath(u"ลิงก์.png"_qs); };

    // Taken before the save, as the picture must show the window as it was when the user pressed
    // the keys.
    const QImage shown = OnScreen(window.get());
    const QString asked = answering(QMessageBox::Yes, [&] { press(Qt::CTRL | Qt::Key_S); });
    // The file the link leads to, by its name: it lies in the folder the user chose.
    QVERIFY2(asked.contains(u" ดวง.png "_qs) &&
                 !asked.contains(QDir::toNativeSeparators(directory.path())),
             qPrintable(asked));
    // The link must still be a link and the file behind it must hold the picture, so the save may
    // not simply put a new file in the link's place.
    QVERIFY(QFileInfo(folder.filePath(u"ลิงก์.png"_qs)).isSymLink());
    QCOMPARE(Opaque(QImage(old.fileName(), "PNG")), Opaque(shown));
    // Hidden entries count as well, so no temporary file may remain.
    QCOMPARE(
        folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
        (QStringList{u"ดวง.png"_qs, u"ลิงก์.png"_qs}));
}

void ReadingTest::aFileNotToBeReplacedSendsBackToTheDialog()
{
    QTemporaryDir directory;
    QFile old(QDir(directory.path()).filePath(u"ดวง.png"_qs));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    QVERIFY(!dismissingWarning([&] { predict(u"ชาย"_qs, u"30"_qs); }));
    QStringList offered;
    readingMenu()->askSavePath = [&](const QString& suggested) {
        offered << suggested;
        // Chooses the existing file the first time and cancels the second, which ends the save.
        return offered.size() == 1 ? old.fileName() : QString();
    };

    const QString asked = answering(QMessageBox::No, [&] { press(Qt::CTRL | Qt::Key_S); });
    QVERIFY2(asked.contains(u" ดวง.png "_qs), qPrintable(asked));
    QCOMPARE(offered.size(), 2);
    // The second offer is the path the user chose, not the first suggestion, so they can change
    // the name from there.
    QCOMPARE(offered[1], old.fileName());
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
}

// Supplies main() with the application object that the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ReadingTest)
#include "ReadingTest.moc"
