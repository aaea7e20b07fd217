// How the window looks: its colours, faces and borders under every style, its fonts, and how
// its texts fit, sit and wrap.
#include "CornerArcs.h"
#include "FortuneWheel.h"
#include "Pixels.h"
#include "QtText.h"
#include "ThaiFonts.h"
#include "TitleOutline.h"
#include "WindowDriver.h"
#include "WindowLayout.h"
#include "controls/ControlFactory.h"
#include "controls/WrappingLabel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDataStream>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QTextLayout>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <optional>

using namespace FortuneWheel;

namespace {

// Whether the widget, inset from its frame, shows dark ink on a light face.
bool ShowsDarkInkOnALightFace(QWidget* widget)
{
    const QImage shown = OnScreen(widget);
    const qreal ratio = shown.devicePixelRatio();
    const QRect inside = QRect(QPoint(4, 4) * ratio, shown.size() - QSize(8, 8) * ratio);
    return qGray(shown.pixel(inside.topLeft())) > 140 && InkRows(shown, inside).first >= 0;
}

// The ink of the text as drawn, vowels and tone marks above and below included.
QSize InkSize(const QFont& font, const QString& text)
{
    // The image keeps a pixel ratio of 1, so the size found is in logical pixels and can be
    // compared with a widget's contentsRect().
    const QFontMetrics metrics(font);
    // Leaves 20 pixels on either side and, with the baseline at two thirds of the height, two line
    // heights above it and one below. Marks that reach outside the font's nominal box are then
    // still drawn and counted.
    QImage image(metrics.horizontalAdvance(text) + 40, metrics.height() * 3, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Clearing it to transparent is what lets the alpha test
    // below tell ink from background.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(20, metrics.height() * 2, text);
    painter.end();
    // Grows from an empty rectangle by one pixel at a time into the bounding box of all ink; a
    // text that draws nothing leaves the size at 0x0.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    return ink.size();
}

// Where the widget stands in an image of the whole window, in the image's pixels.
QRect PlaceIn(const QImage& windowImage, QWidget* window, QWidget* widget)
{
    // Cutting the place to the image's bounds lets callers read each pixel of the result without
    // leaving the image, even where a control reaches past the window's edge.
    const qreal ratio = windowImage.devicePixelRatio();
    const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return QRect(place.topLeft() * ratio, place.size() * ratio) & windowImage.rect();
}

// How far the colour lies towards the ink from the background, 0 to 1, and by how much it
// misses the line between them in its worst channel: text is drawn in its ink and in blends of
// the ink with the background at the letters' edges, and in nothing else.
struct Blend
{
    double towardsInk;
    // Counted in steps of a 0 to 255 channel.
    int off;
};

// Projects the seen colour onto the line from background to ink, then measures what is left over.
// With (100, 100, 130) on white with black ink, t is 110925 / 195075, about 0.57, which predicts
// 110 in each channel. The blue channel misses by 20, so off is 20.
Blend BlendOf(QColor seen, QColor background, QColor ink)
{
    const int channels[3][3] = {{seen.red(), background.red(), ink.red()},
                                {seen.green(), background.green(), ink.green()},
                                {seen.blue(), background.blue(), ink.blue()}};
    double along = 0;
    double length = 0;
    for (const auto& [colour, from, to] : channels) {
        along += double(colour - from) * (to - from);
        length += double(to - from) * (to - from);
    }
    // When ink and background are the same colour the line has no length. t is then 0 and off is
    // the plain distance from that colour. Clamping makes a colour beyond either end count as a
    // miss instead of as a stronger blend.
    const double t = length > 0 ? std::clamp(along / length, 0.0, 1.0) : 0.0;
    int off = 0;
    for (const auto& [colour, from, to] : channels)
        off = std::max(off, qAbs(colour - qRound(from + t * (to - from))));
    return {t, off};
}

} // namespace

class LooksTest : public QObject, WindowDriver
{
    Q_OBJECT

private slots:
    // Runs before each test and before each row of a data-driven test, so none sees what another
    // typed or focused. If it fails, Qt Test does not run the test it was preparing.
    void init() { QVERIFY(open()); }
    void cleanup() { close(); }

