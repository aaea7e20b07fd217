// A caret in the reading for a screen reader, which reads a text by the caret of the control
// with the focus and reads a label only by reviewing the screen, whose words are the runs
// between spaces and whose characters split tone marks from their consonants. A key anywhere
// in the window brings the focus to the reading and back to where it was; in it the arrows
// move the caret by whole character, with Ctrl by Thai word, Up and Down by the lines shown,
// Home and End to a line's ends, with Ctrl to the text's. The reading stays out of the Tab
// order, which is the design's; its caret is drawn only while it has the focus.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QKeyEvent;
class QWidget;
class WrappingLabel;

class ReadingCaret : public QObject
{
    Q_OBJECT

public:
    ReadingCaret(WrappingLabel* reading, QWidget* window);

    // The caret of this reading, if it has one.
    static ReadingCaret* Of(const QWidget* reading);

    // Within the text shown now: at its start whenever the text is new.
    int Position() const;
    void SetPosition(int position);

    // To be called once the reading shows another text: the caret goes to its start, and the
    // focus back where it was when there is nothing left to read.
    void TextChanged();

    // The key was pressed while there is nothing to read.
    Q_SIGNAL void NothingToRead();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ComeOrGo();
    void GoBack();
    bool Move(const QKeyEvent& key);
    void ShowCaret();

    WrappingLabel* reading;
    QWidget* drawn;             // the caret as it is drawn
    QPointer<QWidget> cameFrom; // where the focus goes back to
    int position = 0;
    QString positionIn; // the text the position is in
};
