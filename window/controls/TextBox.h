// The window's single-line text boxes: the age box, and the sex box's edit line.
#pragma once

#include <QLineEdit>

#include <functional>
#include <optional>

// A class of its own so that the age box draws its own border, the same under every widget
// style. Assistive technology gets this program's accessible interface for it
// (AccessibleTextBox), as for every line edit. The text it selects as Tab brings the focus in,
// and lets go as the focus leaves, it selects without news to a screen reader: that news
// came before the news of the focus, and a reader said the text twice, and "unselected" on
// leaving.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // A single-line border in place of the style's frame, as wide as the window's zoom makes it.
    void SetBorder(QRgb colour, double zoom = 1);

    // The same quiet selection on focus for a line edit of the toolkit's own, such as the save
    // dialog's file name.
    static void SelectQuietlyOnFocus(QLineEdit* box);
    // A change to a box's text, selection or caret made without news of the selection or the
    // caret, which a screen reader takes late, for the box as it is by then: made before the
    // focus comes to the box, the news of the focus tells it.
    static void Quietly(QLineEdit* box, const std::function<void()>& change);
    // While one lives, assistive technology hears nothing at all of any box, its text included:
    // what a box is by then, the next news of it tells. For a window's boxes made and filled
    // before it is shown, which the news of the focus coming to the window tells of, and for a
    // choice from a list taken into its box, which the focus coming back from the list tells.
    class Unheard
    {
    public:
        Unheard();
        ~Unheard();
        Unheard(const Unheard&) = delete;
        Unheard& operator=(const Unheard&) = delete;

        static bool Now();
    };

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::optional<QRgb> border;
    int borderWidth = 1;
};