    void everyControlShowsTheDesignsColours_data();
    void everyControlShowsTheDesignsColours();
    void theWindowIsPaleYellowAroundItsControls();
    void controlsKeepTheDesignFacesOnEveryStyle();
    void textsStayReadableUnderADarkScheme();
    void everyResultFitsTheResultArea();
    void everyCaptionFitsItsControl();
    void everyControlDrawsThai();
    void theSexBoxAndTheToolkitsWindowsWriteInTheDesignFace();
    void theButtonsCornersAreTheArcsQtWouldDraw();
    void theSexBoxsListWritesInTheBoxsFace_data();
    void theSexBoxsListWritesInTheBoxsFace();
    void theSexSitsOnTheSameBaselineAsTheAge();
    void theResultAreaDrawsEachResultAsAPlainLabelWould();
    void everyPredictionKeepsEvenLineSpacing();
    void theTitleIsCentredInItsBanner();
    void theTitlesInkFromTheBuildIsItsOutline();
    void resultsWrapWithoutTheToolkitsThaiBreaks();
};

// Qt Test finds this table by the _data suffix of its name. The column names and types have to
// match the QFETCH lines of the test it feeds.
void LooksTest::everyControlShowsTheDesignsColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("afterAPrediction");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("ink");
    const QColor paleYellow(255, 255, 192);
    const QColor orange(255, 128, 0);
    const QColor green(0, 192, 0);
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    QTest::newRow("title") << u"Label3"_qs << false << paleYellow << QColor(0, 0, 255);
    QTest::newRow("subtitle") << u"Label6"_qs << false << paleYellow << QColor(0, 128, 0);
    QTest::newRow("sex caption") << u"Label1"_qs << false << green << white;
    QTest::newRow("age caption") << u"Label2"_qs << false << green << white;
    QTest::newRow("Predict") << u"Command1"_qs << false << orange << black;
    QTest::newRow("Clear") << u"Command2"_qs << false << orange << black;
    QTest::newRow("Exit") << u"Command3"_qs << false << orange << black;
    QTest::newRow("age box") << u"Text1"_qs << false << white << black;
    // Left to the toolkit by the design: the light scheme of the window's own.
    QTest::newRow("sex box") << u"Combo1"_qs << false << white << black;
    // Black on black until a prediction gives the text its cell's colour.
    QTest::newRow("result area") << u"Label4"_qs << false << black << black;
    // The same control as the row above, now after a real prediction: the black background stays
    // and only the ink changes.
    QTest::newRow("result area after a prediction")
        << u"Label4"_qs << true << black << QColor(192, 0, 192);
}

// Each control's background and the ink of its text, as the whole window draws them.
void LooksTest::everyControlShowsTheDesignsColours()
{
    QFETCH(QString, name);
    QFETCH(bool, afterAPrediction);
    QFETCH(QColor, background);
    QFETCH(QColor, ink);
    if (afterAPrediction)
        QVERIFY(!dismissingWarning([&] { predict(u"ชาย"_qs, u"30"_qs); }));
    else // a text in the colour the result area starts with
        window->SetResultText(ResultText(Cell::Rahu));
    control<QComboBox>("Combo1")->setEditText(u"ชาย"_qs);
    control<QLineEdit>("Text1")->setText(u"25"_qs);
    QApplication::focusWidget()->clearFocus();

    QWidget* widget = control<QWidget>(qPrintable(name));
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        widget = combo->lineEdit(); // the box's text field, not its arrow
    const QImage shown = OnScreen(window.get());
    const int border = qCeil(4 * shown.devicePixelRatio());
    const QRect inside = PlaceIn(shown, window.get(), widget)
                             .marginsRemoved(QMargins(border, border, border, border));
    int backgroundPixels = 0;
    double strongestInk = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor seen = shown.pixelColor(x, y);
            const Blend blend = BlendOf(seen, background, ink);
            QVERIFY2(blend.off <= 8, qPrintable(u"%1 at %2,%3, between %4 and %5"_qs.arg(
                                         seen.name(), QString::number(x), QString::number(y),
                                         background.name(), ink.name())));
            backgroundPixels += blend.towardsInk < 0.05;
            strongestInk = std::max(strongestInk, blend.towardsInk);
        }
    QVERIFY2(backgroundPixels > inside.width() * inside.height() / 2,
             qPrintable(u"%1 of %2 pixels are the background"_qs.arg(backgroundPixels)
                            .arg(inside.width() * inside.height())));
    if (ink != background)
        QVERIFY2(strongestInk > 0.6, qPrintable(u"the ink reaches %1"_qs.arg(strongestInk)));
}

