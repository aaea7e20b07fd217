// The cost of one zoom step as the user sees it: from Ctrl+= or Ctrl+- until the window has
// been repainted at its new size, and how many times it was painted for it (one frame: once).
// Its settings go to a folder of its own, never the user's.
//
//   zoom_step_cost [N]    N timed steps (default 200), up from 100 % to 300 % and down again
//
// It needs a screen with room for the window at 300 % (1248 × 1593 and a frame), such as the
// offscreen platform's with QT_QPA_PLATFORM=offscreen:configfile=tests/screens/4000x3200.json.
// Prints one line on stdout:
//
//   zoom_step runs=N median_ms=X p95_ms=X max_ms=X paints_per_step=X
#include "DrivenWindow.h"
#include "Horvane.h"
#include "startup/StartUp.h"

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Counts the window's paints.
class PaintCount : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

double Percentile(const std::vector<double>& sorted, double fraction)
{
    return sorted[std::min(sorted.size() - 1,
                           static_cast<std::size_t>(fraction * (sorted.size() - 1) + 0.5))];
}

} // namespace

int main(int argc, char* argv[])
{
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    constexpr int steps = 6; // from 100 % to 300 %

    SetUpApplication();
    Horvane window;
    ShowOrExit(window);
    // The keys are the window's shortcuts, which act while it is the active window.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fputs("zoom_step_cost: the window never became active\n", stderr);
        return 2;
    }
    PaintCount count;
    window.installEventFilter(&count);

    std::vector<double> millis;
    int paints = 0;
    for (int i = 0; i < runs + 2 * steps; ++i) {
        const bool up = (i / steps) % 2 == 0;
        const QSize before = window.size();
        QCoreApplication::processEvents();
        count.paints = 0;
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(&window, up ? Qt::Key_Equal : Qt::Key_Minus, Qt::ControlModifier);
        while (count.paints == 0) {
            QCoreApplication::processEvents();
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5)) {
                std::fputs("zoom_step_cost: the window was never repainted\n", stderr);
                return 2;
            }
        }
        const auto end = std::chrono::steady_clock::now();
        QCoreApplication::processEvents();
        if (window.size() == before) {
            std::fputs("zoom_step_cost: a step was not taken; is the screen large enough?\n",
                       stderr);
            return 2;
        }
        // The first round up and down draws each size's wheel for the first time.
        if (i >= 2 * steps) {
            millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            paints += count.paints;
        }
    }
    std::sort(millis.begin(), millis.end());
    std::printf("zoom_step runs=%d median_ms=%.2f p95_ms=%.2f max_ms=%.2f paints_per_step=%.2f\n",
                runs, Percentile(millis, 0.5), Percentile(millis, 0.95), millis.back(),
                double(paints) / runs);
    return 0;
}
