// What a screen reader learns of the window, through Qt's accessibility interfaces.
#include "DesignTexts.h"
#include "FortuneWheel.h"
#include "QtText.h"
#include "WindowDriver.h"
#include "reading/ReadingMenu.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace FortuneWheel;

namespace {

// A copy of what an accessibility event said when it was sent. The event lives only as long as the
// call to the handler, and an object's name can change afterwards, so the name is read at once and
// kept by value.
struct SeenEvent
{
    // Compared by address and not followed, since the object may be gone by the time the list is
    // read.
    QObject* object;
    QAccessible::Event type;
    QString name; // the object's accessible name when the event was sent
};

// A global, because the update handler is a plain function with no context argument. It grows
// until it is cleared, so a test that wants the events of one step empties it just before that
// step.
std::vector<SeenEvent> seenEvents;

void RecordEvent(QAccessibleEvent* event)
{
    // Null for an object that has no accessible interface; the event is still kept, with an empty
    // name.
    QAccessibleInterface* interface = event->accessibleInterface();
    seenEvents.push_back({event->object(), event->type(),
                          interface ? interface->text(QAccessible::Name) : QString()});
}

} // namespace

// QtTest calls init and cleanup around each data row as well as each plain test, so a row starts
// with its own open() and an empty event list. A slot ending in _data fills the table that the
// slot of the same name reads with QFETCH.
class AccessibilityTest : public QObject, WindowDriver
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controlsHaveThaiNamesAndRoles_data();
    void controlsHaveThaiNamesAndRoles();
    void captionsLabelTheirInputs();
    void aPredictionAndClearAreAnnounced();
    void theFocusGoesToTheBoxAWarningNames_data();
    void theFocusGoesToTheBoxAWarningNames();
    void copyAndSaveAreConfirmed_data();
    void copyAndSaveAreConfirmed();
    void theMenuFromTheKeyboardHasAnItemActiveOrSaysWhyNot();
    void aShortcutBeforeAnyPredictionSaysWhyNot();
    void textIsNeverCutInsideACharacter_data();
    void textIsNeverCutInsideACharacter();
    void aComboBoxShowsItsValueAsText_data();
    void aComboBoxShowsItsValueAsText();

private:
    QAccessibleInterface* accessible(const char* name) const
    {
        return QAccessible::queryAccessibleInterface(control<QWidget>(name));
    }

    // What the announcer was shown with, in order: what a screen reader said unasked.
    QStringList announced() const
    {
        QStringList texts;
        // A name shown twice is listed twice, so comparing the whole list also catches a repeated
        // announcement.
        for (const SeenEvent& seen : seenEvents)
            if (seen.object == control<QWidget>("Announcer") &&
                seen.type == QAccessible::ObjectShow)
                texts << seen.name;
        return texts;
    }
};

void AccessibilityTest::initTestCase()
{
    // What the platform does when a screen reader attaches.
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    // Qt drops accessibility events while accessibility is inactive, so without this no
    // announcement would reach RecordEvent and announced() would stay empty.
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
    QAccessible::installUpdateHandler(RecordEvent);
}

void AccessibilityTest::init()
{
    QVERIFY(open());
    // Events sent while the window opened are not part of what a test measures.
    seenEvents.clear();
}

void AccessibilityTest::cleanup()
{
    close();
}

void AccessibilityTest::controlsHaveThaiNamesAndRoles_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::newRow("sex box") << u"Combo1"_qs << u"เพศ"_qs << int(QAccessible::ComboBox);
    QTest::newRow("age box") << u"Text1"_qs << u"อายุ"_qs << int(QAccessible::EditableText);
    QTest::newRow("Predict") << u"Command1"_qs << u"ทำนาย"_qs << int(QAccessible::Button);
    QTest::newRow("Clear") << u"Command2"_qs << u"ลบ"_qs << int(QAccessible::Button);
    QTest::newRow("Exit") << u"Command3"_qs << u"ออก"_qs << int(QAccessible::Button);
    QTest::newRow("wheel") << u"Image1"_qs << u"วงล้อ 12 ช่อง"_qs << int(QAccessible::Graphic);
    // Named by the result it shows: none yet.
    QTest::newRow("result area") << u"Label4"_qs << QString() << int(QAccessible::StaticText);
}

void AccessibilityTest::controlsHaveThaiNamesAndRoles()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    QAccessibleInterface* interface = accessible(qPrintable(control));
    QVERIFY(interface);
    QCOMPARE(interface->text(QAccessible::Name), name);
    QCOMPARE(int(interface->role()), role);
    const auto& described = DesignTexts::Descriptions;
    const auto row = std::find_if(described.begin(), described.end(), [&](const auto& row) {
        return control == QLatin1String(row.control);
    });
    // A control without a row in Descriptions fails here, before the iterator is followed.
    QVERIFY(row != described.end());
    QCOMPARE(interface->text(QAccessible::Description), ToQString(row->description));
}

