// The installed program run as a shell runs it, with no display: what it prints, where, and the
// exit status, for predictions, warnings, usage errors and a window that cannot be opened.
#include "DesignTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

using namespace FortuneWheel;
using namespace Qt::StringLiterals;
namespace Texts = DesignTexts;

namespace {

// Each test starts the program named by HORVANE_BINARY as a child process and compares what comes
// back with DesignTexts or with literal lines. RunHorvane is the usual path: it takes an
// environment, normally from WithoutDisplay, lets SendOutput replace standard output inside the
// child, waits for the end and returns an Outcome. Two tests drive QProcess themselves, one
// because its window has to be killed, the other because it needs raw bytes in and out. The tests
// share no state, but HORVANE_BINARY must be set, and HORVANE_SCREENS too for those that use
// OnScreen.
struct Outcome
{
    // CrashExit means that a signal ended the program, and exitCode then tells nothing.
    QProcess::ExitStatus exitStatus;
    int exitCode;
    // Decoded as UTF-8, so output in another character set cannot be compared through an Outcome.
    QString out;
    QString err;
};

// The display variables are gone, so nothing below may need a window system.
QProcessEnvironment WithoutDisplay()
{
    // Starts from the whole environment of the test run, so its other variables, the locale's
    // among them, still reach the program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, or a platform chosen for the test run, such as offscreen, would
    // give the program a window after all.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// Where standard output goes instead of the test's pipe.
enum class Output
{
    // Leaves QProcess's own pipe in place; it is the one choice here that lets Outcome::out
    // receive anything.
    Pipe,
    // Opening /dev/full succeeds and each write to it fails with ENOSPC, so the failure shows at
    // the write and not before.
    FullDevice,
    Closed,
    // SIGPIPE keeps its default action here, so the first write ends the program.
    PipeNobodyReads,
    // With the signal ignored the write returns EPIPE instead, and the program lives to report it.
    PipeNobodyReadsSigpipeIgnored,
    // Writing gives EBADF, the same error as for a closed descriptor, yet the program is expected
    // to tell the two apart in its message.
    ReadOnly,
};

// Runs in the child between fork and exec, so only async-signal-safe calls.
void SendOutput(Output output)
{
    int pipeEnds[2];
    switch (output) {
    case Output::Pipe:
        return;
    case Output::FullDevice:
        dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
        return;
    case Output::Closed:
        close(STDOUT_FILENO);
        return;
    case Output::ReadOnly:
        dup2(open("/dev/null", O_RDONLY), STDOUT_FILENO);
        return;
    case Output::PipeNobodyReadsSigpipeIgnored:
        // An ignored signal stays ignored through exec, so the setting made here reaches the
        // program.
        signal(SIGPIPE, SIG_IGN);
        [[fallthrough]];
    case Output::PipeNobodyReads:
        if (pipe(pipeEnds) == 0) {
            // The pipe was made after the fork, so no other process holds its read end; once it is
            // closed here the pipe has no reader at all.
            close(pipeEnds[0]);
            dup2(pipeEnds[1], STDOUT_FILENO);
        }
        return;
    }
}

// QT_QPA_PLATFORM=offscreen with one screen of the given size, "1280x1024".
QString OnScreen(const char* size)
{
    // Gives a whole setting, NAME=value, whose value holds a second "=". Callers must therefore
    // split it at the first one only. HORVANE_SCREENS is the directory with one JSON file for each
    // screen size.
    return u"QT_QPA_PLATFORM=offscreen:configfile="_s + qEnvironmentVariable("HORVANE_SCREENS") +
           u'/' + QString::fromLatin1(size) + u".json"_s;
}

// Blocks until the program has ended, so it suits only runs that end by themselves. The default
// environment has no display, which makes each plain call also a check that no window system is
// needed.
Outcome RunHorvane(const QStringList& arguments,
                   const QProcessEnvironment& environment = WithoutDisplay(),
                   Output output = Output::Pipe)
{
    QProcess horvane;
    horvane.setProcessEnvironment(environment);
    // QProcess calls this after it has put its pipes on the standard descriptors, so what
    // SendOutput does to standard output is not overwritten. The value is captured by copy for use
    // in the child.
    horvane.setChildProcessModifier([output] { SendOutput(output); });
    horvane.start(qEnvironmentVariable("HORVANE_BINARY"), arguments);
    // Also false when the program could not be started. QVERIFY would not compile in a function
    // that returns a value, so the whole test run is aborted instead.
    if (!horvane.waitForFinished(20000))
        qFatal("horvane did not finish");
    // Read only after the program has finished, when the exit status is final and both streams are
    // complete.
    return {horvane.exitStatus(), horvane.exitCode(),
            QString::fromUtf8(horvane.readAllStandardOutput()),
            QString::fromUtf8(horvane.readAllStandardError())};
}

// Unlike Trimmed, keeps any spaces at the ends of the text, so a prediction printed as text is
// expected with them.
QString Line(std::u16string_view text)
{
    return QStringView(text).toString() + u'\n';
}

// A design text without the spaces that pad it in the window.
QString Trimmed(std::u16string_view text)
{
    return QStringView(text).trimmed().toString();
}

// A warning as the terminal shows it: after the program's name, as its other messages are.
QString Warned(std::u16string_view warning)
{
    return u"horvane: "_s + Trimmed(warning) + u'\n';
}

// The ages of a sex in the cell, lowest first, as the wheel's walk puts them there.
QStringList AgesOf(Cell cell, Sex sex)
{
    // Strings and not numbers, so that the JSON test can compare the list and the text test can
    // join it.
    QStringList ages;
    for (const int age : Texts::Ages(cell, sex))
        ages << QString::number(age);
    return ages;
}

// The text in TIS-620, the Thai national character set: ASCII as it is, and the Thai block
// from U+0E01 on bytes 0xA1 onwards.
QByteArray Tis620(const QString& text)
{
    // Holds for ASCII and the Thai block only; any other character would come out as a wrong byte.
    // For ช, U+0E0A, the sum is 0x0A + 0xA0 = 0xAA.
    QByteArray bytes;
    for (const QChar c : text)
        bytes += c.unicode() < 0x80 ? char(c.unicode()) : char(c.unicode() - 0x0E00 + 0xA0);
    return bytes;
}

// The bytes as printf(1) escapes them, for a shell to pass on unchanged.
QString Escaped(const QByteArray& bytes)
{
    // Three octal digits for each byte, padded with zeros, so a digit that follows cannot be read
    // as part of the escape: 0xAA becomes \252. The cast to uchar keeps bytes above 0x7F from
    // turning negative.
    QString escaped;
    for (const char byte : bytes)
        escaped += u"\\%1"_s.arg(uint(uchar(byte)), 3, 8, QChar(u'0'));
    return escaped;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name without the ending. The column names and types there must match the QFETCH
// lines of the test.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void predictsOrWarns_data();
    void predictsOrWarns();
    void jsonGivesEachPartOfTheResult();
    void helpAndVersion_data();
    void helpAndVersion();
    void anAnswerNotWrittenFails_data();
    void anAnswerNotWrittenFails();
    void aPipeNobodyReadsEndsTheProgramAsUsual();
    void usageErrorsPrintTheUsage_data();
    void usageErrorsPrintTheUsage();
    void wheelJsonHoldsEveryAgeInItsCell();
    void wheelTextHasABlockForEachCell();
    void noWindowIsToldInOneThaiLine_data();
    void noWindowIsToldInOneThaiLine();
    void anImpossibleScaleIsToldInOneThaiLine_data();
    void anImpossibleScaleIsToldInOneThaiLine();
    void aScreenTheWindowCannotUseIsToldInOneThaiLine_data();
    void aScreenTheWindowCannotUseIsToldInOneThaiLine();
    void aScreenTheFittedWindowFitsOpensIt_data();
    void aScreenTheFittedWindowFitsOpensIt();
    void theLocalesCharsetIsReadAndWritten_data();
    void theLocalesCharsetIsReadAndWritten();
};

// In each row one of the two streams is empty: a prediction goes to standard output with status 0,
// a warning to standard error with status 1.
void CommandLineTest::predictsOrWarns_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString none;
    QTest::newRow("man of 30") << QStringList{u"--sex"_s, u"ชาย"_s, u"--age"_s, u"30"_s} << 0
                               << Line(Texts::Result(Cell::Rahu)) << none;
    // The space and the tab are inside the argument, so it is the program that has to drop them.
    // These rows also mix the two ways to give a value, "--sex=value" and "--sex value".
    QTest::newRow("woman of 45 in Thai digits, spaces around the sex")
        << QStringList{u"--sex= หญิง\t"_s, u"--age=๔๕"_s} << 0 << Line(Texts::Result(Cell::Palace))
        << none;
    QTest::newRow("age missing") << QStringList{u"--sex"_s, u"ชาย"_s} << 1 << none
                                 << Warned(Texts::AgeMissing);
    // An empty value is a missing input, with a warning and status 1. An option with no value
    // after it is a usage error with status 2, as usageErrorsPrintTheUsage_data has it.
    QTest::newRow("sex empty") << QStringList{u"--sex="_s, u"--age"_s, u"30"_s} << 1 << none
                               << Warned(Texts::SexMissing);
    // --json alone still asks for a prediction, and the warning stays plain text on standard error
    // instead of becoming JSON.
    QTest::newRow("json and nothing else")
        << QStringList{u"--json"_s} << 1 << none << Warned(Texts::BothMissing);
    QTest::newRow("age 121") << QStringList{u"--sex=ชาย"_s, u"--age=121"_s} << 1 << none
                             << Warned(Texts::AgeOutOfRange);
    // Only a real fraction is refused: 35.0 is taken as 35 in jsonGivesEachPartOfTheResult.
    QTest::newRow("age 25.5") << QStringList{u"--sex=หญิง"_s, u"--age=25.5"_s} << 1 << none
                              << Warned(Texts::AgeNotWhole);
    // As the English manual writes them where Thai cannot be typed.
    QTest::newRow("man in Latin letters") << QStringList{u"--sex=chai"_s, u"--age=30"_s} << 0
                                          << Line(Texts::Result(Cell::Rahu)) << none;
    QTest::newRow("woman in Latin letters, a space after")
        << QStringList{u"--sex"_s, u"ying "_s, u"--age"_s, u"2"_s} << 0
        << Line(Texts::Result(Cell::NagaKing)) << none;
    // The Latin spellings are those of the Thai words, chai and ying; an English word is an
    // unknown sex.
    QTest::newRow("sex in English")
        << QStringList{u"--sex=male"_s, u"--age=30"_s} << 1 << none << Warned(Texts::UnknownSex);
}

void CommandLineTest::predictsOrWarns()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Outcome outcome = RunHorvane(arguments);
    // Checked first because the exit code means nothing after a crash. Standard error comes next,
    // so that an unexpected message is what a failure shows.
    QCOMPARE(outcome.exitStatus, QProcess::NormalExit);
    QCOMPARE(outcome.err, err);
    QCOMPARE(outcome.out, out);
    QCOMPARE(outcome.exitCode, exitCode);
}

