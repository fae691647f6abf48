// The texts the form library itself shows or speaks, the same on every face, in Russian and in
// English. The library knows nothing of the program above it, so the program tells it at start
// which of the two it speaks; until then it speaks Russian.
#pragma once

#include <stdexcept>
#include <string>

namespace velmarot::texts {

inline bool& EnglishChosen()
{
    static bool english = false;
    return english;
}
inline void UseEnglish(bool english) { EnglishChosen() = english; }
inline bool InEnglish() { return EnglishChosen(); }

// A text in both languages; a missing or empty one stops the build.
struct Pair {
    consteval Pair(const char* russian, const char* english) : russian(russian), english(english)
    {
        if (*russian == '\0' || *english == '\0')
            throw std::logic_error("a text needs both its Russian and its English");
    }
    const char* russian;
    const char* english;

    const char* c_str() const { return InEnglish() ? english : russian; }
    operator std::string() const { return c_str(); }
    friend std::string operator+(const Pair& text, const std::string& tail) { return text.c_str() + tail; }
};

// The control inside a masked edit, named for what a press will do, with the key that presses
// it from the field. Alt+F8: the key Windows' own password fields reveal with; a function key
// means the same on the Russian and the Latin layout, and neither the edits nor the menu bar
// (Alt alone, F10) give it a meaning.
inline constexpr Pair ShowPassword{"Показать пароль", "Show password"};
inline constexpr Pair HidePassword{"Скрыть пароль", "Hide password"};
inline constexpr char RevealShortcut[] = "Alt+F8";

// As the tooltip shows it and a screen reader says it: "Показать пароль (Alt+F8)".
inline std::string RevealName(bool shown)
{
    return std::string((shown ? HidePassword : ShowPassword).c_str()) + " (" + RevealShortcut + ")";
}

// A native control the window system would not make.
inline constexpr Pair WindowNotMade{"Не удалось создать окно: системная ошибка ",
                                    "Could not make a window: system error "};

// What StrToInt says of a text that is no whole number.
inline std::string NotAnInteger(const std::string& text)
{
    if (InEnglish())
        return "“" + text + "” is not an integer";
    return "«" + text + "» — не целое число";
}

// The platform's dialog for opening a file failed to open.
inline constexpr Pair OpenDialogFailed{"Не удалось открыть окно выбора файла: ошибка ",
                                       "Could not open the window for choosing a file: error "};
// The platform has no question box with buttons of the program's own.
inline constexpr Pair QuestionNotShown{"Не удалось задать вопрос: системная ошибка ",
                                       "Could not ask the question: system error "};

}  // namespace velmarot::texts
