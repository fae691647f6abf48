// Splitting a path at its last separator.
#include "core/Paths.h"

namespace velmarot {
namespace {

#ifdef _WIN32
constexpr char PathSeparators[] = "\\/";
#else
constexpr char PathSeparators[] = "/";
#endif

}  // namespace

std::string FolderOf(const std::string& path)
{
    const std::size_t separator = path.find_last_of(PathSeparators);
    // The separator stays on, so a file name can be appended as it is: "cfg/core.cfg" gives
    // "cfg/".
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

std::string FileNameOf(const std::string& path)
{
    const std::size_t separator = path.find_last_of(PathSeparators);
    // A path that ends in a separator gives an empty name, since nothing follows it.
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace velmarot
