// The tests behind RefusalOf, in the order their messages are reported.
#include "core/LineRules.h"

#include "core/SteamId.h"

#include <algorithm>
#include <iterator>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace velmarot {
namespace {

bool BreaksAField(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return c == '"' || byte < 0x20 || byte == 0x7F;
}

// Characters no window lets through but a paste can: the C1 controls, the line and paragraph
// separators and the bidirectional controls, which reorder what a reader of the file sees.
constexpr std::string_view InvisibleControls[] = {
    "\u2028", "\u2029", "\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066",
    "\u2067", "\u2068", "\u2069", "\u200E", "\u200F", "\u061C",
};

bool HasC1Control(std::string_view text)
{
    // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (static_cast<unsigned char>(text[i]) == 0xC2 && next >= 0x80 && next <= 0x9F)
            return true;
    }
    return false;
}

bool HasQuoteOrControl(const std::string& text)
{
    if (std::any_of(text.begin(), text.end(), BreaksAField) || HasC1Control(text))
        return true;
    return std::any_of(std::begin(InvisibleControls), std::end(InvisibleControls),
                       [&](std::string_view control) { return text.find(control) != std::string::npos; });
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), IsDigit);
}

// A decimal number as the server prints one: digits only, no leading zero (0 itself allowed),
// at most `max`. Nothing when the text is not such a number.
std::optional<std::uint64_t> CanonicalNumber(std::string_view text, std::uint64_t max)
{
    if (text.empty() || text.size() > 20 || !AllDigits(text) || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        if (value > (max - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// STEAM_X:Y:Z with the universe X 0 to 5, Y 0 or 1 and Z below 2^31.
bool IsLegacySteamId(std::string_view text)
{
    constexpr std::string_view prefix = "STEAM_";
    if (!StartsWith(text, prefix) || text.size() < prefix.size() + 5)
        return false;
    const std::string_view rest = text.substr(prefix.size());
    const bool universe = rest[0] >= '0' && rest[0] <= '5';
    const bool lowBit = rest[2] == '0' || rest[2] == '1';
    return universe && rest[1] == ':' && lowBit && rest[3] == ':'
           && CanonicalNumber(rest.substr(4), 0x7FFFFFFF).has_value();
}

// [U:1:N] with N from 1 to 2^32 - 1.
bool IsSteamId3(std::string_view text)
{
    constexpr std::string_view prefix = "[U:1:";
    if (!StartsWith(text, prefix) || text.size() < prefix.size() + 2 || text.back() != ']')
        return false;
    const auto account = CanonicalNumber(text.substr(prefix.size(), text.size() - prefix.size() - 1),
                                         0xFFFFFFFF);
    return account.has_value() && *account != 0;
}

// Four numbers 0 to 255 joined by dots, each as the server prints it.
bool IsAddress(std::string_view text)
{
    int parts = 0;
    while (true) {
        const std::size_t dot = text.find('.');
        if (!CanonicalNumber(text.substr(0, dot), 255))
            return false;
        ++parts;
        if (dot == std::string_view::npos)
            return parts == 4;
        text.remove_prefix(dot + 1);
    }
}

bool SpaceAtAnEnd(std::string_view text)
{
    return !text.empty() && (text.front() == ' ' || text.back() == ' ');
}

std::optional<std::string> SteamIdRefusal(const std::string& identity)
{
    if (SpaceAtAnEnd(identity))
        return SteamIdSpaceMessage;
    if (IsLegacySteamId(identity) || IsSteamId3(identity))
        return std::nullopt;
    if (const auto account = IndividualSteamId64Account(identity))
        return SteamId64Message(*account);
    if (SteamIdFromWhatSteamShows(identity))
        return SteamProfileAddressMessage;
    if (IsSteamVanityAddress(identity))
        return SteamVanityAddressMessage();
    return SteamIdUnknownMessage;
}

std::optional<std::string> AddressRefusal(const std::string& identity)
{
    if (SpaceAtAnEnd(identity))
        return IpAddressSpaceMessage;
    if (!IsAddress(identity))
        return IpAddressMessage;
    return std::nullopt;
}

std::optional<std::string> NickRefusal(const std::string& nick)
{
    if (SpaceAtAnEnd(nick))
        return NickSpaceMessage;
    if (ReadAsSteamIdOrAddress(nick))
        return NickLooksLikeIdentityMessage;
    return std::nullopt;
}

std::optional<Refusal> RefusalIn(EntryField field, std::optional<std::string> message)
{
    if (!message)
        return std::nullopt;
    return Refusal{field, std::move(*message)};
}

// The rules that make the server read the line as the admin of the chosen kind.
std::optional<Refusal> MeaningRefusal(const AdminEntry& entry)
{
    switch (entry.Mode) {
    case AdminMode::SteamId:
        return RefusalIn(EntryField::Identity, SteamIdRefusal(entry.Identity));
    case AdminMode::IpAddress:
        return RefusalIn(EntryField::Identity, AddressRefusal(entry.Identity));
    case AdminMode::NickPassword:
        return RefusalIn(EntryField::Nick, NickRefusal(entry.Nick));
    case AdminMode::None:
        break;
    }
    return std::nullopt;
}

struct FieldText {
    EntryField field;
    const std::string* text;
};

template <typename Breaks>
std::optional<EntryField> FirstBreaking(const std::vector<FieldText>& fields, Breaks breaks)
{
    const auto found = std::find_if(fields.begin(), fields.end(), [&](const FieldText& f) { return breaks(*f.text); });
    if (found == fields.end())
        return std::nullopt;
    return found->field;
}

}  // namespace

bool ReadAsSteamIdOrAddress(const std::string& field)
{
    const std::string_view text = field;
    const bool steamId = StartsWith(text, "STEAM_") || StartsWith(text, "0:") || StartsWith(text, "1:")
                         || (StartsWith(text, "[U:") && text.back() == ']');
    return steamId || StartsWith(text, "!");
}

std::optional<std::string> ConvertibleSteamId(const AdminEntry& entry)
{
    if (entry.Mode != AdminMode::SteamId)
        return std::nullopt;
    return SteamIdFromWhatSteamShows(entry.Identity);
}

std::optional<Refusal> RefusalOf(const AdminEntry& entry)
{
    // The fields the line carries as texts, in the form's order.
    std::vector<FieldText> names;
    if (entry.Mode == AdminMode::NickPassword)
        names.push_back({EntryField::Nick, &entry.Nick});
    names.push_back({EntryField::Identity, &entry.Identity});

    auto texts = names;
    texts.push_back({EntryField::Immunity, &entry.Immunity});
    if (const auto field = FirstBreaking(texts, HasQuoteOrControl))
        return Refusal{*field, QuoteOrControlMessage};
    if (const auto field = FirstBreaking(names, [](const std::string& t) { return t.size() > MaxFieldBytes; }))
        return Refusal{*field, FieldTooLongMessage};
    if (!AllDigits(entry.Immunity) || entry.Immunity.size() > MaxImmunityDigits)
        return Refusal{EntryField::Immunity, ImmunityNotNumberMessage};
    return MeaningRefusal(entry);
}

}  // namespace velmarot