void CommandLineTest::jsonGivesEachPartOfTheResult()
{
    // The space after the sex and the ".0" of the age are both expected to be gone from the
    // answer.
    const Outcome outcome = RunHorvane({u"--json"_s, u"--sex"_s, u"หญิง "_s, u"--age"_s, u"35.0"_s});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err, QString());
    // One newline in all, and that at the end, means the object is not spread over lines and can
    // be read as one line.
    QVERIFY2(outcome.out.endsWith(u'\n') && outcome.out.count(u'\n') == 1,
             "one JSON object on one line");

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(outcome.out.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // A woman of 35 falls in the severed-neck cell, green.
    const QJsonObject expected{
        {u"sex"_s, u"หญิง"_s},
        {u"age"_s, 35},
        {u"cell"_s, QStringView(Texts::Name(Cell::SeveredNeck)).toString()},
        {u"colour"_s, u"#008000"_s},
        {u"prediction"_s, Trimmed(Texts::Prediction[2])},
    };
    // Comparing whole objects refuses a missing or an extra member and ignores their order. The
    // age must be the number 35, as the string "35" would not be equal.
    QCOMPARE(document.object(), expected);
}

void CommandLineTest::helpAndVersion_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("pattern");

    // The group (.*\n)* lets any lines stand between the usage line and the options, while the six
    // option lines must follow one another in this order. There is no closing $, so more text may
    // come after them.
    const QString help = u"^วิธีใช้: horvane \\[ตัวเลือก\\]\n(.*\n)*  --sex .*\n  --age .*\n"
                         "  --wheel .*\n  --json .*\n  -h, --help .*\n  -v, --version .*\n"_s;
    // As GNU programs give it: the program, its package and version, then copyright and licence.
    const QString version = u"^horvane \\(Horvane\\) [0-9]+\\.[0-9]+\\.[0-9]+\n"
                            "Copyright \\(c\\) 20[0-9][0-9] The Horvane project\n"
                            "สัญญาอนุญาต MIT <https://opensource.org/licenses/MIT>\n"
                            "[^\n]+\n[^\n]+\n$"_s;
    // Both spellings of an option are held to one pattern. The version's pattern is closed with $
    // after five lines, so a further line of text would fail it.
    QTest::newRow("--help") << u"--help"_s << help;
    QTest::newRow("-h") << u"-h"_s << help;
    QTest::newRow("--version") << u"--version"_s << version;
    QTest::newRow("-v") << u"-v"_s << version;
}

