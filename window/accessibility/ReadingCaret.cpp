/*
 * Gives a label a caret that keys can move. F6 runs ComeOrGo, which takes the focus to the label
 * or back to the widget it came from. An event filter on the label hands its key presses to Move,
 * which works out a new offset for SetPosition to store, draw and report to assistive technology.
 * The offset counts only for the text stored beside it, so once the label shows another text
 * Position answers 0.
 */
#include "ReadingCaret.h"

#include "TextSegments.h"
#include "controls/WrappingLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>

#include <algorithm>

namespace {

constexpr auto Key = Qt::Key_F6;

} // namespace

// The label is the parent of both this object and the drawn caret, so they go when it goes; Of
// relies on that parentage too.
ReadingCaret::ReadingCaret(WrappingLabel* reading, QWidget* window)
    : QObject(reading), reading(reading), drawn(new QWidget(reading))
{
    setObjectName(QStringLiteral("ReadingCaret"));
    drawn->setBackgroundRole(QPalette::WindowText);
    drawn->setAutoFillBackground(true);
    drawn->hide();
    reading->installEventFilter(this);
    auto* key = new QShortcut(QKeySequence(Key), window);
    connect(key, &QShortcut::activated, this, &ReadingCaret::ComeOrGo);
}

ReadingCaret* ReadingCaret::Of(const QWidget* reading)
{
    return reading->findChild<ReadingCaret*>(QString(), Qt::FindDirectChildrenOnly);
}

int ReadingCaret::Position() const
{
    return positionIn == reading->text() ? position : 0;
}

void ReadingCaret::SetPosition(int position)
{
    const QString text = reading->text();
    const int length = int(text.size());
    this->position = TextSegments::EndOfCharacter(text, std::clamp(position, 0, length));
    // Stored before ShowCaret, which asks Position: with the old text still here it would draw the
    // caret at 0.
    positionIn = text;
    ShowCaret();
    QAccessibleTextCursorEvent moved(reading, this->position);
    QAccessible::updateAccessibility(&moved);
}

void ReadingCaret::TextChanged()
{
    if (reading->hasFocus() && reading->text().isEmpty())
        GoBack();
    ShowCaret();
}

void ReadingCaret::ComeOrGo()
{
    if (reading->hasFocus()) {
        GoBack();
        return;
    }
    if (reading->text().isEmpty()) {
        emit NothingToRead();
        return;
    }
    // Read before the focus moves, or it would name the reading itself.
    cameFrom = QApplication::focusWidget();
    reading->setFocus(Qt::ShortcutFocusReason);
}

// Without selecting the control's text anew, as coming to it by a key would.
void ReadingCaret::GoBack()
{
    // The pointer clears itself if that widget is destroyed; the focus then stays where it is.
    if (cameFrom)
        cameFrom->setFocus(Qt::OtherFocusReason);
}

bool ReadingCaret::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) {
            GoBack();
            return true;
        }
        return Move(key);
    }
    case QEvent::FocusIn:
    case QEvent::Resize:
        ShowCaret();
        break;
    case QEvent::FocusOut:
        drawn->hide();
        break;
    default:
        break;
    }
    return false;
}

// The piece of the text the key moves by, and where in it the caret goes.
bool ReadingCaret::Move(const QKeyEvent& key)
{
    using Which = TextSegments::Which;
    const QString text = reading->text();
    const int at = Position();
    const bool ctrl = key.modifiers() == Qt::ControlModifier;
    // Unhandled keys return false, so the label still gets them.
    if (key.modifiers() != Qt::NoModifier && !ctrl)
        return false;
    const auto line = [&](Which which) {
        return TextSegments::Within(reading->LineStarts(), text, at, which);
    };
    TextSegments segments;
    const auto find = [&](QAccessible::TextBoundaryType type, Which which) {
        return segments.Find(text, at, type, which);
    };
    const int length = int(text.size());
    int to = at;
    switch (key.key()) {
    case Qt::Key_Right:
        to = ctrl ? find(QAccessible::WordBoundary, Which::At).end
                  : find(QAccessible::CharBoundary, Which::At).end;
        break;
    case Qt::Key_Left:
        if (ctrl) {
            // First to the start of the word the caret is in, then to the word before: with words
            // starting at 0 and 4, from 6 to 4, then to 0.
            to = find(QAccessible::WordBoundary, Which::At).start;
            if (to == at)
                to = find(QAccessible::WordBoundary, Which::Before).start;
        } else {
            to = find(QAccessible::CharBoundary, Which::Before).start;
        }
        break;
    case Qt::Key_Down:
        if (ctrl)
            return false;
        to = line(Which::After).start;
        if (to == length) // on the last line already
            to = at;
        break;
    case Qt::Key_Up:
        if (ctrl)
            return false;
        // On the first line Before is the empty piece at 0, which would pull the caret to the
        // start of the text, so it stays put.
        to = line(Which::At).start == 0 ? at : line(Which::Before).start;
        break;
    case Qt::Key_Home:
        to = ctrl ? 0 : line(Which::At).start;
        break;
    case Qt::Key_End:
        if (ctrl) {
            to = length;
        } else {
            // Before the last character of a line that another follows: after it is the
            // next line's start.
            const int end = line(Which::At).end;
            // With a line from 0 to 10 and another after it, End goes to 9 if the last character
            // is one unit long, to 8 if two.
            to = end == length
                     ? length
                     : segments.Find(text, end, QAccessible::CharBoundary, Which::Before).start;
        }
        break;
    default:
        return false;
    }
    // At an edge nothing moves and no event is sent, yet the key is still used up.
    if (to != at)
        SetPosition(to);
    return true;
}

// A line as tall as the text's, one pixel wide, before the character at the caret.
void ReadingCaret::ShowCaret()
{
    if (!reading->hasFocus() || reading->text().isEmpty()) {
        drawn->hide();
        return;
    }
    const QString text = reading->text();
    const int at = Position();
    const int length = int(text.size());
    // At the end of the text no character follows, so the caret stands after the last one; the
    // text is not empty here, so length - 1 is a valid offset.
    QRect character = at < length ? reading->CharactersRect(at, at + 1)
                                  : reading->CharactersRect(length - 1, length);
    if (character.isNull()) {
        drawn->hide();
        return;
    }
    // QRect's right() is the last pixel inside: a character at 30, 8 wide, has right 37 and the
    // caret at 38.
    const int x = at < length ? character.left() : character.right() + 1;
    // One pixel wide on a label narrower than 800, two from 800, three from 1200.
    drawn->setGeometry(x, character.top(), std::max(1, reading->width() / 400), character.height());
    drawn->show();
    drawn->raise();
}
