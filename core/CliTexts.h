// The command-line program's own texts, in Russian and English, beside the wizard's in
// core/Texts.h: its help, what it says about a command line it cannot follow, and what its
// commands print besides the messages it shares with the entry form.
#pragma once

#include <string>

#include "core/Language.h"

namespace velmarot {

// The help: the program, its commands and their options.
inline constexpr Text CliDescription{
    "Велмарот для сервера: проверяет admins_simple.ini и admins.cfg так, как их прочтёт SourceMod, "
    "добавляет в них админа и переводит Steam ID из одной записи в другую.",
    "Velmarot for the server: checks admins_simple.ini and admins.cfg as SourceMod will read them, "
    "adds an admin to them and converts a Steam ID from one notation to another."};
// In each pair the Russian text stands first and the English second. Both are plain strings, so a
// swapped pair would still compile.
inline constexpr Text CliHelpOption{"показать эту справку и выйти", "show this help and exit"};
inline constexpr Text CliVersionOption{"показать версию программы и выйти", "show the program's version and exit"};
// The codes ru and en are typed by the user and stay the same in both languages;
// UnknownLanguageText names them again and has to change with them.
inline constexpr Text CliLanguageOption{"язык справки и сообщений: ru или en (по умолчанию — язык системы)",
                                        "the language of the help and messages: ru or en (the system's by default)"};
inline constexpr Text CliOptionsGroup{"Параметры", "Options"};
inline constexpr Text CliCommandsGroup{"Команды", "Commands"};
inline constexpr Text CliUsageLabel{"Запуск", "Usage"};
inline constexpr Text CliOptionsLabel{"ПАРАМЕТРЫ", "OPTIONS"};
// The footer writes this same word in its example command, in both languages, so the two change
// together.
inline constexpr Text CliCommandLabel{"КОМАНДА", "COMMAND"};
inline constexpr Text CliArgumentsLabel{"Аргументы", "Arguments"};
// The labels in capitals stand for a value the user types. They are translated, while the names of
// options and commands are not.
inline constexpr Text CliTextLabel{"ТЕКСТ", "TEXT"};
inline constexpr Text CliNumberLabel{"ЧИСЛО", "NUMBER"};
inline constexpr Text CliAddressLabel{"АДРЕС", "ADDRESS"};
inline constexpr Text CliNickLabel{"НИК", "NICK"};
inline constexpr Text CliGroupLabel{"ГРУППА", "GROUP"};
inline constexpr Text CliLettersLabel{"БУКВЫ", "LETTERS"};
// The program's name is spelled out here, so renaming the program means changing both halves.
inline constexpr Text CliFooter{"Подробнее о команде: velmarot-cli КОМАНДА --help.",
                                "More about a command: velmarot-cli COMMAND --help."};

// Each command's line in the program's help, then what its own help says below its options.
inline constexpr Text CheckDescription{"что SourceMod сделает из файла: замечания по строкам, затем админы",
                                       "what SourceMod makes of a file: problems by line, then the admins"};
// The pieces of each language are joined by the compiler with nothing between them, so a piece
// must bring its own space or \n at its end. The one comma between pieces parts Russian from
// English; without it both would become a single text. The JSON keys and exit codes are what
// scripts rely on, and they must stay alike in both halves and in step with what the command does.
inline constexpr Text CheckDetails{
    "Замечания выводятся как ФАЙЛ:СТРОКА: текст, затем админы. admin_groups.cfg и core.cfg "
    "из той же папки читаются, если они там есть. Если ФАЙЛ — admins.cfg, admins_simple.ini или "
    "admin_groups.cfg в папке configs сервера, проверяются все три файла вместе, как их сложит "
    "SourceMod: каждое замечание с именем своего файла, каждый админ один раз со строками из "
    "каждого файла.\n"
    "С --json у каждого замечания есть ключ \"file\" (имя его файла), у каждого админа "
    "\"lines\" — строки admins_simple.ini и \"admins_cfg_lines\" — разделы admins.cfg.\n"
    "Код выхода: 0 — замечаний нет, 1 — есть замечания, 2 — файл не прочитать или командная "
    "строка неверна.",
    "Problems are printed as FILE:LINE: text, then the admins. admin_groups.cfg and core.cfg "
    "in the same folder are read if they are there. If FILE is admins.cfg, admins_simple.ini or "
    "admin_groups.cfg in a server's configs folder, all three files are checked together, as "
    "SourceMod puts them together: each problem with the name of its file, each admin once with "
    "his lines in each file.\n"
    "With --json each problem has the key \"file\" (the name of its file), each admin "
    "\"lines\", the lines of admins_simple.ini, and \"admins_cfg_lines\", the sections of admins.cfg.\n"
    "Exit code: 0, no problems; 1, problems; 2, the file cannot be read or the command line is "
    "wrong."};
inline constexpr Text CheckJsonOption{"вывести один объект JSON для скриптов (пароли не выводятся)",
                                      "print one JSON object for scripts (passwords are left out)"};
// The default is looked for in the folder the program is started from, so the same command can
// check different files.
inline constexpr Text FileArgument{"admins_simple.ini или admins.cfg (по умолчанию admins_simple.ini в текущей папке)",
                                   "admins_simple.ini or admins.cfg (admins_simple.ini in the current folder by default)"};

inline constexpr Text AddDescription{"добавить одного админа в admins_simple.ini или admins.cfg",
                                     "add one admin to admins_simple.ini or admins.cfg"};
// Exit code 1 differs from the check's: here it is a failed write, there it means problems were
// found, and an unreadable file is 2 there. Here 2 also covers an admin that SourceMod would
// misread, which is refused before anything is written. The limits on --steam, --ip, --name,
// --nick and --group are told again in the messages further down, so a changed rule has to be
// changed in both places.
inline constexpr Text AddDetails{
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
    "остался прежним), 2 — командная строка неверна или SourceMod прочтёт админа не так.",
    "The checks and messages are those of the program's window. Give exactly one of --steam, --ip "
    "and --name. The password of an admin by nick is read from standard input, and asked without "
    "echo in a terminal: it is never taken from the command line, which every user of the machine "
    "sees. Without --replace the file's earlier lines stay as they were.\n"
    "admins.cfg is recognised by its name or by a section Admins in the file. The admin goes into it as "
    "a section of his own, with the file's indents and line ends; the file's other bytes do not "
    "change. The section is named by --nick, or without it by the admin's Steam ID, address or "
    "nick. --group may be given several times; if admin_groups.cfg is beside the file, the group "
    "must be in it. --nick and --group are for admins.cfg alone.\n"
    "Exit code: 0, written (or shown with --dry-run); 1, the file could not be written (it is as "
    "it was); 2, the command line is wrong or SourceMod would misread the admin."};
// The first two examples are one account in two notations: 234567 doubled plus the middle 1 is
// 469135. A new example should keep that agreement.
inline constexpr Text SteamOption{"админ по Steam ID (STEAM_0:1:234567, [U:1:469135], SteamID64 или адрес профиля)",
                                  "an admin by Steam ID (STEAM_0:1:234567, [U:1:469135], SteamID64 or a profile address)"};
inline constexpr Text IpOption{"админ по IP-адресу (192.168.1.2)", "an admin by IP address (192.168.1.2)"};
inline constexpr Text NameOption{"админ по нику; пароль спрашивается отдельно",
                                 "an admin by nick; the password is asked for separately"};
// Narrower than what the admins.cfg writer takes, which refuses only above 2147483647.
inline constexpr Text ImmunityOption{"иммунитет, число от 0 до 99", "immunity, a number from 0 to 99"};
// Narrower than NewCfgAdmin, whose flags run from a to t and z. FlagLettersMessage and
// AllPrivilegesAloneMessage state the same limits and go with this text.
inline constexpr Text FlagsOption{"флаги: буквы от a до o или одна z (все привилегии)",
                                  "flags: letters from a to o, or z alone (all privileges)"};
// Some default is needed because AddAdminToAdminsCfg refuses a section with an empty name.
inline constexpr Text NickOption{"имя раздела админа в admins.cfg (по умолчанию — его Steam ID, адрес или ник)",
                                 "the name of the admin's section in admins.cfg (his Steam ID, address or nick by default)"};
// Repeating the option adds groups; the same group given twice is refused by the writer.
inline constexpr Text GroupOption{"группа админа в admins.cfg (можно несколько раз)",
                                  "the admin's group in admins.cfg (may be given several times)"};
inline constexpr Text ReplaceOption{"начать файл заново (прежний сохраняется как .bak)",
                                    "start the file anew (the old one is kept as .bak)"};
// What is shown depends on the format: admins_simple.ini holds an admin in one line, admins.cfg in
// a section of several.
inline constexpr Text DryRunOption{"только показать строку (в admins.cfg — раздел), ничего не записывать",
                                   "only show the line (in admins.cfg, the section), write nothing"};

inline constexpr Text ConvertDescription{"Steam ID во всех записях, которые читает SourceMod",
                                         "a Steam ID in every notation SourceMod reads"};
// N is Z doubled plus Y, so STEAM_0:1:234567 and [U:1:469135] name the same account. There is no
// exit code 1 here: a text that is no Steam ID gives 2, as a wrong command line does in the other
// commands.
inline constexpr Text ConvertDetails{
    "Выводит STEAM_0:Y:Z, [U:1:N] и SteamID64, по строке на каждую, из любой из них или из "
    "адреса профиля steamcommunity.com/profiles/….\n"
    "Код выхода: 0 — переведено, 2 — это не Steam ID (причина выводится).",
    "Prints STEAM_0:Y:Z, [U:1:N] and SteamID64, a line each, from any of them or from a profile "
    "address steamcommunity.com/profiles/….\n"
    "Exit code: 0, converted; 2, not a Steam ID (the reason is printed)."};
inline constexpr Text SteamIdArgument{"Steam ID или адрес профиля", "a Steam ID or a profile address"};

// What is wrong with a command line; each is the one line printed after the program's name.
inline std::string UnknownArgumentText(const std::string& arguments)
{
    // These are functions because they put the user's own words into the sentence. The language is
    // asked at each call, so a message made before the language is set comes out in whichever one
    // holds at that moment.
    if (InEnglish())
        return "unknown option or extra argument: " + arguments + " (help: --help)";
    return "неизвестный параметр или лишний аргумент: " + arguments + " (справка: --help)";
}

inline std::string MissingValueText(const std::string& option)
{
    // One sentence covers both faults, a missing value and a repeated one, so it need not be told
    // which of them happened.
    if (InEnglish())
        return "the option " + option + " has no value or more than one (help: --help)";
    return "у параметра " + option + " нет значения или их несколько (справка: --help)";
}

inline std::string MissingArgumentText(const std::string& argument)
{
    if (InEnglish())
        return "the argument " + argument + " is missing (help: --help)";
    return "не хватает аргумента " + argument + " (справка: --help)";
}

inline std::string UnknownLanguageText(const std::string& language)
{
    // Puts in the value as it was typed: for "de" it reads "--lang is ru or en, not de (help:
    // --help)".
    if (InEnglish())
        return "--lang is ru or en, not " + language + " (help: --help)";
    return "--lang — это ru или en, а не " + language + " (справка: --help)";
}

// Lists the commands by name, so a new command has to be added here in both languages.
inline constexpr Text NoCommandText{"не указана команда: check, add или convert (справка: --help)",
                                    "no command given: check, add or convert (help: --help)"};
// Gives the reason as well as the rule: a group in the simple list would take the place of the
// flags. Like the two texts after it, it points to the help of add, where the option is described.
inline constexpr Text GroupNotInSimpleFileText{
    "--group пишется только в admins.cfg: в строке admins_simple.ini группа стоит вместо флагов, и окно "
    "программы групп туда не пишет (справка: add --help)",
    "--group is written to admins.cfg alone: in a line of admins_simple.ini a group stands in place of the "
    "flags, and the program's window writes no groups there (help: add --help)"};
inline constexpr Text NickNotInSimpleFileText{
    "--nick пишется только в admins.cfg: им называется раздел админа, а в admins_simple.ini разделов нет "
    "(справка: add --help)",
    "--nick is written to admins.cfg alone: it names the admin's section, and admins_simple.ini has no "
    "sections (help: add --help)"};
// Fits both mistakes, none of the three given and more than one.
inline constexpr Text OneKindText{"укажите ровно одно из --steam, --ip и --name (справка: add --help)",
                                  "give exactly one of --steam, --ip and --name (help: add --help)"};
// Puts a detail after a fixed beginning. The texts above suit it, having no capital at the start
// and no full stop: with NoCommandText it reads "the command line is wrong: no command given:
// check, add or convert (help: --help)".
inline std::string CommandLineText(const std::string& what)
{
    if (InEnglish())
        return "the command line is wrong: " + what;
    return "командная строка неверна: " + what;
}

// The check's summary after the problems, and its reading of the file.
inline std::string CouldNotReadText(const std::string& file, const std::string& reason)
{
    if (InEnglish())
        return "Could not read the file " + file + ": " + reason;
    return "Не удалось прочитать файл " + file + ": " + reason;
}
// Worded to stand as the reason in CouldNotReadText, after its colon: hence the small letter and
// no full stop.
inline constexpr Text NoSuchFileReason{"такого файла нет", "there is no such file"};

// The add command.
inline constexpr Text PasswordPrompt{"Пароль админа (не отображается): ", "The admin's password (not shown): "};
// Takes the ID after conversion, not the one typed, so the user sees which notation is used from
// here on.
inline std::string SteamIdConvertedNote(const std::string& steamId)
{
    if (InEnglish())
        return "The Steam ID is converted to " + steamId + ".";
    return "Steam ID переведён в " + steamId + ".";
}
// For a letter outside the range, such as p, which the admins.cfg format would allow but this
// command does not offer.
inline constexpr Text FlagLettersMessage{
    "Флаги — это буквы от a до o, как в окне программы, или одна z (все привилегии).",
    "The flags are letters from a to o, as in the program's window, or z alone (all privileges)."};
// For z together with other letters, such as "az": each letter is valid alone, so the message
// about the range would not explain the refusal.
inline constexpr Text AllPrivilegesAloneMessage{
    "z — это все привилегии: другие флаги рядом с ней не пишутся, как и в окне программы.",
    "z is all privileges: no other flags are written beside it, as in the program's window."};
inline std::string AdminAddedText(const std::string& file)
{
    if (InEnglish())
        return "The admin is written to " + file + ".";
    return "Админ записан в " + file + ".";
}
// Its "it" is the admin named in AdminAddedText, so it makes sense only printed after that
// sentence. The file alone changes nothing on a running server until one of these two events.
inline constexpr Text ReloadHint{
    "Сервер прочтёт его на следующей карте или по команде sm_reloadadmins в консоли сервера "
    "(нужен флаг d).",
    "The server reads it at the next map or on the command sm_reloadadmins in the server's console "
    "(which needs the flag d)."};

}  // namespace velmarot
