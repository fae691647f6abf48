// Every text of the program in both of its languages: the texts with something filled in, each
// with a sample, and every caption of the windows' designs. Russian is said in Cyrillic, English
// in none; a text in one language only, or empty in one, fails here (a constant missing one does
// not build).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "core/Texts.h"
#include "forms/Design.h"

namespace velmarot {
namespace {

// Looks at bytes, not letters, and stops at the first hit. This works because the bytes after a
// lead byte are 80 to BF in UTF-8, so none of them can be taken for D0 to D3.
bool HasCyrillic(std::string_view text)
{
    // Cyrillic letters are U+0400 to U+04FF: lead bytes D0 to D3 in UTF-8.
    for (const char c : text) {
        // Where char is signed, D0 would be negative and the comparison below would miss every
        // Cyrillic letter.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0xD0 && byte <= 0xD3)
            return true;
    }
    return false;
}

struct SaidIn {
    std::string russian;
    std::string english;
};

// Calls `text` twice, once with each language set, so it has to build its string at the call: one
// made beforehand would be the same in both. The language is a setting of the whole program and is
// not passed in, which is why it is changed here.
SaidIn InBoth(const std::function<std::string()>& text)
{
    const Language before = CurrentLanguage();
    SetLanguage(Language::Russian);
    SaidIn said{text(), {}};
    SetLanguage(Language::English);
    said.english = text();
    // Without this, tests run later in the same process would get English whatever they expect.
    SetLanguage(before);
    return said;
}

// With `russianHasWords` false the Russian need not hold Cyrillic nor differ from the English;
// both must still be non-empty. A failure is reported at a line in here, so callers name the text
// with SCOPED_TRACE.
void ExpectBothLanguages(const SaidIn& said, bool russianHasWords = true)
{
    EXPECT_FALSE(said.russian.empty());
    EXPECT_FALSE(said.english.empty());
    // Samples filled into a text land in the English too, so a sample with Cyrillic would fail
    // here.
    EXPECT_FALSE(HasCyrillic(said.english)) << said.english;
    if (russianHasWords) {
        EXPECT_TRUE(HasCyrillic(said.russian)) << said.russian;
        EXPECT_NE(said.russian, said.english);
    }
}

TEST(Texts, EachTextWithSomethingFilledInIsSaidInBothLanguages)
{
    const struct {
        const char* name;
        // A function and not a string, so InBoth can make the text anew in each language. For
        // LineCountText, 1, 3 and 11 take the three Russian plural forms; 11 takes the one for
        // many although it ends in 1.
        std::function<std::string()> text;
    } registry[] = {
        {"SteamId64Message", [] { return SteamId64Message(1); }},
        {"FileWrittenMessage", [] { return FileWrittenMessage("admins_simple.ini"); }},
        {"ChangedByAnotherProgramMessage", [] { return ChangedByAnotherProgramMessage("a.ini"); }},
        {"LineCountText one", [] { return LineCountText(1); }},
        {"LineCountText few", [] { return LineCountText(3); }},
        {"LineCountText many", [] { return LineCountText(11); }},
        {"OldAdminsQuestion", [] { return OldAdminsQuestion("/a.ini", 2, "a.ini.bak"); }},
        {"RepeatedAdminQuestion", [] { return RepeatedAdminQuestion("note"); }},
        {"CheckReportTitle", [] { return CheckReportTitle("/a.ini"); }},
        {"NoFileYetReport", [] { return NoFileYetReport("/a.ini"); }},
        {"FileReadReport", [] { return FileReadReport("/a.ini", 5); }},
        {"PasswordNotice without a key", [] { return PasswordNotice(std::nullopt, "pw"); }},
        {"PasswordNotice with a key", [] { return PasswordNotice("_key", "pw"); }},
        {"SteamVanityAddressMessage", [] { return SteamVanityAddressMessage(); }},
        {"SteamIdConvertedMessage", [] { return SteamIdConvertedMessage("STEAM_0:1:2"); }},
        {"InvalidFlagsProblem", [] { return InvalidFlagsProblem("u", true); }},
        {"UnknownGroupProblem of a new admin", [] { return UnknownGroupProblem("g", true, true); }},
        {"UnknownGroupProblem of a password", [] { return UnknownGroupProblem("g", false, false); }},
        {"SteamIdPlaceholderProblem", [] { return SteamIdPlaceholderProblem("STEAM_ID_LAN"); }},
        {"SteamKeyWithoutPrefixProblem", [] { return SteamKeyWithoutPrefixProblem("0:1:2", "STEAM_0:1:2"); }},
        {"UnknownSteamIdProblem", [] { return UnknownSteamIdProblem("STEAM_x"); }},
        {"SteamIdReadAsNameProblem", [] { return SteamIdReadAsNameProblem("7656", "STEAM_0:1:2"); }},
        {"VanityAddressReadAsNameProblem", [] { return VanityAddressReadAsNameProblem("id/x"); }},
        {"SteamIdNearMissProblem", [] { return SteamIdNearMissProblem("steam_0:1:2"); }},
        {"LongLineProblem", [] { return LongLineProblem(255, "ab"); }},
        {"TypographicQuotesProblem", [] { return TypographicQuotesProblem("x"); }},
        {"FieldCutProblem", [] { return FieldCutProblem("x"); }},
        {"NameWithoutPasswordProblem", [] { return NameWithoutPasswordProblem("x"); }},
        {"RepeatedAdminProblem", [] { return RepeatedAdminProblem(2, "z"); }},
        {"SteamIdLeadingZeroProblem", [] { return SteamIdLeadingZeroProblem("STEAM_0:1:02", "STEAM_0:1:2"); }},
        {"SteamKeyNeverMatchesProblem", [] { return SteamKeyNeverMatchesProblem("STEAM_0:1:x", "1:x"); }},
        {"AddressWithPortProblem", [] { return AddressWithPortProblem("!1.2.3.4:5", "1.2.3.4"); }},
        {"AddressNeverMatchesProblem", [] { return AddressNeverMatchesProblem("!1.2.3.*"); }},
        {"ImmunityNotAsWrittenProblem", [] { return ImmunityNotAsWrittenProblem("+5", 5); }},
        {"AdminsKnownText", [] { return AdminsKnownText(2); }},
        {"ProblemsFoundText none", [] { return ProblemsFoundText(0); }},
        {"ProblemsFoundText one", [] { return ProblemsFoundText(1); }},
        {"ProblemsFoundText many", [] { return ProblemsFoundText(5); }},
        {"ProblemLineText", [] { return ProblemLineText(3, "x"); }},
        {"PassInfoVarNotSetText missing", [] { return PassInfoVarNotSetText(std::nullopt); }},
        {"PassInfoVarNotSetText empty", [] { return PassInfoVarNotSetText(""); }},
        {"PassInfoVarNotSetText stock", [] { return PassInfoVarNotSetText("_password"); }},
        {"PassInfoVarRemedyText", [] { return PassInfoVarRemedyText(); }},
        {"PassInfoVarWarning", [] { return PassInfoVarWarning(std::nullopt, true, true); }},
        {"ServerFileSyntaxErrorText", [] { return ServerFileSyntaxErrorText("core.cfg", 3, "x"); }},
        {"InQuotes", [] { return InQuotes("x"); }},
    };
    for (const auto& row : registry) {
        SCOPED_TRACE(row.name);
        // The InQuotes row alone may lack Cyrillic and read alike in both languages; its sample is
        // a Latin x. The exemption goes by the row's name, so renaming the row loses it.
        // string_view makes this compare characters, not two pointers.
        ExpectBothLanguages(InBoth(row.text), std::string_view(row.name) != "InQuotes");
    }
}

TEST(Texts, EnglishCountsTakeTheRightNumber)
{
    // 21 is the telling row: Russian uses the singular form for it, English the plural, so a count
    // rule shared by both languages would fail here.
    const struct {
        std::function<std::string()> text;
        const char* english;
    } rows[] = {
        {[] { return LineCountText(1); }, "1 line"},
        {[] { return LineCountText(21); }, "21 lines"},
        {[] { return ProblemsFoundText(1); }, "1 problem with the file:"},
        {[] { return ProblemsFoundText(2); }, "2 problems with the file:"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(InBoth(row.text).english, row.english);
}

// The designs' captions: a word in both languages, or one that reads alike (a name, a sample).
TEST(Texts, EveryCaptionOfBothWindowsIsSaidInBothLanguages)
{
    // The windows are listed by hand, so a new design is checked only once it is added here.
    for (const design::Window* window : {&design::EntryForm, &design::CountDialog}) {
        SCOPED_TRACE(window->name);
        // Held to the strict default: a window's caption must have Cyrillic in Russian and differ
        // in English. Captions are asked for by language, so the program's own setting is not
        // touched and InBoth is not needed.
        ExpectBothLanguages({window->caption.In(Language::Russian), window->caption.In(Language::English)});
        for (const design::Control& control : window->controls) {
            SCOPED_TRACE(control.name);
            if (control.caption.IsNone() || *control.caption.In(Language::Russian) == '\0')
                continue;  // made at start, or empty in both
            const SaidIn said{control.caption.In(Language::Russian), control.caption.In(Language::English)};
            // The Russian caption sets its own rule: with Cyrillic it must differ from the
            // English, without it the two may be alike.
            ExpectBothLanguages(said, HasCyrillic(said.russian));
        }
    }
}

}  // namespace
}  // namespace velmarot
