// The window's commands on the offscreen platform: typed input, clicks, keys and warnings.
#include "DesignTexts.h"
#include "DesignWheel.h"
#include "FortuneWheel.h"
#include "Pixels.h"
#include "QtText.h"
#include "WindowDriver.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <map>
#include <memory>

using namespace FortuneWheel;
// Drives the program's window in this process, with a new window for each test and each data row:
// init opens it and cleanup closes it. The tests find controls by object name through control, act
// on them with typed text, clicks and keys, and read the answer from Label4 or from a warning box.
// Actions that may raise such a box run inside dismissingWarning, whose result holds what the box
// said, or nothing if none came up.
Q_DECLARE_METATYPE(FortuneWheel::Cell)

class CommandsTest : public QObject, WindowDriver
{
    Q_OBJECT

private slots:
    // If the window does not open, the failure here keeps Qt Test from running the test itself.
    void init() { QVERIFY(open()); }
    void cleanup() { close(); }

    void startsEmptyWithFocusInTheSexBox();
    void predictWritesTheCellInItsColour_data();
    void predictWritesTheCellInItsColour();
    void warningsTellWhatIsWrong_data();
    void warningsTellWhatIsWrong();
    void clearEmptiesInputsAndResultButKeepsTheColour();
    void clearLeavesTheBoxesAsAtStart_data();
    void clearLeavesTheBoxesAsAtStart();
    void theAgeBoxTakesTextOfAnyLength();
    void accessKeysPressTheButtons_data();
    void accessKeysPressTheButtons();
    void enterAndEscapePressNothing();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void tabWalksTheInputsAndButtonsInOrder();
    void exitEndsTheEventLoop();
    void theInputBoxesEditMenuIsThai_data();
    void theInputBoxesEditMenuIsThai();
};

void CommandsTest::startsEmptyWithFocusInTheSexBox()
{
    QCOMPARE(control<QComboBox>("Combo1")->currentText(), QString());
    QCOMPARE(control<QLineEdit>("Text1")->text(), QString());
    QCOMPARE(control<QLabel>("Label4")->text(), QString());
    // Nothing has been clicked yet, so this is the focus the window sets for itself.
    QCOMPARE(QApplication::focusWidget(), control<QComboBox>("Combo1"));

    auto* combo = control<QComboBox>("Combo1");
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), u"ชาย"_qs);
    QCOMPARE(combo->itemText(1), u"หญิง"_qs);
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->toolTip(), ToQString(DesignTexts::Credit));

    QCOMPARE(window->size(), QSize(416, 531));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(
        !(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(window->windowTitle(), u"พยากรณ์ชีวิต ตามเกณฑ์ 12 ราศี (Quendra 3.0 Demo) "_qs);
}

// Each row must succeed without a warning. 120 is the highest age taken, as 121 is refused in
// warningsTellWhatIsWrong_data.
void CommandsTest::predictWritesTheCellInItsColour_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("age");
    QTest::addColumn<Cell>("cell");
    QTest::newRow("man of 25") << u"ชาย"_qs << u"25"_qs << Cell::Pagoda;
    QTest::newRow("woman of 2") << u"หญิง"_qs << u"2"_qs << Cell::NagaKing;
    QTest::newRow("man of 120") << u"ชาย"_qs << u"120"_qs << Cell::NagaKing;
    // Thai digits: ๑๒ is 12.
    QTest::newRow("woman of ๑๒") << u"หญิง"_qs << u"๑๒"_qs << Cell::SilverParasol;
    // The spaces round the 9 must not count, nor the one after the sex in the next row.
    QTest::newRow("man of 9") << u"ชาย"_qs << u" 9 "_qs << Cell::ManInStocks;
    QTest::newRow("woman and a space") << u"หญิง "_qs << u"2"_qs << Cell::NagaKing;
}

