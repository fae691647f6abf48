// UTF-8, the toolkit's text, to and from UTF-16, the Windows API's.
#pragma once

#include <string>

namespace velmarot::win32 {

std::wstring Wide(const std::string& utf8);
std::string Narrow(const std::wstring& utf16);

}  // namespace velmarot::win32
