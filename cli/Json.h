// The check's report as one JSON object, for scripts; a password's value is never in it.
#pragma once

#include <string>

#include "core/SimpleFileReader.h"

namespace velmarot::cli {

std::string ReadingAsJson(const std::string& fullPath, const SimpleFileReading& reading);

// The text as a JSON string, quotes included; bytes that are not UTF-8 become U+FFFD.
std::string JsonString(const std::string& text);

}  // namespace velmarot::cli
