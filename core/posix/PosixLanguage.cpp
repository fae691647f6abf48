// The language seam where the locale alone says the language: no interface language of its own.
#include "core/Language.h"

namespace velmarot {

std::optional<std::uint16_t> WindowsUiLanguage() { return std::nullopt; }

}  // namespace velmarot
