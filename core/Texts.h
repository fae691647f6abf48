// The program's own texts, Russian, in one place: every message, caption and question the
// program shows or writes, so that a text is changed, or said in another language, here alone.
// Texts that need a number or a name filled in are functions beside the constants.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ServerFacts.h"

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

// The press that would write an admin the file already has: what the merge gives, and the choice.
inline std::string RepeatedAdminQuestion(const std::string& note)
{
    return note + "\nЗаписать этого админа всё равно или вернуться к форме?";
}
inline constexpr char RepeatedAdminCaption[] = "Такой админ уже есть";
inline constexpr char WriteAnywayAnswer[] = "Записать";
inline constexpr char BackToFormAnswer[] = "Вернуться";

// The check's part about the server's other files in the same folder.
inline constexpr char BesideFilesHeading[] = "Файлы рядом:";

inline std::string CheckReportTitle(const std::string& path)
{
    return "Проверка файла " + path;
}
inline constexpr char CouldNotReadFile[] = "Не удалось прочитать файл ";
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

inline constexpr char SuggestedPassInfoVar[] = "_pw";

// What the player types in the game's console so that the server sees his password under `key`.
inline std::string SetinfoCommand(const std::string& key, const std::string& password)
{
    return "setinfo \"" + key + "\" \"" + password + "\"";
}

