// UTF-8, the program's text, to and from UTF-16, the Windows API's.
#pragma once

#include <string>

namespace velmarot {

std::wstring Wide(const std::string& utf8);
std::string Narrow(const std::wstring& utf16);

}  // namespace velmarot