void LooksTest::theWindowIsPaleYellowAroundItsControls()
{
    const QImage shown = OnScreen(window.get());
    QRegion covered;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            covered += PlaceIn(shown, window.get(), child);
    int seen = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (!covered.contains(QPoint(x, y))) {
                QVERIFY2(
                    shown.pixelColor(x, y) == QColor(255, 255, 192),
                    qPrintable(u"%1 at %2,%3"_qs.arg(shown.pixelColor(x, y).name()).arg(x).arg(y)));
                ++seen;
            }
    QVERIFY2(seen > 1000 * shown.devicePixelRatio() * shown.devicePixelRatio(),
             qPrintable(u"%1 pixels between the controls"_qs.arg(seen)));
}

void LooksTest::controlsKeepTheDesignFacesOnEveryStyle()
{
    using Place = QPoint (*)(QSize);
    const Place face = [](QSize size) { return QPoint(size.width() / 8, size.height() / 2); };
    const Place top = [](QSize size) { return QPoint(size.width() / 2, 0); };
    const Place belowTop = [](QSize size) { return QPoint(size.width() / 2, 1); };
    const Place left = [](QSize size) { return QPoint(0, size.height() / 2); };
    const Place inside = [](QSize) { return QPoint(2, 2); };
    enum State
    {
        Resting,
        Pressed,
        Focused
    };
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
    QImage sexBox; // the style draws its frame and arrow: alike under every style
    for (const QString& style : QStyleFactory::keys()) {
        QApplication::setStyle(style);
        close();
        QVERIFY(open());
        const QImage sexBoxNow = OnScreen(control<QWidget>("Combo1"));
        QVERIFY2(sexBox.isNull() || sexBoxNow == sexBox, qPrintable(style));
        sexBox = sexBoxNow;
        for (const auto& check : checks) {
            auto* widget = control<QWidget>(check.control);
            if (check.state == Pressed)
                static_cast<QPushButton*>(widget)->setDown(true);
            if (check.state == Focused)
                widget->setFocus();
            const QImage shown = OnScreen(widget);
            const QColor seen = shown.pixelColor(check.at(widget->size()));
            QVERIFY2(seen == check.colour,
                     qPrintable(style + u": "_qs + QLatin1String(check.control) + u" "_qs +
                                seen.name()));
            if (check.state == Pressed)
                static_cast<QPushButton*>(widget)->setDown(false);
        }
    }
    QApplication::setStyle(original);
}

void LooksTest::textsStayReadableUnderADarkScheme()
{
    const QPalette original = QApplication::palette();
    // Builds a whole palette from a dark button colour and a dark window colour, from which Qt
    // derives light text.
    QApplication::setPalette(QPalette(QColor(53, 53, 53), QColor(35, 35, 35)));
    // Confirms that the palette really asks for white text; otherwise the test could pass without
    // a dark scheme in force.
    QCOMPARE(QApplication::palette().color(QPalette::Text), QColor(Qt::white));
    // The window from init() was built under the old palette, so a new one is opened under the
    // dark one.
    close();
    QVERIFY(open());
    control<QComboBox>("Combo1")->setEditText(u"ชาย"_qs);
    control<QLineEdit>("Text1")->setText(u"25"_qs);
    // Gathers the names first and checks once at the end, so that one run reports each unreadable
    // control and not just the first.
    QStringList unreadable;
    for (const char* name : {"Combo1", "Text1", "Command1", "Command2", "Command3"})
        if (!ShowsDarkInkOnALightFace(control<QWidget>(name)))
            unreadable << QLatin1String(name);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u", ")));
    QApplication::setPalette(original);
}

