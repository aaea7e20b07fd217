/*
 * Turns a typed age into its exact parts and a nearest double, and compares those parts with whole
 * numbers. One pass over the characters gathers the exact parts and an ASCII copy, from which
 * from_chars then makes the double. Comparisons use only the exact parts, so rounding cannot carry
 * an age across a limit.
 */
#include "ParseAge.h"

#include "Spaces.h"

#include <charconv>
#include <limits>
#include <string>

namespace {

// The digit's value for ASCII 0-9 and Thai ๐-๙, else -1.
int DigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'๐' && c <= u'๙')
        return c - u'๐';
    return -1;
}

std::uint64_t AppendDigit(std::uint64_t number, int digit)
{
    constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    // Tested before multiplying, so the product cannot wrap round. Once the number reaches the
    // maximum, every further digit leaves it there.
    if (number > (most - digit) / 10)
        return most;
    return number * 10 + digit;
}

} // namespace

std::strong_ordering DecimalAge::MagnitudeComparedWith(std::uint64_t number) const
{
    if (wholePart != number)
        return wholePart <=> number;
    // With equal whole parts any fraction decides: 120.5 is greater than 120.
    return hasFraction ? std::strong_ordering::greater : std::strong_ordering::equal;
}

std::strong_ordering DecimalAge::operator<=>(std::int64_t number) const
{
    // Makes "-0" equal to 0 rather than below it.
    const bool zero = wholePart == 0 && !hasFraction;
    if (!negative || zero)
        return number < 0 ? std::strong_ordering::greater
                          : MagnitudeComparedWith(std::uint64_t(number));
    // Past this test both sides are negative: -2.5 against -2 has the greater magnitude, so it is
    // less.
    if (number >= 0)
        return std::strong_ordering::less;
    // -(magnitude) against -(|number|): the order turns round.
    return 0 <=> MagnitudeComparedWith(0 - std::uint64_t(number));
}

std::optional<DecimalAge> ParseAge(std::u16string_view text)
{
    text = TrimSpaces(text);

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
    std::uint64_t wholePart = 0;
    bool hasFraction = false;
    for (char16_t c : text) {
        if (const int digit = DigitValue(c); digit >= 0) {
            ascii += static_cast<char>('0' + digit);
            seenDigit = true;
            // Only a non-zero digit counts, so "25.00" stays whole and "25.01" does not.
            if (seenPoint)
                hasFraction = hasFraction || digit != 0;
            else
                wholePart = AppendDigit(wholePart, digit);
        } else if (c == u'.' && !seenPoint) {
            ascii += '.';
            seenPoint = true;
        } else {
            // Also turns away "1e2" and "nan", which from_chars would accept.
            return std::nullopt;
        }
    }
    // Rejects an empty text, a lone sign and a lone point; ".5" and "5." pass.
    if (!seenDigit)
        return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too long a run of digits: far above any age, or indistinguishable from zero.
        value = wholePart != 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc{} || end != ascii.data() + ascii.size()) {
        return std::nullopt;
    }
    // The ASCII copy holds no sign, so it is put back here.
    return DecimalAge(negative, wholePart, hasFraction, negative ? -value : value);
}
