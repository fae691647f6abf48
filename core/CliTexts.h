// The command-line program's own texts, Russian, beside the wizard's in core/Texts.h: its help,
// what it says about a command line it cannot follow, and what its commands print besides the
// messages it shares with the entry form.
#pragma once

#include <string>

namespace velmarot {

// The help: the program, its commands and their options.
inline constexpr char CliDescription[] =
    "Велмарот для сервера: проверяет admins_simple.ini и admins.cfg так, как их прочтёт SourceMod, "
    "добавляет в них админа и переводит Steam ID из одной записи в другую.";
inline constexpr char CliHelpOption[] = "показать эту справку и выйти";
inline constexpr char CliVersionOption[] = "показать версию программы и выйти";
inline constexpr char CliOptionsGroup[] = "Параметры";
inline constexpr char CliCommandsGroup[] = "Команды";
inline constexpr char CliUsageLabel[] = "Запуск";
inline constexpr char CliOptionsLabel[] = "ПАРАМЕТРЫ";
inline constexpr char CliCommandLabel[] = "КОМАНДА";
inline constexpr char CliArgumentsLabel[] = "Аргументы";
inline constexpr char CliTextLabel[] = "ТЕКСТ";
inline constexpr char CliNumberLabel[] = "ЧИСЛО";
inline constexpr char CliFooter[] = "Подробнее о команде: velmarot-cli КОМАНДА --help.";

// Each command's line in the program's help, then what its own help says below its options.
inline constexpr char CheckDescription[] =
    "что SourceMod сделает из файла: замечания по строкам, затем админы";
inline constexpr char CheckDetails[] =
    "Замечания выводятся как ФАЙЛ:СТРОКА: текст, затем админы. admin_groups.cfg и core.cfg "
    "из той же папки читаются, если они там есть. Если ФАЙЛ — admins.cfg, admins_simple.ini или "
    "admin_groups.cfg в папке configs сервера, проверяются все три файла вместе, как их сложит "
    "SourceMod: каждое замечание с именем своего файла, каждый админ один раз со строками из "
    "каждого файла.\n"
    "С --json у каждого замечания есть ключ \"file\" (имя его файла), у каждого админа "
    "\"lines\" — строки admins_simple.ini и \"admins_cfg_lines\" — разделы admins.cfg.\n"
    "Код выхода: 0 — замечаний нет, 1 — есть замечания, 2 — файл не прочитать или командная "
    "строка неверна.";
inline constexpr char CheckJsonOption[] = "вывести один объект JSON для скриптов (пароли не выводятся)";
inline constexpr char FileArgument[] = "admins_simple.ini или admins.cfg (по умолчанию admins_simple.ini в текущей папке)";

inline constexpr char AddDescription[] = "добавить одного админа в admins_simple.ini или admins.cfg";
inline constexpr char AddDetails[] =
    "Проверки и сообщения те же, что в окне программы. Укажите ровно одно из --steam, --ip и "
    "--name. Пароль админа по нику читается со стандартного ввода, а в терминале спрашивается без "
    "эха: из командной строки, которую видят все пользователи машины, он не берётся. Без "
    "--replace прежние строки файла остаются как были.\n"
    "admins.cfg узнаётся по имени или по разделу Admins в файле. Админ записывается в него своим "
    "разделом, с отступами и концами строк файла, остальные байты файла не меняются. Раздел "
    "называется по --nick, а без него — по Steam ID, адресу или нику админа. --group можно "
    "указать несколько раз; если рядом есть admin_groups.cfg, группа должна быть в нём. "
    "--nick и --group только для admins.cfg.\n"
    "Код выхода: 0 — записано (или показано с --dry-run), 1 — файл не удалось записать (он "
    "остался прежним), 2 — командная строка неверна или SourceMod прочтёт админа не так.";
inline constexpr char SteamOption[] = "админ по Steam ID (STEAM_0:1:234567, [U:1:469135], SteamID64 или адрес профиля)";
inline constexpr char IpOption[] = "админ по IP-адресу (192.168.1.2)";
inline constexpr char NameOption[] = "админ по нику; пароль спрашивается отдельно";
inline constexpr char ImmunityOption[] = "иммунитет, число от 0 до 99";
inline constexpr char FlagsOption[] = "флаги: буквы от a до o или одна z (все привилегии)";
inline constexpr char NickOption[] =
    "имя раздела админа в admins.cfg (по умолчанию — его Steam ID, адрес или ник)";
inline constexpr char GroupOption[] = "группа админа в admins.cfg (можно несколько раз)";
inline constexpr char ReplaceOption[] = "начать файл заново (прежний сохраняется как .bak)";
inline constexpr char DryRunOption[] = "только показать строку (в admins.cfg — раздел), ничего не записывать";

inline constexpr char ConvertDescription[] = "Steam ID во всех записях, которые читает SourceMod";
inline constexpr char ConvertDetails[] =
    "Выводит STEAM_0:Y:Z, [U:1:N] и SteamID64, по строке на каждую, из любой из них или из "
    "адреса профиля steamcommunity.com/profiles/….\n"
    "Код выхода: 0 — переведено, 2 — это не Steam ID (причина выводится).";
inline constexpr char SteamIdArgument[] = "Steam ID или адрес профиля";

// What is wrong with a command line; each is the one line printed after the program's name.
inline std::string UnknownArgumentText(const std::string& arguments)
{
    return "неизвестный параметр или лишний аргумент: " + arguments + " (справка: --help)";
}

inline std::string MissingValueText(const std::string& option)
{
    return "у параметра " + option + " нет значения или их несколько (справка: --help)";
}

inline std::string MissingArgumentText(const std::string& argument)
{
    return "не хватает аргумента " + argument + " (справка: --help)";
}

inline constexpr char NoCommandText[] = "не указана команда: check, add или convert (справка: --help)";
inline constexpr char GroupNotInSimpleFileText[] =
    "--group пишется только в admins.cfg: в строке admins_simple.ini группа стоит вместо флагов, и окно "
    "программы групп туда не пишет (справка: add --help)";
inline constexpr char NickNotInSimpleFileText[] =
    "--nick пишется только в admins.cfg: им называется раздел админа, а в admins_simple.ini разделов нет "
    "(справка: add --help)";
inline constexpr char OneKindText[] = "укажите ровно одно из --steam, --ip и --name (справка: add --help)";
inline std::string CommandLineText(const std::string& what)
{
    return "командная строка неверна: " + what;
}

// The check's summary after the problems, and its reading of the file.
inline std::string CouldNotReadText(const std::string& file, const std::string& reason)
{
    return "Не удалось прочитать файл " + file + ": " + reason;
}
inline constexpr char NoSuchFileReason[] = "такого файла нет";

// The add command.
inline constexpr char PasswordPrompt[] = "Пароль админа (не отображается): ";
inline std::string SteamIdConvertedNote(const std::string& steamId)
{
    return "Steam ID переведён в " + steamId + ".";
}
inline constexpr char FlagLettersMessage[] =
    "Флаги — это буквы от a до o, как в окне программы, или одна z (все привилегии).";
inline constexpr char AllPrivilegesAloneMessage[] =
    "z — это все привилегии: другие флаги рядом с ней не пишутся, как и в окне программы.";
inline std::string AdminAddedText(const std::string& file)
{
    return "Админ записан в " + file + ".";
}
inline constexpr char ReloadHint[] =
    "Сервер прочтёт его на следующей карте или по команде sm_reloadadmins в консоли сервера "
    "(нужен флаг d).";

}  // namespace velmarot
