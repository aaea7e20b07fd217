// Tells a screen reader something the user should hear at once, wherever the focus is.
#pragma once

#include <QWidget>

// Screen readers speak a notification when it is shown, and ignore changes of text away from
// the focus; so each announcement shows this invisible widget anew with the text as its name.
// It draws nothing and takes no room.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    void Announce(const QString& text);
};
