// IntToStr and a strict StrToInt.
#include "toolkit/Conversions.h"

#include <charconv>

#include "toolkit/Exceptions.h"
#include "toolkit/Texts.h"

namespace velmarot {

std::string IntToStr(std::int32_t value)
{
    return std::to_string(value);
}

std::int32_t StrToInt(const std::string& text)
{
    // from_chars takes a minus but no plus, and no space anywhere.
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+' && last - first > 1 && first[1] != '-')
        ++first;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc() || end != last)
        throw EConvertError(texts::NotAnInteger(text));
    return value;
}

}  // namespace velmarot
