// The language the program speaks, chosen once from the system, and the two-language text every
// message, caption and name of the program is written as. Russian on a Russian system, English
// on every other; VELMAROT_LANG=ru|en overrides the system. What the program writes into the
// server's files never depends on it.
#pragma once

#include <cstdint>
#include <ostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmarot {

enum class Language { Russian, English };

// What the system says about its language, as read at start.
struct LanguageSources {
    std::optional<std::string> override_ = std::nullopt;    // VELMAROT_LANG
    std::optional<std::string> language = std::nullopt;     // LANGUAGE, gettext's list of preferences
    std::optional<std::string> lcAll = std::nullopt;        // LC_ALL
    std::optional<std::string> lcMessages = std::nullopt;   // LC_MESSAGES
    std::optional<std::string> lang = std::nullopt;         // LANG
    std::optional<std::uint16_t> windowsUi = std::nullopt;  // GetUserDefaultUILanguage, on Windows alone
};

// Which language those sources choose. An override of "ru" or "en" wins; on Windows the user's
// interface language decides; elsewhere the locale does as gettext reads it: the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty, after the first entry of LANGUAGE that
// names Russian or English, which gettext ignores when that locale is C or POSIX (or none is
// set). Russian for a name beginning "ru", English for the rest.
Language LanguageOf(const LanguageSources& sources);

// The sources of this process: its environment, and on Windows the interface language.
LanguageSources SystemLanguageSources();
// The seam beneath it: GetUserDefaultUILanguage on Windows, nothing elsewhere.
std::optional<std::uint16_t> WindowsUiLanguage();

// The program's language: the system's, asked once on first use, unless set before.
Language CurrentLanguage();
// Chosen by the caller instead of the system, from then on (a test, a command-line option).
void SetLanguage(Language language);

inline bool InEnglish() { return CurrentLanguage() == Language::English; }

// A text in both languages. Written as a constant it must have both: a missing or empty
// language stops the build. Text::Same gives a text that reads alike in both (a name, a sample,
// or nothing at all); a default Text is no text, which a design uses for one made at start.
class Text {
public:
    constexpr Text() = default;
    consteval Text(const char* russian, const char* english) : russian_(russian), english_(english)
    {
        if (russian == nullptr || english == nullptr || *russian == '\0' || *english == '\0')
            throw std::logic_error("a text needs both its Russian and its English");
    }
    static consteval Text Same(const char* both)
    {
        Text text;
        text.russian_ = both;
        text.english_ = both;
        return text;
    }

    constexpr const char* In(Language language) const
    {
        return language == Language::English ? english_ : russian_;
    }
    constexpr bool IsNone() const { return russian_ == nullptr; }

    // In the program's language.
    const char* c_str() const { return In(CurrentLanguage()); }
    std::string str() const { return c_str(); }
    operator std::string() const { return c_str(); }

    friend std::string operator+(const Text& a, const Text& b) { return a.str() + b.c_str(); }
    friend std::string operator+(const Text& a, const std::string& b) { return a.str() + b; }
    friend std::string operator+(const std::string& a, const Text& b) { return a + b.c_str(); }
    friend std::string operator+(const Text& a, const char* b) { return a.str() + b; }
    friend std::string operator+(const char* a, const Text& b) { return a + b.str(); }
    friend bool operator==(const Text& a, std::string_view b) { return b == a.c_str(); }
    // Inline, so only what prints a text (a test's message) carries the streams; the programs do not.
    friend std::ostream& operator<<(std::ostream& out, const Text& text) { return out << text.c_str(); }

private:
    const char* russian_ = nullptr;
    const char* english_ = nullptr;
};

}  // namespace velmarot
