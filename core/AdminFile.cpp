// Writing admins_simple.ini in binary, translating line feeds ourselves so that every platform
// stores CR LF, and reporting any failure of opening, writing or closing.
#include "core/AdminFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace velmarot {
namespace {

std::string WithCrLf(const AdminLine& line)
{
    std::string bytes;
    bytes.reserve(line.size() + 2);
    for (char c : line) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

// The length of a regular file; nothing for a missing file or a device such as /dev/full.
std::optional<std::uintmax_t> RegularFileLength(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    const auto length = std::filesystem::file_size(path, ec);
    if (ec)
        return std::nullopt;
    return length;
}

// Cuts a regular file back after a failed write; a device is left alone.
void RestoreLength(const std::string& path, std::uintmax_t length)
{
    if (!RegularFileLength(path))
        return;
    std::error_code ignored;  // the write's own reason is the one worth reporting
    std::filesystem::resize_file(path, length, ignored);
}

std::string Reason(int error)
{
    return std::strerror(error != 0 ? error : EIO);
}

struct WriteResult {
    bool opened = false;
    std::optional<std::string> failure;
};

WriteResult WriteBytes(const std::string& bytes, bool firstOfRun, const std::string& path)
{
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), firstOfRun ? "wb" : "ab");
    if (file == nullptr)
        return {false, Reason(errno)};
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()
                         && std::fflush(file) == 0;
    const int writeError = errno;
    errno = 0;
    const bool closed = std::fclose(file) == 0;
    if (!written)
        return {true, Reason(writeError)};
    if (!closed)
        return {true, Reason(errno)};
    return {true, std::nullopt};
}

}  // namespace

std::optional<std::string> WriteAdminLine(const AdminLine& line, bool firstOfRun,
                                          const std::string& path)
{
    // A failed first admin may leave the file truncated, but never with half a line in it; a
    // file this press could not even open is left exactly as it was.
    const std::uintmax_t lengthBefore = firstOfRun ? 0 : RegularFileLength(path).value_or(0);
    WriteResult result = WriteBytes(WithCrLf(line), firstOfRun, path);
    if (result.failure && result.opened)
        RestoreLength(path, lengthBefore);
    return result.failure;
}

}  // namespace velmarot
