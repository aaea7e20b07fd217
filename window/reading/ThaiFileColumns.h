// The save dialog's columns of size, type and date in Thai. Qt's dialog takes them from the
// system's locale and the desktop's type database, which have no Thai for them in a C or
// English session ("PNG image", "4.00 KiB", "4:06 AM").
#pragma once

#include <QIdentityProxyModel>

class ThaiFileColumns : public QIdentityProxyModel
{
public:
    enum Column
    {
        Name,
        Size,
        Type,
        DateModified
    }; // QFileSystemModel's

    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;
};
