#include "PictureSaving.h"

#include "FileIdentity.h"
#include "NameOnlyFileIcons.h"
#include "SidebarMovesOnEnter.h"
#include "ThaiFileColumns.h"
#include "ToolkitDialogSettings.h"
#include "controls/CurrentItemOnFocus.h"
#include "controls/MessageBoxes.h"
#include "controls/TextBox.h"
#include "settings/UserSettings.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QListView>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QThread>
#include <QTreeView>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#ifndef Q_OS_WIN
#include <cerrno>
#include <unistd.h>
#endif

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
constexpr auto NameTooLongReason = u"ชื่อไฟล์ยาวเกินกว่าที่ที่เก็บข้อมูลนี้รับได้";
constexpr auto LinkLoop = u"ชื่อนี้เป็นลิงก์ที่วนกลับมาหาตัวเอง ไม่ได้พาไปถึงไฟล์ใด";
constexpr auto ControlCharacters = u"ชื่อนี้มีอักขระควบคุม เช่น การขึ้นบรรทัดใหม่ ซึ่งใช้ในชื่อไฟล์ไม่ได้";
constexpr auto KeepsChanging = u"ไฟล์นี้ถูกเปลี่ยนอยู่ตลอดระหว่างที่บันทึก";
constexpr auto NoNewFiles = u"โฟลเดอร์นี้ไม่รองรับการสร้างไฟล์ใหม่";
constexpr auto TooManyOpen = u"มีไฟล์เปิดอยู่มากเกินกว่าที่ระบบรับได้";
constexpr auto StorageFault = u"ที่เก็บข้อมูลนี้ขัดข้อง";

#ifndef Q_OS_WIN
// What the system said stopped the save. Its folder is there (that is looked at first), so a
// file it cannot find is one it cannot make there, as in /proc.
constexpr std::array<std::pair<int, const char16_t*>, 10> SystemReasons = {{
    {ENOSPC, NoSpace},
    {EDQUOT, NoSpace},
    {EROFS, ReadOnly},
    {EACCES, NoPermission},
    {EPERM, NoPermission},
    {ENAMETOOLONG, NameTooLongReason},
    {ENOENT, NoNewFiles},
    {EMFILE, TooManyOpen},
    {ENFILE, TooManyOpen},
    {EIO, StorageFault},
}};
#endif

// Windows lets another program (an antivirus scanner, the search indexer) hold a file that was
// just written for a moment, and putting the new file in place then fails as in use or access
// denied: the save is tried again a few times, a little later each time.
constexpr int SaveAttempts = 6;
constexpr unsigned long RetryAfterMs = 60; // then twice that, three times ...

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

// As many links as Linux follows in one path: a chain longer than that loops.
constexpr int MostLinks = 40;

// QSaveFile writes beside the file first, under its name and ".XXXXXX".
constexpr qsizetype TemporarySuffixLength = 7;

// How often a file may change under the save, between one look and the next, before the save
// gives up on it.
constexpr int MostChanges = 8;

bool IsControl(QChar c)
{
    return c.category() == QChar::Other_Control;
}

// The path as the warning shows it: each control character written out as a C escape, \n or
// \x1B, which the faces draw, where they draw the characters and their pictures (U+2400 on)
// as boxes.
QString Visible(const QString& path)
{
    QString shown;
    for (QChar c : QDir::toNativeSeparators(path)) {
        if (!IsControl(c))
            shown += c;
        else if (c == u'\n')
            shown += u"\\n";
        else if (c == u'\t')
            shown += u"\\t";
        else
            shown += QStringLiteral("\\x") +
                     QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
    }
    return shown;
}

// The file that writing to the path changes: a link is followed, as far as it leads; none
// where the links go round in a loop.
std::optional<QFileInfo> FileThatChanges(const QString& path)
{
    QFileInfo file(path);
    for (int depth = 0; file.isSymLink(); ++depth) {
        if (depth == MostLinks)
            return std::nullopt;
        file.setFile(file.symLinkTarget());
    }
    return file;
}

QString Warning(const QString& path, QStringView reason)
{
    return QString::fromUtf16(SaveFailed).arg(Visible(path), reason);
}