void CommandLineTest::helpAndVersion()
{
    QFETCH(QString, option);
    QFETCH(QString, pattern);

    const Outcome outcome = RunHorvane({option});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err, QString());
    QVERIFY2(QRegularExpression(pattern).match(outcome.out).hasMatch(), qPrintable(outcome.out));
}

// Crosses the ways in which writing can fail with the kinds of answer the program gives, since any
// of them could lose its output unnoticed.
void CommandLineTest::anAnswerNotWrittenFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Output>("output");
    QTest::addColumn<QString>("err");

    // The part common to the messages; each entry below adds its own reason, so the program has to
    // name the cause and not just the failure.
    const QString notWritten = u"horvane: เขียนผลลงช่องส่งออกมาตรฐาน (stdout) ไม่ได้ เพราะ"_s;
    const struct
    {
        const char* name;
        Output output;
        QString err;
    } outputs[] = {
        {"into a full device", Output::FullDevice, notWritten + u"ที่เก็บข้อมูลเต็ม\n"_s},
        {"with standard output closed", Output::Closed, notWritten + u"ช่องนี้ถูกปิดไว้\n"_s},
        {"with standard output open for reading", Output::ReadOnly,
         notWritten + u"ช่องนี้เปิดไว้ให้อ่านได้อย่างเดียว\n"_s},
        {"into a pipe nobody reads, SIGPIPE ignored", Output::PipeNobodyReadsSigpipeIgnored,
         notWritten + u"โปรแกรมที่รับผลเลิกอ่านไปแล้ว\n"_s},
    };
    // A prediction as text and as JSON, the help and the version.
    const QStringList answers[] = {
        {u"--sex"_s, u"ชาย"_s, u"--age"_s, u"30"_s},
        {u"--sex"_s, u"ชาย"_s, u"--age"_s, u"30"_s, u"--json"_s},
        {u"--help"_s},
        {u"--version"_s},
    };
    // Four outputs by four answers make 16 rows, each named after both, such as "--help into a
    // full device".
    for (const auto& output : outputs)
        for (const QStringList& arguments : answers)
            QTest::addRow("%s %s", qPrintable(arguments.join(u' ')), output.name)
                << arguments << output.output << output.err;
}

