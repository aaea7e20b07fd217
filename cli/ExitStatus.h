// How the program tells a calling shell or program what happened.
#pragma once

namespace ExitStatus {
inline constexpr int Success = 0;
// The Predict command gave a warning, the answer could not be written, or no window could be
// opened.
inline constexpr int Failure = 1;
inline constexpr int UsageError = 2;
} // namespace ExitStatus
