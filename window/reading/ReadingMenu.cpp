#include "ReadingMenu.h"

#include "PictureSaving.h"
#include "controls/MessageBoxes.h"
#include "settings/UserSettings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <array>
#include <utility>

namespace {

struct Item
{
    const char16_t* text;
    // Keys a text box has no use for, so they act while one holds a selection too. The menu
    // shows the first.
    std::array<QKeyCombination, 3> keys;
    void (ReadingMenu::*run)();
    bool needsReading = true;
};

// Ctrl with either key that "+" is on, for keyboards that give "+" only with Shift, and the
// keypad's keys.
constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Keypad = Qt::ControlModifier | Qt::KeypadModifier;

constexpr auto MenuName = u"คำทำนาย";
constexpr auto MenuOpened = u"เมนู %1";
constexpr auto NoReadingYet = u"ยังไม่มีคำทำนาย กรุณาทำนายก่อนครับ";
constexpr auto TextCopied = u"คัดลอกคำทำนายแล้ว";
constexpr auto PictureCopied = u"คัดลอกรูปภาพแล้ว";
constexpr auto PictureSaved = u"บันทึกรูปภาพแล้ว %1";
constexpr auto NotWholeWindow = u"%1ไม่ได้ เพราะหน้าต่างเล็กกว่าขนาดของมัน รูปภาพจะไม่ครบทั้งหน้าต่าง "
                                u"กรุณาแสดงหน้าต่างให้เต็มขนาดแล้วลองอีกครั้งครับ";
constexpr auto CopyingPicture = u"คัดลอกรูปภาพ";
constexpr auto SavingPicture = u"บันทึกรูปภาพ";

} // namespace

ReadingMenu::ReadingMenu(QWidget* window, std::initializer_list<QWidget*> areas)
    : QObject(window), window(window),
      noReadingYet(new QAction(QString::fromUtf16(NoReadingYet), this))
{
    noReadingYet->setEnabled(false);
    setObjectName(QStringLiteral("ReadingMenu"));
    askSavePath = [window](const QString& suggested) {
        return PictureSaving::AskWithFileDialog(window, suggested);
    };

    const std::array<Item, ItemCount> table = {{
        {u"คัดลอกคำทำนาย", {Qt::CTRL | Qt::SHIFT | Qt::Key_C}, &ReadingMenu::CopyText},
        {u"คัดลอกรูปภาพ", {Qt::CTRL | Qt::SHIFT | Qt::Key_P}, &ReadingMenu::CopyPicture},
        {u"บันทึกรูปภาพ…", {Qt::CTRL | Qt::Key_S}, &ReadingMenu::SavePicture},
        {u"วงล้อทั้ง 12 ช่อง…", {QKeyCombination(Qt::Key_F1)}, &ReadingMenu::OpenGuide, false},
        {u"ขยายให้ใหญ่ขึ้น",
         {Ctrl | Qt::Key_Equal, Ctrl | Qt::Key_Plus, Keypad | Qt::Key_Plus},
         &ReadingMenu::ZoomIn,
         false},
        {u"ย่อให้เล็กลง",
         {Ctrl | Qt::Key_Minus, Keypad | Qt::Key_Minus},
         &ReadingMenu::ZoomOut,
         false},
        {u"ขนาดเดิม", {Ctrl | Qt::Key_0, Keypad | Qt::Key_0}, &ReadingMenu::ZoomToDesign, false},
    }};
    for (std::size_t i = 0; i < table.size(); ++i) {
        auto* action = new QAction(QString::fromUtf16(table[i].text), window);
        QList<QKeySequence> shortcuts;
        for (QKeyCombination key : table[i].keys)
            if (key.key() != Qt::Key(0))
                shortcuts.append(key);
        action->setShortcuts(shortcuts);
        action->setShortcutVisibleInContextMenu(true);
        action->setEnabled(!table[i].needsReading);
        if (table[i].needsReading) {
            readingItems.append(action);
            // A disabled item's shortcut does nothing, which a screen reader would not explain.
            auto* tooEarly = new QShortcut(shortcuts.front(), window);
            connect(tooEarly, &QShortcut::activated, this, &ReadingMenu::SayNoReadingYet);
            noReadingShortcuts.append(tooEarly);
        }
        connect(action, &QAction::triggered, this, table[i].run);
        window->addAction(action);
        items[i] = action;
    }

    for (QWidget* area : areas) {
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(area, &QWidget::customContextMenuRequested, this,
                [this, area](QPoint at) { Open(area->mapToGlobal(at)); });
    }
    // The menu key reaches the focused control as a context menu request, which a text box
    // would answer with its own menu; Shift+F10 comes as a key on some desktops.
    window->installEventFilter(this);
    for (QWidget* control : window->findChildren<QWidget*>())
        control->installEventFilter(this);
    auto* shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), window);
    connect(shiftF10, &QShortcut::activated, this, &ReadingMenu::OpenAtFocus);
}

