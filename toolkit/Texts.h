// The texts the form library itself shows or speaks, the same on every face.
#pragma once

#include <string>

namespace velmarot::texts {

// The control inside a masked edit, named for what a press will do, with the key that presses
// it from the field. Alt+F8: the key Windows' own password fields reveal with; a function key
// means the same on the Russian and the Latin layout, and neither the edits nor the menu bar
// (Alt alone, F10) give it a meaning.
inline constexpr char ShowPassword[] = "Показать пароль";
inline constexpr char HidePassword[] = "Скрыть пароль";
inline constexpr char RevealShortcut[] = "Alt+F8";

// As the tooltip shows it and a screen reader says it: "Показать пароль (Alt+F8)".
inline std::string RevealName(bool shown)
{
    return std::string(shown ? HidePassword : ShowPassword) + " (" + RevealShortcut + ")";
}

// A native control the window system would not make.
inline constexpr char WindowNotMade[] = "Не удалось создать окно: системная ошибка ";

// The platform's dialog for opening a file failed to open.
inline constexpr char OpenDialogFailed[] = "Не удалось открыть окно выбора файла: ошибка ";
// The platform has no question box with buttons of the program's own.
inline constexpr char QuestionNotShown[] = "Не удалось задать вопрос: системная ошибка ";

}  // namespace velmarot::texts
