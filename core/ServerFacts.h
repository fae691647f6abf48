// What the server's readers of the admin files share: which system the server runs on (its C
// run-time reads text files differently), how an admin is recognised, and a group as
// admin_groups.cfg defines it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace velmarot {

// Windows opens the files in text mode: CR LF becomes LF and Ctrl-Z ends the file.
enum class ServerSystem { Linux, Windows };

enum class AuthMethod { Steam, Ip, Name };

// The stock admin_levels.cfg's flag letters; u to y are no flag at all.
inline constexpr std::string_view StockFlagLetters = "abcdefghijklmnopqrstz";

constexpr bool IsStockFlag(char letter)
{
    return StockFlagLetters.find(letter) != std::string_view::npos;
}

// Flag letters as the server holds them, a set: each once, in a to z order, whatever order and
// repeats they were written in.
class FlagSet {
public:
    // Letters that are no stock flag are left out.
    void Add(std::string_view letters)
    {
        for (const char letter : letters)
            if (IsStockFlag(letter))
                has_[static_cast<std::size_t>(letter - 'a')] = true;
    }
    std::string Letters() const
    {
        std::string letters;
        for (std::size_t i = 0; i < has_.size(); ++i)
            if (has_[i])
                letters += static_cast<char>('a' + i);
        return letters;
    }

private:
    std::array<bool, 26> has_{};
};

struct ServerGroup {
    std::string flags;           // the letters it grants, each once, in a to z order
    std::uint32_t immunity = 0;  // the level a member's immunity is raised to
};

// admin_groups.cfg's groups by their exact names.
using ServerGroups = std::map<std::string, ServerGroup>;

// core.cfg's stock PassInfoVar, which the server counts as no key at all: no password is ever
// checked with it.
inline constexpr char StockPassInfoVar[] = "_password";

}  // namespace velmarot
