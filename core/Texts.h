// The program's own texts, Russian, in one place: every message, caption and question the
// program shows or writes, so that a text is changed, or said in another language, here alone.
// Texts that need a number or a name filled in are functions beside the constants.
#pragma once

#include <cstdint>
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

}  // namespace velmarot
