// The cost of one Predict as the user sees it: from the click on ทำนาย until the result area
// has been repainted with the new prediction.
//
//   predict_cost [N]    N timed Predicts (default 2000) after a short warm-up
//
// Prints one line on stdout:
//
//   predict runs=N median_us=X p95_us=X mean_us=X max_us=X
#include "DrivenWindow.h"
#include "Horvane.h"
#include "startup/StartUp.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Notes when the result area has been painted.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

struct Request
{
    const char16_t* sex;
    const char16_t* age;
};

// Consecutive requests land in different cells, so every Predict changes the text and colour.
constexpr std::array<Request, 6> Requests = {{
    {u"ชาย", u"25"},
    {u"หญิง", u"26"},
    {u"ชาย", u"39"},
    {u"หญิง", u"48"},
    {u"ชาย", u"59"},
    {u"หญิง", u"65"},
}};

double Percentile(std::vector<double> sorted, double fraction)
{
    const std::size_t index =
        std::min(sorted.size() - 1, static_cast<std::size_t>(fraction * (sorted.size() - 1) + 0.5));
    return sorted[index];
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    constexpr int warmUp = 50;

    SetUpApplication();
    Horvane window;
    const auto [sex, age, predict, clear, result] = ShowOrExit(window);
    PaintWatch watch;
    result->installEventFilter(&watch);

    std::vector<double> micros;
    micros.reserve(runs);
    QString previous;
    for (int i = 0; i < warmUp + runs; ++i) {
        const Request& request = Requests[i % Requests.size()];
        // Typing is the user's part, not Predict's: its repaints are done before the clock runs.
        sex->setEditText(QString::fromUtf16(request.sex));
        age->setText(QString::fromUtf16(request.age));
        QCoreApplication::processEvents();
        watch.painted = false;

        const auto start = std::chrono::steady_clock::now();
        predict->click();
        while (!watch.painted) {
            QCoreApplication::processEvents();
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5)) {
                std::fputs("predict_cost: the result area was never repainted\n", stderr);
                return 2;
            }
        }
        const auto end = std::chrono::steady_clock::now();

        if (result->text() == previous) {
            std::fputs("predict_cost: Predict did not change the result\n", stderr);
            return 2;
        }
        previous = result->text();
        if (i >= warmUp)
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }

    std::sort(micros.begin(), micros.end());
    double sum = 0;
    for (double m : micros)
        sum += m;
    std::printf("predict runs=%d median_us=%.1f p95_us=%.1f mean_us=%.1f max_us=%.1f\n", runs,
                Percentile(micros, 0.5), Percentile(micros, 0.95), sum / micros.size(),
                micros.back());
    return 0;
}
