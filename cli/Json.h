// The check's report as one JSON object, for scripts; a password's value is never in it.
#pragma once

#include <functional>
#include <string>

#include "core/ServerCheck.h"
#include "core/SimpleFileReader.h"

namespace velmarot::cli {

// One file read on its own; `fileName` is what each problem says it is in.
std::string ReadingAsJson(const std::string& fullPath, const std::string& fileName, const SimpleFileReading& reading);

// The server's configs folder read whole; `fullPath` is the file the check was asked of, and
// `nameOf` what each problem says its file is.
std::string FolderAsJson(const std::string& fullPath, const FolderCheck& check,
                         const std::function<std::string(ServerFile)>& nameOf);

// The text as a JSON string, quotes included; bytes that are not UTF-8 become U+FFFD.
std::string JsonString(const std::string& text);

}  // namespace velmarot::cli
