#pragma once

#include <optional>
#include <string_view>

// Reads the age box: optional spaces, an optional sign, ASCII or Thai digits with an optional
// decimal fraction (kept, not rounded), optional spaces. Anything else is no number.
std::optional<double> ParseAge(std::u16string_view text);