// Longer than the folder's file system takes, with the save's temporary suffix.
bool NameTooLong(const QFileInfo& file)
{
#ifdef Q_OS_WIN
    const qsizetype length = file.fileName().size();
    constexpr long longest = 255;
#else
    const qsizetype length = QFile::encodeName(file.fileName()).size();
    const long limit = pathconf(QFile::encodeName(file.absolutePath()).constData(), _PC_NAME_MAX);
    const long longest = limit > 0 ? limit : 255;
#endif
    return length + TemporarySuffixLength > longest;
}

// The reason the system gave, where it gave one of those known. QSaveFile keeps no error number,
// only the system's words for it, as Qt words each number.
const char16_t* SystemReason(const QSaveFile& saved)
{
#ifndef Q_OS_WIN
    for (const auto& [error, reason] : SystemReasons)
        if (saved.errorString() == qt_error_string(error))
            return reason;
#endif
    return nullptr;
}

// A write that ran out of room may stop part-way without an error of its own; what room is left
// then tells, where the file system counts its room at all: /proc and /sys have none to count.
bool OutOfRoom(const QFileInfo& file, const QSaveFile& saved, qint64 needed)
{
    const QStorageInfo storage(file.absolutePath());
    return saved.error() == QFileDevice::ResourceError ||
           (storage.bytesTotal() > 0 && storage.bytesAvailable() >= 0 &&
            storage.bytesAvailable() < needed);
}

const char16_t* WhyNotWritten(const QFileInfo& file, const QSaveFile& saved, qint64 size)
{
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return NoFolder;
    if (NameTooLong(file))
        return NameTooLongReason;
    if (const char16_t* said = SystemReason(saved))
        return said;
    if (OutOfRoom(file, saved, size))
        return NoSpace;
    if (QStorageInfo(folder.absoluteFilePath()).isReadOnly())
        return ReadOnly;
    if (!folder.isWritable())
        return NoPermission;
    return WriteFailed;
}

// Writes until all is written or a write takes nothing, whose error then says why.
bool WriteAll(QSaveFile& saved, const QByteArray& bytes)
{
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 more = saved.write(bytes.constData() + written, bytes.size() - written);
        if (more <= 0)
            return false;
        written += more;
    }
    return true;
}

enum class Written
{
    Saved,
    Changed, // the file is no longer the one looked at: nothing written
    Failed
};

// Writes the file in full beside it, and puts it in its place only if what is there is still
// what was there when looked at.
Written WriteInPlaceOf(const QFileInfo& file, const FileIdentity& lookedAt, const QByteArray& png,
                       QString& warning)
{
    for (int attempt = 1;; ++attempt) {
        QSaveFile saved(file.filePath());
        if (saved.open(QIODevice::WriteOnly) && WriteAll(saved, png)) {
            if (IdentityOf(file.filePath()) != lookedAt) {
                saved.cancelWriting();
                return Written::Changed;
            }
            if (saved.commit())
                return Written::Saved;
        }
        if (saved.error() == QFileDevice::RenameError && attempt < SaveAttempts) {
            QThread::msleep(RetryAfterMs * attempt);
            continue;
        }
        // Where the only reason known is that the write failed, the system's own words follow.
        const char16_t* reason = WhyNotWritten(file, saved, png.size());
        warning = reason == WriteFailed && !saved.errorString().isEmpty()
                      ? Warning(file.filePath(), QStringLiteral("%1 (%2)").arg(QStringView(reason),
                                                                               saved.errorString()))
                      : Warning(file.filePath(), reason);
        return Written::Failed;
    }
}

// The file by its name where it lies in the folder the user has just chosen, which a screen
// reader would otherwise read out in full; where a link leads elsewhere, by its whole path.
bool MayReplace(QWidget* parent, const QFileInfo& file, const QString& chosen)
{
    const bool inChosenFolder = file.absolutePath() == QFileInfo(chosen).absolutePath();
    const QString named =
        inChosenFolder ? file.fileName() : QDir::toNativeSeparators(file.absoluteFilePath());
    return MessageBoxes::Ask(parent, QString::fromUtf16(ReplaceQuestion).arg(named),
                             QString::fromUtf16(SaveTitle));
}

} // namespace

