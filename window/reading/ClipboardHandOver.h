// On X a copy lives only as long as the program that made it, unless a clipboard manager takes
// it over. Qt asks the manager to as the application ends, and then waits for it up to five
// seconds, even for one that never answers.
#pragma once

// Hides the windows, so that quitting is seen at once; asks a running clipboard manager to take
// over what the program has copied; and waits for its answer at most half a second. Where it
// does not answer, the copy is given up, and Qt then waits for nothing. For the application's
// aboutToQuit; does nothing off X, or with nothing copied, or with no manager to take it.
void HandOverClipboard();