void CommandLineTest::anAnswerNotWrittenFails()
{
    QFETCH(QStringList, arguments);
    QFETCH(Output, output);
    QFETCH(QString, err);

    // Standard output no longer leads to the test here, so Outcome::out is not compared.
    const Outcome outcome = RunHorvane(arguments, WithoutDisplay(), output);
    // Matters most for the row with SIGPIPE ignored, where the program must come back from the
    // failed write and end by itself.
    QCOMPARE(outcome.exitStatus, QProcess::NormalExit);
    QCOMPARE(outcome.err, err);
    // Status 1, as for a warning; 2 is kept for usage errors.
    QCOMPARE(outcome.exitCode, 1);
}

// As for any program in a pipeline, SIGPIPE ends it when the reader has gone.
void CommandLineTest::aPipeNobodyReadsEndsTheProgramAsUsual()
{
    const Outcome outcome = RunHorvane({u"--help"_s}, WithoutDisplay(), Output::PipeNobodyReads);
    // The exit code is not compared, as a program ended by a signal has none of its own.
    QCOMPARE(outcome.exitStatus, QProcess::CrashExit);
    // The signal strikes at the write, before the program could report anything. With SIGPIPE
    // ignored the same pipe does give a message.
    QCOMPARE(outcome.err, QString());
}

// Each row holds only the first line of the message; the test adds the second, which is the same
// for all of them.
void CommandLineTest::usageErrorsPrintTheUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fault");

    QTest::newRow("unknown option")
        << QStringList{u"--colour"_s} << u"horvane: ไม่รู้จักตัวเลือก \"--colour\""_s;
    QTest::newRow("unknown short option")
        << QStringList{u"-x"_s} << u"horvane: ไม่รู้จักตัวเลือก \"-x\""_s;
    // A long option cannot be shortened: --s is unknown and not taken for --sex.
    QTest::newRow("unknown long option of one letter")
        << QStringList{u"--s"_s} << u"horvane: ไม่รู้จักตัวเลือก \"--s\""_s;
    // The name before the "=" is empty, so the message quotes the whole argument.
    QTest::newRow("a long option without a name")
        << QStringList{u"--="_s} << u"horvane: ไม่รู้จักตัวเลือก \"--=\""_s;
    // --sex comes last, so nothing is left to be its value.
    QTest::newRow("sex without its value")
        << QStringList{u"--age=30"_s, u"--sex"_s} << u"horvane: ตัวเลือก \"--sex\" ต้องมีค่าตามมา"_s;
    QTest::newRow("value for json")
        << QStringList{u"--json=yes"_s} << u"horvane: ตัวเลือก \"--json\" ไม่รับค่า"_s;
    // Only the first stray word is quoted, though the second is just as much out of place.
    QTest::newRow("sex and age without option names")
        << QStringList{u"ชาย"_s, u"30"_s}
        << u"horvane: ไม่รู้จัก \"ชาย\" ให้ใส่เพศด้วย --sex และอายุด้วย --age"_s;
    QTest::newRow("sex twice") << QStringList{u"--sex"_s, u"ชาย"_s, u"--sex"_s, u"หญิง"_s,
                                              u"--age=30"_s}
                               << u"horvane: ใส่ตัวเลือก \"--sex\" ได้ครั้งเดียว"_s;
    // Repeating an option is refused even if both values agree, so the program never has to choose
    // between them.
    QTest::newRow("age twice, the same")
        << QStringList{u"--sex=ชาย"_s, u"--age=30"_s, u"--age=30"_s}
        << u"horvane: ใส่ตัวเลือก \"--age\" ได้ครั้งเดียว"_s;
    QTest::newRow("json twice") << QStringList{u"--json"_s, u"--json"_s}
                                << u"horvane: ใส่ตัวเลือก \"--json\" ได้ครั้งเดียว"_s;
    // -h and --help count as one option given twice, and the message names it by its long form.
    QTest::newRow("help in both spellings")
        << QStringList{u"-h"_s, u"--help"_s} << u"horvane: ใส่ตัวเลือก \"--help\" ได้ครั้งเดียว"_s;
    // --age conflicts with --version as well, but only the first conflicting pair is reported.
    QTest::newRow("version with a prediction")
        << QStringList{u"--version"_s, u"--sex"_s, u"ชาย"_s, u"--age"_s, u"30"_s}
        << u"horvane: ใช้ \"--version\" กับ \"--sex\" พร้อมกันไม่ได้"_s;
    // Here the options are quoted as they were typed and in that order, so "-h" stays "-h", unlike
    // in the message about a repeated option.
    QTest::newRow("a prediction with help")
        << QStringList{u"--age=30"_s, u"-h"_s} << u"horvane: ใช้ \"--age\" กับ \"-h\" พร้อมกันไม่ได้"_s;
    QTest::newRow("version as JSON") << QStringList{u"--version"_s, u"--json"_s}
                                     << u"horvane: ใช้ \"--version\" กับ \"--json\" พร้อมกันไม่ได้"_s;
    QTest::newRow("help and version")
        << QStringList{u"--help"_s, u"-v"_s} << u"horvane: ใช้ \"--help\" กับ \"-v\" พร้อมกันไม่ได้"_s;
    // --json may go with --wheel, so the message passes over it and names --age.
    QTest::newRow("wheel with an age") << QStringList{u"--wheel"_s, u"--json"_s, u"--age=30"_s}
                                       << u"horvane: ใช้ \"--wheel\" กับ \"--age\" พร้อมกันไม่ได้"_s;
    QTest::newRow("a sex with the wheel") << QStringList{u"--sex=หญิง"_s, u"--wheel"_s}
                                          << u"horvane: ใช้ \"--sex\" กับ \"--wheel\" พร้อมกันไม่ได้"_s;
    QTest::newRow("wheel with version") << QStringList{u"--wheel"_s, u"--version"_s}
                                        << u"horvane: ใช้ \"--wheel\" กับ \"--version\" พร้อมกันไม่ได้"_s;
}