bool ReadingMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        OpenAtFocus();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ReadingMenu::SetReading(std::optional<Prediction> shown)
{
    reading = std::move(shown);
    for (QAction* action : readingItems)
        action->setEnabled(reading.has_value());
    noReadingYet->setVisible(!reading);
    for (QShortcut* shortcut : noReadingShortcuts)
        shortcut->setEnabled(!reading);
}

void ReadingMenu::SayNoReadingYet()
{
    emit Announcement(noReadingYet->text());
}

// From the keyboard the first item the user can use is active at once, so that a screen
// reader speaks it and Return runs it. Before any reading the menu cannot make its
// explanation active, as it is disabled, so it is said instead, as the menu opens.
void ReadingMenu::OpenAtFocus()
{
    const QWidget* focused = QApplication::focusWidget();
    Open(focused ? focused->mapToGlobal(QPoint(0, focused->height()))
                 : window->mapToGlobal(QPoint()));
    const QList<QAction*> shown = menu->actions();
    const auto usable = std::find_if(shown.begin(), shown.end(), [](const QAction* action) {
        return action->isVisible() && action->isEnabled();
    });
    if (usable != shown.end())
        menu->setActiveAction(*usable);
}

void ReadingMenu::Open(QPoint globalPosition)
{
    if (!menu) {
        menu = new QMenu(window);
        menu->setAccessibleName(QString::fromUtf16(MenuName));
        menu->addAction(noReadingYet);
        for (QAction* action : items) {
            if (action == items[FirstZoomItem])
                menu->addSeparator();
            menu->addAction(action);
        }
    }
    // Qt's bridge gives a screen reader a popup menu it cannot find among the window's parts,
    // and no role it says as a menu: it would hear the first item as if nothing had opened.
    // One announcement: a second at once would take the first's place before it is read.
    QString opened = QString::fromUtf16(MenuOpened).arg(menu->accessibleName());
    if (!reading)
        opened += u' ' + noReadingYet->text();
    emit Announcement(opened);
    menu->popup(globalPosition);
}

void ReadingMenu::CopyText()
{
    if (!reading)
        return;
    QGuiApplication::clipboard()->setText(ReadingText(*reading));
    emit Announcement(QString::fromUtf16(TextCopied));
}

void ReadingMenu::CopyPicture()
{
    const std::optional<QImage> picture = WindowPicture(CopyingPicture);
    if (!picture)
        return;
    QGuiApplication::clipboard()->setImage(*picture);
    emit Announcement(QString::fromUtf16(PictureCopied));
}

void ReadingMenu::SavePicture()
{
    if (!reading)
        return;
    // As the window is when asked: while the dialog is open it may be minimised or resized.
    const std::optional<QImage> picture = WindowPicture(SavingPicture);
    if (!picture)
        return;
    QString path = PictureSaving::SuggestedPath(PictureFileName(*reading));
    PictureSaving::Result result;
    // A file the user would not replace, or a place that cannot be written, which the warning
    // asks them to change, sends them back to the dialog.
    do {
        path = askSavePath(path);
        if (path.isEmpty())
            return;
        result = PictureSaving::Save(window, *picture, path);
        if (result.status == PictureSaving::Result::Failed)
            MessageBoxes::Warn(window, result.warning);
    } while (result.status != PictureSaving::Result::Saved);
    UserSettings::RememberSaveFolder(QFileInfo(path).absolutePath());
    emit Announcement(QString::fromUtf16(PictureSaved).arg(QFileInfo(path).fileName()));
}

void ReadingMenu::OpenGuide()
{
    emit GuideAsked(reading ? std::optional(reading->cell) : std::nullopt);
}

void ReadingMenu::ZoomIn()
{
    emit ZoomAsked(+1);
}

void ReadingMenu::ZoomOut()
{
    emit ZoomAsked(-1);
}

void ReadingMenu::ZoomToDesign()
{
    emit ZoomAsked(0);
}

// The window as the user sees it, at the screen's pixel density. The window is fixed to its
// design's size at the zoom, but a window manager may give it less all the same, down to a strip
// of it: a picture of that is not the window, and the user is told why there is none.
std::optional<QImage> ReadingMenu::WindowPicture(const char16_t* asked) const
{
    const QImage picture = window->grab().toImage();
    const QSizeF shown = picture.deviceIndependentSize();
    const QSize fixed = window->minimumSize();
    if (!picture.isNull() && shown.width() >= fixed.width() && shown.height() >= fixed.height())
        return picture;
    MessageBoxes::Warn(window, QString::fromUtf16(NotWholeWindow).arg(QString::fromUtf16(asked)));
    return std::nullopt;
}
