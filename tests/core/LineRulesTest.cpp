// What the server would misread or never match is refused; every line that is accepted reads
// back, the way SourceMod reads it, as the admin the user chose.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/AdminLine.h"
#include "core/LineRules.h"
#include "core/SimpleFileReader.h"

namespace velmarot {

// Fixed tables and a random round trip both put entries through RefusalOf. The tables pair an
// entry with the refusal it must get, or with none, and a separate table pairs texts with their
// converted Steam ID. The round trip draws entries from a seeded EntryGenerator, passes over the
// empty and refused ones, composes a line from the rest, reads it with ReadSimpleFileForBoth and
// compares the admin with the entry. ExpectedFlags, AccountOfKey and AddressAClientCanHave work
// out that comparison by themselves, so a mistake shared by writer and reader still shows.
void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << "field " << static_cast<int>(refusal.field) << ": " << refusal.message;
}

namespace {

// The immunity and flag filled in here are acceptable, so in the identity table a refusal can come
// only from the mode, the nick or the identity.
AdminEntry Entry(AdminMode mode, const std::string& nick, const std::string& identity)
{
    AdminEntry entry;
    entry.Mode = mode;
    entry.Nick = nick;
    entry.Identity = identity;
    entry.Immunity = "10";
    entry.SetFlag(1, true);
    return entry;
}

// The name becomes part of a test name, so it must be unique and hold only letters, digits and
// underscores.
struct IdentityCase {
    const char* name;
    AdminMode mode;
    const char* nick;
    const char* identity;
    // Empty means the entry must be accepted.
    std::optional<Refusal> refusal;
};

// GoogleTest prints the parameter through this; without it a failure would show the raw bytes of
// the struct.
std::ostream& operator<<(std::ostream& out, const IdentityCase& c)
{
    return out << c.name;
}

Refusal InIdentity(const std::string& message)
{
    return {EntryField::Identity, message};
}

// These constants must stay above IdentityCases, which copies them at start-up: objects of one
// file are initialised in the order they are written.
const Refusal BadSteamId = InIdentity(SteamIdUnknownMessage);
const Refusal BadAddress = InIdentity(IpAddressMessage);
const Refusal NickTaken{EntryField::Nick, NickLooksLikeIdentityMessage};
// Typed literally: the point is what the user reads.
const Refusal SteamIdSpace = InIdentity("В начале или в конце Steam ID пробел: уберите его!");
const Refusal AddressSpace = InIdentity("В начале или в конце IP-адреса пробел: уберите его!");
// Expected in nick mode alone; the same spaces in an address entry's nick are accepted, as a row
// below shows.
const Refusal NickSpace{EntryField::Nick, "В начале или в конце ника пробел: уберите его!"};
constexpr auto Steam = AdminMode::SteamId;
constexpr auto Ip = AdminMode::IpAddress;
constexpr auto Nick = AdminMode::NickPassword;

// Many rows sit on either side of a limit. The account number is twice the last part plus the
// middle one, so STEAM_0:1:2147483647 is 4294967295, the largest number in 32 bits and also the
// largest [U:1:n] accepted; one more in either form is refused. For the long numbers the account
// is what is left after subtracting 76561197960265728: 76561198000000000 leaves 39734272, the next
// number after the base leaves 1, and the base itself leaves 0, which is no account.
const IdentityCase IdentityCases[] = {
    // The samples the form offers, and the sample lines of the file format.
    {"SteamSample", Steam, "Brelk", "STEAM_0:1:234567", std::nullopt},
    {"AddressSample", Ip, "Brelk", "192.168.1.2", std::nullopt},
    {"NickSample", Nick, "Brelk", "GoRRi7aX", std::nullopt},
    {"SteamUniverseOne", Steam, "n", "STEAM_1:0:7", std::nullopt},
    {"SteamUniverseFive", Steam, "n", "STEAM_5:1:0", std::nullopt},
    {"SteamAccountBelow2To31", Steam, "n", "STEAM_0:1:2147483647", std::nullopt},
    {"SteamId3", Steam, "n", "[U:1:469135]", std::nullopt},
    {"SteamId3Largest", Steam, "n", "[U:1:4294967295]", std::nullopt},
    {"AddressZeros", Ip, "n", "0.0.0.0", std::nullopt},
    {"AddressLargest", Ip, "n", "255.255.255.255", std::nullopt},
    {"NickCyrillicWithSpaces", Nick, "Ёжик в тумане", "пароль с пробелом", std::nullopt},
    {"NickWithColonInside", Nick, "a:1", "x", std::nullopt},
    {"NickStartingWithTwo", Nick, "2:0:7", "x", std::nullopt},
    {"NickOutsideNickModeIsNotLookedAt", Steam, "!bob", "STEAM_0:0:1", std::nullopt},
    {"NickSpaceOutsideNickModeIsNotLookedAt", Ip, " n ", "1.2.3.4", std::nullopt},
    {"PasswordWithSpacesAtTheEnds", Nick, "n", " pass word ", std::nullopt},
    {"NickWithNoBreakSpaceAtTheEnd", Nick, "n\u00A0", "x", std::nullopt},
    // Steam IDs the server would never match, or would drop with the whole line.
    {"SteamLowerCase", Steam, "n", "steam_0:1:234567", BadSteamId},
    {"SteamSpaceBefore", Steam, "n", " STEAM_0:1:234567", SteamIdSpace},
    {"SteamSpaceAfter", Steam, "n", "STEAM_0:1:234567 ", SteamIdSpace},
    {"SteamId3SpaceAfter", Steam, "n", "[U:1:469135] ", SteamIdSpace},
    {"SteamId64SpaceBefore", Steam, "n", " 76561197960265729", SteamIdSpace},
    {"SteamOnlyASpace", Steam, "n", " ", SteamIdSpace},
    {"SteamSpaceInside", Steam, "n", "STEAM_0:1: 234567", BadSteamId},
    {"SteamMiddleTwo", Steam, "n", "STEAM_0:2:5", BadSteamId},
    {"SteamUniverseSix", Steam, "n", "STEAM_6:0:5", BadSteamId},
    {"SteamLeadingZero", Steam, "n", "STEAM_0:1:0234567", BadSteamId},
    {"SteamAccount2To31", Steam, "n", "STEAM_0:1:2147483648", BadSteamId},
    {"SteamPending", Steam, "n", "STEAM_ID_PENDING", BadSteamId},
    {"SteamNoAccount", Steam, "n", "STEAM_0:1:", BadSteamId},
    {"SteamWithoutPrefix", Steam, "n", "0:1:5", BadSteamId},
    {"SteamId3Zero", Steam, "n", "[U:1:0]", BadSteamId},
    {"SteamId3Unclosed", Steam, "n", "[U:1:5", BadSteamId},
    {"SteamId3LeadingZero", Steam, "n", "[U:1:05]", BadSteamId},
    {"SteamId3Over32Bits", Steam, "n", "[U:1:4294967296]", BadSteamId},
    {"SteamId64", Steam, "n", "76561198000000000", InIdentity(SteamId64Message(39734272))},
    {"SteamId64First", Steam, "n", "76561197960265729", InIdentity(SteamId64Message(1))},
    {"SteamId64OfNoIndividual", Steam, "n", "76561197960265728", BadSteamId},
    {"SteamId64TooShort", Steam, "n", "7656119800000000", BadSteamId},
    // Steam's own pages: the form turns a profile's number into a Steam ID, never a made-up name.
    {"ProfileAddress", Steam, "n", "https://steamcommunity.com/profiles/76561197960265761/",
     InIdentity(SteamProfileAddressMessage)},
    {"ProfileAddressOfNoIndividual", Steam, "n", "steamcommunity.com/profiles/76561197960265728", BadSteamId},
    {"VanityAddress", Steam, "n", "https://steamcommunity.com/id/brelk", InIdentity(SteamVanityAddressMessage())},
    // Addresses the client's address text never equals.
    {"AddressWithPort", Ip, "n", "192.168.1.2:27015", BadAddress},
    {"AddressOver255", Ip, "n", "256.1.1.1", BadAddress},
    {"AddressOfThreeNumbers", Ip, "n", "1.2.3", BadAddress},
    {"AddressOfFiveNumbers", Ip, "n", "1.2.3.4.5", BadAddress},
    {"AddressLeadingZero", Ip, "n", "01.2.3.4", BadAddress},
    {"AddressEmptyPart", Ip, "n", "1..3.4", BadAddress},
    {"AddressTrailingDot", Ip, "n", "1.2.3.4.", BadAddress},
    {"AddressSpaceAfter", Ip, "n", "1.2.3.4 ", AddressSpace},
    {"AddressSpaceBefore", Ip, "n", " 192.168.1.2", AddressSpace},
    {"AddressSpaceInside", Ip, "n", "1.2. 3.4", BadAddress},
    {"AddressWithBang", Ip, "n", "!1.2.3.4", BadAddress},
    {"AddressHostName", Ip, "n", "localhost", BadAddress},
    // Nicks the server would read as a Steam ID or an address.
    {"NickWithBang", Nick, "!bob", "x", NickTaken},
    {"NickLikeSteamId", Nick, "STEAM_0:1:2", "x", NickTaken},
    {"NickLikeAccountKey", Nick, "1:0:7", "x", NickTaken},
    {"NickStartingWithZeroColon", Nick, "0:", "x", NickTaken},
    {"NickLikeSteamId3", Nick, "[U:1:2]", "x", NickTaken},
    // Names are matched exactly: a space at either end is never in a player's name.
    {"NickSpaceBefore", Nick, " Brelk", "x", NickSpace},
    {"NickSpaceAfter", Nick, "Ёжик ", "x", NickSpace},
    {"NickOnlyASpace", Nick, " ", "x", NickSpace},
    {"NickLikeSteamIdWithSpaceAfter", Nick, "STEAM_0:1:2 ", "x", NickSpace},
};

class IdentityRules : public ::testing::TestWithParam<IdentityCase> {};

// An empty optional from RefusalOf is acceptance, so one comparison covers the accepted and the
// refused rows.
TEST_P(IdentityRules, RefuseWhatTheServerWouldNotReadAsTheChosenAdmin)
{
    const IdentityCase& c = GetParam();
    EXPECT_EQ(RefusalOf(Entry(c.mode, c.nick, c.identity)), c.refusal);
}

// The prefix puts these tests in the suite Entries/IdentityRules, which keeps them apart from the
// plain test below that uses the same suite name.
INSTANTIATE_TEST_SUITE_P(Entries, IdentityRules, ::testing::ValuesIn(IdentityCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A text broken in several ways is reported by the earliest rule, and the refusal names the
// first field, in the form's order, that breaks it.
TEST(IdentityRules, EarlierRefusalsComeFirstAndNameTheFirstFieldThatBreaksThem)
{
    // Long enough to be refused in the nick and in the password, yet free of any other fault.
    const std::string long64(64, 'x');
    // The rows fix an order of rules: a quote is reported before a long text or a nick like a
    // Steam ID, and a bad immunity before a bad Steam ID or a space in the nick. Within one rule
    // the nick comes before the identity and the identity before the immunity. A nick that the
    // mode does not write is passed over, so there the quote in the immunity is the one named.
    const struct {
        const char* name;
        AdminMode mode;
        std::string nick;
        std::string identity;
        std::string immunity;
        Refusal refusal;
    } rows[] = {
        {"quote in a nick like a Steam ID", Nick, "STEAM_\"", "x", "10", {EntryField::Nick, QuoteOrControlMessage}},
        {"quote in the password and the immunity", Nick, "n", "p\"", "\"", {EntryField::Identity, QuoteOrControlMessage}},
        {"quote in the nick and the password", Nick, "\"", "\"", "", {EntryField::Nick, QuoteOrControlMessage}},
        {"quote in the immunity, a long identity", Steam, "n", long64, "\"", {EntryField::Immunity, QuoteOrControlMessage}},
        {"quote in a nick not written", Steam, "\"", "STEAM_0:1:1", "\"", {EntryField::Immunity, QuoteOrControlMessage}},
        {"long nick and password", Nick, long64, long64, "", {EntryField::Nick, FieldTooLongMessage}},
        {"long password", Nick, "n", long64, "", {EntryField::Identity, FieldTooLongMessage}},
        {"bad immunity, bad Steam ID", Steam, "n", "nonsense", "x", {EntryField::Immunity, ImmunityNotNumberMessage}},
        {"bad immunity, space in the nick", Nick, " n", "x", "1.5", {EntryField::Immunity, ImmunityNotNumberMessage}},
    };
    for (const auto& row : rows) {
        // All rows run inside one test, so the trace is what tells which of them failed.
        SCOPED_TRACE(row.name);
        AdminEntry entry = Entry(row.mode, row.nick, row.identity);
        // Replaces the valid immunity that Entry filled in.
        entry.Immunity = row.immunity;
        EXPECT_EQ(RefusalOf(entry), row.refusal);
    }
}

// What Steam shows turns into the STEAM_0 form, in Steam ID mode alone, and the form's rules
// accept what it turns into.
TEST(ConvertibleSteamId, IsTheSteam0FormOfWhatSteamShows)
{
    // 76561197960265761 less 76561197960265728 is 33; the remainder by two is the middle digit and
    // the half is the last part, giving STEAM_0:1:16. The rows without a result are texts already
    // in a readable form, a number of no account, a leading space, a custom profile name and the
    // two other modes.
    const struct {
        AdminMode mode;
        const char* identity;
        std::optional<std::string> converted;
    } rows[] = {
        {Steam, "76561198000000000", "STEAM_0:0:19867136"},
        {Steam, "https://steamcommunity.com/profiles/76561197960265761/", "STEAM_0:1:16"},
        {Steam, "www.steamcommunity.com/profiles/76561197960265762", "STEAM_0:0:17"},
        {Steam, "STEAM_0:1:16", std::nullopt},
        {Steam, "[U:1:33]", std::nullopt},
        {Steam, "76561197960265728", std::nullopt},
        {Steam, " 76561198000000000", std::nullopt},
        {Steam, "https://steamcommunity.com/id/brelk", std::nullopt},
        {Ip, "76561198000000000", std::nullopt},
        {Nick, "76561198000000000", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.identity);
        AdminEntry entry = Entry(row.mode, "n", row.identity);
        const auto converted = ConvertibleSteamId(entry);
        EXPECT_EQ(converted, row.converted);
        // The checks below concern only texts that were converted.
        if (!converted)
            continue;
        EXPECT_TRUE(RefusalOf(entry).has_value()) << "the text itself is not what SourceMod reads";
        // The result goes back into the same entry, so the rules judge it with everything else
        // unchanged.
        entry.Identity = *converted;
        EXPECT_EQ(RefusalOf(entry), std::nullopt);
    }
}

// Entries a user might make, by mistake or on purpose: realistic, mistyped and hostile texts.
class EntryGenerator {
public:
    // One seed gives the same entries on every run with the same standard library; another library
    // may spread the numbers differently.
    explicit EntryGenerator(unsigned seed) : random_(seed) {}

    struct Generated {
        AdminEntry entry;
        std::optional<unsigned long long> account;  // the Steam account a realistic ID names
    };

    // Every draw comes from the one engine, so adding, removing or moving a draw changes all the
    // entries after it for the same seed.
    Generated Next()
    {
        Generated made;
        AdminEntry& e = made.entry;
        // Relies on the three modes having the values 1 to 3.
        e.Mode = static_cast<AdminMode>(Pick(1, 3));
        e.Nick = Choice() < 3 ? Realistic(Pick(1, 12)) : Hostile();
        // Four in ten are a number from 0 to 99, four in ten empty, and two in ten up to two
        // hostile pieces, which can still form a number, such as "1" and "9".
        e.Immunity = Choice() < 8 ? (Choice() < 5 ? std::to_string(Pick(0, 99)) : "") : Hostile(2);
        e.AllPrivileges = Choice() < 2;
        // Flags are numbered from 1, not 0.
        for (std::size_t n = 1; n <= SingleFlagCount; ++n)
            e.SetFlag(n, Choice() < 3);
        switch (e.Mode) {
        case AdminMode::SteamId:
            // Sets the account as well, when the text is one that must name a known player.
            e.Identity = SteamIdText(made.account);
            break;
        case AdminMode::IpAddress:
            e.Identity = AddressText();
            break;
        default:
            e.Identity = Choice() < 6 ? Realistic(Pick(1, 20)) : Hostile();
            break;
        }
        return made;
    }

private:
    // Both ends are included.
    unsigned long long Pick(unsigned long long low, unsigned long long high)
    {
        return std::uniform_int_distribution<unsigned long long>(low, high)(random_);
    }
    // Ten equal outcomes, so Choice() < 3 holds three times in ten.
    int Choice() { return static_cast<int>(Pick(0, 9)); }

    // The length counts letters, not bytes: a Cyrillic one takes two bytes in UTF-8. A space may
    // land at either end, which makes a nick refusable but not a password.
    std::string Realistic(unsigned long long length)
    {
        static const std::vector<std::string> letters = {"a", "Z", "7", "_", " ", "ж", "Ё", "-", "."};
        std::string text;
        for (unsigned long long i = 0; i < length; ++i)
            text += letters[Pick(0, letters.size() - 1)];
        return text;
    }

    // The limit counts pieces, and zero pieces give an empty text, which the round trip skips.
    // Chance can also build something valid: "STEAM_", "0:", "1:" and "9" make STEAM_0:1:9.
    std::string Hostile(unsigned long long maxLength = 24)
    {
        static const std::vector<std::string> pieces = {
            "\"", ":", "!", "[U:", "]", "STEAM_", "0:", "1:", "0", "1", "9", ".", " ", "\t", "\n",
            "\r", "\x7f", "ж", "a", "\\", "//", "255", "256"};
        std::string text;
        const auto count = Pick(0, maxLength);
        for (unsigned long long i = 0; i < count; ++i)
            text += pieces[Pick(0, pieces.size() - 1)];
        return text;
    }

    // The account is set only for the two forms that must be accepted. Elsewhere it stays empty,
    // and the round trip then has no particular player to compare with.
    std::string SteamIdText(std::optional<unsigned long long>& account)
    {
        // Starts at 1 because account 0 is refused.
        const unsigned long long id = Pick(1, 0xFFFFFFFFULL);
        switch (Choice()) {
        case 0: case 1: case 2:
            // For id 33 the text is STEAM_0:1:16 or STEAM_1:1:16; both stand for the same account.
            account = id;
            return "STEAM_" + std::to_string(Pick(0, 1)) + ":" + std::to_string(id % 2) + ":"
                   + std::to_string(id / 2);
        case 3: case 4:
            account = id;
            return "[U:1:" + std::to_string(id) + "]";
        case 5:
            return std::to_string(76561197960265728ULL + id);
        // The zero put before the last part makes the text unacceptable whichever middle digit is
        // drawn.
        case 6:
            return "STEAM_0:" + std::to_string(Pick(0, 3)) + ":0" + std::to_string(id / 2);
        case 7:
            return (Choice() < 5 ? " " : "steam_") + std::to_string(id);
        default:
            return Hostile();
        }
    }

    std::string AddressText()
    {
        if (Choice() < 2)
            return Hostile();
        std::string text;
        // The other three in ten may also come out as four parts.
        const auto parts = Choice() < 7 ? 4 : Pick(1, 6);
        for (unsigned long long i = 0; i < parts; ++i) {
            text += i ? "." : "";
            // One part in ten gets a leading zero and two in ten may go up to 999. The order in
            // which the two sides of the + draw their numbers is left to the compiler.
            text += (Choice() == 0 ? "0" : "") + std::to_string(Pick(0, Choice() < 8 ? 255 : 999));
        }
        return Choice() == 0 ? text + ":27015" : text;
    }

    std::mt19937_64 random_;
};

// The letters come in rising order, as the result is compared as a whole string: flags 1 and 3
// give "ac". All privileges give "z" alone, whatever single flags are set.
std::string ExpectedFlags(const AdminEntry& e)
{
    if (e.AllPrivileges)
        return "z";
    std::string letters;
    for (std::size_t n = 1; n <= SingleFlagCount; ++n)
        letters += e.Flag(n) ? std::string(1, static_cast<char>('a' + n - 1)) : "";
    return letters;
}

// The key the server computes for the player whose 32-bit account number is given.
std::string ServerKeyOfAccount(unsigned long long account)
{
    // Account 33 gives "1:16".
    return std::to_string(account % 2) + ":" + std::to_string(account / 2);
}

// The account whose server key is `key`, when the key is one the server produces at all.
std::optional<unsigned long long> AccountOfKey(const std::string& key)
{
    const std::size_t colon = key.find(':');
    // A colon at index 1 also guarantees that there is a first character and that substr(2) is
    // within the text.
    if (colon != 1 || (key[0] != '0' && key[0] != '1'))
        return std::nullopt;
    const std::string half = key.substr(2);
    // An empty text would make stoull throw, and ten digits at most keep the doubling below from
    // overflowing.
    if (half.empty() || half.size() > 10 || half.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const unsigned long long account = std::stoull(half) * 2 + static_cast<unsigned>(key[0] - '0');
    // Computing the key again catches other spellings of the same number: "1:016" gives account
    // 33, whose key is "1:16".
    if (account > 0xFFFFFFFFULL || ServerKeyOfAccount(account) != key)
        return std::nullopt;
    return account;
}

bool AddressAClientCanHave(const std::string& address)
{
    std::string printed;
    std::size_t at = 0;
    for (int part = 0; part < 4; ++part) {
        // The last part runs to the end of the text, so in 1.2.3.4.5 it is "4.5" and the dot fails
        // the digit check.
        const std::size_t end = part < 3 ? address.find('.', at) : address.size();
        // A missing dot gives an empty number, which is refused below before end is used again.
        const std::string number = address.substr(at, end == std::string::npos ? 0 : end - at);
        // The length and digit checks must come before stoi, which could otherwise throw.
        if (number.empty() || number.size() > 3 || number.find_first_not_of("0123456789") != std::string::npos
            || std::stoi(number) > 255)
            return false;
        printed += (part ? "." : "") + std::to_string(std::stoi(number));
        at = end + 1;
    }
    return printed == address;
}

TEST(AcceptedLines, ReadBackAsTheAdminTheUserChose)
{
    EntryGenerator generator(20261222);
    // Indexed by the value of the mode, so slot 0 stays unused.
    int accepted[4] = {};
    constexpr int Entries = 20000;
    for (int i = 0; i < Entries; ++i) {
        const auto [entry, account] = generator.Next();
        // An empty nick or identity is asked for before these rules are looked at.
        if (entry.Nick.empty() || entry.Identity.empty() || RefusalOf(entry))
            continue;
        ++accepted[static_cast<int>(entry.Mode)];
        // The last character of the composed line is cut off below so that CR LF can take its
        // place.
        const AdminLine line = ComposeAdminLine(entry);
        SCOPED_TRACE(line);
        // The file holds the line with CR LF; either server reads it as the one admin meant.
        const SimpleFileReading reading = ReadSimpleFileForBoth(line.substr(0, line.size() - 1) + "\r\n", std::nullopt);
        for (const ReadProblem& problem : reading.problems)
            ADD_FAILURE() << "the server has a problem with it: " << problem.text;
        // Must stop the test here, as front() on an empty list is undefined.
        ASSERT_EQ(reading.admins.size(), 1U) << "the server drops this line";
        const ServerAdmin& admin = reading.admins.front();
        EXPECT_EQ(admin.flags, ExpectedFlags(entry));
        // An empty immunity must read as 0. The others can go to stoul because RefusalOf has
        // already turned down what is not a number.
        EXPECT_EQ(admin.immunity, entry.Immunity.empty() ? 0 : std::stoul(entry.Immunity));
        switch (entry.Mode) {
        case AdminMode::SteamId: {
            ASSERT_EQ(admin.method, AuthMethod::Steam);
            const auto matched = AccountOfKey(admin.identity);
            ASSERT_TRUE(matched.has_value()) << "no player ever has the key " << admin.identity;
            // A hostile text that was accepted by chance has no known account; for it, a key that
            // some player can have is enough.
            if (account) {
                EXPECT_EQ(*matched, *account);
            }
            EXPECT_FALSE(admin.hasPassword);
            break;
        }
        case AdminMode::IpAddress:
            ASSERT_EQ(admin.method, AuthMethod::Ip);
            EXPECT_EQ(admin.identity, entry.Identity);
            EXPECT_TRUE(AddressAClientCanHave(admin.identity)) << admin.identity;
            EXPECT_FALSE(admin.hasPassword);
            break;
        default:
            ASSERT_EQ(admin.method, AuthMethod::Name);
            EXPECT_EQ(admin.identity, entry.Nick);
            EXPECT_TRUE(admin.hasPassword);
            // In this mode the identity field holds the password, and spaces at its ends must
            // survive.
            EXPECT_EQ(admin.password, entry.Identity);
            break;
        }
    }
    // The property means something only when plenty of entries of each kind get through.
    for (AdminMode mode : {AdminMode::SteamId, AdminMode::IpAddress, AdminMode::NickPassword})
        EXPECT_GT(accepted[static_cast<int>(mode)], Entries / 20) << static_cast<int>(mode);
}

}  // namespace
}  // namespace velmarot
