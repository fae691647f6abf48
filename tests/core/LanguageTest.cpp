// The program's language as each kind of system states it, and a choice made by the caller.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "core/Language.h"

namespace velmarot {
namespace {

// Checks how a language is chosen and how text then follows that choice. A table hands made-up
// sources to LanguageOf, so its order of precedence is tested without touching the machine's
// settings. Outside Windows, a second test sets real environment variables and passes what
// SystemLanguageSources reads on to LanguageOf. The last test switches the current language with
// SetLanguage and expects one Text object to change its words accordingly.
constexpr auto Ru = Language::Russian;
constexpr auto En = Language::English;
// Comparing with this tells a variable that is absent from one that is set but empty.
const std::nullopt_t unset = std::nullopt;

TEST(LanguageOf, FollowsTheSystemAsGettextReadsIt)
{
    // A row names only the sources it needs, and the rest keep their defaults. Designated
    // initializers must follow the order in which LanguageSources declares its fields. In the
    // Windows rows the low ten bits hold the primary language: 0x0419 and 0x0819 both give 0x19,
    // Russian, while 0x0422 gives 0x22.
    const struct {
        const char* name;
        LanguageSources sources;
        Language language;
    } rows[] = {
        {"nothing set", {}, En},
        {"LANG Russian", {.lang = "ru_RU.UTF-8"}, Ru},
        {"LANG Russian without a country", {.lang = "ru"}, Ru},
        {"LANG Ukrainian of Russia is not Russian", {.lang = "uk_UA.UTF-8"}, En},
        {"LANG a name merely starting with ru", {.lang = "rup_RO"}, En},
        {"LANG German", {.lang = "de_DE.UTF-8"}, En},
        {"LANG C", {.lang = "C.UTF-8"}, En},
        {"LC_MESSAGES before LANG", {.lcMessages = "ru_RU.UTF-8", .lang = "en_GB.UTF-8"}, Ru},
        {"LC_ALL before LC_MESSAGES", {.lcAll = "en_US.UTF-8", .lcMessages = "ru_RU.UTF-8", .lang = "ru_RU.UTF-8"}, En},
        {"an empty LC_ALL counts as unset", {.lcAll = "", .lang = "ru_RU.UTF-8"}, Ru},
        {"LANGUAGE before the locale", {.language = "ru", .lang = "en_US.UTF-8"}, Ru},
        {"LANGUAGE's first known entry", {.language = "de:en:ru", .lang = "ru_RU.UTF-8"}, En},
        {"LANGUAGE with no known entry leaves the locale", {.language = "de:fr", .lang = "ru_RU.UTF-8"}, Ru},
        {"LANGUAGE ignored under the C locale", {.language = "ru", .lang = "C"}, En},
        {"LANGUAGE ignored with no locale", {.language = "ru"}, En},
        {"VELMAROT_LANG en over a Russian locale", {.override_ = "en", .lcAll = "ru_RU.UTF-8"}, En},
        {"VELMAROT_LANG ru over an English locale", {.override_ = "ru", .language = "en", .lcAll = "en_US.UTF-8"}, Ru},
        {"an unknown VELMAROT_LANG leaves the system", {.override_ = "de", .lang = "ru_RU.UTF-8"}, Ru},
        {"Windows Russian", {.windowsUi = 0x0419}, Ru},
        {"Windows Russian of Moldova", {.windowsUi = 0x0819}, Ru},
        {"Windows English over a Russian LANG", {.lang = "ru_RU.UTF-8", .windowsUi = 0x0409}, En},
        {"Windows Ukrainian", {.windowsUi = 0x0422}, En},
        {"VELMAROT_LANG ru over Windows English", {.override_ = "ru", .windowsUi = 0x0409}, Ru},
    };
    for (const auto& row : rows) {
        // All rows share one expectation, so a failure needs the row's name to be traced.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LanguageOf(row.sources), row.language);
    }
}

#ifndef _WIN32
TEST(SystemLanguageSources, AreThisProcessEnvironment)
{
    ASSERT_EQ(setenv("VELMAROT_LANG", "xx", 1), 0);
    ASSERT_EQ(setenv("LANGUAGE", "de:ru", 1), 0);
    // Set but empty, unlike LC_MESSAGES below, which is removed: the two must read back
    // differently.
    ASSERT_EQ(setenv("LC_ALL", "", 1), 0);
    ASSERT_EQ(unsetenv("LC_MESSAGES"), 0);
    ASSERT_EQ(setenv("LANG", "ru_RU.UTF-8", 1), 0);
    const LanguageSources read = SystemLanguageSources();
    EXPECT_EQ(read.override_, "xx");
    EXPECT_EQ(read.language, "de:ru");
    EXPECT_EQ(read.lcAll, "");
    EXPECT_EQ(read.lcMessages, unset);
    EXPECT_EQ(read.lang, "ru_RU.UTF-8");
    EXPECT_EQ(read.windowsUi, unset);
    // The unknown "xx" and the empty LC_ALL are passed over, LANG supplies a Russian locale, and
    // "de:ru" skips "de" to reach "ru".
    EXPECT_EQ(LanguageOf(read), Ru);
}
#endif

TEST(Text, SaysTheChosenLanguage)
{
    static constexpr Text greeting{"Привет", "Hello"};
    // The choice outlives this test, so it is put back at the end. The checks in the loop are
    // EXPECT, not ASSERT, which would return before the restore.
    const Language before = CurrentLanguage();
    for (const Language language : {Ru, En}) {
        SetLanguage(language);
        const std::string expected = language == Ru ? "Привет" : "Hello";
        EXPECT_EQ(greeting.str(), expected);
        EXPECT_EQ(std::string(greeting), expected);
        EXPECT_EQ(greeting + "!", expected + "!");
        EXPECT_EQ("«" + greeting, "«" + expected);
        EXPECT_EQ(std::string("a ") + greeting, "a " + expected);
        std::ostringstream out;
        out << greeting;
        EXPECT_EQ(out.str(), expected);
        EXPECT_TRUE(greeting == expected);
    }
    SetLanguage(before);
}

}  // namespace
}  // namespace velmarot
