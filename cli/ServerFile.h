// What the commands share about the file on the server: the system this program runs on, which
// is the server's, and the file's bytes or, in Russian, why there are none.
#pragma once

#include <optional>
#include <string>

#include "core/FileSystem.h"
#include "core/ServerFacts.h"

namespace velmarot::cli {

#ifdef _WIN32
inline constexpr ServerSystem ThisServerSystem = ServerSystem::Windows;
#else
inline constexpr ServerSystem ThisServerSystem = ServerSystem::Linux;
#endif

struct FileBytes {
    std::optional<std::string> bytes;
    std::string failure;  // the whole message when it could not be read
};

// Only a regular file is read: a pipe in its place would block or read as empty.
FileBytes ReadServerFile(const std::string& path, FileSystem& files);

}  // namespace velmarot::cli
