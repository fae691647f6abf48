// The program's own texts, Russian, in one place: every message, caption and question the
// program shows or writes, so that a text is changed, or said in another language, here alone.
// Texts that need a number or a name filled in are functions beside the constants.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace velmarot {

// Captions the program puts on the entry form and its message boxes.
inline constexpr char ErrorCaption[] = "Ошибка";
inline constexpr char LastAdminCaption[] = "Сгенерировать!";
inline constexpr char NextAdminCaption[] = "След. админ!";
inline constexpr char SteamIdCaption[] = "Steam ID";
inline constexpr char IpAddressCaption[] = "IP адрес";
inline constexpr char PasswordCaption[] = "Пароль";

// What the big button says when something is missing.
inline constexpr char EnterDataMessage[] = "Введите данные!";
inline constexpr char EnterNickMessage[] = "Введите ник админа!";
inline constexpr char EnterIdentityMessage[] = "Введите Steam ID/IP-адрес/Пароль!";

// What SourceMod would misread in a field.
inline constexpr char QuoteOrControlMessage[] =
    "Поля не должны содержать кавычки и управляющие символы!";
inline constexpr char FieldTooLongMessage[] =
    "Поле длиннее 63 байт: SourceMod прочтёт его не полностью!";
inline constexpr char ImmunityNotNumberMessage[] = "Иммунитет — это число от 0 до 99!";
inline constexpr char SteamIdUnknownMessage[] =
    "SourceMod не узнает такой Steam ID! Пишите так: STEAM_0:1:234567 или [U:1:469135]";
inline constexpr char IpAddressMessage[] =
    "IP-адрес — это четыре числа от 0 до 255 через точку, без порта: 192.168.1.2";
inline constexpr char NickLooksLikeIdentityMessage[] =
    "SourceMod примет такой ник за Steam ID или IP-адрес!";
inline constexpr char SteamIdSpaceMessage[] = "В начале или в конце Steam ID пробел: уберите его!";
inline constexpr char IpAddressSpaceMessage[] = "В начале или в конце IP-адреса пробел: уберите его!";
inline constexpr char NickSpaceMessage[] = "В начале или в конце ника пробел: уберите его!";

// "Это SteamID64, SourceMod его не читает. Введите [U:1:N]" with the account number N filled in.
inline std::string SteamId64Message(std::uint32_t account)
{
    return "Это SteamID64, SourceMod его не читает. Введите [U:1:" + std::to_string(account) + "]";
}

// The finished file.
inline constexpr char FileWrittenMessage[] = "Файл admins_simple.ini сгенерирован!";
inline constexpr char WhereToPutMessage[] = "Поместите его в папку Server/cstrike/addons/sourcemod/configs/";

// Writing the file.
inline constexpr char CouldNotWriteFile[] = "Не удалось записать файл ";
inline constexpr char NoKeptCopyReason[] =
    ": его можно только переписать на месте, а копию прежнего содержимого сохранить не удалось: ";
inline constexpr char KeptCopyAt[] = "Прежнее содержимое файла сохранено в ";
inline constexpr char ChangedByAnotherProgramMessage[] =
    "Не удалось записать файл admins_simple.ini: его изменила другая программа. "
    "Начните заново (меню «Заново!»).";

// Reading the server's files beside admins_simple.ini, and what the check says about core.cfg.
// The program only reads core.cfg: what to change there the user does himself.
inline constexpr char CouldNotReadFile[] = "Не удалось прочитать файл ";
inline constexpr char SuggestedPassInfoVar[] = "_pw";

// What the player types in the game's console so that the server sees his password under `key`.
inline std::string SetinfoCommand(const std::string& key, const std::string& password)
{
    return "setinfo \"" + key + "\" \"" + password + "\"";
}

// Why the server has no password key: the setting is missing (`written` empty), empty, or the
// stock "_password", which SourceMod takes for no key at all.
inline std::string PassInfoVarNotSetText(const std::optional<std::string>& written)
{
    if (!written)
        return "В core.cfg нет настройки PassInfoVar.";
    if (written->empty())
        return "В core.cfg у PassInfoVar пустое значение.";
    return "В core.cfg у PassInfoVar осталось значение «" + *written +
           "», а его SourceMod считает незаданным.";
}

inline constexpr char PasswordAdminsUnusedText[] =
    "Пароли админов не сработают: админ с паролем не получит прав.";
inline constexpr char NameAdminsKickText[] =
    "Админы по нику не получат прав, а любого игрока, который возьмёт такой ник, сервер кикнет.";

// What to change in core.cfg, and what the player then types.
inline std::string PassInfoVarRemedyText()
{
    return std::string("Впишите в core.cfg, в раздел \"Core\", строку \"PassInfoVar\" \"") + SuggestedPassInfoVar +
           "\" и перезапустите сервер: core.cfg читается только при запуске. Или, до перезапуска, наберите "
           "в консоли сервера: sm config PassInfoVar " + SuggestedPassInfoVar + "\nПотом игрок перед входом на сервер "
           "набирает в консоли игры: " + SetinfoCommand(SuggestedPassInfoVar, "<пароль>");
}

// The whole warning, for a list with admins that have a password, or name admins, or both.
inline std::string PassInfoVarWarning(const std::optional<std::string>& written, bool passwordAdmins,
                                      bool nameAdmins)
{
    std::string text = PassInfoVarNotSetText(written);
    if (passwordAdmins)
        text.append("\n").append(PasswordAdminsUnusedText);
    if (nameAdmins)
        text.append("\n").append(NameAdminsKickText);
    return text.append("\n").append(PassInfoVarRemedyText());
}

// A syntax error in a server file: the line, and the server's own words for it.
inline std::string ServerFileSyntaxErrorText(const std::string& fileName, std::size_t line,
                                             const std::string& serverMessage)
{
    return "В файле " + fileName + " ошибка в строке " + std::to_string(line) + " (SourceMod пишет: «" +
           serverMessage + "»): всё, что после неё, сервер не читает.";
}

}  // namespace velmarot
