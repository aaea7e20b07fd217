// White space the user may leave around an input: spaces and tabs.
#pragma once

#include <string_view>

inline bool IsSpace(char16_t c)
{
    return c == u' ' || c == u'\t';
}

inline std::u16string_view TrimSpaces(std::u16string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}