void AccessibilityTest::captionsLabelTheirInputs()
{
    for (const auto& [caption, input] :
         {std::pair{"Label1", "Combo1"}, std::pair{"Label2", "Text1"}}) {
        const auto relations = accessible(input)->relations(QAccessible::Label);
        // Exactly one label is expected, and it must be the caption itself. The size is tested
        // first so that an empty list is not indexed, and the message names the input, as both
        // pairs share this check.
        QVERIFY2(relations.size() == 1 && relations[0].first->object() == control<QWidget>(caption),
                 input);
    }
}

void AccessibilityTest::aPredictionAndClearAreAnnounced()
{
    // Had a warning come up instead, PredictCommand::Run would have returned before writing a
    // result, and the name compared below would differ.
    dismissingWarning([&] { predict(u"หญิง"_qs, u"2"_qs); });
    QAccessibleInterface* result = accessible("Label4");
    QCOMPARE(ToU16(result->text(QAccessible::Name)), DesignTexts::Result(Cell::NagaKing));
    QCOMPARE(result->role(), QAccessible::StaticText);
    QCOMPARE(accessible("Announcer")->role(), QAccessible::Notification);
    QCOMPARE(announced(), QStringList{ToQString(DesignTexts::Result(Cell::NagaKing))});

    // The event list is not emptied in between, so the next comparison expects the earlier result
    // followed by the clearing.
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(announced(), (QStringList{ToQString(DesignTexts::Result(Cell::NagaKing)),
                                       ToQString(DesignTexts::Cleared)}));
}

// Each warning, raised from each control the user may be in when pressing ทำนาย.
void AccessibilityTest::theFocusGoesToTheBoxAWarningNames_data()
{
    // The fix column is the box that must end up with the focus, selected is the text marked in
    // it, and from is the control that has the focus when Predict is pressed.
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("fix");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("from");
    // One entry for each value of Warning. The inputs get past the checks that come earlier in
    // PredictCommand::Run: แมว comes with the age 30, so that the sex is what fails, and 2.5 comes
    // with a known sex, so that the fraction is.
    const struct
    {
        const char* warning;
        QString sex, age, fix, selected;
    } warnings[] = {
        {"nothing given", u""_qs, u""_qs, u"Combo1"_qs, u""_qs},
        {"no sex", u""_qs, u"30"_qs, u"Combo1"_qs, u""_qs},
        {"unknown sex", u"แมว"_qs, u"30"_qs, u"Combo1"_qs, u"แมว"_qs},
        {"no age", u"ชาย"_qs, u""_qs, u"Text1"_qs, u""_qs},
        {"age out of range", u"ชาย"_qs, u"0"_qs, u"Text1"_qs, u"0"_qs},
        {"age not whole", u"หญิง"_qs, u"2.5"_qs, u"Text1"_qs, u"2.5"_qs},
    };
    // Six warnings from three controls make 18 rows, each named after both, such as "no age, from
    // Command1".
    for (const auto& warning : warnings)
        for (const char* from : {"Combo1", "Text1", "Command1"})
            QTest::addRow("%s, from %s", warning.warning, from)
                << warning.sex << warning.age << warning.fix << warning.selected
                << QString::fromLatin1(from);
}

void AccessibilityTest::theFocusGoesToTheBoxAWarningNames()
{
    QFETCH(QString, sex);
    QFETCH(QString, age);
    QFETCH(QString, fix);
    QFETCH(QString, selected);
    QFETCH(QString, from);
    control<QComboBox>("Combo1")->setEditText(sex);
    control<QLineEdit>("Text1")->setText(age);
    QWidget* start = control<QWidget>(qPrintable(from));
    start->setFocus();
    // From a box as its access key does: without taking the focus.
    const auto warning = dismissingWarning([&] {
        // Space presses the button when it has the focus; sent to a box it would be typed there
        // and change the input under test.
        if (from == u"Command1")
            QTest::keyClick(start, Qt::Key_Space);
        else
            control<QPushButton>("Command1")->click();
    });
    QVERIFY(warning);
    QWidget* toFix = control<QWidget>(qPrintable(fix));
    // The window remembers its focus widget even while it is not the active window, so this does
    // not depend on activation.
    QCOMPARE(window->focusWidget(), toFix);
    // A combo box takes the focus itself, but the selection belongs to the line edit inside it.
    const QLineEdit* box =
        fix == u"Text1" ? control<QLineEdit>("Text1") : control<QComboBox>("Combo1")->lineEdit();
    // A rejected entry is selected whole, so that typing replaces it; an empty box has nothing to
    // select.
    QCOMPARE(box->selectedText(), selected);
}

