/*
 * Replaces the display text of a file's size, type and date on its way through the proxy. Other
 * roles, the name column and a source that is not a QFileSystemModel pass through unchanged; the
 * rest is built from the source's QFileInfo, with SizeText and the shared Thai locale formatting
 * the numbers and dates.
 */
#include "ThaiFileColumns.h"

#include <QFileSystemModel>
#include <QLocale>

#include <array>

namespace {

constexpr auto Bytes = u"%1 ไบต์";
constexpr auto File = u"ไฟล์";
constexpr auto FileOfType = u"ไฟล์ %1";
// Each a thousand times the one before, as the desktop's file managers count.
constexpr std::array<const char16_t*, 4> LargerUnits = {u"กิโลไบต์", u"เมกะไบต์", u"กิกะไบต์",
                                                        u"เทระไบต์"};

const QLocale& Thai()
{
    static const QLocale thai(QLocale::Thai, QLocale::Thailand);
    return thai;
}

QString SizeText(qint64 bytes)
{
    if (bytes < 1000)
        return QString::fromUtf16(Bytes).arg(bytes);
    double amount = double(bytes);
    std::size_t unit = 0;
    // 1,500,000 bytes becomes 1500, then 1.5 with unit at 1, so megabytes; the bound on unit keeps
    // anything larger in the last one.
    for (amount /= 1000; amount >= 1000 && unit + 1 < LargerUnits.size(); amount /= 1000)
        ++unit;
    return Thai().toString(amount, 'f', 1) + u' ' + QString::fromUtf16(LargerUnits[unit]);
}

} // namespace

QVariant ThaiFileColumns::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || index.column() == Name)
        return QIdentityProxyModel::data(index, role);
    // The index is the proxy's own, so it has to be mapped before the source model can use it.
    const QFileInfo file = files->fileInfo(mapToSource(index));
    if (!file.isFile() && index.column() != DateModified)
        return QIdentityProxyModel::data(index, role); // a folder's, already Thai
    switch (index.column()) {
    case Size:
        return SizeText(file.size());
    case Type:
        return file.suffix().isEmpty()
                   ? QString::fromUtf16(File)
                   : QString::fromUtf16(FileOfType).arg(file.suffix().toUpper());
    case DateModified:
        return Thai().toString(file.lastModified(), QLocale::ShortFormat);
    }
    return QIdentityProxyModel::data(index, role);
}
