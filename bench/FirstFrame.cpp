#include "FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace FirstFrame {
namespace {

// Taken during static initialisation, before main() and before any Qt object exists.
const auto ProgramStart = std::chrono::steady_clock::now();

long long RealtimeMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

long long LaunchMicroseconds()
{
    const char* launch = std::getenv("HORVANE_LAUNCH_US");
    if (!launch || !*launch)
        return -1;
    char* end = nullptr;
    const long long value = std::strtoll(launch, &end, 10);
    return *end == '\0' ? value : -1;
}

// A "VmHWM:   12345 kB" line of /proc/self/status, in kB; -1 when missing.
long long StatusKilobytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, key.size(), key) == 0 && line.size() > key.size() &&
            line[key.size()] == ':')
            return std::atoll(line.c_str() + key.size() + 1);
    return -1;
}

} // namespace

Probe::Probe(QWidget& window) : window(window)
{
    window.installEventFilter(this);
    QTimer::singleShot(std::chrono::seconds(10), this, [] {
        std::fputs("first-frame timeout\n", stderr);
        std::exit(2);
    });
}

bool Probe::eventFilter(QObject* watched, QEvent* event)
{
    // The window's own paint comes first in the pass that paints it and its children and then
    // flushes the pass to the screen; a queued call runs once that whole pass is over.
    if (watched == &window && event->type() == QEvent::Paint && !painted) {
        painted = true;
        QMetaObject::invokeMethod(this, &Probe::Finish, Qt::QueuedConnection);
    }
    return false;
}

void Probe::Finish()
{
    const long long now = RealtimeMicroseconds();
    const long long sinceMain = std::chrono::duration_cast<std::chrono::microseconds>(
                                    std::chrono::steady_clock::now() - ProgramStart)
                                    .count();
    const long long launch = LaunchMicroseconds();
    std::printf("first-frame launch_us=%lld main_us=%lld vmhwm_kb=%lld vmrss_kb=%lld\n",
                launch < 0 ? -1 : now - launch, sinceMain, StatusKilobytes("VmHWM"),
                StatusKilobytes("VmRSS"));
    std::fflush(stdout);
    QCoreApplication::quit();
}

} // namespace FirstFrame
