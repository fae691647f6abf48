// The convert command: one account in each of the forms SourceMod reads, from any of them or
// from what Steam shows, by the entry form's own rules and refusals.
#include <cstdint>
#include <string>

#include "cli/Commands.h"
#include "cli/Console.h"
#include "core/LineRules.h"
#include "core/SteamId.h"

namespace velmarot::cli {
namespace {

constexpr std::uint64_t FirstIndividualSteamId64 = 76561197960265728ULL;

// The account of a key "Y:Z": Z doubled, and Y as its lowest bit.
std::uint32_t AccountOfKey(const std::string& key)
{
    const std::size_t colon = key.find(':');
    const std::uint64_t low = static_cast<std::uint64_t>(key[0] - '0');
    const std::uint64_t high = std::stoull(key.substr(colon + 1));
    return static_cast<std::uint32_t>(high * 2 + low);
}

}  // namespace

int Convert(const std::string& steamId)
{
    AdminEntry entry;
    entry.Mode = AdminMode::SteamId;
    entry.Identity = steamId;
    if (const auto converted = ConvertibleSteamId(entry))
        entry.Identity = *converted;
    if (const auto refusal = RefusalOf(entry)) {
        SayError(refusal->message);
        return Unusable;
    }
    const std::uint32_t account = AccountOfKey(UnifiedSteamKey(entry.Identity).value());
    WriteOut(LegacySteamId(account) + "\n");
    WriteOut("[U:1:" + std::to_string(account) + "]\n");
    WriteOut(std::to_string(FirstIndividualSteamId64 + account) + "\n");
    return Done;
}

}  // namespace velmarot::cli
