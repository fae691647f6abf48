// Text to number and back, as the forms need it.
#pragma once

#include <cstdint>
#include <string>

namespace velmarot {

std::string IntToStr(std::int32_t value);

// Strict: an optional sign and decimal digits that fit 32 bits, nothing else, not even spaces.
// Throws EConvertError otherwise.
std::int32_t StrToInt(const std::string& text);

}  // namespace velmarot