// As GNU programs do: what is wrong, then where to read how to use the program.
void CommandLineTest::usageErrorsPrintTheUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, fault);

    const Outcome outcome = RunHorvane(arguments);
    // Status 2 lets a script tell a wrong call from a wrong input or a failed write, which give 1.
    QCOMPARE(outcome.exitCode, 2);
    // Nothing on standard output, so a program reading it cannot take the usage hint for an
    // answer.
    QCOMPARE(outcome.out, QString());
    QCOMPARE(outcome.err, fault + u"\nดูวิธีใช้ทั้งหมดด้วย \"horvane --help\"\n"_s);
}

// The cells in wheel order, each with its own name, colour, prediction and ages.
void CommandLineTest::wheelJsonHoldsEveryAgeInItsCell()
{
    const Outcome outcome = RunHorvane({u"--wheel"_s, u"--json"_s});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err, QString());
    QVERIFY2(outcome.out.endsWith(u'\n') && outcome.out.count(u'\n') == 1,
             "one JSON array on one line");
    QJsonParseError error;
    // A parse failure gives an empty array here and is told by the check of the error below.
    const QJsonArray cells = QJsonDocument::fromJson(outcome.out.toUtf8(), &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Must come before the loop: a failed QCOMPARE returns, so the index cannot run past the end
    // of Texts::Cells.
    QCOMPARE(cells.size(), qsizetype(Texts::Cells.size()));
    for (qsizetype i = 0; i < cells.size(); ++i) {
        // Both lists are walked with one index, so a cell with the right content in the wrong
        // place fails too.
        const Texts::CellTexts& row = Texts::Cells[i];
        const QJsonObject cell = cells[i].toObject();
        // QJsonObject gives its keys sorted, so the expected list is in alphabetical order
        // whatever order the program wrote.
        QCOMPARE(cell.keys(), (QStringList{u"ages"_s, u"cell"_s, u"colour"_s, u"prediction"_s}));
        QCOMPARE(cell[u"cell"_s].toString(), QStringView(row.name).toString());
        QCOMPARE(cell[u"colour"_s].toString(), QStringView(row.colour).toString());
        // row.prediction is an index into Texts::Prediction and not the text itself. JSON carries
        // the text without its padding.
        QCOMPARE(cell[u"prediction"_s].toString(), Trimmed(Texts::Prediction[row.prediction]));
        const QJsonObject ages = cell[u"ages"_s].toObject();
        // Sorted by code point: ช, U+0E0A, comes before ห, U+0E2B.
        QCOMPARE(ages.keys(), (QStringList{u"ชาย"_s, u"หญิง"_s}));
        for (const auto& [word, sex] : {std::pair{u"ชาย"_s, Sex::Male}, {u"หญิง"_s, Sex::Female}}) {
            QStringList listed;
            // toInt gives 0 for a value that is no number, so ages written as strings would be
            // listed as 0 and not as what they say.
            for (const QJsonValue age : ages[word].toArray())
                listed << QString::number(age.toInt());
            // Compares the order as well as the ages, lowest first.
            QCOMPARE(listed, AgesOf(row.cell, sex));
        }
    }
}

// One block a cell: its name, the ages of a man, of a woman, then the prediction.
void CommandLineTest::wheelTextHasABlockForEachCell()
{
    const Outcome outcome = RunHorvane({u"--wheel"_s});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err, QString());
    // The sign that closes the last prediction, then a single newline: no blank line may follow
    // the last block.
    QVERIFY(outcome.out.endsWith(u"ฯ\n"_s));
    // The final newline is dropped first, or the last block would end in an empty line that the
    // others lack.
    const QStringList blocks = outcome.out.chopped(1).split(u"\n\n"_s);
    QCOMPARE(blocks.size(), qsizetype(Texts::Cells.size()));
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const Texts::CellTexts& row = Texts::Cells[i];
        QStringList expected{QStringView(row.name).toString()};
        for (const auto& [word, sex] : {std::pair{u"ชาย"_s, Sex::Male}, {u"หญิง"_s, Sex::Female}})
            expected << word + u" อายุ "_s + AgesOf(row.cell, sex).join(u", "_s) + u" ปี"_s;
        // Not trimmed, unlike in the JSON: the text form is expected to keep the prediction's
        // padding.
        expected << QStringView(Texts::Prediction[row.prediction]).toString();
        // Comparing the lists of lines also refuses a block with a line too many or too few.
        QCOMPARE(blocks[i].split(u'\n'), expected);
    }
}