// What a nick-and-password admin needs of the server: a key of its own in core.cfg, unless the
// check of the server's core.cfg found one, and the line the player types before joining. With
// the stock key the server checks no password and kicks whoever takes the nick.
inline std::string PasswordNotice(const std::optional<std::string>& knownKey, const std::string& password)
{
    const bool keyWorks = knownKey && !knownKey->empty() && *knownKey != StockPassInfoVar;
    const std::string key = keyWorks ? *knownKey : std::string(SuggestedPassInfoVar);
    const std::string typed = SetinfoCommand(key, password);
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

// Steam IDs as Steam shows them, and what the check of an admins_simple.ini finds.

inline constexpr char SteamProfileAddressMessage[] =
    "Это адрес профиля Steam, SourceMod его не читает. Введите Steam ID: STEAM_0:1:234567";
inline constexpr char SteamVanityAddressHowTo[] =
    "Нужен 17-значный номер SteamID64 (7656119…) или адрес вида steamcommunity.com/profiles/7656119…, "
    "их программа переведёт сама. Свой номер игрок видит в клиенте Steam: меню с его именем → "
    "«Об аккаунте», строка «Steam ID». У игрока на сервере его показывает команда status в консоли.";
inline const std::string SteamVanityAddressMessage =
    std::string("Это адрес профиля с придуманным именем (steamcommunity.com/id/…): по нему Steam ID "
                "без Steam не узнать. ") + SteamVanityAddressHowTo;

// What the entry form says after it put the STEAM_0 form of a SteamID64 into the field.
inline std::string SteamIdConvertedMessage(const std::string& steamId)
{
    return "Steam ID переведён в " + steamId + ". Проверьте его и нажмите кнопку ещё раз.";
}

inline constexpr char ValidFlagsHint[] = "Флаги — это буквы от a до t и z.";

// `letters` names each bad byte, e.g. "«u», «v»".
inline std::string InvalidFlagsProblem(const std::string& letters, bool dollarAfterNumber)
{
    std::string text = "SourceMod не знает флагов " + letters + " и пропустит их. " + ValidFlagsHint;
    if (dollarAfterNumber)
        text += " Знак $ даёт иммунитет 1, только когда перед ним нет числа.";
    return text;
}

inline std::string UnknownGroupProblem(const std::string& group, bool newAdmin, bool spaceCut)
{
    std::string text = "Группы «" + group + "» нет в admin_groups.cfg: SourceMod дальше строку не читает";
    text += newAdmin ? ", и админ из неё не заработает." : ", пароль из неё не задан.";
    text += " Проверьте имя группы: большие и маленькие буквы различаются.";
    if (spaceCut)
        text += " Имя группы с пробелом пишите в кавычках: \"5:@Full Admins\".";
    return text;
}

inline std::string SteamIdPlaceholderProblem(const std::string& written)
{
    return "«" + written + "» — не Steam ID игрока: так сервер пишет, пока Steam не подтвердил игрока "
           "или в игре по локальной сети. SourceMod отбросит строку. Узнайте настоящий Steam ID "
           "командой status, когда игрок зашёл через Steam.";
}

// `fixed` is the written text with the STEAM_ start it lacks.
inline std::string SteamKeyWithoutPrefixProblem(const std::string& written, const std::string& fixed)
{
    return "«" + written + "»: SourceMod не примет Steam ID без начала STEAM_ и отбросит строку. "
           "Напишите " + fixed + ".";
}

inline constexpr char EmptyAddressProblem[] =
    "После «!» нет IP-адреса: SourceMod отбросит строку. Напишите адрес так: !192.168.1.2";
inline constexpr char EmptyIdentityProblem[] =
    "Первое поле пустое: SourceMod отбросит строку. Напишите Steam ID, !IP-адрес или ник.";

inline std::string UnknownSteamIdProblem(const std::string& written)
{
    return "SourceMod не узнает Steam ID «" + written + "» и отбросит строку. "
           "Пишите так: STEAM_0:1:234567 или [U:1:469135]";
}

inline std::string SteamIdReadAsNameProblem(const std::string& written, const std::string& steamId)
{
    return "SourceMod прочтёт " + written + " как ник игрока. Steam ID этого игрока: " + steamId
           + ". Напишите его в первое поле.";
}

inline std::string VanityAddressReadAsNameProblem(const std::string& written)
{
    return "SourceMod прочтёт " + written + " как ник игрока. По такому адресу Steam ID без Steam не узнать. "
           + SteamVanityAddressHowTo;
}

inline std::string SteamIdNearMissProblem(const std::string& written)
{
    return "«" + written + "» похож на Steam ID, но SourceMod прочтёт его как ник игрока: он узнаёт "
           "только STEAM_0:1:234567 большими буквами и [U:1:469135] с закрывающей скобкой, "
           "без других знаков перед ними.";
}

inline constexpr char BomProblem[] =
    "В начале строки метка BOM (файл сохранён как «UTF-8 с BOM»): SourceMod её не убирает, и "
    "первое поле станет ником игрока. Сохраните файл в кодировке UTF-8 без BOM.";

inline constexpr char OneFieldProblem[] =
    "В строке одно поле: SourceMod её пропустит. Нужны хотя бы два: кто и флаги, например "
    "\"STEAM_0:1:234567\" \"z\".";
inline constexpr char UnclosedQuoteProblem[] =
    "Кавычка не закрыта, и вся строка стала одним полем: SourceMod её пропустит. Закройте кавычку.";

// `byte` counts from 1 in the line; `start` is the beginning of the piece read on its own.
inline std::string LongLineProblem(std::size_t byte, const std::string& start)
{
    return "Строка длиннее 254 байт: SourceMod читает её кусками, и с байта " + std::to_string(byte)
           + " («" + start + "») у него начинается новая строка. Разбейте или сократите её.";
}

inline constexpr char NulByteProblem[] =
    "В строке нулевой байт: SourceMod не читает её дальше него. Удалите его (многие редакторы его не показывают).";

inline std::string TypographicQuotesProblem(const std::string& field)
{
    return "Поле " + field + " в типографских кавычках: SourceMod понимает только прямые кавычки \" "
           "и сочтёт эти частью поля. Замените их на \".";
}

inline std::string FieldCutProblem(const std::string& kept)
{
    return "Поле длиннее 63 байт: SourceMod оставит только «" + kept + "». Сократите его.";
}

inline std::string NameWithoutPasswordProblem(const std::string& name)
{
    return "Админ по нику «" + name + "» без пароля: SourceMod не даст ему прав и выкинет с сервера "
           "любого, кто возьмёт этот ник. Добавьте пароль третьим полем и задайте PassInfoVar в core.cfg.";
}

inline std::string RepeatedAdminProblem(int firstLine, const std::string& outcome)
{
    return "Этот админ уже есть в строке " + std::to_string(firstLine)
           + ": SourceMod сложит строки в одного админа (флаги добавляются, иммунитет и пароль "
             "берутся из последней строки, где они есть). Итог: " + outcome + ".";
}

inline std::string SteamIdLeadingZeroProblem(const std::string& written, const std::string& fixed)
{
    return "В номере Steam ID «" + written + "» лишний ноль впереди: SourceMod сравнивает номера как "
           "текст, и игрок " + fixed + " с ним не совпадёт. Напишите " + fixed + ".";
}

inline std::string SteamKeyNeverMatchesProblem(const std::string& written, const std::string& key)
{
    return "Из Steam ID «" + written + "» SourceMod сделает «" + key + "», а такого нет ни у одного "
           "игрока: админ не заработает. Пишите так: STEAM_0:1:234567 или [U:1:469135]";
}

inline std::string AddressWithPortProblem(const std::string& written, const std::string& address)
{
    return "«" + written + "» с портом: SourceMod сравнивает адрес игрока без порта, и этот админ "
           "не совпадёт ни с кем. Напишите !" + address + ".";
}

inline std::string AddressNeverMatchesProblem(const std::string& written)
{
    return "«" + written + "» не совпадёт ни с одним игроком: SourceMod сравнивает адрес как текст, "
           "без масок и диапазонов. Напишите один адрес: !192.168.1.2";
}

inline std::string ImmunityNotAsWrittenProblem(const std::string& written, std::uint32_t value)
{
    return "Иммунитет «" + written + "» SourceMod прочтёт как " + std::to_string(value)
           + ". Пишите число от 0 до 99 без знаков.";
}

inline constexpr char CtrlZProblem[] =
    "Байт Ctrl-Z (1A): на сервере Windows файл на нём кончается, и всё после него не читается; "
    "на сервере Linux это обычный байт поля. Удалите его.";
inline constexpr char CrOnlyProblem[] =
    "Строки в файле разделены одним CR, без LF: SourceMod не видит таких строк и читает файл "
    "кусками по 254 байта. Сохраните файл с обычными концами строк (CR LF или LF).";

inline constexpr char OnWindowsOnly[] = "Только на сервере Windows: ";
inline constexpr char OnLinuxOnly[] = "Только на сервере Linux: ";

// The check window's summary and its lines.
// Said as a count after a colon, which needs no plural form of the word.
inline std::string AdminsKnownText(std::size_t admins)
{
    return "SourceMod будет знать админов: " + std::to_string(admins) + ".";
}

inline std::string ProblemsFoundText(std::size_t problems)
{
    if (problems == 0)
        return "Замечаний к файлу нет.";
    const std::size_t last = problems % 10, lastTwo = problems % 100;
    const char* word = "замечаний";
    if (last == 1 && lastTwo != 11)
        word = "замечание";
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        word = "замечания";
    return "К файлу " + std::to_string(problems) + " " + word + ":";
}

inline std::string ProblemLineText(int line, const std::string& text)
{
    return "Строка " + std::to_string(line) + ": " + text;
}

inline constexpr char LoggedBySourceModNote[] = " (SourceMod пишет это в журнал ошибок, но с неверным номером строки)";
inline constexpr char AdminsHeading[] = "Админы:";
inline constexpr char BySteamIdText[] = "Steam ID, SourceMod узнаёт его по ";
inline constexpr char ByAddressText[] = "IP-адрес ";
inline constexpr char ByNameText[] = "ник ";
inline constexpr char ImmunityText[] = "иммунитет ";
inline constexpr char FlagsText[] = "флаги ";
inline constexpr char NoFlagsText[] = "без флагов";
inline constexpr char GroupsText[] = "группы ";
inline constexpr char WithPasswordText[] = "с паролем";
inline constexpr char WithoutPasswordText[] = "без пароля";

// What the check says about core.cfg. The program only reads core.cfg: what to change there the
// user does himself.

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

// What the check finds in admins.cfg, where the server takes much in silence.
inline std::string AdminsGluedToBraceProblem(const std::string& glued)
{
    return "«" + glued + "» без пробела перед скобкой: SourceMod читает имя раздела дальше скобки, не находит "
           "раздела Admins и не загружает из файла ни одного админа, ничего не записав в журнал. "
           "Поставьте пробел или перенос строки перед «{».";
}

inline std::string NotAdminsSectionProblem(const std::string& name)
{
    return "Раздел «" + name + "» SourceMod пропустит со всем содержимым: админов он читает только из "
           "раздела \"Admins\" (большие и маленькие буквы различаются).";
}

inline std::string NestedInAdminProblem(const std::string& name)
{
    return "Раздел «" + name + "» внутри админа SourceMod пропустит со всем содержимым.";
}

inline std::string PairInsideAdminsProblem(const std::string& key)
{
    return "Ключ «" + key + "» стоит прямо в разделе Admins, вне админа: SourceMod его пропустит.";
}

inline std::string UnknownAdminKeyProblem(const std::string& key)
{
    return "Ключа «" + key + "» SourceMod не знает и пропустит его. Ключи админа: auth, identity, "
           "password, group, flags, immunity, маленькими буквами.";
}

inline std::string ValueGluedToBraceProblem(const std::string& key, const std::string& glued)
{
    return "Значение «" + glued + "» ключа «" + key + "» без кавычек вплотную к скобке: SourceMod "
           "читает его дальше скобки, до конца файла, и админ получит не то, что написано. "
           "Возьмите значение в кавычки и перенесите скобку на свою строку.";
}

// `cr`: the tail is the CR of a CR LF line, which only a Linux server keeps.
inline std::string UnquotedValueTailProblem(const std::string& key, const std::string& value, bool cr)
{
    return "Значение ключа «" + key + "» без кавычек после ключа в кавычках: SourceMod берёт его до конца "
           "строки, " + (cr ? std::string("с байтом CR от конца строки CR LF (на сервере Linux)")
                            : std::string("с пробелами после него")) +
           ", и получит не «" + value + "». Возьмите значение в кавычки: \"" + value + "\".";
}

inline std::string UnknownAdminGroupProblem(const std::string& group)
{
    return "Группы «" + group + "» нет в admin_groups.cfg: SourceMod её пропустит, админ в неё не войдёт. "
           "Проверьте имя группы: большие и маленькие буквы различаются.";
}

inline std::string AdminWithoutAuthOrIdentityProblem(const std::string& name)
{
    return "У админа «" + name + "» нет auth или identity: SourceMod его не создаст. Нужны оба ключа, "
           "например \"auth\" \"steam\" и \"identity\" \"STEAM_0:1:234567\".";
}

inline std::string RepeatedAdminSectionProblem(int firstLine, const std::string& outcome)
{
    return "Этот админ уже есть в строке " + std::to_string(firstLine) +
           ": SourceMod сложит разделы в одного админа (имя остаётся первое, флаги и группы добавляются, "
           "иммунитет берётся больший, пароль — из последнего раздела, и раздел без пароля его стирает). "
           "Итог: " + outcome + ".";
}

inline std::string ImmunityNotNumberProblem(const std::string& written)
{
    return "Иммунитет «" + written + "» — не число: SourceMod прочтёт 0. Пишите число от 0 до 99.";
}

inline std::string ImmunityIgnoredProblem(const std::string& written)
{
    return "Иммунитет «" + written + "» в admins.cfg SourceMod пропустит: число отрицательное или не "
           "меньше 2147483648 (admins_simple.ini такое число принял бы). Пишите число от 0 до 99.";
}

inline std::string AddressWithMarkProblem(const std::string& written)
{
    return "«" + written + "»: в admins.cfg IP-адрес пишется без «!», а с ним SourceMod не совпадёт "
           "ни с одним игроком. Напишите " + written.substr(1) + ".";
}

// `admin` is the admin being read when the error came, with the line of its name.
inline std::string AdminsCfgSyntaxErrorProblem(const std::string& serverMessage,
                                               const std::optional<std::string>& admin, int adminLine)
{
    std::string text = "Ошибка разбора (SourceMod пишет: «" + serverMessage +
                       "»): здесь SourceMod перестаёт читать admins.cfg, и все админы после этого места теряются";
    if (admin)
        text += ", и админ «" + *admin + "» из строки " + std::to_string(adminLine) + " тоже";
    return text + ". admins_simple.ini он всё равно прочтёт.";
}

inline std::string IgnoredAfterBindFailureProblem(int failedLine)
{
    return "SourceMod пропустит этого админа молча: перед ним, в строке " + std::to_string(failedLine) +
           ", админ, которого не удалось создать, и после такого SourceMod не читает ни одного админа файла.";
}

// `authTail`: the auth ends in a blank or CR; `lost`: the admins after it the server then ignores.
inline std::string BindFailureProblem(const std::string& auth, const std::string& identity, bool methodKnown,
                                      bool authTail, const std::vector<std::string>& lost)
{
    std::string text = "SourceMod не сможет привязать auth «" + auth + "» к identity «" + identity + "»: ";
    if (authTail)
        text += "в auth лишний пробел или CR в конце (значение без кавычек). ";
    else if (!methodKnown)
        text += "auth бывает только steam, ip или name, маленькими буквами. ";
    else
        text += "такого Steam ID он не узнаёт (пишите STEAM_0:1:234567, [U:1:469135] или SteamID64). ";
    if (lost.empty())
        return text + "Админ не создастся.";
    text += "Из-за ошибки SourceMod этот админ не создастся, и все админы после него в файле пропадут молча (" +
            std::to_string(lost.size()) + "): ";
    for (std::size_t i = 0; i < lost.size(); ++i)
        text += (i ? ", «" : "«") + lost[i] + "»";
    return text + ".";
}

inline std::string NameAdminWithoutPasswordProblem(const std::string& name)
{
    return "Админ по нику «" + name + "» без пароля: SourceMod не даст ему прав и выкинет с сервера любого, кто "
           "возьмёт этот ник. Добавьте \"password\" и задайте PassInfoVar в core.cfg.";
}

// The check of a whole configs folder.
inline std::string ServerFileMissingText(const std::string& fileName)
{
    return "Файла " + fileName + " в папке нет.";
}

inline std::string ImmunityGroupNotFoundProblem(const std::string& group, const std::string& named)
{
    return "Иммунитет группы «" + group + "» ссылается на группу «" + named + "», а её нет: SourceMod это пропустит.";
}

inline std::string AlsoInAdminsCfgProblem(int adminsCfgLine, const std::string& outcome)
{
    return "Этот админ есть и в admins.cfg (строка " + std::to_string(adminsCfgLine) +
           "): SourceMod сделает из них одного (флаги и группы добавляются, иммунитет из числа в этом файле "
           "заменяет прежний, пароль из третьего поля заменяет прежний). Итог: " + outcome + ".";
}

inline std::string FolderProblemsFoundText(std::size_t problems)
{
    if (problems == 0)
        return "Замечаний к файлам нет.";
    return "Замечаний к файлам: " + std::to_string(problems) + ".";
}

inline std::string FileProblemLineText(const std::string& fileName, int line, const std::string& text)
{
    return line > 0 ? fileName + ", строка " + std::to_string(line) + ": " + text : fileName + ": " + text;
}

inline std::string FlagsWithGroupsText(const std::string& flags)
{
    return "; с группами флаги " + flags;
}

inline std::string LinesText(const std::string& fileName, const std::vector<int>& lines)
{
    std::string text = fileName + (lines.size() == 1 ? ", строка " : ", строки ");
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? ", " : "") + std::to_string(lines[i]);
    return text;
}

