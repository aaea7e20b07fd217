// Saving the picture where something stands in the way: what the user agreed to replace is all
// that is replaced, and a save that cannot be done says why, in Thai, with nothing changed.
#include "reading/PictureSaving.h"
#include "controls/MessageBoxes.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Noise does not compress: its PNG is far larger than the room a nearly full disk has.
QImage Noise()
{
    QImage image(160, 160, QImage::Format_RGB32);
    QRandomGenerator random(28);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xff000000);
    return image;
}

void WriteFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Entries(const QDir& folder)
{
    return folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// Saves while answering the replace questions: the first with Yes, once whileAsked has run,
// and any after it with No. Returns the result; asked gets the questions' texts.
PictureSaving::Result SaveAnswering(const QString& path, const std::function<void()>& whileAsked,
                                    QStringList& asked)
{
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->icon() != QMessageBox::Question || !box->isVisible())
            return;
        asked << box->text();
        if (asked.size() == 1)
            whileAsked();
        box->button(asked.size() == 1 ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    answerer.start(10);
    return PictureSaving::Save(nullptr, Noise(), path);
}

// A tmpfs of its own with only 24 KiB free, less than a picture needs; unmounted when it goes.
class SmallDisk
{
public:
    explicit SmallDisk(unsigned long flags = 0)
    {
        mounted = mount("tmpfs", QFile::encodeName(folder.path()).constData(), "tmpfs", flags,
                        "size=24k") == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            umount(QFile::encodeName(folder.path()).constData());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    QTemporaryDir folder;
    bool mounted = false;
};

// Saves as the user nobody where the test runs as root, whom no folder's permissions stop.
PictureSaving::Result SaveAsAnotherUser(const QString& path)
{
    constexpr uid_t nobody = 65534;
    const bool root = geteuid() == 0;
    if (root && seteuid(nobody) != 0)
        qFatal("cannot become nobody");
    PictureSaving::Result result = PictureSaving::Save(nullptr, Noise(), path);
    if (root && seteuid(0) != 0)
        qFatal("cannot become root again");
    return result;
}

} // namespace

enum class Place
{
    Proc,
    Sys,
    ReadOnlyDisk,
    FolderOfAnother,
};
Q_DECLARE_METATYPE(Place)

enum class Change
{
    LinkToAnotherFile,
    LinkToFifo,
    AnotherFileInItsPlace,
    MovedAwayAndLinked,
};
Q_DECLARE_METATYPE(Change)

class PictureSavingTest : public QObject
{
    Q_OBJECT

private slots:
    void whatTheUserAgreedToIsAllThatIsReplaced_data();
    void whatTheUserAgreedToIsAllThatIsReplaced();
    void aSaveThatCannotBeDoneSaysWhy_data();
    void aSaveThatCannotBeDoneSaysWhy();
    void aPlaceThatTakesNoFileSaysWhy_data();
    void aPlaceThatTakesNoFileSaysWhy();
    void aNameLikeMarkupIsShownAsTyped();
};

// ดวง.png is there and the user is asked whether to replace it; while the question is open,
// something else takes its place.
void PictureSavingTest::whatTheUserAgreedToIsAllThatIsReplaced_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<PictureSaving::Result::Status>("status");
    QTest::addColumn<QStringList>("askedAbout");

    const QString asked = u"ดวง.png"_s;
    QTest::newRow("a link to another file: asked about that one, declined")
        << Change::LinkToAnotherFile << PictureSaving::Result::Declined
        << QStringList{asked, u"อื่น.png"_s};
    QTest::newRow("a link to a FIFO: refused")
        << Change::LinkToFifo << PictureSaving::Result::Failed << QStringList{asked};
    QTest::newRow("another file of the same name: asked again, declined")
        << Change::AnotherFileInItsPlace << PictureSaving::Result::Declined
        << QStringList{asked, asked};
    QTest::newRow("the same file under another name, linked: written")
        << Change::MovedAwayAndLinked << PictureSaving::Result::Saved << QStringList{asked};
}

