#include "PictureSaving.h"

#include "ThaiFileColumns.h"
#include "controls/MessageBoxes.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTreeView>

#include <array>
#include <utility>

namespace PictureSaving {

namespace {

constexpr auto SaveTitle = u"บันทึกรูปภาพ";
constexpr auto PngFilter = u"รูปภาพ PNG (*.png)";
constexpr auto LookIn = u"บันทึกใน:";
constexpr auto ReplaceQuestion = u"มีไฟล์ %1 อยู่แล้ว ต้องการบันทึกรูปภาพทับไฟล์นี้หรือไม่ครับ";
constexpr auto SaveFailed = u"บันทึกรูปภาพลงไฟล์ %1 ไม่ได้ เพราะ%2 กรุณาเลือกที่อื่นแล้วลองอีกครั้งครับ";

// Why a save failed, for the warning.
constexpr auto IsAFolder = u"ชื่อนี้เป็นโฟลเดอร์";
constexpr auto NotAFile = u"ชื่อนี้ไม่ใช่ไฟล์ แต่เป็นอุปกรณ์ ท่อ หรือซ็อกเก็ต";
constexpr auto NoSpace = u"พื้นที่เก็บข้อมูลเต็ม";
constexpr auto NoFolder = u"ไม่มีโฟลเดอร์นี้";
constexpr auto ReadOnly = u"ที่เก็บข้อมูลนี้อ่านได้อย่างเดียว";
constexpr auto NoPermission = u"ไม่มีสิทธิ์เขียนในโฟลเดอร์นี้";
constexpr auto WriteFailed = u"เขียนไฟล์ไม่สำเร็จ";

// Names for a screen reader of the controls of Qt's own dialog that have none of their own,
// and of the labels it reads them by, without their colons and access keys (Qt's object names).
constexpr std::array<std::pair<const char*, const char16_t*>, 6> ControlNames = {{
    {"lookInCombo", u"บันทึกใน"},
    {"lookInLabel", u"บันทึกใน"},
    {"fileNameEdit", u"ชื่อไฟล์"},
    {"fileNameLabel", u"ชื่อไฟล์"},
    {"fileTypeCombo", u"ชนิดไฟล์"},
    {"fileTypeLabel", u"ชนิดไฟล์"},
}};

// The file that writing to the path changes: a link is followed, as far as it leads.
QFileInfo FileThatChanges(const QString& path)
{
    QFileInfo file(path);
    for (int depth = 0; file.isSymLink() && depth < 128; ++depth)
        file.setFile(file.symLinkTarget());
    return file;
}

QString Warning(const QFileInfo& file, const char16_t* reason)
{
    return QString::fromUtf16(SaveFailed)
        .arg(QDir::toNativeSeparators(file.filePath()), QString::fromUtf16(reason));
}

const char16_t* WhyNotWritten(const QFileInfo& file, QFileDevice::FileError error)
{
    const QFileInfo folder(file.absolutePath());
    if (error == QFileDevice::ResourceError)
        return NoSpace;
    if (!folder.isDir())
        return NoFolder;
    if (QStorageInfo(folder.absoluteFilePath()).isReadOnly())
        return ReadOnly;
    if (!folder.isWritable())
        return NoPermission;
    return WriteFailed;
}

bool MayReplace(QWidget* parent, const QFileInfo& file)
{
    return MessageBoxes::Ask(
        parent, QString::fromUtf16(ReplaceQuestion).arg(QDir::toNativeSeparators(file.filePath())),
        QString::fromUtf16(SaveTitle));
}

} // namespace

QString SuggestedPath(const QString& fileName)
{
    const QDir pictures(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    return (pictures.exists() ? pictures : QDir::home()).filePath(fileName);
}

QString AskWithFileDialog(QWidget* parent, const QString& suggested)
{
    // The folder is given apart: Windows' own dialog keeps only the name of a path to select.
    const QFileInfo suggestion(suggested);
    QFileDialog dialog(parent, QString::fromUtf16(SaveTitle), suggestion.absolutePath(),
                       QString::fromUtf16(PngFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setProxyModel(new ThaiFileColumns(&dialog));
    // Save asks instead, naming the file a link leads to.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(suggestion.fileName());
    dialog.setLabelText(QFileDialog::LookIn, QString::fromUtf16(LookIn));
    // Thai sizes are longer than the column Qt gives them.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
        details->header()->setSectionResizeMode(ThaiFileColumns::Size,
                                                QHeaderView::ResizeToContents);
    for (const auto& [objectName, name] : ControlNames)
        if (auto* control = dialog.findChild<QWidget*>(QLatin1String(objectName)))
            control->setAccessibleName(QString::fromUtf16(name));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

Result Save(QWidget* parent, const QImage& picture, const QString& path)
{
    const QFileInfo file = FileThatChanges(path);
    if (file.exists() && !file.isFile())
        return {Result::Failed, Warning(file, file.isDir() ? IsAFolder : NotAFile)};
    if (file.exists() && !MayReplace(parent, file))
        return {Result::Declined, {}};

    QSaveFile saved(file.filePath());
    if (saved.open(QIODevice::WriteOnly) && picture.save(&saved, "PNG") && saved.commit())
        return {Result::Saved, {}};
    return {Result::Failed, Warning(file, WhyNotWritten(file, saved.error()))};
}

} // namespace PictureSaving
