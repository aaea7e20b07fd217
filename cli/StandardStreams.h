// Standard input, output and error as the program starts. A launcher may start it with one of
// them closed; the next file the program or a library opens (the X connection, say) would then
// take that descriptor, and a warning meant for standard error would be written into it.
#pragma once

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null, the other way round from
// its use (standard input write-only, output and error read-only), so that reading or writing
// it still fails as on a closed descriptor. Call it first, before anything opens a file.
void OpenClosedStandardStreams();

// Whether OpenClosedStandardStreams found standard output closed: what fails a write on it
// then is a closed output, not one opened only for reading.
bool StandardOutputWasClosed();
