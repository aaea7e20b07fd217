// What a screen reader learns of the window, through Qt's accessibility interfaces.
#include "DesignTexts.h"
#include "FortuneWheel.h"
#include "QtText.h"
#include "WindowDriver.h"

#include <QAccessible>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace FortuneWheel;

namespace {

struct SeenEvent
{
    QObject* object;
    QAccessible::Event type;
};

std::vector<SeenEvent> seenEvents;

void RecordEvent(QAccessibleEvent* event)
{
    seenEvents.push_back({event->object(), event->type()});
}

} // namespace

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
    void aPredictionIsAnnounced();

private:
    QAccessibleInterface* accessible(const char* name) const
    {
        return QAccessible::queryAccessibleInterface(control<QWidget>(name));
    }
};

void AccessibilityTest::initTestCase()
{
    // What the platform does when a screen reader attaches.
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
    QAccessible::installUpdateHandler(RecordEvent);
}

void AccessibilityTest::init()
{
    QVERIFY(open());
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
    QVERIFY(!interface->text(QAccessible::Description).isEmpty());
}

void AccessibilityTest::captionsLabelTheirInputs()
{
    for (const auto& [caption, input] :
         {std::pair{"Label1", "Combo1"}, std::pair{"Label2", "Text1"}}) {
        const auto relations = accessible(input)->relations(QAccessible::Label);
        QVERIFY2(relations.size() == 1 && relations[0].first->object() == control<QWidget>(caption),
                 input);
    }
}

void AccessibilityTest::aPredictionIsAnnounced()
{
    dismissingWarning([&] { predict(u"หญิง"_qs, u"2"_qs); });
    QAccessibleInterface* result = accessible("Label4");
    QCOMPARE(ToU16(result->text(QAccessible::Name)), DesignTexts::Result(Cell::NagaKing));
    QCOMPARE(result->role(), QAccessible::StaticText);
    const bool announced =
        std::any_of(seenEvents.begin(), seenEvents.end(), [&](const SeenEvent& seen) {
            return seen.object == control<QWidget>("Label4") &&
                   seen.type == QAccessible::NameChanged;
        });
    QVERIFY(announced);
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
