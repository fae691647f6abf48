// The names of the temporary files of ours, the same on every platform, so that a stray one is
// told from a user's file by its whole name and its writer is read back from it.
#include "core/FileSystem.h"

namespace velmarot {
namespace {

constexpr std::string_view TemporaryKinds[] = {"new", "bak"};
constexpr std::string_view TemporaryEnding = ".tmp";

// A run of decimal digits at the front of `text`, taken off it.
std::optional<std::uint64_t> TakeNumber(std::string_view& text)
{
    std::size_t length = 0;
    std::uint64_t value = 0;
    while (length < text.size() && length < 19 && text[length] >= '0' && text[length] <= '9')
        value = value * 10 + static_cast<std::uint64_t>(text[length++] - '0');
    if (length == 0)
        return std::nullopt;
    text.remove_prefix(length);
    return value;
}

bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    if (text.substr(0, prefix.size()) != prefix)
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

std::string TemporaryName(std::string_view fileName, std::string_view what, std::uint64_t writer,
                          std::uint64_t unique)
{
    std::string name(".");
    name.append(fileName).append(".").append(what).append("-").append(std::to_string(writer));
    name.append("-").append(std::to_string(unique)).append(TemporaryEnding);
    return name;
}

std::uint64_t DigestOf(std::string_view text)
{
    std::uint64_t digest = 14695981039346656037ULL;
    for (unsigned char c : text)
        digest = (digest ^ c) * 1099511628211ULL;
    return digest;
}

std::optional<std::uint64_t> WriterOfTemporary(std::string_view name, std::string_view fileName)
{
    if (!TakePrefix(name, ".") || !TakePrefix(name, fileName) || !TakePrefix(name, "."))
        return std::nullopt;
    bool known = false;
    for (std::string_view kind : TemporaryKinds)
        known = known || TakePrefix(name, kind);
    if (!known || !TakePrefix(name, "-"))
        return std::nullopt;
    const std::optional<std::uint64_t> writer = TakeNumber(name);
    if (!writer || !TakePrefix(name, "-") || !TakeNumber(name) || name != TemporaryEnding)
        return std::nullopt;
    return writer;
}

}  // namespace velmarot
