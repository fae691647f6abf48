// Text to number and back, as the forms need it.
#pragma once

#include <cstdint>

#include <QString>

namespace velmarot {

QString IntToStr(std::int32_t value);

// Strict: an optional sign and decimal digits that fit 32 bits, nothing else, not even spaces.
// Throws EConvertError otherwise.
std::int32_t StrToInt(const QString& text);

}  // namespace velmarot
