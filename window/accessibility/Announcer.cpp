/*
 * Has a text spoken by renaming an empty widget while hidden, then showing it.
 */
#include "Announcer.h"

Announcer::Announcer(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("Announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::Announce(const QString& text)
{
    hide();
    setAccessibleName(text);
    show();
}