// An empty saveAs means the user closes the dialog, or that the item opens none; otherwise it is a
// path below a temporary folder.
void AccessibilityTest::copyAndSaveAreConfirmed_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("saveAs");
    QTest::addColumn<QStringList>("confirmed");
    QTest::newRow("copy the reading")
        << u"คัดลอกคำทำนาย"_qs << QString() << QStringList{u"คัดลอกคำทำนายแล้ว"_qs};
    QTest::newRow("copy the picture")
        << u"คัดลอกรูปภาพ"_qs << QString() << QStringList{u"คัดลอกรูปภาพแล้ว"_qs};
    // The confirmation gives the file name alone, without its folder.
    QTest::newRow("save the picture")
        << u"บันทึกรูปภาพ…"_qs << u"ดวง.png"_qs << QStringList{u"บันทึกรูปภาพแล้ว ดวง.png"_qs};
    // The folders in this path are not created, so saving fails: a warning is expected and no
    // confirmation.
    QTest::newRow("saving fails") << u"บันทึกรูปภาพ…"_qs << u"no/such/folder/ดวง.png"_qs
                                  << QStringList{};
    QTest::newRow("saving declined") << u"บันทึกรูปภาพ…"_qs << QString() << QStringList{};
}

void AccessibilityTest::copyAndSaveAreConfirmed()
{
    QFETCH(QString, item);
    QFETCH(QString, saveAs);
    QFETCH(QStringList, confirmed);
    QVERIFY(!dismissingWarning([&] { predict(u"ชาย"_qs, u"30"_qs); }));
    QTemporaryDir folder;
    // The user gives the name once, and closes the dialog if it comes back.
    int asked = 0;
    // With a name to give, the first call sees asked at 0 and returns the path, and a second sees
    // 1 and returns an empty string, which closes the dialog. With saveAs empty the || stops early
    // and asked stays at 0.
    window->findChild<ReadingMenu*>()->askSavePath = [&](const QString&) {
        return saveAs.isEmpty() || asked++ ? QString() : folder.filePath(saveAs);
    };
    const auto actions = window->actions();
    // The item is looked up by its text, but run by the shortcut it carries, so the test covers
    // the keyboard route too.
    const auto action = std::find_if(actions.begin(), actions.end(),
                                     [&](const QAction* action) { return action->text() == item; });
    QVERIFY(action != actions.end());
    // Drops the announcement of the prediction made above, leaving only what the item itself
    // causes.
    seenEvents.clear();
    const bool warned =
        bool(dismissingWarning([&] { QTest::keySequence(window.get(), (*action)->shortcut()); }));
    // Only the row whose path has folders in it is expected to fail, so the slash tells which row
    // must warn.
    QCOMPARE(warned, saveAs.contains(u'/'));
    QCOMPARE(announced(), confirmed);
    // The warning asks for another place: the dialog comes back to choose it.
    if (item == u"บันทึกรูปภาพ…"_qs && !saveAs.isEmpty())
        QCOMPARE(asked, warned ? 2 : 1);
}

void AccessibilityTest::theMenuFromTheKeyboardHasAnItemActiveOrSaysWhyNot()
{
    // Both rounds use the same window, so the one without a prediction has to come first.
    for (bool predicted : {false, true}) {
        if (predicted)
            QVERIFY(!dismissingWarning([&] { predict(u"ชาย"_qs, u"30"_qs); }));
        seenEvents.clear();
        QWidget* focused = QApplication::focusWidget();
        // The request is marked as coming from the keyboard, since only then is an item expected
        // to be active at once; a mouse user points at one.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(),
                                  focused->mapToGlobal(QPoint()));
        QApplication::sendEvent(focused, &request);
        // The menu has to be open when sendEvent returns. A handler that ran it in a blocking loop
        // would hold the test up before this line.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        if (predicted) {
            QVERIFY(menu->activeAction());
            QCOMPARE(menu->activeAction()->text(), u"คัดลอกคำทำนาย"_qs);
            QAccessibleInterface* item =
                QAccessible::queryAccessibleInterface(menu->activeAction());
            // The item must also report itself as focused, for that state is how a screen reader
            // knows which item to read.
            QVERIFY(item->state().focused);
            QCOMPARE(item->actionInterface()
                         ->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                         .last(),
                     u"Ctrl+Shift+C"_qs);
            QCOMPARE(announced(), QStringList{u"เมนู คำทำนาย"_qs});
        } else {
            // With nothing to copy or save, the reason is part of the menu's own announcement, so
            // it is heard without moving through the items.
            QCOMPARE(announced(), QStringList{u"เมนู คำทำนาย ยังไม่มีคำทำนาย กรุณาทำนายก่อนครับ"_qs});
        }
        // Closed so that the next round finds its own menu as the active popup.
        menu->close();
    }
}