void CommandLineTest::noWindowIsToldInOneThaiLine_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("line");

    const QString advice = u" ใช้ --sex และ --age เพื่อทำนายโดยไม่เปิดหน้าต่าง\n"_s;
    // An empty display means that DISPLAY is left unset, which has a message of its own.
    QTest::newRow("no display")
        << QString()
        << u"horvane: เปิดหน้าต่างของโปรแกรมไม่ได้ เพราะไม่มีจอแสดงผล (ไม่ได้ตั้ง DISPLAY หรือ WAYLAND_DISPLAY)"_s +
               advice;
    // Needs a display number that no X server on the machine answers to. The variable is set, so
    // the message must not say that there is no display.
    QTest::newRow("display that does not answer")
        << u":4321"_s << u"horvane: เปิดหน้าต่างของโปรแกรมไม่ได้ เพราะใช้จอแสดงผลไม่ได้"_s + advice;
}

void CommandLineTest::noWindowIsToldInOneThaiLine()
{
    QFETCH(QString, display);
    QFETCH(QString, line);

    QProcessEnvironment environment = WithoutDisplay();
    // Inserting an empty value would set DISPLAY to nothing instead of leaving it unset.
    if (!display.isEmpty())
        environment.insert(u"DISPLAY"_s, display);
    const Outcome outcome = RunHorvane({}, environment);
    // Qt aborts the process when it can start no platform plugin, so a normal exit shows that the
    // program ended before that could happen.
    QVERIFY2(outcome.exitStatus == QProcess::NormalExit, "ended by a signal: an abort or a crash");
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.out, QString());
    // Qt's English warnings on the way, and its advice to reinstall, are not shown.
    QCOMPARE(outcome.err, line);
}

void CommandLineTest::anImpossibleScaleIsToldInOneThaiLine_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("line");

    const QString opening = u"horvane: เปิดหน้าต่างของโปรแกรมไม่ได้ เพราะ"_s;
    const QString advice = u" ใช้ --sex และ --age เพื่อทำนายโดยไม่เปิดหน้าต่าง\n"_s;
    // Builds the message for a refused setting, quoting it as NAME=value.
    const auto refused = [&](const QString& setting) {
        return opening + u"ตั้งขนาดการแสดงผลไว้ที่ "_s + setting + u" ซึ่งต้องเป็นตัวเลขตั้งแต่ 0.1 ถึง 20"_s +
               advice;
    };
    // Expected wherever the scale is not refused: with no display the window still fails, and this
    // message shows that the program got past the scale to that point.
    const QString noDisplay =
        opening + u"ไม่มีจอแสดงผล (ไม่ได้ตั้ง DISPLAY หรือ WAYLAND_DISPLAY)"_s + advice;
    // Below 0.1, above 20, or no finite number. Each is refused before the missing display is
    // mentioned.
    for (const char* factor : {"0", "nan", "-1", "inf", "1e6", "0.01"})
        QTest::addRow("QT_SCALE_FACTOR=%s", factor)
            << u"QT_SCALE_FACTOR"_s << QString::fromLatin1(factor)
            << refused(u"QT_SCALE_FACTOR="_s + QString::fromLatin1(factor));
    // Of a list only the item at fault is quoted: 1.5 is usable and left out.
    QTest::newRow("one screen's factor too large") << u"QT_SCREEN_SCALE_FACTORS"_s << u"1.5;1e6"_s
                                                   << refused(u"QT_SCREEN_SCALE_FACTORS=1e6"_s);
    // An item that names its screen is quoted with that name, hence the two "=" in the message.
    QTest::newRow("a named screen's factor too small")
        << u"QT_SCREEN_SCALE_FACTORS"_s << u"HDMI-1=2;DP-1=0.001"_s
        << refused(u"QT_SCREEN_SCALE_FACTORS=DP-1=0.001"_s);
    // What Qt itself passes over is passed over: the window is then wanted as usual.
    QTest::newRow("no number") << u"QT_SCALE_FACTOR"_s << u"large"_s << noDisplay;
    QTest::newRow("a usable factor") << u"QT_SCALE_FACTOR"_s << u"2"_s << noDisplay;
    // 0 and nan are refused in QT_SCALE_FACTOR above but passed over in this variable, as Qt
    // treats the two differently.
    QTest::newRow("screen factors Qt ignores")
        << u"QT_SCREEN_SCALE_FACTORS"_s << u"0;nan;-3"_s << noDisplay;
}

void CommandLineTest::anImpossibleScaleIsToldInOneThaiLine()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, line);

    QProcessEnvironment environment = WithoutDisplay();
    environment.insert(variable, value);
    const Outcome outcome = RunHorvane({}, environment);
    QCOMPARE(outcome.exitStatus, QProcess::NormalExit);
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.out, QString());
    // Only the end is compared, so messages printed earlier by Qt do not fail the test;
    // noWindowIsToldInOneThaiLine is the one that allows no others.
    QVERIFY2(outcome.err.endsWith(line), qPrintable(outcome.err));
}

