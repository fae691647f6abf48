// The texts the form library itself shows or speaks, the same on every face.
#pragma once

namespace velmarot::texts {

// The control inside a masked edit, named for what a press will do.
inline constexpr char ShowPassword[] = "Показать пароль";
inline constexpr char HidePassword[] = "Скрыть пароль";

// A native control the window system would not make.
inline constexpr char WindowNotMade[] = "Не удалось создать окно: системная ошибка ";

}  // namespace velmarot::texts
