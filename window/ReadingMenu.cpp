/*
 * Offers the reading on show as text or as a picture, through one set of actions shared by the
 * keyboard shortcuts and a pop-up menu. The constructor creates the actions disabled, and
 * SetReading enables them while there is a reading and disables them otherwise. A right click on
 * one of the given areas or a menu key leads to Open, which builds the menu on first use. Pictures
 * are grabbed from the live window at the moment an action runs.
 */
#include "ReadingMenu.h"

#include "PredictMessages.h"
#include "QtText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>
#include <QWidget>

namespace {

struct Item
{
    const char16_t* text;
    // Keys a text box has no use for, so they act while one holds a selection too.
    QKeyCombination key;
    void (ReadingMenu::*run)();
};

constexpr auto MenuName = u"คำทำนาย";
constexpr auto SaveTitle = u"บันทึกรูปภาพ";
constexpr auto PngFilter = u"รูปภาพ PNG (*.png)";
constexpr auto SaveFailed = u"บันทึกรูปภาพลงไฟล์ %1 ไม่ได้ กรุณาเลือกที่อื่นแล้วลองอีกครั้งครับ";

QString AskWithFileDialog(QWidget* window, const QString& suggested)
{
    return QFileDialog::getSaveFileName(window, QString::fromUtf16(SaveTitle), suggested,
                                        QString::fromUtf16(PngFilter));
}

// All or nothing: the file appears only once the whole picture is written.
bool WritePng(const QImage& picture, const QString& path)
{
    QSaveFile file(path);
    // The chain stops at the first failure. Without a commit QSaveFile drops what was written, and
    // a file already at that path keeps its old contents.
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG") && file.commit();
}

} // namespace

ReadingMenu::ReadingMenu(QWidget* window, PredictView& view, std::initializer_list<QWidget*> areas)
    : QObject(window), window(window), view(view)
{
    setObjectName(QStringLiteral("ReadingMenu"));
    askSavePath = [window](const QString& suggested) {
        return AskWithFileDialog(window, suggested);
    };

    const std::array<Item, 3> table = {{
        {u"คัดลอกคำทำนาย", Qt::CTRL | Qt::SHIFT | Qt::Key_C, &ReadingMenu::CopyText},
        {u"คัดลอกรูปภาพ", Qt::CTRL | Qt::SHIFT | Qt::Key_P, &ReadingMenu::CopyPicture},
        {u"บันทึกรูปภาพ…", Qt::CTRL | Qt::Key_S, &ReadingMenu::SavePicture},
    }};
    for (std::size_t i = 0; i < table.size(); ++i) {
        auto* action = new QAction(QString::fromUtf16(table[i].text), window);
        action->setShortcut(table[i].key);
        action->setShortcutVisibleInContextMenu(true);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, table[i].run);
        // Belonging to the window makes the shortcut work even before the menu has been built.
        window->addAction(action);
        items[i] = action;
    }

    for (QWidget* area : areas) {
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        // The signal gives a position within the area, while the menu needs one on the screen.
        connect(area, &QWidget::customContextMenuRequested, this,
                [this, area](QPoint at) { Open(area->mapToGlobal(at)); });
    }
    // Taken before the focused box sees them, so that they open this menu and not its own.
    for (QKeySequence key : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(key, window);
        connect(shortcut, &QShortcut::activated, this, [this] {
            // With a box focused, the menu opens at its lower left corner: (0, 30) in a box 30
            // high. With no focus it opens at the window's top left.
            const QWidget* focused = QApplication::focusWidget();
            Open(focused ? focused->mapToGlobal(QPoint(0, focused->height()))
                         : this->window->mapToGlobal(QPoint()));
        });
    }
}

void ReadingMenu::SetReading(std::optional<Reading> shown)
{
    reading = std::move(shown);
    for (QAction* action : items)
        action->setEnabled(reading.has_value());
}

void ReadingMenu::Open(QPoint globalPosition)
{
    if (!menu) {
        menu = new QMenu(window);
        menu->setAccessibleName(QString::fromUtf16(MenuName));
        for (QAction* action : items)
            menu->addAction(action);
    }
    menu->popup(globalPosition);
}

void ReadingMenu::CopyText()
{
    if (reading)
        QGuiApplication::clipboard()->setText(ReadingText(*reading));
}

void ReadingMenu::CopyPicture()
{
    QGuiApplication::clipboard()->setImage(WindowPicture());
}

void ReadingMenu::SavePicture()
{
    if (!reading)
        return;
    const QString suggested =
        QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
            .filePath(PictureFileName(*reading));
    const QString path = askSavePath(suggested);
    // An empty path means the dialog was cancelled, so nothing is written and no warning appears.
    if (!path.isEmpty() && !WritePng(WindowPicture(), path))
        view.ShowWarning(ToU16(QString::fromUtf16(SaveFailed).arg(QDir::toNativeSeparators(path))),
                         PredictMessages::Title);
}

// The window as the user sees it, at the screen's pixel density.
QImage ReadingMenu::WindowPicture() const
{
    // At a pixel ratio of 2, a window of 400 by 300 gives an image of 800 by 600.
    return window->grab().toImage();
}