void CommandLineTest::aScreenTheWindowCannotUseIsToldInOneThaiLine_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("why");

    // The factors of the two variables multiply, and it is the product that must lie between 0.1
    // and 20. The message gives the product and then the settings it came from.
    const auto factor = [](const char* times, const char* settings) {
        return u"ขนาดการแสดงผลบนจอ รวมกันเป็น "_s + QString::fromLatin1(times) +
               u" เท่า ซึ่งต้องอยู่ตั้งแต่ 0.1 ถึง 20 เท่า (ตั้งไว้ด้วย "_s + QString::fromLatin1(settings) + u')';
    };
    // The platform plugin is named but its framebuffer device does not exist, so the program is
    // left with no screen.
    QTest::newRow("no screen") << QStringList{u"QT_QPA_PLATFORM=linuxfb:fb=/nonexistent"_s}
                               << u"ระบบหน้าต่าง linuxfb ไม่พบจอแสดงผล"_s;
    // Each usable alone, not together: a window of a few pixels, or one larger than X allows.
    QTest::newRow("two small factors")
        << QStringList{u"QT_SCALE_FACTOR=0.1"_s, u"QT_SCREEN_SCALE_FACTORS=0.1"_s}
        << factor("0.01", "QT_SCALE_FACTOR=0.1 QT_SCREEN_SCALE_FACTORS=0.1");
    // 20 times 20 is 400, though 20 alone is still allowed.
    QTest::newRow("two large factors")
        << QStringList{u"QT_SCALE_FACTOR=20"_s, u"QT_SCREEN_SCALE_FACTORS=20"_s}
        << factor("400", "QT_SCALE_FACTOR=20 QT_SCREEN_SCALE_FACTORS=20");
    // 5 times 4.5 is 22.5, a little above the limit of 20.
    QTest::newRow("just past the largest")
        << QStringList{u"QT_SCALE_FACTOR=5"_s, u"QT_SCREEN_SCALE_FACTORS=4.5"_s}
        << factor("22.5", "QT_SCALE_FACTOR=5 QT_SCREEN_SCALE_FACTORS=4.5");
    // A usable factor, but one that leaves a 1280 by 1024 screen too small for the window at
    // 40 %, the smallest it is drawn at, with a frame round it.
    for (const char* times : {"8", "20"})
        QTest::addRow("a 1280x1024 screen at %s", times)
            << QStringList{OnScreen("1280x1024"),
                           u"QT_SCALE_FACTOR="_s + QString::fromLatin1(times)}
            << u"หน้าต่างที่ย่อเล็กที่สุดแล้วยังใหญ่เกินจอ \"screen\" ที่ขนาดการแสดงผล "_s +
                   QString::fromLatin1(times) + u" เท่า (ตั้งไว้ด้วย QT_SCALE_FACTOR="_s +
                   QString::fromLatin1(times) + u')';
}

void CommandLineTest::aScreenTheWindowCannotUseIsToldInOneThaiLine()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, why);

    QProcessEnvironment environment = WithoutDisplay();
    // Set before the loop, so that a row with a QT_QPA_PLATFORM of its own replaces it and the
    // others still get a platform without a display.
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    // Splits at the first "=" only: QT_QPA_PLATFORM=linuxfb:fb=/nonexistent has the value
    // linuxfb:fb=/nonexistent.
    for (const QString& setting : settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    const Outcome outcome = RunHorvane({}, environment);
    QVERIFY2(outcome.exitStatus == QProcess::NormalExit, "ended by a signal: a crash");
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.out, QString());
    QVERIFY2(outcome.err.endsWith(u"horvane: เปิดหน้าต่างของโปรแกรมไม่ได้ เพราะ"_s + why +
                                  u" ใช้ --sex และ --age เพื่อทำนายโดยไม่เปิดหน้าต่าง\n"_s),
             qPrintable(outcome.err));
}

void CommandLineTest::aScreenTheFittedWindowFitsOpensIt_data()
{
    QTest::addColumn<QString>("factor");
    // 1280 by 1024 at factor 2 is 640 by 512 to the program, too low for the full window, which is
    // 531 high, so it has to be drawn smaller.
    QTest::newRow("1280x1024 at 2") << u"2"_s;
    // At factor 4 the screen is 320 by 256. At 40 % the window's 531 are about 212, which still
    // leaves room for a frame; at 8 only 128 are left, and the window is refused.
    QTest::newRow("1280x1024 at 4") << u"4"_s;
}

// The window is painted, which it is only once shown, as Qt's painting messages tell; that it
// then fits the screen is the zoom test's to show, on the same screens.
void CommandLineTest::aScreenTheFittedWindowFitsOpensIt()
{
    QFETCH(QString, factor);
    // Takes the place of the user's configuration directory, so settings kept there cannot change
    // the result. Declared before the process, it is removed only after that is gone.
    const QTemporaryDir settings;
    QProcessEnvironment environment = WithoutDisplay();
    const QString platform = OnScreen("1280x1024");
    // OnScreen gives NAME=value, and only the value is wanted here.
    environment.insert(u"QT_QPA_PLATFORM"_s, platform.section(u'=', 1));
    environment.insert(u"QT_SCALE_FACTOR"_s, factor);
    environment.insert(u"XDG_CONFIG_HOME"_s, settings.path());
    // Makes Qt write a message to standard error when it paints a widget, which is what the loop
    // below waits for.
    environment.insert(u"QT_LOGGING_RULES"_s, u"qt.widgets.painting=true"_s);
    // Not RunHorvane: the window stays open, and waiting for the program to end would run into the
    // time limit and abort the tests.
    QProcess horvane;
    horvane.setProcessEnvironment(environment);
    // waitForReadyRead reports on the current read channel only, so without this it would not wake
    // for standard error.
    horvane.setReadChannel(QProcess::StandardError);
    horvane.start(qEnvironmentVariable("HORVANE_BINARY"), {});
    QVERIFY(horvane.waitForStarted());
    QByteArray err;
    // Searches everything read so far, since one message may arrive in two pieces.
    const auto painted = [&] {
        return err.contains("Flushing QRegion") && err.contains(" of Horvane(");
    };
    // Ends when the window is painted, when the program has ended, or when nothing has come for 20
    // seconds.
    while (!painted() && horvane.state() == QProcess::Running && horvane.waitForReadyRead(20000))
        err += horvane.readAllStandardError();
    // Must be noted before the kill, after which the program is stopped in any case.
    const bool running = horvane.state() == QProcess::Running;
    horvane.kill();
    horvane.waitForFinished();
    // Picks up what was written between the last read and the kill, so a late message is checked
    // as well.
    err += horvane.readAllStandardError();
    QVERIFY2(running && painted(), err.right(2000).constData());
    // The program's own messages start with its name, so finding one here means that it complained
    // although it painted.
    QVERIFY2(!err.contains("horvane:"), err.right(2000).constData());
}

