#include "CellGuide.h"

#include "CellListDelegate.h"
#include "CellSummary.h"
#include "DesignColours.h"
#include "QtText.h"
#include "WindowLayout.h"
#include "controls/ControlFactory.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using namespace FortuneWheel;

namespace {

constexpr auto Title = u"วงล้อทั้ง 12 ช่อง";
constexpr auto Heading = u"วงล้อทั้ง 12 ช่อง ปีนี้";
constexpr auto Hint = u"ลูกศรขึ้นลงเลื่อนทีละช่อง  Esc ปิดหน้าต่างนี้";
constexpr auto ListName = u"ช่องของวงล้อ";
constexpr auto ListDescription =
    u"สิบสองช่องเรียงตามวงล้อจากเจดีย์ แต่ละช่องบอกชื่อช่อง อายุของชายและของหญิงที่ตกช่องนี้ในปีนี้ "
    u"และคำทำนาย";

// The guide's size where the screen has room for it; a smaller screen makes it smaller.
constexpr QSize Designed = {540, 560};
constexpr int Margin = 8;
constexpr int Spacing = 3; // round each cell

// What a screen reader says of the cell's item: its name, the ages of each sex, its
// prediction, one a line.
QString SpokenText(Cell cell)
{
    QStringList lines{ToQString(CellName(cell))};
    for (Sex sex : Sexes)
        lines.append(CellSummary::AgesLine(cell, sex));
    lines.append(CellSummary::Prediction(cell));
    return lines.join(u'\n');
}

} // namespace

CellGuide::CellGuide(QWidget* mainWindow, double zoom) : QWidget(mainWindow, Qt::Window), zoom(zoom)
{
    setObjectName(QStringLiteral("CellGuide"));
    setWindowTitle(QString::fromUtf16(Title));
    // What a screen reader says on opening, after the title: how to use it.
    setAccessibleDescription(QString::fromUtf16(Hint));

    const WindowLayout::Control& subtitle = WindowLayout::Row("Label6");
    heading = new QLabel(QString::fromUtf16(Heading), this);
    heading->setFont(WindowLayout::ToQFont(*subtitle.font, zoom));
    ControlFactory::SetTextColour(heading, *subtitle.textColour);
    heading->setAlignment(Qt::AlignCenter);
    auto* hint = new QLabel(QString::fromUtf16(Hint), this);
    hint->setAlignment(Qt::AlignCenter);

    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("CellList"));
    list->setAccessibleName(QString::fromUtf16(ListName));
    list->setAccessibleDescription(QString::fromUtf16(ListDescription));
    delegate = new CellListDelegate(list, zoom);
    list->setItemDelegate(delegate);
    list->setFrameShape(QFrame::NoFrame);
    list->setSpacing(WindowLayout::Zoomed(Spacing, zoom));
    list->setResizeMode(QListView::Adjust);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ControlFactory::SetBackground(list->viewport(), DesignColours::PaleYellow);
    for (int cell = 0; cell < CellCount; ++cell) {
        auto* item = new QListWidgetItem(ToQString(CellName(static_cast<Cell>(cell))), list);
        item->setData(CellListDelegate::CellRole, cell);
        item->setData(Qt::AccessibleTextRole, SpokenText(static_cast<Cell>(cell)));
    }
    list->setCurrentRow(0);

    auto* layout = new QVBoxLayout(this);
    const int margin = WindowLayout::Zoomed(Margin, zoom);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(heading);
    layout->addWidget(hint);
    layout->addWidget(list, 1);

    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    list->installEventFilter(this);
    PlaceOver(mainWindow, mainWindow->frameGeometry().center());
}

void CellGuide::SetZoom(double zoom)
{
    this->zoom = zoom;
    heading->setFont(WindowLayout::ToQFont(*WindowLayout::Row("Label6").font, zoom));
    const int margin = WindowLayout::Zoomed(Margin, zoom);
    layout()->setContentsMargins(margin, margin, margin, margin);
    list->setSpacing(WindowLayout::Zoomed(Spacing, zoom));
    delegate->SetZoom(zoom);
    list->doItemsLayout();
    PlaceOver(parentWidget(), frameGeometry().center());
    if (list->currentItem())
        list->scrollToItem(list->currentItem(), QAbstractItemView::EnsureVisible);
}

// Centred on the point where the screen has room, and never beyond the screen's edges. Where
// the window system has taken every screen away, the guide keeps its designed size.
void CellGuide::PlaceOver(QWidget* mainWindow, QPoint centre)
{
    const QSize designed = Designed * zoom;
    const QScreen* screen = mainWindow->screen();
    if (!screen) {
        resize(designed);
        return;
    }
    const QRect available = screen->availableGeometry();
    const QSize size = WindowLayout::FitWithin(available, designed);
    resize(size);
    const QPoint centred = centre - QPoint(size.width(), size.height()) / 2;
    move(WindowLayout::PlaceWithin(available, centred, size));
}

void CellGuide::Open(std::optional<Cell> cell)
{
    show();
    raise();
    activateWindow();
    list->setFocus();
    // Laid out now that the list has its width, so that the cell comes into view where it is.
    list->doItemsLayout();
    Choose(cell.value_or(static_cast<Cell>(list->currentRow())));
}

// While another window has the keyboard, silently: the list would tell a screen reader of its
// new current and selected cell, and the reader would follow it out of the window the user is
// in. The cell is told when the list has the focus again.
void CellGuide::Choose(Cell cell)
{
    const QModelIndex chosen = list->model()->index(static_cast<int>(cell), 0);
    if (isActiveWindow()) {
        list->setCurrentIndex(chosen);
    } else {
        const QSignalBlocker silently(list->selectionModel());
        list->selectionModel()->setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect);
        list->viewport()->update();
    }
    list->scrollTo(chosen, QAbstractItemView::EnsureVisible);
}

// The toolkit tells assistive technology that the list took the focus, but which of its cells
// has it only when that changes: opened on a cell, the guide would be heard to name none.
bool CellGuide::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(this, &CellGuide::TellTheFocusedCell, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

// After the list's own news of the focus, so that a screen reader ends on the cell.
void CellGuide::TellTheFocusedCell()
{
    if (!list->hasFocus() || list->currentRow() < 0)
        return;
    QAccessibleEvent focus(list, QAccessible::Focus);
    focus.setChild(list->currentRow());
    QAccessible::updateAccessibility(&focus);
}

// Back to the main window, whether or not the desktop would give it the keyboard again.
void CellGuide::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    parentWidget()->activateWindow();
}

void CellGuide::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), QColor(DesignColours::PaleYellow));
}
