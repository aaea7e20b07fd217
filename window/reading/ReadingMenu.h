// The reading's context menu: copy its text, copy or save a picture of the window, ask for the
// guide to the twelve cells, and zoom the window. A right-click on one of the given areas opens it,
// and so do the menu key and Shift+F10 anywhere in the window; its items keep their shortcuts while
// it is closed.
#pragma once

#include "Reading.h"

#include <QImage>
#include <QList>
#include <QObject>

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>

class QAction;
class QMenu;
class QShortcut;
class QWidget;

class ReadingMenu : public QObject
{
    Q_OBJECT

public:
    ReadingMenu(QWidget* window, std::initializer_list<QWidget*> areas);

    // The items act on this reading; with none they are disabled, all but the guide's.
    void SetReading(std::optional<Prediction> shown);

    // Says why there is nothing to act on, before any reading.
    void SayNoReadingYet();

    // What the user should hear once an item has done its work: the copy or the save.
    Q_SIGNAL void Announcement(const QString& text);

    // The guide's item was chosen, while the reading's cell, if any, was this one.
    Q_SIGNAL void GuideAsked(std::optional<FortuneWheel::Cell> readingCell);

    // A zoom item was chosen: one step larger (+1), one smaller (-1), or the design's size (0).
    Q_SIGNAL void ZoomAsked(int step);

    // Asks where to save the picture, offering the suggested path; empty when the user
    // declines. The desktop's file dialog, unless a test sets another.
    std::function<QString(const QString& suggested)> askSavePath;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenAtFocus();
    void Open(QPoint globalPosition);
    void CopyText();
    void CopyPicture();
    void SavePicture();
    void OpenGuide();
    void ZoomIn();
    void ZoomOut();
    void ZoomToDesign();
    // None, once the user has been told why, while the window is smaller than its design's
    // size; the warning names what was asked, copying or saving the picture.
    std::optional<QImage> WindowPicture(const char16_t* asked) const;

    QWidget* window;
    std::optional<Prediction> reading;
    static constexpr std::size_t ItemCount = 7;
    static constexpr std::size_t FirstZoomItem = 4; // after a separator
    std::array<QAction*, ItemCount> items{};
    // Those of the items that need a reading.
    QList<QAction*> readingItems;
    QAction* noReadingYet; // says why the reading's items are disabled, while they are
    QList<QShortcut*> noReadingShortcuts; // say it for their shortcuts, meanwhile
    QMenu* menu = nullptr;                // built when first opened
};
