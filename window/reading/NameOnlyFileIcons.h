// The save dialog's icons and file types, told by the name alone. Qt's own look into a file
// whose name does not tell its type, and reading some files never ends: the kernel's log in
// /proc waits for its next line, and the dialog with it, as soon as its name is typed.
#pragma once

#include <QFileIconProvider>
#include <QMimeDatabase>

class NameOnlyFileIcons : public QFileIconProvider
{
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    QMimeType ByName(const QFileInfo& info) const;

    QMimeDatabase types;
};
