// Start-up measurement shared by the benchmark programs: waits for the first frame of a
// window, prints how long it took and how much memory the process had used, and quits.
#pragma once

#include <QObject>

class QWidget;

namespace FirstFrame {

// Watches the window from before it is shown. When its first paint has been delivered and the
// painting pass that carried it has finished, prints one line on stdout
//
//   first-frame launch_us=N main_us=N vmhwm_kb=N vmrss_kb=N
//
// and quits the application. launch_us counts from HORVANE_LAUNCH_US (microseconds of
// CLOCK_REALTIME, set by the driving script just before exec) and is -1 without it; main_us
// counts from this program's static initialisation; vmhwm_kb is the peak resident set so far.
// Gives up with exit code 2 when no frame comes within ten seconds.
class Probe : public QObject
{
public:
    explicit Probe(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Finish();

    QWidget& window;
    bool painted = false;
};

} // namespace FirstFrame
