// Steam keys as the server makes them, numbers as its C library reads them, and the Steam IDs
// people copy from Steam turned into the STEAM_0 form.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/SteamId.h"

namespace velmarot {
namespace {

// The system sets how wide an unsigned long is: the rows below expect 64 bits on Linux and 32 on
// Windows, which shows only in numbers past 32 bits.
constexpr auto Linux = ServerSystem::Linux;
constexpr auto Windows = ServerSystem::Windows;

TEST(UnifiedSteamKey, IsTheKeyTheServerStoresQuirksIncluded)
{
    // An account number is halved: 33 is odd, so 1, and 33 / 2 is 16. -1 wraps to 4294967295;
    // 4294967296 is cut to 0 on Linux but held at 4294967295 on Windows. From a 17-digit number
    // 76561197960265728 comes off first: 76561197960265740 leaves 12, so 0:6.
    const struct {
        const char* identity;
        ServerSystem system;
        // Nothing means no key at all, unlike a key no player has, such as 1:016 or 0:0. The long
        // STEAM_ row keeps 15 characters, "1:" and 13 digits.
        std::optional<std::string> key;
    } rows[] = {
        {"BOT", Linux, "BOT"},
        {"STEAM_0:1:16", Linux, "1:16"},
        {"STEAM_1:1:16", Linux, "1:16"},
        {"STEAM_5:0:8", Linux, "0:8"},
        {"STEAM_0:1:016", Linux, "1:016"},
        {"STEAM_0:1:16,", Linux, "1:16,"},
        {"STEAM_0:1:1234567890123456", Linux, "1:1234567890123"},
        {"STEAM_0:1:", Linux, std::nullopt},
        {"STEAM_ID_LAN", Linux, std::nullopt},
        {"STEAM_ID_PENDING", Linux, std::nullopt},
        {"[U:1:33]", Linux, "1:16"},
        {"[U:0:33]", Linux, "1:16"},
        {"[U:10:33]", Linux, "0:0"},
        {"[U:1:abc]", Linux, "0:0"},
        {"[U:1:-1]", Linux, "1:2147483647"},
        {"[U:1:4294967296]", Linux, "0:0"},
        {"[U:1:4294967296]", Windows, "1:2147483647"},
        {"[U:1:]", Linux, std::nullopt},
        {"76561197960265761", Linux, "1:16"},
        {"76561197960265740", Linux, "0:6"},
        {"76561197960265728", Linux, std::nullopt},
        {"0:1:16", Linux, std::nullopt},
        {"1:16", Linux, std::nullopt},
        {"", Linux, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.identity);
        EXPECT_EQ(UnifiedSteamKey(row.identity, row.system), row.key);
    }
}

TEST(ServerNumber, ReadsAsStrtoulOnTheServersSystem)
{
    // 99999999999 fits 64 bits and the cut leaves 99999999999 - 23 * 4294967296 = 1215752191; a
    // 32-bit read stops at its top, 4294967295. The 23-digit row passes 64 bits too, and the low
    // half of that top is the same 4294967295.
    const struct {
        const char* text;
        ServerSystem system;
        std::uint32_t value;  // cut to 32 bits, as the immunity keeps it
        // Counts a blank or sign before the digits too. Zero tells no number from a real 0: "abc"
        // has value 0 with 0 consumed, "0x10" value 0 with 1, as reading in base ten ends at the
        // x.
        std::size_t consumed;
    } rows[] = {
        {"5:a", Linux, 5, 1},
        {"-5", Linux, 4294967291U, 2},
        {"+7", Linux, 7, 2},
        {" 8", Linux, 8, 2},
        {"0x10", Linux, 0, 1},
        {"99999999999", Linux, 1215752191U, 11},
        {"99999999999", Windows, 4294967295U, 11},
        {"99999999999999999999999", Linux, 4294967295U, 23},
        {"abc", Linux, 0, 0},
        {"-", Linux, 0, 0},
        {"", Windows, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const ServerNumber number = ReadServerNumber(row.text, row.system);
        EXPECT_EQ(static_cast<std::uint32_t>(number.value), row.value);
        EXPECT_EQ(number.consumed, row.consumed);
    }
}

TEST(SteamIdFromWhatSteamShows, TurnsIndividualAccountsIntoSteam0)
{
    // 76561198000000000 is 39734272 above account 0; that is even, so 0:19867136.
    // 76561223730069505 is account 1 with instance 7. A C library read would accept the blank, the
    // plus and the leading zero, so each has its row.
    const struct {
        const char* shown;
        std::optional<std::string> steamId;
    } rows[] = {
        {"76561198000000000", "STEAM_0:0:19867136"},
        {"76561197960265729", "STEAM_0:1:0"},
        {"76561197960265761", "STEAM_0:1:16"},
        {"https://steamcommunity.com/profiles/76561197960265761", "STEAM_0:1:16"},
        {"https://steamcommunity.com/profiles/76561197960265761/", "STEAM_0:1:16"},
        {"http://www.steamcommunity.com/profiles/76561197960265761/", "STEAM_0:1:16"},
        {"steamcommunity.com/profiles/76561197960265761", "STEAM_0:1:16"},
        {"www.steamcommunity.com/profiles/76561197960265761", "STEAM_0:1:16"},
        {"HTTPS://SteamCommunity.com/profiles/76561197960265761", "STEAM_0:1:16"},
        // Not an individual account: account 0, a group's type, an instance past 4.
        {"76561197960265728", std::nullopt},
        {"103582791429521412", std::nullopt},
        {"76561223730069505", std::nullopt},
        // Not a SteamID64 as Steam shows one.
        {"7656119800000000", std::nullopt},
        {"076561197960265761", std::nullopt},
        {" 76561197960265761", std::nullopt},
        {"+76561197960265761", std::nullopt},
        {"184467440737095516150", std::nullopt},
        {"STEAM_0:1:16", std::nullopt},
        {"https://steamcommunity.com/profiles/76561197960265761/friends", std::nullopt},
        {"https://steamcommunity.com/profiles/", std::nullopt},
        {"https://steamcommunity.com/id/76561197960265761", std::nullopt},
        {"https://example.com/profiles/76561197960265761", std::nullopt},
        {"steamcommunity.com.evil/profiles/76561197960265761", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shown);
        EXPECT_EQ(SteamIdFromWhatSteamShows(row.shown), row.steamId);
    }
}

TEST(SteamVanityAddress, IsKnownWithOrWithoutSchemeAndSlash)
{
    for (const char* address : {"https://steamcommunity.com/id/brelk", "steamcommunity.com/id/brelk/",
                                "http://www.steamcommunity.com/id/gorri7ax"}) {
        SCOPED_TRACE(address);
        EXPECT_TRUE(IsSteamVanityAddress(address));
    }
    // No name, more after the name, a numbered profile, and no host. The numbered profile is for
    // SteamIdFromWhatSteamShows to turn.
    for (const char* other : {"https://steamcommunity.com/id/", "https://steamcommunity.com/id/a/b",
                              "https://steamcommunity.com/profiles/76561197960265761", "brelk", "id/brelk"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(IsSteamVanityAddress(other));
    }
}

TEST(PlayerSteamKey, IsOnlyAKeyTheServerMakesOfAPlayer)
{
    for (const char* key : {"0:1", "1:0", "1:16", "1:2147483647"})
        EXPECT_TRUE(IsPlayerSteamKey(key)) << key;
    // 0:0 is account 0, and 1:2147483648 would need account 4294967297, past 32 bits.
    // UnifiedSteamKey does give 1:016, "1:16," and BOT, so a key it returns is not yet a player's.
    for (const char* key : {"0:0", "2:5", "1:016", "1:16,", "1:413 ", "1:2147483648", "1:", "BOT"})
        EXPECT_FALSE(IsPlayerSteamKey(key)) << key;
}

}  // namespace
}  // namespace velmarot
