// The wheel picture drawn at build time, and as the window shows it on screens of each density.
#include "DesignWheel.h"
#include "FortuneWheel.h"
#include "Pixels.h"
#include "QtText.h"
#include "WindowDriver.h"
#include "wheel/PrebuiltPictures.h"

#include <QLabel>
#include <QLineF>
#include <QScreen>
#include <QtTest>

#include <algorithm>

using namespace FortuneWheel;

namespace {

// Steps outwards from the centre of the white disc along the Pagoda's direction and counts the
// pixels of the edge between the white disc and the coloured ring: neither white nor the ring's
// own colour. A picture drawn for the screen keeps that edge a few device pixels wide; one
// drawn smaller and stretched smears it.
int EdgeWidth(const QImage& image, QPointF centre, QPointF ring)
{
    const QColor white(Qt::white);
    const QColor ringColour = image.pixelColor(ring.toPoint());
    const QPointF step = (ring - centre) / QLineF(centre, ring).length();
    int edge = 0;
    for (QPointF at = centre; QLineF(centre, at).length() < QLineF(centre, ring).length();
         at += step) {
        const QColor seen = image.pixelColor(at.toPoint());
        edge += seen != white && seen != ringColour;
    }
    return edge;
}

} // namespace

class WheelPictureTest : public QObject, WindowDriver
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(open()); }
    void cleanup() { close(); }

    void eachCellShowsItsColourInItsPlace();
    void wheelIsDrawnAtTheScreensPixelDensity();
    // On two screens of different densities.
    void wheelIsDrawnAgainOnAScreenOfAnotherDensity();
};

// On the pictures the build drew for each pixel density, and on the screen: the ring crossed
// going out from the centre towards each cell's place is that cell's colour.
void WheelPictureTest::eachCellShowsItsColourInItsPlace()
{
    auto* image1 = control<QLabel>("Image1");
    QList<QImage> pictures;
    for (qreal ratio : {1.0, 2.0}) {
        const QImage picture = PrebuiltPictures::WheelFor(image1->size(), ratio);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.size(), image1->size() * ratio);
        pictures << picture;
    }
    pictures << OnScreen(image1);
    for (const QImage& picture : pictures)
        for (const DesignTexts::CellTexts& row : DesignTexts::Cells) {
            const QColor seen =
                DesignWheel::RingColourTowards(picture, DesignWheel::MiddleDegrees(row.cell), 0.6);
            QVERIFY2(seen == DesignWheel::Colour(row.cell),
                     qPrintable(u"%1, %2 pixels a point: %3"_qs.arg(ToQString(row.name))
                                    .arg(picture.devicePixelRatio())
                                    .arg(seen.name())));
        }
}

void WheelPictureTest::wheelIsDrawnAtTheScreensPixelDensity()
{
    auto* image1 = control<QLabel>("Image1");
    const qreal ratio = window->devicePixelRatio();
    const QPixmap picture = image1->pixmap();
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.size(), image1->size() * ratio);

    const QImage shown = OnScreen(image1);
    QCOMPARE(shown.size(), image1->size() * ratio);
    const QPointF centre = DesignWheel::Centre(image1->size()) * ratio;
    // In the pagoda's piece of the coloured ring, which lies about a third of the way out.
    const QPointF ring =
        DesignWheel::At(image1->size(), DesignWheel::MiddleDegrees(Cell::Pagoda), 0.33) * ratio;
    const int sharp = EdgeWidth(shown, centre, ring);

    const QImage stretched =
        PrebuiltPictures::WheelFor(image1->size(), 1)
            .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int smeared = EdgeWidth(stretched, centre, ring);
    QVERIFY2(sharp <= 2 * ratio + 2, qPrintable(u"edge %1 px wide"_qs.arg(sharp)));
    if (ratio > 1)
        QVERIFY2(sharp < smeared,
                 qPrintable(u"edge %1 px, stretched %2 px"_qs.arg(sharp).arg(smeared)));
}

// Moved to a screen of another density, the window gives the picture control the wheel drawn
// for that screen's pixels, not the one drawn for the first screen, which the control would
// stretch. (The offscreen platform keeps the backing store it made for the first screen, so
// what it shows is not read here.)
void WheelPictureTest::wheelIsDrawnAgainOnAScreenOfAnotherDensity()
{
    const QScreen* first = window->screen();
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto other = std::find_if(screens.begin(), screens.end(), [first](const QScreen* s) {
        return s->devicePixelRatio() != first->devicePixelRatio();
    });
    if (other == screens.end())
        QSKIP("needs a second screen of another pixel density");
    window->move((*other)->availableGeometry().topLeft() + QPoint(50, 50));
    QTRY_COMPARE(window->screen(), *other);
    auto* image1 = control<QLabel>("Image1");
    const qreal ratio = (*other)->devicePixelRatio();
    const QPixmap picture = image1->pixmap();
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.size(), image1->size() * ratio);
}

QTEST_MAIN(WheelPictureTest)
#include "WheelPictureTest.moc"
