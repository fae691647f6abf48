// SourceMod's Steam keys, and the Steam IDs people copy from Steam.
#include "core/SteamId.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace velmarot {
namespace {

// Account zero is nobody's number, so IndividualAccount refuses an ID whose low 32 bits are all
// zero.
constexpr std::uint32_t NoAccount = 0;
// Equal to 2^31 - 1, the largest value KeyOfAccount can print after the colon, since it shifts a
// 32-bit account right by one bit.
constexpr std::uint64_t LargestPlayerHalf = 0x7FFFFFFF;

bool IsServerWhitespace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    // The casts matter: tolower is undefined for a negative char, which a byte above 127 can be.
    // The length test above keeps std::equal inside the text.
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// The C string SourceMod sees: it ends at the first NUL.
std::string_view AsCString(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

// strtoul/strtoull with an unsigned type of `bits` bits.
ServerNumber ReadUnsigned(std::string_view text, unsigned bits)
{
    // A shift by 64 bits is undefined, so the 64-bit limit is taken from numeric_limits instead.
    const std::uint64_t max = bits == 64 ? std::numeric_limits<std::uint64_t>::max() : (std::uint64_t{1} << bits) - 1;
    std::size_t at = 0;
    while (at < text.size() && IsServerWhitespace(text[at]))
        ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    // Blanks or a sign with no digit after them count as nothing read, so `consumed` stays 0 even
    // though `at` has moved.
    if (at == text.size() || !IsDigit(text[at]))
        return {};
    std::uint64_t value = 0;
    bool overflow = false;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        const auto digit = static_cast<std::uint64_t>(text[at] - '0');
        // Tested before multiplying, so the sum cannot wrap. With 32 bits, 429496729 followed by 5
        // still fits, followed by 6 it does not. After an overflow the loop goes on, so `consumed`
        // covers all the digits.
        if (value > (max - digit) / 10)
            overflow = true;
        else
            value = value * 10 + digit;
    }
    if (overflow)
        return {max, at};
    // A minus sign wraps as in C: "-1" with 32 bits gives 4294967295. An overflow has already
    // returned the maximum, whatever the sign.
    return {negative ? (~value + 1) & max : value, at};
}

std::string KeyOfAccount(std::uint32_t account)
{
    // The lowest bit becomes Y and the rest Z: account 469135 gives "1:234567".
    return std::to_string(account & 1) + ":" + std::to_string(account >> 1);
}

std::optional<std::uint32_t> IndividualAccount(std::uint64_t id)
{
    // From the top, the ID holds 8 bits of universe, 4 of type, 20 of instance and 32 of account.
    const std::uint64_t universe = id >> 56;
    const std::uint64_t type = (id >> 52) & 0xF;
    const std::uint64_t instance = (id >> 32) & 0xFFFFF;
    const auto account = static_cast<std::uint32_t>(id & 0xFFFFFFFF);
    if (universe < 1 || universe > 4 || type != 1 || instance > 4 || account == NoAccount)
        return std::nullopt;
    return account;
}

// A decimal number with no sign, no leading zero and no overflow.
std::optional<std::uint64_t> PlainNumber(std::string_view text)
{
    if (text.empty() || text.size() > 20 || !std::all_of(text.begin(), text.end(), IsDigit)
        || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    const ServerNumber number = ReadUnsigned(text, 64);
    // ReadUnsigned returns the maximum on overflow too, so that one value is refused along with
    // the numbers that do not fit.
    if (number.value == std::numeric_limits<std::uint64_t>::max())
        return std::nullopt;
    return number.value;
}

// What follows "steamcommunity.com/" in an address as a browser or Steam shows it.
std::optional<std::string_view> SteamCommunityPath(std::string_view text)
{
    for (std::string_view scheme : {"https://", "http://"}) {
        if (StartsWithIgnoringCase(text, scheme)) {
            text.remove_prefix(scheme.size());
            break;
        }
    }
    if (StartsWithIgnoringCase(text, "www."))
        text.remove_prefix(4);
    constexpr std::string_view host = "steamcommunity.com/";
    if (!StartsWithIgnoringCase(text, host))
        return std::nullopt;
    return text.substr(host.size());
}

// The one path part after `folder`, with or without a trailing slash.
std::optional<std::string_view> PartAfter(std::string_view path, std::string_view folder)
{
    if (!StartsWith(path, folder))
        return std::nullopt;
    path.remove_prefix(folder.size());
    // One slash is dropped here; a second one, a query or a fragment makes the test below refuse
    // the path.
    if (!path.empty() && path.back() == '/')
        path.remove_suffix(1);
    if (path.empty() || path.find_first_of("/?#") != std::string_view::npos
        || std::any_of(path.begin(), path.end(), IsServerWhitespace))
        return std::nullopt;
    return path;
}

}  // namespace

ServerNumber ReadServerNumber(std::string_view text, ServerSystem system)
{
    return ReadUnsigned(AsCString(text), system == ServerSystem::Windows ? 32 : 64);
}

std::optional<std::string> UnifiedSteamKey(std::string_view identity, ServerSystem system)
{
    identity = AsCString(identity);
    if (identity == "BOT")
        return std::string(identity);
    // Byte 8 is where Y stands: "STEAM_0:1:234567" gives "1:234567".
    if (identity.size() >= 11 && StartsWith(identity, "STEAM_") && identity[8] != '_')
        return std::string(identity.substr(8, 15));
    if (identity.size() >= 7 && StartsWith(identity, "[U:") && identity.back() == ']')
        return KeyOfAccount(static_cast<std::uint32_t>(ReadServerNumber(identity.substr(5), system).value));
    // Text without a leading number reads as 0, which has universe 0 and so yields no key.
    const std::uint64_t id = ReadUnsigned(identity, 64).value;
    if (const auto account = IndividualAccount(id))
        return KeyOfAccount(*account);
    return std::nullopt;
}

std::optional<std::uint32_t> IndividualSteamId64Account(std::string_view digits)
{
    const auto id = PlainNumber(digits);
    if (!id)
        return std::nullopt;
    return IndividualAccount(*id);
}

std::string LegacySteamId(std::uint32_t account)
{
    return "STEAM_0:" + KeyOfAccount(account);
}

std::optional<std::string> SteamIdFromWhatSteamShows(std::string_view text)
{
    // Plain digits are taken as they are. For an address, `digits` becomes the part after
    // profiles/, or empty when the path is another one, which ends the conversion.
    std::optional<std::string_view> digits = text;
    if (const auto path = SteamCommunityPath(text))
        digits = PartAfter(*path, "profiles/");
    if (!digits)
        return std::nullopt;
    const auto account = IndividualSteamId64Account(*digits);
    if (!account)
        return std::nullopt;
    return LegacySteamId(*account);
}

bool IsSteamVanityAddress(std::string_view text)
{
    const auto path = SteamCommunityPath(text);
    return path && PartAfter(*path, "id/");
}

bool IsPlayerSteamKey(std::string_view key)
{
    if (key.size() < 3 || (key[0] != '0' && key[0] != '1') || key[1] != ':' || key == "0:0")
        return false;
    // PlainNumber refuses a leading zero, so "0:01" is no player's key, while "1:0", account 1,
    // is.
    const auto half = PlainNumber(key.substr(2));
    return half && *half <= LargestPlayerHalf;
}

}  // namespace velmarot
