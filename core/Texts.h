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
inline std::string FileWrittenMessage(const std::string& name)
{
    return "Файл " + name + " сгенерирован!";
}
inline constexpr char WhereToPutMessage[] = "Поместите его в папку Server/cstrike/addons/sourcemod/configs/";

// Writing the file.
inline constexpr char CouldNotWriteFile[] = "Не удалось записать файл ";
inline constexpr char NoKeptCopyReason[] =
    ": его можно только переписать на месте, а копию прежнего содержимого сохранить не удалось: ";
inline constexpr char KeptCopyAt[] = "Прежнее содержимое файла сохранено в ";
inline std::string ChangedByAnotherProgramMessage(const std::string& name)
{
    return "Не удалось записать файл " + name + ": его изменила другая программа. Начните заново (меню «Заново!»).";
}

// A file that already holds admins, the file commands, and what the server needs of the file.
inline constexpr char OldAdminsCaption[] = "В файле уже есть админы";
inline constexpr char AddAnswer[] = "Добавить";
inline constexpr char ReplaceAnswer[] = "Заменить";
inline constexpr char CancelAnswer[] = "Отмена";

// "1 строка", "3 строки", "11 строк": the count with the noun in its Russian form.
inline std::string LineCountText(std::size_t count)
{
    const std::size_t lastTwo = count % 100;
    const std::size_t last = count % 10;
    const char* noun = "строк";
    if (last == 1 && lastTwo != 11)
        noun = "строка";
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        noun = "строки";
    return std::to_string(count) + " " + noun;
}

// The question before the first admin of a run goes into a file that holds admins.
inline std::string OldAdminsQuestion(const std::string& path, std::size_t adminLines, const std::string& backupName)
{
    return "В файле " + path + " уже есть админы (" + LineCountText(adminLines) +
           "). Добавить новых админов в конец файла или заменить файл? Прежний файл в любом случае "
           "сохранится как " + backupName + ".";
}

inline std::string CheckReportTitle(const std::string& path)
{
    return "Проверка файла " + path;
}
inline constexpr char CouldNotReadFile[] = "Не удалось прочитать файл ";
inline constexpr char NoReadPermission[] = "нет прав на чтение";
inline std::string NoFileYetReport(const std::string& path)
{
    return "Файла " + path + " ещё нет: его создаст первый записанный админ.";
}
inline std::string FileReadReport(const std::string& path, std::size_t bytes)
{
    return "Файл " + path + " прочитан, размер в байтах: " + std::to_string(bytes) + ".";
}

// How the server takes the finished file up.
inline constexpr char ServerTakesItUpMessage[] =
    "Сервер прочтёт файл при следующей смене карты или сразу по команде sm_reloadadmins в консоли "
    "сервера (админу в игре для этой команды нужен флаг d).";

// The stock key, which the server counts as no key at all: no password is ever checked with it.
inline constexpr char StockPassInfoVar[] = "_password";
inline constexpr char SuggestedPassInfoVar[] = "_pw";

// What a nick-and-password admin needs of the server: a key of its own in core.cfg, unless the
// check of the server's core.cfg found one, and the line the player types before joining. With
// the stock key the server checks no password and kicks whoever takes the nick.
inline std::string PasswordNotice(const std::optional<std::string>& knownKey, const std::string& password)
{
    const bool keyWorks = knownKey && !knownKey->empty() && *knownKey != StockPassInfoVar;
    const std::string key = keyWorks ? *knownKey : std::string(SuggestedPassInfoVar);
    const std::string typed = "setinfo \"" + key + "\" \"" + password + "\"";
    if (keyWorks)
        return "Перед входом на сервер админ вводит в консоли игры:\n" + typed;
    return "Админа по нику и паролю сервер узнает, только если в addons/sourcemod/configs/core.cfg "
           "значение PassInfoVar \"_password\" заменено на другое, например \"" + key +
           "\". Пока там \"_password\", пароль не проверяется, а игрока с этим ником сервер выгоняет. "
           "core.cfg сервер читает при запуске: после замены перезапустите его или введите в консоли "
           "сервера sm config PassInfoVar \"" + key + "\".\n"
           "Перед входом на сервер админ вводит в консоли игры (вместо " + key +
           " — новое значение PassInfoVar):\n" + typed;
}

}  // namespace velmarot
