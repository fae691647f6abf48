// A path's folder and its last part, as the platform's paths separate them: Windows takes either
// slash, POSIX only its own. Plain string work on UTF-8, so the program carries no path library.
#pragma once

#include <string>

namespace velmarot {

// The path up to and with its last separator; empty for a bare name, which is in the current folder.
std::string FolderOf(const std::string& path);

// The last part of the path: the name its folder shows.
std::string FileNameOf(const std::string& path);

}  // namespace velmarot