// Where an admin came from: "(admins.cfg, строка 3; admins_simple.ini, строки 1, 4)".
inline std::string AdminSourcesText(const std::vector<int>& adminsCfgLines, const std::vector<int>& simpleFileLines)
{
    std::string text;
    if (!adminsCfgLines.empty())
        text += LinesText("admins.cfg", adminsCfgLines);
    if (!simpleFileLines.empty())
        text += (text.empty() ? "" : "; ") + LinesText("admins_simple.ini", simpleFileLines);
    return "(" + text + ")";
}

// Why an admin is not added to admins.cfg.
inline constexpr char CfgNameField[] = "Ник";
inline constexpr char CfgIdentityField[] = "Steam ID, IP-адрес или ник игрока";
inline constexpr char CfgPasswordField[] = "Пароль";
inline constexpr char CfgGroupField[] = "Имя группы";
inline constexpr char CfgNameEmptyRefusal[] = "Введите ник админа: им называется его раздел в admins.cfg.";
inline constexpr char CfgIdentityEmptyRefusal[] = "Введите Steam ID, IP-адрес или ник игрока.";
inline constexpr char CfgFlagsRefusal[] = "SourceMod знает не все эти флаги. Флаги — это буквы от a до t и z.";
inline constexpr char CfgNotReadBackRefusal[] =
    "Записанного так админа SourceMod прочёл бы не таким, как он введён, поэтому файл не изменён.";