void AccessibilityTest::aShortcutBeforeAnyPredictionSaysWhyNot()
{
    for (const QKeySequence& keys :
         {QKeySequence(u"Ctrl+Shift+C"_qs), QKeySequence(u"Ctrl+Shift+P"_qs),
          QKeySequence(u"Ctrl+S"_qs)}) {
        // Emptied for each shortcut, so that each one has to give the reason by itself.
        seenEvents.clear();
        QTest::keySequence(window.get(), keys);
        QCOMPARE(announced(), QStringList{u"ยังไม่มีคำทำนาย กรุณาทำนายก่อนครับ"_qs});
    }
    // The same shortcut now has something to copy, and must confirm that instead of giving the
    // reason.
    QVERIFY(!dismissingWarning([&] { predict(u"ชาย"_qs, u"30"_qs); }));
    seenEvents.clear();
    QTest::keySequence(window.get(), QKeySequence(u"Ctrl+Shift+C"_qs));
    QCOMPARE(announced(), QStringList{u"คัดลอกคำทำนายแล้ว"_qs});
}

// A character written as a surrogate pair is never cut in two, whatever the offsets asked.
void AccessibilityTest::textIsNeverCutInsideACharacter_data()
{
    // Offsets count UTF-16 units. In "ก😀1" the letter is at 0, the pair takes 1 and 2, and the
    // digit is at 3. Offset 2 therefore falls inside the pair: reading or deleting there takes the
    // whole emoji, and inserting moves on to 3, behind it.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("afterInsertingX");
    QTest::addColumn<QString>("afterDeletingOne");
    const QString emoji = u"😀"_qs;
    QTest::newRow("before the pair")
        << u"ก"_qs + emoji + u"1"_qs << 1 << emoji << u"กX"_qs + emoji + u"1"_qs << u"ก1"_qs;
    QTest::newRow("inside the pair")
        << u"ก"_qs + emoji + u"1"_qs << 2 << emoji << u"ก"_qs + emoji + u"X1"_qs << u"ก1"_qs;
    QTest::newRow("inside, between digits")
        << u"1"_qs + emoji + u"2"_qs << 2 << emoji << u"1"_qs + emoji + u"X2"_qs << u"12"_qs;
    QTest::newRow("after the pair") << u"1"_qs + emoji + u"2"_qs << 3 << u"2"_qs
                                    << u"1"_qs + emoji + u"X2"_qs << u"1"_qs + emoji;
}

void AccessibilityTest::textIsNeverCutInsideACharacter()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QString, character);
    QFETCH(QString, afterInsertingX);
    QFETCH(QString, afterDeletingOne);
    auto* box = control<QLineEdit>("Text1");
    QAccessibleInterface* interface = accessible("Text1");
    box->setText(text);
    int start = -1;
    int end = -1;
    QCOMPARE(
        interface->textInterface()->textAtOffset(offset, QAccessible::CharBoundary, &start, &end),
        character);
    // A range of one unit has to widen to the whole pair when it touches either half.
    QCOMPARE(interface->textInterface()->text(offset, offset + 1), character);
    interface->editableTextInterface()->insertText(offset, u"X"_qs);
    QCOMPARE(box->text(), afterInsertingX);
    // The insertion changed the text, so it is put back before deleting at the same offset.
    box->setText(text);
    interface->editableTextInterface()->deleteText(offset, offset + 1);
    QCOMPARE(box->text(), afterDeletingOne);
}

// A screen reader reads a combo box's value as its text, asked the way the bus asks: all of it,
// by its length. The save dialog's boxes have no edit line.
void AccessibilityTest::aComboBoxShowsItsValueAsText_data()
{
    QTest::addColumn<bool>("editable");
    QTest::newRow("the sex box") << true;
    QTest::newRow("a box without an edit line") << false;
}

void AccessibilityTest::aComboBoxShowsItsValueAsText()
{
    QFETCH(bool, editable);
    QComboBox box;
    // Adding items makes the first one current, so choosing the second shows that the value is
    // read and not just the first entry.
    box.addItems({u"รูปภาพ PNG (*.png)"_qs, u"ชาย"_qs});
    auto* shown = editable ? control<QComboBox>("Combo1") : &box;
    shown->setCurrentIndex(shown->findText(u"ชาย"_qs));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(shown)->textInterface();
    QVERIFY(text);
    // The count and the text must agree: a count of 0 would make this request return nothing even
    // if the value were known.
    QCOMPARE(text->text(0, text->characterCount()), u"ชาย"_qs);
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