void CommandsTest::predictWritesTheCellInItsColour()
{
    QFETCH(QString, sex);
    QFETCH(QString, age);
    QFETCH(Cell, cell);
    const auto warning = dismissingWarning([&] { predict(sex, age); });
    // The text of an unexpected warning becomes the failure message.
    QVERIFY2(!warning, qPrintable(warning ? warning->text : QString()));
    QCOMPARE(ToU16(control<QLabel>("Label4")->text()), DesignTexts::Result(cell));
    QCOMPARE(resultColour(), DesignWheel::Colour(cell));
    // The colour set on the label says nothing about what is painted, so the pixels of the drawn
    // label are searched for it as well.
    const QImage shown = OnScreen(control<QLabel>("Label4"));
    QVERIFY2(PixelsOf(shown, DesignWheel::Colour(cell).rgb()) > 0,
             "the result is not drawn in its cell's colour");
}

void CommandsTest::warningsTellWhatIsWrong_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("message");
    using namespace DesignTexts;
    QTest::newRow("both empty") << QString() << QString() << ToQString(BothMissing);
    QTest::newRow("age too high") << u"ชาย"_qs << u"121"_qs << ToQString(AgeOutOfRange);
    // Text that is no number gets the same warning as a number out of range.
    QTest::newRow("no number") << u"หญิง"_qs << u"ยี่สิบ"_qs << ToQString(AgeOutOfRange);
    // Contains the word หญิง, but the sex must match as a whole.
    QTest::newRow("unknown sex") << u"ผู้หญิง"_qs << u"30"_qs << ToQString(UnknownSex);
    QTest::newRow("fraction") << u"ชาย"_qs << u"25.5"_qs << ToQString(AgeNotWhole);
}

void CommandsTest::warningsTellWhatIsWrong()
{
    QFETCH(QString, sex);
    QFETCH(QString, age);
    QFETCH(QString, message);
    // Puts a result in place first; with an empty label, the check at the end that a warning
    // leaves the old result alone would prove little.
    dismissingWarning([&] { predict(u"หญิง"_qs, u"2"_qs); });
    const QString before = control<QLabel>("Label4")->text();

    const auto warning = dismissingWarning([&] { predict(sex, age); });
    QVERIFY(warning);
    QCOMPARE(warning->text, message);
    QCOMPARE(warning->title, u" เกิดข้อผิดพลาด"_qs);
    QCOMPARE(warning->icon, QMessageBox::Warning);
    // A single button, so there is nothing for the user to choose.
    QCOMPARE(warning->buttons, 1);
    QCOMPARE(warning->button, u"ตกลง"_qs);
    QCOMPARE(control<QLabel>("Label4")->text(), before);
}

void CommandsTest::clearEmptiesInputsAndResultButKeepsTheColour()
{
    dismissingWarning([&] { predict(u"หญิง"_qs, u"2"_qs); });
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(control<QComboBox>("Combo1")->currentText(), QString());
    QCOMPARE(control<QLineEdit>("Text1")->text(), QString());
    QCOMPARE(control<QLabel>("Label4")->text(), QString());
    // Still the colour of the cell just cleared: only the text goes.
    QCOMPARE(resultColour(), QColor(192, 0, 192));

    // The next prediction brings its own colour, so the one kept by the clearing does not stick.
    dismissingWarning([&] { predict(u"ชาย"_qs, u"3"_qs); });
    QCOMPARE(ToU16(control<QLabel>("Label4")->text()), DesignTexts::Result(Cell::SeveredNeck));
    QCOMPARE(resultColour(), QColor(0, 128, 0));
}

// Clear chooses no item of the sex box, so that Down offers the first again, and leaves neither
// box anything to undo, so that a long session keeps no history of what was typed.
void CommandsTest::clearLeavesTheBoxesAsAtStart_data()
{
    QTest::addColumn<bool>("chosenFromTheList");
    QTest::newRow("หญิง chosen with Down") << true;
    QTest::newRow("หญิง typed, with a space, which is no item") << false;
}