void PictureSavingTest::whatTheUserAgreedToIsAllThatIsReplaced()
{
    QFETCH(Change, change);
    QFETCH(PictureSaving::Result::Status, status);
    QFETCH(QStringList, askedAbout);
    QTemporaryDir directory;
    const QDir folder(directory.path());
    const QString path = folder.filePath(u"ดวง.png"_s);
    const QString other = folder.filePath(u"อื่น.png"_s);
    WriteFile(path, "asked");

    const auto replace = [&] {
        QVERIFY(change == Change::MovedAwayAndLinked ? QFile::rename(path, other)
                                                     : QFile::remove(path));
        if (change == Change::LinkToAnotherFile)
            WriteFile(other, "other");
        if (change == Change::LinkToFifo)
            QCOMPARE(mkfifo(QFile::encodeName(other).constData(), 0600), 0);
        if (change == Change::AnotherFileInItsPlace)
            WriteFile(path, "other");
        else
            QVERIFY(QFile::link(other, path));
    };
    QStringList asked;
    const PictureSaving::Result result = SaveAnswering(path, replace, asked);

    QCOMPARE(result.status, status);
    QCOMPARE(asked.size(), askedAbout.size());
    // By name, in the folder the user chose: a screen reader need not read the folder out.
    for (qsizetype i = 0; i < asked.size(); ++i)
        QVERIFY2(asked[i].contains(u' ' + askedAbout[i] + u' ') &&
                     !asked[i].contains(QDir::toNativeSeparators(folder.path())),
                 qPrintable(asked[i]));
    QCOMPARE(Entries(folder), change == Change::AnotherFileInItsPlace
                                  ? QStringList{u"ดวง.png"_s}
                                  : (QStringList{u"ดวง.png"_s, u"อื่น.png"_s}));
    QCOMPARE(QFileInfo(path).isSymLink(), change != Change::AnotherFileInItsPlace);
    const QString replaced = change == Change::AnotherFileInItsPlace ? path : other;
    if (change == Change::LinkToFifo)
        QVERIFY(!QFileInfo(other).isFile());
    else if (status == PictureSaving::Result::Saved)
        QCOMPARE(QImage(replaced, "PNG"), Noise());
    else
        QCOMPARE(Contents(replaced), QByteArray("other"));
}

void PictureSavingTest::aSaveThatCannotBeDoneSaysWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onAFullDisk");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("shown"); // the name as the warning shows it

    QTest::newRow("a full disk") << u"ดวง.png"_s << true << u"พื้นที่เก็บข้อมูลเต็ม"_s << u"ดวง.png"_s;
    const QString tooLong = QString(252, u'a') + u".png"_s; // 256 bytes, one past the limit
    QTest::newRow("a name of 256 bytes") << tooLong << false << u"ชื่อไฟล์ยาวเกิน"_s << tooLong;
    QTest::newRow("a link loop") << u"วน.png"_s << false << u"ลิงก์ที่วนกลับมา"_s << u"วน.png"_s;
    const QString control = u"ชื่อนี้มีอักขระควบคุม"_s;
    QTest::newRow("a newline") << u"ดวง\nชะตา.png"_s << false << control << u"ดวง\\nชะตา.png"_s;
    QTest::newRow("a tab") << u"ดวง\t.png"_s << false << control << u"ดวง\\t.png"_s;
    QTest::newRow("an escape") << u"\x1b[2Jดวง.png"_s << false << control << u"\\x1B[2Jดวง.png"_s;
    QTest::newRow("a delete") << u"ดวง\x7f.png"_s << false << control << u"ดวง\\x7F.png"_s;
}

// A link loop: วน.png leads to ต่อ, which leads back to วน.png.
void PictureSavingTest::aSaveThatCannotBeDoneSaysWhy()
{
    QFETCH(QString, name);
    QFETCH(bool, onAFullDisk);
    QFETCH(QString, reason);
    QFETCH(QString, shown);
    SmallDisk disk;
    QTemporaryDir directory;
    if (onAFullDisk && !disk.mounted)
        QSKIP("mounting a small disk needs root");
    const QDir folder(onAFullDisk ? disk.folder.path() : directory.path());
    QVERIFY(QFile::link(folder.filePath(u"ต่อ"_s), folder.filePath(u"วน.png"_s)));
    QVERIFY(QFile::link(folder.filePath(u"วน.png"_s), folder.filePath(u"ต่อ"_s)));
    const QStringList before = Entries(folder);

    QStringList asked;
    const PictureSaving::Result result = SaveAnswering(
        folder.filePath(name), [] {}, asked);
    QCOMPARE(result.status, PictureSaving::Result::Failed);
    QVERIFY2(result.warning.contains(reason), qPrintable(result.warning));
    // Named so that it shows: on one line, without the terminal's escapes.
    QVERIFY2(!result.warning.contains(QRegularExpression(u"\\p{Cc}"_s)),
             qPrintable(result.warning));
    QVERIFY2(result.warning.contains(QDir::toNativeSeparators(folder.filePath(shown))),
             qPrintable(result.warning));
    QCOMPARE(asked, QStringList());
    QCOMPARE(Entries(folder), before);
    QVERIFY(QFileInfo(folder.filePath(u"วน.png"_s)).isSymLink());
}