void CommandLineTest::theLocalesCharsetIsReadAndWritten_data()
{
    // The locale's source and its character set, as localedef takes them.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QByteArray>("sex"); // in the character set
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    // Bytes and not text, as the two streams need not be UTF-8 here.
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    // In TIS-620 the word is the three bytes AA D2 C2, which are not valid UTF-8.
    const QByteArray man = Tis620(u"ชาย"_s);
    QTest::newRow("Thai in TIS-620, a prediction")
        << u"th_TH"_s << u"TIS-620"_s << man << QStringList{u"--age=30"_s} << 0
        << Tis620(Line(Texts::Result(Cell::Rahu))) << QByteArray();
    QTest::newRow("Thai in TIS-620, a warning")
        << u"th_TH"_s << u"TIS-620"_s << man << QStringList{u"--age=30.5"_s} << 1 << QByteArray()
        << Tis620(Warned(Texts::AgeNotWhole));
    // JSON, for other programs, in UTF-8 as its standard asks.
    const QJsonObject json{{u"age"_s, 30},
                           {u"cell"_s, QStringView(Texts::Name(Cell::Rahu)).toString()},
                           {u"colour"_s, u"#c000c0"_s},
                           {u"prediction"_s, Trimmed(Texts::Prediction[4])},
                           {u"sex"_s, u"ชาย"_s}};
    // The sex goes in as TIS-620 and comes out as UTF-8. The bytes are compared, so the object
    // must be compact, with sorted keys and one newline after it.
    QTest::newRow("Thai in TIS-620, JSON")
        << u"th_TH"_s << u"TIS-620"_s << man << QStringList{u"--age=30"_s, u"--json"_s} << 0
        << QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n'
        << QByteArray();
    // Refused although "chai" itself is ASCII, because the answer could not be written. For the
    // same reason the message is in English.
    QTest::newRow("Latin-1, which has no Thai letters")
        << u"en_US"_s << u"ISO-8859-1"_s << QByteArray("chai") << QStringList{u"--age=30"_s} << 1
        << QByteArray()
        << QByteArray("horvane: the locale's character set, ISO-8859-1, has no Thai letters; use "
                      "a UTF-8 or TIS-620 locale, such as LC_ALL=C.UTF-8\n");
}

// The locale is made for the test, as a user's system would have it.
void CommandLineTest::theLocalesCharsetIsReadAndWritten()
{
    QFETCH(QString, locale);
    QFETCH(QString, charset);
    QFETCH(QByteArray, sex);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    QTemporaryDir locales;
    const QString name = locale + u'.' + charset;
    QProcess localedef;
    // The output path holds a slash, so localedef writes a directory there and leaves the system's
    // own locales alone.
    localedef.start(u"localedef"_s, {u"-i"_s, locale, u"-f"_s, charset, locales.filePath(name)});
    // Also reached when localedef is not installed. The test is then skipped and not failed, as
    // the fault is not the program's.
    if (!localedef.waitForFinished(60000) || localedef.exitCode() != 0)
        QSKIP(qPrintable(
            u"localedef cannot make %1 here (the locales package brings its "
            "sources): %2"_s.arg(name, QString::fromLocal8Bit(localedef.readAllStandardError()))));
    QProcessEnvironment environment = WithoutDisplay();
    // glibc looks in LOCPATH for a directory with the locale's name, so the name given to
    // localedef and to LC_ALL must be the same. LC_ALL overrides the other locale variables.
    environment.insert(u"LOCPATH"_s, locales.path());
    environment.insert(u"LC_ALL"_s, name);
    // The sex's bytes as the locale's terminal would pass them, which QProcess cannot.
    QProcess horvane;
    horvane.setProcessEnvironment(environment);
    horvane.setProgram(u"/bin/sh"_s);
    // The binary becomes $0 and the escaped sex $1; after shift, "$@" holds only the options.
    // printf turns the escapes back into bytes, and exec puts the program in the shell's place, so
    // the exit code is its own.
    horvane.setArguments(
        QStringList{u"-c"_s, u"b=$0; s=$(printf \"$1\"); shift; exec \"$b\" --sex \"$s\" \"$@\""_s,
                    qEnvironmentVariable("HORVANE_BINARY"), Escaped(sex)} +
        options);
    horvane.start();
    QVERIFY(horvane.waitForFinished(20000));
    QCOMPARE(horvane.readAllStandardError(), err);
    QCOMPARE(horvane.readAllStandardOutput(), out);
    QCOMPARE(horvane.exitCode(), exitCode);
}

// Makes a QCoreApplication only, so the tests themselves run without a display too.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
