// The language seam over the Win32 API: the user's interface language.
#include "core/Language.h"

#include "platform/Windows.h"

namespace velmarot {

std::optional<std::uint16_t> WindowsUiLanguage() { return GetUserDefaultUILanguage(); }

}  // namespace velmarot