void LooksTest::everyResultFitsTheResultArea()
{
    auto* label = control<QLabel>("Label4");
    const int visibleRight = window->width();
    for (int n = 0; n < CellCount; ++n) {
        const Cell cell = static_cast<Cell>(n);
        window->SetResultText(ResultText(cell));
        // QLabel counts its frame and margins in heightForWidth(), so the result is compared with
        // the label's full height and not with its contentsRect().
        const int needed = label->heightForWidth(label->width());
        QVERIFY2(needed <= label->height(),
                 qPrintable(u"%1 needs %2 px of %3"_qs.arg(ToQString(CellName(cell)))
                                .arg(needed)
                                .arg(label->height())));

        // Measured as the label lays it out: the text stays left of the window's edge.
        const QRect contents = label->contentsRect();
        // boundingRect() may return more than the rectangle it is given, for example when a piece
        // without a break is wider than the line. That is how a text running off to the right
        // shows up here.
        const QRect drawn =
            QFontMetrics(label->font())
                .boundingRect(contents, Qt::TextWordWrap | label->alignment(), label->text());
        QVERIFY2(label->mapTo(window.get(), drawn.topRight()).x() < visibleRight,
                 qPrintable(ToQString(CellName(cell))));
    }
}

void LooksTest::everyCaptionFitsItsControl()
{
    for (const char* name :
         {"Label1", "Label2", "Label3", "Label6", "Command1", "Command2", "Command3"}) {
        QWidget* widget = control<QWidget>(name);
        // Labels and buttons both have a text property, so no cast is needed. The & that marks a
        // button's shortcut key is not drawn, and counting it would make the caption too wide.
        const QString text = widget->property("text").toString().remove(u'&');
        const QSize ink = InkSize(widget->font(), text);
        // Keeps one pixel free on each side of the ink.
        const QSize room = widget->contentsRect().size() - QSize(2, 2);
        QVERIFY2(ink.width() <= room.width() && ink.height() <= room.height(),
                 qPrintable(u"%1: ink %2x%3 in %4x%5"_qs.arg(QLatin1String(name))
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(room.width())
                                .arg(room.height())));
    }
}

void LooksTest::everyControlDrawsThai()
{
    for (const WindowLayout::Control& row : WindowLayout::Controls) {
        // Rows without a font of their own have no design face to check.
        if (!row.font)
            continue;
        QWidget* widget = control<QWidget>(row.name);
        // QFont::family() gives the family asked for, QFontInfo the one actually found. Asking
        // that family itself for Thai also catches a face whose Thai would come from a fallback
        // font.
        const QString family = QFontInfo(widget->font()).family();
        QVERIFY2(QFontDatabase::writingSystems(family).contains(QFontDatabase::Thai),
                 qPrintable(widget->objectName() + u" draws in "_qs + family));
    }
}

void LooksTest::theSexBoxAndTheToolkitsWindowsWriteInTheDesignFace()
{
    const QString face = QFontInfo(control<QLabel>("Label1")->font()).family();
    auto* combo = control<QComboBox>("Combo1");
    // The text field and the drop-down list are widgets of their own inside the combo box, so each
    // could end up with a different font.
    QCOMPARE(QFontInfo(combo->lineEdit()->font()).family(), face);
    QCOMPARE(QFontInfo(combo->view()->font()).family(), face);
    QCOMPARE(QFontInfo(QToolTip::font()).family(), face);
    // An empty sex and age make the program warn. The warning is closed by the driver, which hands
    // back the face it was written in.
    const auto warning = dismissingWarning([&] { predict(QString(), QString()); });
    // Has to come before the next line, which reads the result and needs a warning to have
    // appeared.
    QVERIFY(warning);
    QCOMPARE(warning->face, face);
}