// None of these is full, and none may be said to be.
void PictureSavingTest::aPlaceThatTakesNoFileSaysWhy_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("reason");

    const QString readOnly = u"ที่เก็บข้อมูลนี้อ่านได้อย่างเดียว"_s;
    const QString noPermission = u"ไม่มีสิทธิ์เขียนในโฟลเดอร์นี้"_s;
    // Only root gets past the permissions of /proc, to find that it can make no file there.
    QTest::newRow("/proc") << Place::Proc
                           << (geteuid() == 0 ? u"โฟลเดอร์นี้ไม่รองรับการสร้างไฟล์ใหม่"_s : noPermission);
    // A container may mount /sys read-only.
    QTest::newRow("/sys") << Place::Sys
                          << (QStorageInfo(u"/sys"_s).isReadOnly() ? readOnly : noPermission);
    QTest::newRow("a read-only disk") << Place::ReadOnlyDisk << readOnly;
    QTest::newRow("another user's folder") << Place::FolderOfAnother << noPermission;
}

void PictureSavingTest::aPlaceThatTakesNoFileSaysWhy()
{
    QFETCH(Place, place);
    QFETCH(QString, reason);
    std::optional<SmallDisk> readOnlyDisk;
    QTemporaryDir another;
    QString path;
    switch (place) {
    case Place::Proc:
        path = u"/proc/a.png"_s;
        break;
    case Place::Sys:
        path = u"/sys/a.png"_s;
        break;
    case Place::ReadOnlyDisk:
        readOnlyDisk.emplace(MS_RDONLY);
        if (!readOnlyDisk->mounted)
            QSKIP("mounting a disk needs root");
        path = QDir(readOnlyDisk->folder.path()).filePath(u"ดวง.png"_s);
        break;
    case Place::FolderOfAnother:
        QCOMPARE(chmod(QFile::encodeName(another.path()).constData(), 0555), 0);
        path = QDir(another.path()).filePath(u"ดวง.png"_s);
        break;
    }

    const PictureSaving::Result result = place == Place::FolderOfAnother
                                             ? SaveAsAnotherUser(path)
                                             : PictureSaving::Save(nullptr, Noise(), path);
    QCOMPARE(result.status, PictureSaving::Result::Failed);
    QVERIFY2(result.warning.contains(u"เพราะ"_s + reason + u' '), qPrintable(result.warning));
}

// A file name with what looks like markup in it, asked about and warned of: the box shows the
// name, and a screen reader hears it, as it was typed, not as markup that would hide its tags.
void PictureSavingTest::aNameLikeMarkupIsShownAsTyped()
{
    const QString name = u"<b>ดวง.png"_s;
    QTemporaryDir directory;
    const QString path = QDir(directory.path()).filePath(name);
    WriteFile(path, "asked");
    QStringList heard;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
        heard << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        box->button(box->icon() == QMessageBox::Question ? QMessageBox::No : QMessageBox::Ok)
            ->click();
    });
    reader.start(10);
    QCOMPARE(PictureSaving::Save(nullptr, Noise(), path).status, PictureSaving::Result::Declined);
    const PictureSaving::Result failed = PictureSaving::Save(nullptr, Noise(), path + u'\n');
    QCOMPARE(failed.status, PictureSaving::Result::Failed);
    MessageBoxes::Warn(nullptr, failed.warning);
    QCOMPARE(heard.size(), 2);
    for (const QString& said : heard)
        QVERIFY2(said.contains(name), qPrintable(said));
}

QTEST_MAIN(PictureSavingTest)
#include "PictureSavingTest.moc"
