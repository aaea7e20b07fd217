#include "ParseAge.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool IsSpace(char16_t c)
{
    return c == u' ' || c == u'\t';
}

// The digit's value for ASCII 0-9 and Thai ๐-๙, else -1.
int DigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'๐' && c <= u'๙')
        return c - u'๐';
    return -1;
}

} // namespace

std::optional<double> ParseAge(std::u16string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);

    // Rewritten in ASCII for from_chars, which takes neither Thai digits nor a '+'.
    std::string ascii;
    ascii.reserve(text.size());
    bool negative = false;
    if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    bool seenPoint = false;
    bool seenDigit = false;
    bool wholePartNonZero = false;
    for (char16_t c : text) {
        if (const int digit = DigitValue(c); digit >= 0) {
            ascii += static_cast<char>('0' + digit);
            seenDigit = true;
            wholePartNonZero = wholePartNonZero || (!seenPoint && digit != 0);
        } else if (c == u'.' && !seenPoint) {
            ascii += '.';
            seenPoint = true;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit)
        return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too long a run of digits: far above any age, or indistinguishable from zero.
        value = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc{} || end != ascii.data() + ascii.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}
