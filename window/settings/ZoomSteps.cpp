/*
 * Checks a zoom against the offered steps and words it as a percentage.
 */
#include "ZoomSteps.h"

#include <QtNumeric>

#include <algorithm>
#include <cmath>

namespace ZoomSteps {

bool IsChosen(double zoom)
{
    // Smaller's 0.9 gives false.
    return std::any_of(Chosen.begin(), Chosen.end(),
                       [zoom](double step) { return std::abs(step - zoom) < 1e-6; });
}

QString Percent(double zoom)
{
    return QString::number(qRound(zoom * 100));
}

} // namespace ZoomSteps
