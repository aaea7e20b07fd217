// The accessible interfaces this program gives its own controls, in place of the toolkit's.
#pragma once

class QMessageBox;

namespace Accessibility {

// Installs them, once, for every control asked about after the call.
void Install();

// Names the warning's icon, which the toolkit leaves nameless.
void DescribeWarning(QMessageBox& box);

} // namespace Accessibility
