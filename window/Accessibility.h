// The accessible interfaces this program gives its own controls, in place of the toolkit's.
#pragma once

namespace Accessibility {

// Installs them, once, for every control asked about after the call.
void Install();

} // namespace Accessibility
