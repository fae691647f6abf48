// Reading one admin line as SourceMod does.
#include "SourceModReader.h"

#include <cstdlib>
#include <vector>

namespace velmarot::testing {
namespace {

// Takes one admin line apart: QuotedFields cuts it into fields, then ReadLikeSourceMod sorts the
// first into Steam ID, address or name and splits the second into immunity and flags. SteamKey
// brings both Steam spellings to one "Y:Z" key, the form ServerKeyOfAccount makes from an account
// number, so the two can be compared. A helper that cannot read its part returns nullopt, and that
// drops the whole line.
constexpr std::size_t KeptFieldBytes = 63;

std::optional<std::vector<std::string>> QuotedFields(std::string line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
            ++at;
        // A blank line ends here with an empty list, which the caller refuses by its size.
        if (at == line.size())
            return fields;
        if (line[at] != '"')
            return std::nullopt;
        const std::size_t close = line.find('"', at + 1);
        if (close == std::string::npos)
            return std::nullopt;
        // The cut counts bytes, so it can split a UTF-8 character; scanning still resumes after
        // the closing quote, whatever was cut.
        fields.push_back(line.substr(at + 1, close - at - 1).substr(0, KeptFieldBytes));
        at = close + 1;
    }
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// strtoul over the whole text, as the server parses numbers; nothing when text remains.
std::optional<unsigned long long> Number(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (*end != '\0')
        return std::nullopt;
    return value;
}

// The account key of a Steam ID field; nothing when the server cannot make one.
std::optional<std::string> SteamKey(const std::string& field)
{
    if (StartsWith(field, "[U:")) {
        const std::size_t colon = field.find(':', 3);
        if (colon == std::string::npos)
            return std::nullopt;
        // The count leaves out the closing bracket, which the caller has already checked:
        // "[U:1:15]" has its colon at 4 and size 8, so two characters, "15", are taken.
        const auto account = Number(field.substr(colon + 1, field.size() - colon - 2));
        if (!account)
            return std::nullopt;
        return ServerKeyOfAccount(*account);
    }
    // STEAM_X:Y:Z keeps Y:Z; the universe digit is dropped.
    if (!StartsWith(field, "STEAM_"))
        return std::nullopt;
    const std::size_t first = field.find(':');
    if (first == std::string::npos || first + 1 >= field.size())
        return std::nullopt;
    const std::string key = field.substr(first + 1);
    const std::size_t second = key.find(':');
    // Both halves must be non-empty, but they are not checked to be digits.
    if (second == std::string::npos || second == 0 || second + 1 == key.size())
        return std::nullopt;
    return key;
}

}  // namespace

std::string ServerKeyOfAccount(unsigned long long account)
{
    // Account 15 gives "1:7": the remainder comes first, then the half.
    return std::to_string(account % 2) + ":" + std::to_string(account / 2);
}

std::optional<ReadAdmin> ReadLikeSourceMod(const std::string& line)
{
    const auto fields = QuotedFields(line);
    if (!fields || fields->size() < 2 || fields->size() > 3)
        return std::nullopt;
    const std::string& first = (*fields)[0];
    ReadAdmin admin;
    // A first field starting with a bare "0:" or "1:" counts as a Steam ID, yet SteamKey makes no
    // key of it, so the line is dropped rather than read as a name.
    const bool steam = StartsWith(first, "STEAM_") || StartsWith(first, "0:") || StartsWith(first, "1:")
                       || (StartsWith(first, "[U:") && first.back() == ']');
    if (steam) {
        const auto key = SteamKey(first);
        if (!key)
            return std::nullopt;
        admin.kind = ReadKind::SteamId;
        admin.identity = *key;
    } else if (StartsWith(first, "!")) {
        admin.kind = ReadKind::IpAddress;
        admin.identity = first.substr(1);
    } else {
        admin.kind = ReadKind::Name;
        admin.identity = first;
    }
    const std::string& rights = (*fields)[1];
    const std::size_t colon = rights.find(':');
    // "99:z" gives immunity 99 and flags "z"; without a colon the whole field is flags and
    // immunity stays 0.
    admin.flags = colon == std::string::npos ? rights : rights.substr(colon + 1);
    if (colon != std::string::npos)
        admin.immunity = std::strtoul(rights.substr(0, colon).c_str(), nullptr, 10);
    if (fields->size() == 3)
        admin.password = (*fields)[2];
    return admin;
}

}  // namespace velmarot::testing
