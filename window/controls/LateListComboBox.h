// The sex box, whose drop-down list is made when it is first needed: to be shown, or asked about
// by assistive technology. Qt's box makes its list as soon as the box is given a font, to give
// the list that font too; but the list's view, scroll bars and delegates are code and memory that
// the window's first frame has no use for, and a list made later takes the box's font from the
// box, as any part of it does.
#pragma once

#include <QComboBox>

class LateListComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void showPopup() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ListMade() const;

    bool shown = false;
    bool listWatched = false;
    bool applyingChoice = false;
};
