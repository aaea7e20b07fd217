// The least a QtCore program of the command line's kind can do: read its arguments and print one
// line of Thai. The command line's start is compared against it.
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    const QString program = QString::fromLocal8Bit(argc > 0 ? argv[0] : "");
    const QString line = QString::fromUtf16(u"ปีนี้อายุ 30 ปี ตกราศีที่ 6 ") + program;
    std::puts(line.toLocal8Bit().constData());
}
