// What the program says on standard error about the faces it finds, run once with the machine's
// own fonts and once with a fontconfig that offers only a Latin face.
#include "startup/StartUp.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QStringList warnings;

void Record(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(u"horvane: "_s))
        warnings << message;
}

// The start-up, twice over as the tests open the window, with its warnings recorded.
QStringList WarningsAtStartUp()
{
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Record);
    SetUpApplication();
    SetUpApplication();
    qInstallMessageHandler(previous);
    return warnings;
}

} // namespace

class ThaiFaceWarningTest : public QObject
{
    Q_OBJECT

private slots:
    void nothingIsSaidWhereAFaceShowsThai();
    void noThaiFaceIsToldOnceInThaiAndEnglish();
};

void ThaiFaceWarningTest::nothingIsSaidWhereAFaceShowsThai()
{
    QCOMPARE(WarningsAtStartUp(), QStringList());
}

void ThaiFaceWarningTest::noThaiFaceIsToldOnceInThaiAndEnglish()
{
    const QStringList told = WarningsAtStartUp();
    QCOMPARE(told.size(), 2);
    QVERIFY2(told[0].contains(u"ภาษาไทย"_s), qPrintable(told[0]));
    QVERIFY2(told[1].contains(u"no installed font shows Thai"_s), qPrintable(told[1]));
    for (const QString& line : told)
        QVERIFY2(line.contains(u"fonts-noto-ui-core"_s) && line.contains(u"fonts-tlwg-norasi"_s),
                 qPrintable(line));
}

QTEST_MAIN(ThaiFaceWarningTest)
#include "ThaiFaceWarningTest.moc"