void CommandsTest::clearLeavesTheBoxesAsAtStart()
{
    QFETCH(bool, chosenFromTheList);
    auto* combo = control<QComboBox>("Combo1");
    auto* age = control<QLineEdit>("Text1");
    combo->setFocus();
    if (chosenFromTheList) {
        // With no item chosen, the first Down goes to item 0, ชาย, and the second to item 1, หญิง.
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Down);
    } else {
        // With the space the text equals neither item, but the prediction below still accepts it.
        type(combo->lineEdit(), u"หญิง "_qs);
    }
    QVERIFY(combo->currentText().startsWith(u"หญิง"_qs));
    age->setFocus();
    type(age, u"30"_qs);
    QVERIFY(!dismissingWarning(
        [&] { QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton); }));
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);

    // -1 is no item. Emptying the text alone could leave the old item chosen.
    QCOMPARE(combo->currentIndex(), -1);
    QVERIFY(!combo->lineEdit()->isUndoAvailable());
    QVERIFY(!age->isUndoAvailable());
    combo->setFocus();
    // From -1 this goes to the first item; had หญิง stayed chosen, Down would have nothing further
    // to go to.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), u"ชาย"_qs);
    age->setFocus();
    type(age, u"30"_qs);
    const auto warning = dismissingWarning(
        [&] { QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton); });
    QVERIFY2(!warning, qPrintable(warning ? warning->text : QString()));
    // A man of 30, which shows that the boxes still work after being cleared.
    QCOMPARE(ToU16(control<QLabel>("Label4")->text()), DesignTexts::Result(Cell::Rahu));
}

void CommandsTest::theAgeBoxTakesTextOfAnyLength()
{
    control<QComboBox>("Combo1")->setEditText(u"ชาย"_qs);
    auto* age = control<QLineEdit>("Text1");
    // Well beyond the 32767 characters that a QLineEdit takes by default, so the size check below
    // fails if the box cuts the text.
    const QString pasted(100000, u'1');
    QApplication::clipboard()->setText(pasted);
    age->setFocus();
    QTest::keyClick(age, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(age->text().size(), pasted.size());
    const auto warning = dismissingWarning(
        [&] { QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton); });
    QVERIFY(warning);
    // A number far too large for an integer must end up out of range and not wrap round to some
    // valid age.
    QCOMPARE(ToU16(warning->text), DesignTexts::AgeOutOfRange);
}

void CommandsTest::accessKeysPressTheButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    // Qt's key code for such a letter is its Unicode code point, U+0E17 for ท.
    QTest::newRow("Alt+ท") << 0x0E17 << u"Command1"_qs;
    QTest::newRow("Alt+ล") << 0x0E25 << u"Command2"_qs;
    QTest::newRow("Alt+อ") << 0x0E2D << u"Command3"_qs;
    // The same physical keys with the US layout on.
    QTest::newRow("Alt+M") << int(Qt::Key_M) << u"Command1"_qs;
    QTest::newRow("Alt+]") << int(Qt::Key_BracketRight) << u"Command2"_qs;
    QTest::newRow("Alt+V") << int(Qt::Key_V) << u"Command3"_qs;
}

void CommandsTest::accessKeysPressTheButtons()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    QSignalSpy clicked(control<QPushButton>(qPrintable(button)), &QPushButton::clicked);
    dismissingWarning([&] {
        QTest::sendKeyEvent(QTest::Click, window.get(), Qt::Key(key), QString(), Qt::AltModifier);
        // A button pressed by its access key is clicked a moment later, so the test waits. It does
        // so inside dismissingWarning because Command1 with empty boxes raises a warning.
        QTRY_COMPARE(clicked.count(), 1);
    });
}

void CommandsTest::enterAndEscapePressNothing()
{
    QSignalSpy clicks(control<QPushButton>("Command1"), &QPushButton::clicked);
    for (const char* name : {"Combo1", "Text1"}) {
        QWidget* input = control<QWidget>(name);
        input->setFocus();
        QTest::keyClick(input, Qt::Key_Return);
        QTest::keyClick(input, Qt::Key_Escape);
    }
    // A default button would be pressed by Enter from any input box.
    QVERIFY(!control<QPushButton>("Command1")->isDefault());
    QCOMPARE(clicks.count(), 0);
    // Escape must not have closed the window, as it would a dialog.
    QVERIFY(window->isVisible());
}

void CommandsTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Two rows for each button, as the main Enter key and the one on the keypad have different key
    // codes.
    for (const QString& button : {u"Command1"_qs, u"Command2"_qs, u"Command3"_qs}) {
        QTest::addRow("Enter on %s", qPrintable(button)) << button << int(Qt::Key_Return) << 0;
        QTest::addRow("keypad Enter on %s", qPrintable(button))
            << button << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
}

void CommandsTest::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // Held by pointer because a QSignalSpy can be neither copied nor moved into the map.
    std::map<QString, std::unique_ptr<QSignalSpy>> clicks;
    for (const QString& name : {u"Command1"_qs, u"Command2"_qs, u"Command3"_qs})
        clicks[name] = std::make_unique<QSignalSpy>(control<QPushButton>(qPrintable(name)),
                                                    &QPushButton::clicked);
    QWidget* focused = control<QWidget>(qPrintable(button));
    focused->setFocus();
    dismissingWarning([&] {
        QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(clicks[button]->count(), 1);
    });
    // One click on the focused button and none on the others, so Enter does not also reach a
    // default button.
    for (const auto& [name, spy] : clicks)
        QCOMPARE(spy->count(), name == button ? 1 : 0);
}

void CommandsTest::tabWalksTheInputsAndButtonsInOrder()
{
    // The focus starts in Combo1, so five steps lead once round and back to it.
    const char* order[] = {"Text1", "Command1", "Command2", "Command3", "Combo1"};
    for (const char* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        // An editable combo box may hand the focus to the line edit inside it, so the parent is
        // accepted as well.
        QVERIFY2(focused == control<QWidget>(next) ||
                     focused->parentWidget() == control<QWidget>(next),
                 next);
    }
}

void CommandsTest::exitEndsTheEventLoop()
{
    control<QLineEdit>("Text1")->setText(u"30"_qs);
    // Runs only once exec has started the event loop; a click before that would have no loop to
    // end.
    QTimer::singleShot(
        0, [&] { QTest::mouseClick(control<QPushButton>("Command3"), Qt::LeftButton); });
    // Ends the loop with 1 if the button does not, so the test fails after five seconds and does
    // not hang.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

void CommandsTest::theInputBoxesEditMenuIsThai_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("sex box") << u"Combo1"_qs;
    QTest::newRow("age box") << u"Text1"_qs;
}

void CommandsTest::theInputBoxesEditMenuIsThai()
{
    QFETCH(QString, box);
    QWidget* input = control<QWidget>(qPrintable(box));
    // The edit menu belongs to the line edit inside the combo box, so the event has to go there.
    if (auto* combo = qobject_cast<QComboBox*>(input))
        input = combo->lineEdit();
    const QPoint at(5, 5);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, input->mapToGlobal(at));
    QApplication::sendEvent(input, &rightClick);
    QMenu* menu = nullptr;
    // Waits for the popup, and fails if what opens is no menu.
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    // What each entry says, without its access key in brackets and its shortcut.
    const QRegularExpression accessKey(u"\\(&.\\)"_qs);
    const QRegularExpression latin(u"[A-Za-z]"_qs);
    QStringList entries;
    QStringList english;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // An entry such as "text(&T)" with a tab and Ctrl+X is cut to "text". The Latin letters of
        // the access key and the shortcut would otherwise count as English.
        const QString said = action->text().section(u'\t', 0, 0).remove(accessKey);
        entries << said;
        // An entry left with no text at all is reported too.
        if (said.isEmpty() || said.contains(latin))
            english << action->text();
    }
    // Closed before the checks, since a failed one returns at once and would leave the popup open.
    menu->close();
    // The entries of a line edit's usual menu: undo, redo, cut, copy, paste, delete and select
    // all.
    QCOMPARE(entries.size(), 7);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u", ")));
}

// Makes a full QApplication, which widgets need, unlike the command line tests.
QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