inline std::string CfgFieldNulRefusal(const std::string& field)
{
    return field + ": в нём нулевой байт, на нём SourceMod обрежет текст. Уберите его.";
}

inline std::string CfgFieldCtrlZRefusal(const std::string& field)
{
    return field + ": в нём байт Ctrl-Z, на нём сервер Windows считает файл законченным. Уберите его.";
}

inline std::string CfgFieldBackslashEndRefusal(const std::string& field)
{
    return field + " кончается обратной косой чертой «\\»: в admins.cfg SourceMod примет кавычку за ней за часть "
           "текста, и файл сломается. Уберите её или допишите что-нибудь после неё.";
}

inline std::string CfgFieldTooLongRefusal(const std::string& field)
{
    return field + " длиннее 63 байт: SourceMod прочтёт его не полностью. Сократите его.";
}

inline std::string CfgGroupTwiceRefusal(const std::string& group)
{
    return "Группа «" + group + "» выбрана дважды.";
}

inline std::string CfgSyntaxErrorRefusal(int line)
{
    return "В admins.cfg ошибка разбора в строке " + std::to_string(line) +
           ": SourceMod не дочитает файл до нового админа. Сначала исправьте её.";
}

inline std::string CfgBindFailureRefusal(int line)
{
    return "В admins.cfg в строке " + std::to_string(line) +
           " админ, которого SourceMod не сможет создать, и всех админов после него он пропускает: новый "
           "админ тоже пропал бы. Сначала исправьте его.";
}

inline std::string CfgSameIdentityRefusal(int line)
{
    return "Этот админ уже есть в admins.cfg, в строке " + std::to_string(line) +
           ": SourceMod сложил бы разделы, и вышел бы не тот админ, что введён. Измените его там.";
}

// A file the program only reads, chosen as the file to write; `name` as its folder shows it.
inline std::string GroupsFileNotTargetMessage(const std::string& name)
{
    return "В файл " + name + " программа не пишет: в нём группы админов, а не сами админы. "
           "Выберите admins.cfg или admins_simple.ini.";
}

inline std::string CoreCfgNotTargetMessage(const std::string& name)
{
    return "В файл " + name + " программа не пишет: в нём настройки самого SourceMod. "
           "Выберите admins.cfg или admins_simple.ini.";
}

}  // namespace velmarot