QString SuggestedPath(const QString& fileName)
{
    const QString remembered = UserSettings::Read().saveFolder;
    if (!remembered.isEmpty())
        return QDir(remembered).filePath(fileName);
    const QDir pictures(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    if (pictures.exists() && !pictures.isRoot())
        return pictures.filePath(fileName);
    // Never the root, which Qt takes for a home it cannot find.
    return QDir(QDir::home().isRoot() ? QDir::tempPath() : QDir::homePath()).filePath(fileName);
}

QString AskWithFileDialog(QWidget* parent, const QString& suggested)
{
    const ToolkitDialogSettings keptAsTheyWere;
    // The folder is given apart: Windows' own dialog keeps only the name of a path to select.
    const QFileInfo suggestion(suggested);
    NameOnlyFileIcons icons;
    // The dialog selects the file name as it is made; a screen reader said it selected before
    // the dialog's title. The focus coming to the name tells of it.
    std::optional<TextBox::Unheard> unheard(std::in_place);
    QFileDialog dialog(parent, QString::fromUtf16(SaveTitle), suggestion.absolutePath(),
                       QString::fromUtf16(PngFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setProxyModel(new ThaiFileColumns(&dialog));
    dialog.setIconProvider(&icons);
    // Save asks instead, naming the file a link leads to.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(suggestion.fileName());
    dialog.setLabelText(QFileDialog::LookIn, QString::fromUtf16(LookIn));
    // Windows' own dialog names its file box and its button in the system's language unless
    // told: told the words of Qt's own dialog, in Thai.
    dialog.setLabelText(QFileDialog::FileName,
                        QCoreApplication::translate("QFileDialog", "File &name:"));
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("QFileDialog", "&Save"));
    // Thai sizes are longer than the column Qt gives them.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
        details->header()->setSectionResizeMode(ThaiFileColumns::Size,
                                                QHeaderView::ResizeToContents);
    for (const auto& [objectName, name] : ControlNames)
        if (auto* control = dialog.findChild<QWidget*>(QLatin1String(objectName)))
            control->setAccessibleName(QString::fromUtf16(name));
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        TextBox::SelectQuietlyOnFocus(name);
    if (auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar")))
        new SidebarMovesOnEnter(places);
    for (const char* name : {"sidebar", "listView", "treeView"})
        if (auto* list = dialog.findChild<QAbstractItemView*>(QLatin1String(name)))
            new CurrentItemOnFocus(list);
    unheard.reset();
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

Result Save(QWidget* parent, const QImage& picture, const QString& path)
{
    if (std::any_of(path.begin(), path.end(), IsControl))
        return {Result::Failed, Warning(path, ControlCharacters)};
    QByteArray png;
    QBuffer encoding(&png);
    if (!encoding.open(QIODevice::WriteOnly) || !picture.save(&encoding, "PNG"))
        return {Result::Failed, Warning(path, WriteFailed)};

    // What the user agreed to replace is all that may be replaced: each time what the path leads
    // to has changed since the last look, it is looked at, and asked about, again.
    std::optional<FileIdentity> agreed;
    for (int change = 0; change < MostChanges; ++change) {
        const std::optional<QFileInfo> file = FileThatChanges(path);
        if (!file)
            return {Result::Failed, Warning(path, LinkLoop)};
        const FileIdentity found = IdentityOf(file->filePath());
        if (found.kind == FileIdentity::Link)
            continue;
        if (found.kind == FileIdentity::Other)
            return {Result::Failed,
                    Warning(file->filePath(), file->isDir() ? IsAFolder : NotAFile)};
        if (found.kind == FileIdentity::File && found != agreed) {
            if (!MayReplace(parent, *file, path))
                return {Result::Declined, {}};
            agreed = found;
            continue;
        }
        QString warning;
        switch (WriteInPlaceOf(*file, found, png, warning)) {
        case Written::Saved:
            return {Result::Saved, {}};
        case Written::Failed:
            return {Result::Failed, warning};
        case Written::Changed:
            continue;
        }
    }
    return {Result::Failed, Warning(path, KeepsChanging)};
}

} // namespace PictureSaving