// The buttons' corners are stroked along the outlines the build made of their arcs, which must be
// the very paths Qt strokes for those arcs, point for point, and one for every arc they draw.
void LooksTest::theButtonsCornersAreTheArcsQtWouldDraw()
{
    QCOMPARE(CornerArcs::OutlinedAtBuildTime.size(), CornerArcs::ButtonArcs().size());
    for (const CornerArcs::Outlined& outlined : CornerArcs::OutlinedAtBuildTime) {
        QPainterPath built;
        QDataStream stream(outlined.path.toByteArray());
        stream >> built;
        const QPainterPath now = CornerArcs::Outline(outlined.arc);
        QCOMPARE(built.elementCount(), now.elementCount());
        for (int i = 0; i < now.elementCount(); ++i) {
            const QPainterPath::Element a = built.elementAt(i);
            const QPainterPath::Element b = now.elementAt(i);
            QVERIFY2(a.type == b.type && a.x == b.x && a.y == b.y,
                     qPrintable(u"point %1 of an arc from %2"_qs.arg(i).arg(outlined.arc.start)));
        }
    }
}

void LooksTest::theSexBoxsListWritesInTheBoxsFace_data()
{
    QTest::addColumn<bool>("droppedDown");
    QTest::newRow("dropped down") << true;
    QTest::newRow("asked for, as assistive technology asks") << false;
}

// The list, made when first needed, is a window of its own: it still writes in the box's face,
// not in the application's.
void LooksTest::theSexBoxsListWritesInTheBoxsFace()
{
    QFETCH(bool, droppedDown);
    QApplication::setFont(QFont(u"DejaVu Sans"_qs, 20));
    auto* combo = control<QComboBox>("Combo1");
    if (droppedDown)
        combo->showPopup();
    QCOMPARE(combo->view()->font().toString(), combo->font().toString());
    combo->hidePopup();
}

void LooksTest::theSexSitsOnTheSameBaselineAsTheAge()
{
    auto* combo = control<QComboBox>("Combo1");
    auto* age = control<QLineEdit>("Text1");
    combo->setEditText(u"ชาย"_qs); // letters that all sit on the line, as digits do
    age->setText(u"25"_qs);
    control<QWidget>("Command3")->setFocus(); // no text cursor in either box
    const QImage shown = OnScreen(window.get());
    const qreal ratio = shown.devicePixelRatio();
    const auto inside = [&](QWidget* field) {
        const QRect area(field->mapTo(window.get(), QPoint(2, 2)), field->size() - QSize(4, 4));
        return QRect(area.topLeft() * ratio, area.size() * ratio);
    };
    const int sexBottom = InkRows(shown, inside(combo->lineEdit())).second;
    const int ageBottom = InkRows(shown, inside(age)).second;
    QVERIFY(sexBottom > 0 && ageBottom > 0);
    QVERIFY2(std::abs(sexBottom - ageBottom) <= 1,
             qPrintable(u"sex ends on row %1, age on row %2"_qs.arg(sexBottom).arg(ageBottom)));
}

// The result area keeps the layout of each result it has shown. Drawn from it, the first time
// and again later, every result must look exactly as a plain label made the same way draws it.
void LooksTest::theResultAreaDrawsEachResultAsAPlainLabelWould()
{
    // Makes a second Label4 with other extras, from a copy of its layout row so that the table
    // itself stays as it is. Word wrap is switched on for both labels, leaving the kind of label
    // as the difference. show() is needed because a child added to a window already on screen
    // starts hidden.
    const auto made = [&](unsigned extras) {
        WindowLayout::Control row = WindowLayout::Row("Label4");
        row.extras = extras;
        auto* label = static_cast<QLabel*>(ControlFactory::Create(row, window.get()));
        label->setWordWrap(true);
        label->show();
        return label;
    };
    QLabel* wrapping = made(WindowLayout::Border | WindowLayout::WordWrap);
    QLabel* plain = made(WindowLayout::Border);
    // The comparison means something only if the WordWrap extra produced a WrappingLabel and its
    // absence did not.
    QVERIFY(dynamic_cast<WrappingLabel*>(wrapping) && !dynamic_cast<WrappingLabel*>(plain));
    // In the second round each text comes back after all the others have been shown, so a layout
    // kept under the wrong text would be noticed here.
    for (int round = 0; round < 2; ++round)
        for (int n = 0; n < CellCount; ++n) {
            const Cell cell = static_cast<Cell>(n);
            for (QLabel* label : {wrapping, plain}) {
                ControlFactory::SetTextColour(label, ToQRgb(CellColour(cell)));
                label->setText(ToQString(ResultText(cell)));
            }
            // grab() draws each label by itself, so it does not matter that both stand in the same
            // place in the window.
            QVERIFY2(wrapping->grab().toImage() == plain->grab().toImage(),
                     qPrintable(ToQString(CellName(cell))));
        }
}

