// Where the window opens on the screen, and where its controls stand in a window made larger.
#include "WindowDriver.h"
#include "WindowLayout.h"

#include <QScreen>
#include <QtTest>

class PlacementTest : public QObject, WindowDriver
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(open()); }
    void cleanup() { close(); }

    void theWindowOpensWhereTheScreenShowsMostOfIt();
    void aLargerWindowKeepsTheLayoutCentred();
};

void PlacementTest::theWindowOpensWhereTheScreenShowsMostOfIt()
{
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    // 3105 twips from the left of the screen and 585 from the top, at 15 twips a pixel.
    const QPoint designed(207, 39);
    const QRect seen = frame & available;
    qInfo("screen %dx%d, window at %d,%d", available.width(), available.height(), frame.x(),
          frame.y());
    // Before the window manager has framed it, the window allows for a frame as most draw.
    const QSize framed = frame.size().expandedTo(window->size() + WindowLayout::TypicalFrame);
    if (available.contains(QRect(designed, framed))) {
        QCOMPARE(frame.topLeft(), designed);
    } else {
        QCOMPARE(seen.width(), std::min(frame.width(), available.width()));
        QCOMPARE(seen.height(), std::min(frame.height(), available.height()));
        QCOMPARE(seen.topLeft(), frame.topLeft());
    }
    // Wherever the screen has room for the window down to an input or button, it is all shown.
    for (const char* name : WindowLayout::FocusOrder) {
        QWidget* control = this->control<QWidget>(name);
        const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
        const QSize needed(place.right() + 1 - frame.left(), place.bottom() + 1 - frame.top());
        if (needed.width() <= available.width() && needed.height() <= available.height())
            QVERIFY2(available.contains(place), name);
    }
}

void PlacementTest::aLargerWindowKeepsTheLayoutCentred()
{
    const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QList<QPoint> designed;
    for (QWidget* control : controls)
        designed << control->pos();
    const QSize size = window->size();
    // What a window manager that ignores the fixed size does.
    window->setFixedSize(size + QSize(200, 100));
    for (qsizetype i = 0; i < controls.size(); ++i)
        QTRY_COMPARE(controls[i]->pos(), designed[i] + QPoint(100, 50));
    window->setFixedSize(size);
    for (qsizetype i = 0; i < controls.size(); ++i)
        QTRY_COMPARE(controls[i]->pos(), designed[i]);
}

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
