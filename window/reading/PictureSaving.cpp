#include "PictureSaving.h"

#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>

#include <array>
#include <utility>

namespace PictureSaving {

namespace {

constexpr auto SaveTitle = u"บันทึกรูปภาพ";
constexpr auto PngFilter = u"รูปภาพ PNG (*.png)";
constexpr auto SaveFailed = u"บันทึกรูปภาพลงไฟล์ %1 ไม่ได้ กรุณาเลือกที่อื่นแล้วลองอีกครั้งครับ";

// Qt's own dialog, shown where the desktop offers none, has no Thai of its own for these.
constexpr std::array<std::pair<QFileDialog::DialogLabel, const char16_t*>, 5> DialogLabels = {{
    {QFileDialog::LookIn, u"บันทึกใน:"},
    {QFileDialog::FileName, u"ชื่อไฟล์:"},
    {QFileDialog::FileType, u"ชนิดไฟล์:"},
    {QFileDialog::Accept, u"บันทึก"},
    {QFileDialog::Reject, u"ยกเลิก"},
}};

} // namespace

QString SuggestedPath(const QString& fileName)
{
    const QDir pictures(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    return (pictures.exists() ? pictures : QDir::home()).filePath(fileName);
}

QString AskWithFileDialog(QWidget* parent, const QString& suggested)
{
    QFileDialog dialog(parent, QString::fromUtf16(SaveTitle), QString(),
                       QString::fromUtf16(PngFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(suggested);
    for (const auto& [label, text] : DialogLabels)
        dialog.setLabelText(label, QString::fromUtf16(text));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

Result Save(const QImage& picture, const QString& path)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG") && file.commit())
        return {true, {}};
    return {false, QString::fromUtf16(SaveFailed).arg(QDir::toNativeSeparators(path))};
}

} // namespace PictureSaving