// Every line of every prediction is as high as the others: none takes a taller line from a
// fallback face for a character the Thai face lacks.
void LooksTest::everyPredictionKeepsEvenLineSpacing()
{
    auto* label = control<QLabel>("Label4");
    // Filled by the first line of the first prediction and then kept, so lines are compared across
    // all predictions and not just within one.
    std::optional<qreal> faceLine;
    for (int n = 0; n < CellCount; ++n) {
        const Cell cell = static_cast<Cell>(n);
        window->SetResultText(ResultText(cell));
        QTextLayout layout(label->text(), label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        // Lines may be created only between beginLayout() and endLayout(). An invalid line means
        // that the text is used up.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width has to be set before the height is read, because this is what fits the
            // text into the line.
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

void LooksTest::theTitleIsCentredInItsBanner()
{
    auto* banner = control<QLabel>("Label3");
    const QImage shown = OnScreen(banner).copy(VisiblePart(banner));
    const int ratio = qRound(shown.devicePixelRatio());
    const auto [top, bottom] = InkRows(shown, shown.rect());
    const int above = top;
    const int below = shown.height() - 1 - bottom;
    QVERIFY2(above > 0 && std::abs(above - below) <= ratio,
             qPrintable(u"%1 px above the ink, %2 below"_qs.arg(above).arg(below)));
}

// The build outlines the title once, in the face it finds; the window takes that ink when it
// draws the title in the same face, as here, and must centre it exactly as its outline would.
void LooksTest::theTitlesInkFromTheBuildIsItsOutline()
{
    const TitleOutline::KnownInk& known = TitleOutline::OutlinedAtBuildTime;
    auto* banner = control<QLabel>(known.control);
    // Comes first because the stored measures hold only for this face and this text. With another
    // face the comparisons below would fail without showing why.
    QCOMPARE(TitleOutline::FaceIdentity(banner->font(), banner->text()),
             QByteArray::fromHex(known.face));
    const QRectF outlined = TitleOutline::OutlinedInk(banner->font(), banner->text());
    QCOMPARE(outlined.top(), known.top);
    QCOMPARE(outlined.height(), known.height);
    // Another title label straight from the factory must end up with the same margins as the one
    // in the window.
    auto* unknown = static_cast<QLabel*>(
        ControlFactory::Create(WindowLayout::Row(known.control), window.get()));
    QCOMPARE(unknown->contentsMargins(), banner->contentsMargins());
}

// Without libthai, lines break only at spaces and at the zero-width spaces the fallback inserts:
// every piece between them must then fit a line of the result area, where without the fallback
// some piece would not.
void LooksTest::resultsWrapWithoutTheToolkitsThaiBreaks()
{
    auto* label = control<QLabel>("Label4");
    const QFontMetrics metrics(label->font());
    const int width = label->contentsRect().width();
    const auto widestPiece = [&](const QString& text) {
        int widest = 0;
        for (const QString& piece : text.split(QRegularExpression(u"[ \\x{200B}]"_qs)))
            widest = std::max(widest, metrics.horizontalAdvance(piece));
        return widest;
    };
    for (int n = 0; n < CellCount; ++n) {
        const QString text = ToQString(ResultText(static_cast<Cell>(n)));
        const QString wrappable = ThaiFonts::WithThaiWordBreaks(text);
        QVERIFY2(widestPiece(wrappable) <= width,
                 qPrintable(ToQString(CellName(static_cast<Cell>(n)))));
        QCOMPARE(QString(wrappable).remove(QChar(0x200B)), text);
        if (ThaiFonts::ToolkitBreaksThai())
            QCOMPARE(ThaiFonts::Wrappable(text), text);
    }
    QVERIFY(widestPiece(ToQString(ResultText(Cell::ManInStocks))) > width);
}

// Supplies main() with the application object that widgets need. The .moc include below it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(LooksTest)
#include "LooksTest.moc"
