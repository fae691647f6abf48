// Choosing the program's language from what the system says, and keeping the choice.
#include "core/Language.h"

#include <atomic>
#include <cstdlib>

namespace velmarot {
namespace {

// A variable that is set and not empty, as gettext counts it.
const std::optional<std::string>& Given(const std::optional<std::string>& value)
{
    static const std::optional<std::string> none;
    return value && !value->empty() ? value : none;
}

bool IsCLocale(const std::string& locale)
{
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.") || locale.starts_with("C@");
}

bool NamesRussian(std::string_view name)
{
    return name.size() >= 2 && (name[0] == 'r' || name[0] == 'R') && (name[1] == 'u' || name[1] == 'U') &&
           (name.size() == 2 || name[2] == '_' || name[2] == '-' || name[2] == '.' || name[2] == '@');
}

bool NamesEnglish(std::string_view name)
{
    return name == "en" || name.starts_with("en_") || name.starts_with("en.") || name.starts_with("en@");
}

Language ByName(std::string_view name) { return NamesRussian(name) ? Language::Russian : Language::English; }

// The first entry of gettext's list that names one of the two languages the program has.
std::optional<Language> FirstKnownPreference(std::string_view preferences)
{
    while (!preferences.empty()) {
        const std::size_t end = preferences.find(':');
        const std::string_view entry = preferences.substr(0, end);
        if (NamesRussian(entry))
            return Language::Russian;
        if (NamesEnglish(entry))
            return Language::English;
        preferences = end == std::string_view::npos ? std::string_view() : preferences.substr(end + 1);
    }
    return std::nullopt;
}

// The primary language of a Windows language id.
constexpr std::uint16_t WindowsRussian = 0x19;

Language SystemLanguage()
{
    static const Language system = LanguageOf(SystemLanguageSources());
    return system;
}

// -1 until a caller chooses; the system's language stays unasked until then.
std::atomic<int> chosen{-1};

std::optional<std::string> Environment(const char* name)
{
    if (const char* value = std::getenv(name))
        return std::string(value);
    return std::nullopt;
}

}  // namespace

Language LanguageOf(const LanguageSources& sources)
{
    if (sources.override_ == "ru")
        return Language::Russian;
    if (sources.override_ == "en")
        return Language::English;
    if (sources.windowsUi)
        return (*sources.windowsUi & 0x3FF) == WindowsRussian ? Language::Russian : Language::English;
    std::optional<std::string> locale = Given(sources.lcAll);
    if (!locale)
        locale = Given(sources.lcMessages);
    if (!locale)
        locale = Given(sources.lang);
    if (!locale || IsCLocale(*locale))
        return Language::English;
    if (const auto& preferences = Given(sources.language)) {
        if (const std::optional<Language> preferred = FirstKnownPreference(*preferences))
            return *preferred;
    }
    return ByName(*locale);
}

LanguageSources SystemLanguageSources()
{
    return {Environment("VELMAROT_LANG"), Environment("LANGUAGE"), Environment("LC_ALL"),
            Environment("LC_MESSAGES"), Environment("LANG"), WindowsUiLanguage()};
}

Language CurrentLanguage()
{
    const int set = chosen.load(std::memory_order_relaxed);
    return set < 0 ? SystemLanguage() : static_cast<Language>(set);
}

void SetLanguage(Language language) { chosen.store(static_cast<int>(language), std::memory_order_relaxed); }


}  // namespace velmarot
