// The program's own texts, each in Russian and English, in one place: every message, caption and
// question the program shows or writes, so that a text is changed, or said in a third language,
// here alone. Texts that need a number or a name filled in are functions beside the constants,
// and say it in the program's language (core/Language.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Language.h"
#include "core/ServerFacts.h"

namespace velmarot {

// Captions the program puts on the entry form and its message boxes.
inline constexpr Text ErrorCaption{"Ошибка", "Error"};
// A Text takes the Russian words first and the English second. Both are plain literals, so a
// swapped pair would compile and show the wrong language.
inline constexpr Text LastAdminCaption{"Сгенерировать!", "Generate!"};
inline constexpr Text NextAdminCaption{"След. админ!", "Next admin!"};
// One literal serves both languages here, so there is no second wording to keep in step.
inline constexpr Text SteamIdCaption = Text::Same("Steam ID");
inline constexpr Text IpAddressCaption{"IP адрес", "IP address"};
inline constexpr Text PasswordCaption{"Пароль", "Password"};

// The entry form's menu item that begins the run again.
inline constexpr Text StartOverMenuCaption{"Заново!", "Start over!"};
// What the count dialog says when no count is chosen.
inline constexpr Text ChooseAdminCountMessage{"Выберите количество админов!", "Choose how many admins!"};

// The entry form's fixed texts: the sentence after the packager's dedication, and the plans.
inline constexpr Text WhatItDoesSentence{" Программа генерирует файл admins_simple.ini",
                                         " It generates the admins_simple.ini file"};

// What the big button says when something is missing.
inline constexpr Text EnterDataMessage{"Введите данные!", "Enter the data!"};
// This message and the next each name what is missing, the nick or the identity, where
// EnterDataMessage speaks of the data as a whole.
inline constexpr Text EnterNickMessage{"Введите ник админа!", "Enter the admin's nick!"};
inline constexpr Text EnterIdentityMessage{"Введите Steam ID/IP-адрес/Пароль!", "Enter the Steam ID/IP address/password!"};

// What SourceMod would misread in a field.
inline constexpr Text QuoteOrControlMessage{"Поля не должны содержать кавычки и управляющие символы!",
                                            "The fields must not hold quotes or control characters!"};
// The limit is in bytes, not letters. In UTF-8 a Cyrillic letter takes two, so a nick of 32
// Cyrillic letters is 64 bytes and already too long.
inline constexpr Text FieldTooLongMessage{"Поле длиннее 63 байт: SourceMod прочтёт его не полностью!",
                                          "A field is longer than 63 bytes: SourceMod will not read all of it!"};
// The range 0 to 99 is written out again in the immunity problems further down, so a change of the
// range has to reach them too.
inline constexpr Text ImmunityNotNumberMessage{"Иммунитет — это число от 0 до 99!",
                                               "Immunity is a number from 0 to 99!"};
// Both examples are the same account: 234567 * 2 + 1 = 469135. Whoever changes one has to work out
// the other anew, here and in the problem texts that repeat the pair.
inline constexpr Text SteamIdUnknownMessage{
    "SourceMod не узнает такой Steam ID! Пишите так: STEAM_0:1:234567 или [U:1:469135]",
    "SourceMod will not recognise this Steam ID! Write it like STEAM_0:1:234567 or [U:1:469135]"};
inline constexpr Text IpAddressMessage{
    "IP-адрес — это четыре числа от 0 до 255 через точку, без порта: 192.168.1.2",
    "An IP address is four numbers from 0 to 255 with dots between them and no port: 192.168.1.2"};
inline constexpr Text NickLooksLikeIdentityMessage{"SourceMod примет такой ник за Steam ID или IP-адрес!",
                                                   "SourceMod will take this nick for a Steam ID or an IP address!"};
// The three messages about spaces differ in the field they name, since a blank at the end of a
// field is hard to see on the screen.
inline constexpr Text SteamIdSpaceMessage{"В начале или в конце Steam ID пробел: уберите его!",
                                          "The Steam ID begins or ends with a space: remove it!"};
inline constexpr Text IpAddressSpaceMessage{"В начале или в конце IP-адреса пробел: уберите его!",
                                            "The IP address begins or ends with a space: remove it!"};
inline constexpr Text NickSpaceMessage{"В начале или в конце ника пробел: уберите его!",
                                       "The nick begins or ends with a space: remove it!"};

// Quotation marks around a user's text inside a sentence.
inline constexpr Text OpeningQuote{"«", "“"};
inline constexpr Text ClosingQuote{"»", "”"};
// The marks follow the language: «x» in Russian, “x” in English. Many Russian sentences below have
// « and » written straight into their literals, so a change to the two constants does not reach
// those.
inline std::string InQuotes(const std::string& text) { return OpeningQuote + text + ClosingQuote; }

// "Это SteamID64, SourceMod его не читает. Введите [U:1:N]" with the account number N filled in.
inline std::string SteamId64Message(std::uint32_t account)
{
    // The account goes in whole, without the halving that the STEAM_0 form needs: 469135 gives
    // [U:1:469135], where LegacySteamId would give STEAM_0:1:234567.
    const std::string typed = "[U:1:" + std::to_string(account) + "]";
    if (InEnglish())
        return "This is a SteamID64, which SourceMod does not read. Enter " + typed;
    return "Это SteamID64, SourceMod его не читает. Введите " + typed;
}

// The finished file.
inline std::string FileWrittenMessage(const std::string& name)
{
    // The pattern of the functions here: English returns early and Russian is what remains. Each
    // language has its whole sentence, so word order is free, but a third language needs a branch
    // in each such function.
    if (InEnglish())
        return "The file " + name + " is generated!";
    return "Файл " + name + " сгенерирован!";
}
inline constexpr Text WhereToPutMessage{"Поместите его в папку Server/cstrike/addons/sourcemod/configs/",
                                        "Put it in the folder Server/cstrike/addons/sourcemod/configs/"};

// Writing the file.
// The reason for a failure the program has no words of its own for, before its code.
inline constexpr Text SystemErrorText{"системная ошибка ", "system error "};
// The space at the end lets a file name follow directly. NoKeptCopyReason starts with a colon for
// the same reason, and ends in a space so that a cause can be joined to it.
inline constexpr Text CouldNotWriteFile{"Не удалось записать файл ", "Could not write the file "};
inline constexpr Text NoKeptCopyReason{
    ": его можно только переписать на месте, а копию прежнего содержимого сохранить не удалось: ",
    ": it can only be rewritten in place, and a copy of what it held could not be kept: "};
inline constexpr Text KeptCopyAt{"Прежнее содержимое файла сохранено в ", "What the file held before is kept in "};
inline std::string ChangedByAnotherProgramMessage(const std::string& name)
{
    // The menu item is quoted from its own constant, so the sentence still names the right item
    // after the caption is reworded.
    if (InEnglish())
        return "Could not write the file " + name + ": another program changed it. Begin again (the menu " +
               InQuotes(StartOverMenuCaption) + ").";
    return "Не удалось записать файл " + name + ": его изменила другая программа. Начните заново (меню " +
           InQuotes(StartOverMenuCaption) + ").";
}

// A file that already holds admins, the file commands, and what the server needs of the file.
inline constexpr Text OldAdminsCaption{"В файле уже есть админы", "The file already has admins"};
// These answers repeat the verbs of OldAdminsQuestion, add and replace. If the question is
// reworded, the buttons have to follow, or the user cannot tell which answer does what.
inline constexpr Text AddAnswer{"Добавить", "Add"};
inline constexpr Text ReplaceAnswer{"Заменить", "Replace"};
inline constexpr Text CancelAnswer{"Отмена", "Cancel"};

// "1 строка", "3 строки", "11 строк": the count with the noun in its form; "1 line", "3 lines".
inline std::string LineCountText(std::size_t count)
{
    // In English the number 1 alone takes the singular, so an empty count reads "0 lines".
    if (InEnglish())
        return std::to_string(count) + (count == 1 ? " line" : " lines");
    // Russian picks the noun by the last digit, except for 11 to 14, which the last two digits
    // single out. So 1 and 21 give "строка", 3 and 24 give "строки", and 0, 5, 12 and 111 give
    // "строк".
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
    // The text promises a backup under `backupName` for either answer, so that name has to be
    // settled before the question is shown. The count stands in brackets, where its noun needs to
    // agree with nothing but the number.
    if (InEnglish())
        return "The file " + path + " already has admins (" + LineCountText(adminLines) +
               "). Add the new admins to the end of the file or replace the file? Either way the old file "
               "is kept as " + backupName + ".";
    return "В файле " + path + " уже есть админы (" + LineCountText(adminLines) +
           "). Добавить новых админов в конец файла или заменить файл? Прежний файл в любом случае "
           "сохранится как " + backupName + ".";
}

// The press that would write an admin the file already has: what the merge gives, and the choice.
inline std::string RepeatedAdminQuestion(const std::string& note)
{
    // `note` is put in front as it is and followed by a line break alone, so it has to be a
    // finished sentence with its own full stop.
    if (InEnglish())
        return note + "\nWrite this admin anyway or go back to the form?";
    return note + "\nЗаписать этого админа всё равно или вернуться к форме?";
}
inline constexpr Text RepeatedAdminCaption{"Такой админ уже есть", "This admin is already there"};
// The two answers match the choice in RepeatedAdminQuestion: write anyway, or go back to the form
// with nothing written.
inline constexpr Text WriteAnywayAnswer{"Записать", "Write"};
inline constexpr Text BackToFormAnswer{"Вернуться", "Go back"};

// The check's part about the server's other files in the same folder.
inline constexpr Text BesideFilesHeading{"Файлы рядом:", "Files beside it:"};

inline std::string CheckReportTitle(const std::string& path)
{
    if (InEnglish())
        return "Check of the file " + path;
    return "Проверка файла " + path;
}
inline constexpr Text CouldNotReadFile{"Не удалось прочитать файл ", "Could not read the file "};
inline std::string NoFileYetReport(const std::string& path)
{
    // A file that does not exist yet is told as an ordinary state, not as a failure, unlike
    // CouldNotReadFile, which is for a file that cannot be read.
    if (InEnglish())
        return "There is no file " + path + " yet: the first admin written will make it.";
    return "Файла " + path + " ещё нет: его создаст первый записанный админ.";
}
inline std::string FileReadReport(const std::string& path, std::size_t bytes)
{
    // The size comes after a colon, so the word for bytes needs no plural form in either language.
    if (InEnglish())
        return "The file " + path + " is read, size in bytes: " + std::to_string(bytes) + ".";
    return "Файл " + path + " прочитан, размер в байтах: " + std::to_string(bytes) + ".";
}

// How the server takes the finished file up.
inline constexpr Text ServerTakesItUpMessage{
    "Сервер прочтёт файл при следующей смене карты или сразу по команде sm_reloadadmins в консоли "
    "сервера (админу в игре для этой команды нужен флаг d).",
    "The server reads the file at the next map change, or at once on the command sm_reloadadmins in "
    "the server's console (an admin in the game needs the flag d for that command)."};

// Both PasswordNotice and PassInfoVarRemedyText suggest this key. It has to differ from
// StockPassInfoVar, or the advice would send the user back to the key with which no password is
// checked.
inline constexpr char SuggestedPassInfoVar[] = "_pw";

// What the player types in the game's console so that the server sees his password under `key`.
inline std::string SetinfoCommand(const std::string& key, const std::string& password)
{
    // Key and password go between the quotes unchanged, so neither may hold a quote itself. With
    // the key _pw and the password abc the line is: setinfo "_pw" "abc".
    return "setinfo \"" + key + "\" \"" + password + "\"";
}

// What a nick-and-password admin needs of the server: a key of its own in core.cfg, unless the
// check of the server's core.cfg found one, and the line the player types before joining. With
// the stock key the server checks no password and kicks whoever takes the nick.
inline std::string PasswordNotice(const std::optional<std::string>& knownKey, const std::string& password)
{
    // Three cases count as no working key: nothing known, an empty value and the stock key. In all
    // three the suggested key is used and the long instruction follows. A known key such as "_adm"
    // gives just the command to type.
    const bool keyWorks = knownKey && !knownKey->empty() && *knownKey != StockPassInfoVar;
    const std::string key = keyWorks ? *knownKey : std::string(SuggestedPassInfoVar);
    const std::string typed = SetinfoCommand(key, password);
    if (InEnglish()) {
        if (keyWorks)
            return "Before joining the server the admin types in the game's console:\n" + typed;
        // The stock key is spelled out in the sentence, while the test above compares with
        // StockPassInfoVar, so the two have to name the same key. The command comes last, on a
        // line of its own.
        return "The server will know an admin by nick and password only if the value PassInfoVar \"_password\" "
               "in addons/sourcemod/configs/core.cfg is changed to another, for example \"" + key +
               "\". While it is \"_password\", no password is checked, and the server kicks the player with "
               "this nick. The server reads core.cfg when it starts: after the change restart it or type in "
               "the server's console sm config PassInfoVar \"" + key + "\".\n"
               "Before joining the server the admin types in the game's console (with the new value of "
               "PassInfoVar for " + key + "):\n" + typed;
    }
    if (keyWorks)
        return "Перед входом на сервер админ вводит в консоли игры:\n" + typed;
    // The same steps in the same order as the English: change core.cfg, restart or use sm config,
    // then type the command. A change to the procedure has to be made in both branches.
    return "Админа по нику и паролю сервер узнает, только если в addons/sourcemod/configs/core.cfg "
           "значение PassInfoVar \"_password\" заменено на другое, например \"" + key +
           "\". Пока там \"_password\", пароль не проверяется, а игрока с этим ником сервер выгоняет. "
           "core.cfg сервер читает при запуске: после замены перезапустите его или введите в консоли "
           "сервера sm config PassInfoVar \"" + key + "\".\n"
           "Перед входом на сервер админ вводит в консоли игры (вместо " + key +
           " — новое значение PassInfoVar):\n" + typed;
}

// Steam IDs as Steam shows them, and what the check of an admins_simple.ini finds.

inline constexpr Text SteamProfileAddressMessage{
    "Это адрес профиля Steam, SourceMod его не читает. Введите Steam ID: STEAM_0:1:234567",
    "This is a Steam profile's address, which SourceMod does not read. Enter the Steam ID: STEAM_0:1:234567"};
// The shared ending of SteamVanityAddressMessage and VanityAddressReadAsNameProblem. It offers the
// two forms that SteamIdFromWhatSteamShows can turn offline, since an address under /id/ holds a
// name and no number.
inline constexpr Text SteamVanityAddressHowTo{
    "Нужен 17-значный номер SteamID64 (7656119…) или адрес вида steamcommunity.com/profiles/7656119…, "
    "их программа переведёт сама. Свой номер игрок видит в клиенте Steam: меню с его именем → "
    "«Об аккаунте», строка «Steam ID». У игрока на сервере его показывает команда status в консоли.",
    "What is needed is the 17-digit SteamID64 (7656119…) or an address like "
    "steamcommunity.com/profiles/7656119…, which the program converts itself. A player sees his number in "
    "the Steam client: the menu with his name → “Account details”, the line “Steam ID”. For a player on "
    "the server the command status in the console shows it."};
inline std::string SteamVanityAddressMessage()
{
    // The first sentence says why the address is no use, and the shared text then says where a
    // number can be found. The space between them belongs to the first literal.
    if (InEnglish())
        return "This is a profile's address with a made-up name (steamcommunity.com/id/…): without Steam it "
               "gives no Steam ID. " + SteamVanityAddressHowTo;
    return "Это адрес профиля с придуманным именем (steamcommunity.com/id/…): по нему Steam ID "
           "без Steam не узнать. " + SteamVanityAddressHowTo;
}

// What the entry form says after it put the STEAM_0 form of a SteamID64 into the field.
inline std::string SteamIdConvertedMessage(const std::string& steamId)
{
    // The text asks for a second press, so the user sees the converted ID before it is used. For
    // example, 76561197960734863 becomes STEAM_0:1:234567.
    if (InEnglish())
        return "The Steam ID is converted to " + steamId + ". Check it and press the button again.";
    return "Steam ID переведён в " + steamId + ". Проверьте его и нажмите кнопку ещё раз.";
}

// The letters u to y are the gap in the range. InvalidFlagsProblem adds this sentence to its own,
// and CfgFlagsRefusal says the same in other words, so the three have to agree.
inline constexpr Text ValidFlagsHint{"Флаги — это буквы от a до t и z.", "Flags are the letters a to t and z."};

// `letters` names each bad byte, e.g. "«u», «v»".
inline std::string InvalidFlagsProblem(const std::string& letters, bool dollarAfterNumber)
{
    // `letters` arrives already quoted and joined with commas, so it goes in without InQuotes. The
    // sentence about $ is added for a field such as "5$", where the number before the sign takes
    // its effect away.
    if (InEnglish()) {
        std::string text = "SourceMod knows no flags " + letters + " and skips them. " + ValidFlagsHint;
        if (dollarAfterNumber)
            text += " The sign $ gives immunity 1 only when no number stands before it.";
        return text;
    }
    std::string text = "SourceMod не знает флагов " + letters + " и пропустит их. " + ValidFlagsHint;
    if (dollarAfterNumber)
        text += " Знак $ даёт иммунитет 1, только когда перед ним нет числа.";
    return text;
}

// `newAdmin` picks the consequence: a line that was to make an admin gives one that does not work,
// while a line for an admin already there just fails to set the password. `spaceCut` adds the
// advice on quotes, for a name that was cut at its space.
inline std::string UnknownGroupProblem(const std::string& group, bool newAdmin, bool spaceCut)
{
    if (InEnglish()) {
        // This piece has no full stop, because the consequence added next begins with a comma and
        // ends the sentence.
        std::string text = "There is no group " + InQuotes(group) + " in admin_groups.cfg: SourceMod reads no "
                           "further in the line";
        text += newAdmin ? ", and its admin will not work." : ", and no password is set by it.";
        text += " Check the group's name: capital and small letters differ.";
        if (spaceCut)
            text += " Write a group's name with a space in quotes: \"5:@Full Admins\".";
        return text;
    }
    std::string text = "Группы «" + group + "» нет в admin_groups.cfg: SourceMod дальше строку не читает";
    text += newAdmin ? ", и админ из неё не заработает." : ", пароль из неё не задан.";
    text += " Проверьте имя группы: большие и маленькие буквы различаются.";
    if (spaceCut)
        text += " Имя группы с пробелом пишите в кавычках: \"5:@Full Admins\".";
    return text;
}

// One text covers both causes, a player not yet confirmed and a local game. It proposes no
// corrected ID, because a placeholder holds no account number to make one from.
inline std::string SteamIdPlaceholderProblem(const std::string& written)
{
    if (InEnglish())
        return InQuotes(written) + " is no player's Steam ID: the server writes it while Steam has not "
               "confirmed the player, or in a game over a local network. SourceMod drops the line. Find the real "
               "Steam ID with the command status once the player has joined through Steam.";
    return "«" + written + "» — не Steam ID игрока: так сервер пишет, пока Steam не подтвердил игрока "
           "или в игре по локальной сети. SourceMod отбросит строку. Узнайте настоящий Steam ID "
           "командой status, когда игрок зашёл через Steam.";
}

// `fixed` is the written text with the STEAM_ start it lacks.
inline std::string SteamKeyWithoutPrefixProblem(const std::string& written, const std::string& fixed)
{
    // `fixed` has to be the complete ID, ready to copy: for 0:1:234567 it is STEAM_0:1:234567. It
    // stands without quotation marks so that they are not copied with it.
    if (InEnglish())
        return InQuotes(written) + ": SourceMod takes no Steam ID without the start STEAM_ and drops the line. "
               "Write " + fixed + ".";
    return "«" + written + "»: SourceMod не примет Steam ID без начала STEAM_ и отбросит строку. "
           "Напишите " + fixed + ".";
}

// The `!` belongs to admins_simple.ini, where it marks the first field as an address. In
// admins.cfg the opposite holds, and AddressWithMarkProblem tells the user to remove it.
inline constexpr Text EmptyAddressProblem{
    "После «!» нет IP-адреса: SourceMod отбросит строку. Напишите адрес так: !192.168.1.2",
    "No IP address after “!”: SourceMod drops the line. Write the address like !192.168.1.2"};
// The text lists the three kinds of first field, and shows that the address alone needs a mark in
// front of it.
inline constexpr Text EmptyIdentityProblem{
    "Первое поле пустое: SourceMod отбросит строку. Напишите Steam ID, !IP-адрес или ник.",
    "The first field is empty: SourceMod drops the line. Write a Steam ID, an !IP address or a nick."};

// For an ID from which SourceMod makes no key at all, so the line is dropped.
// SteamKeyNeverMatchesProblem is for the other case, where a key is made but belongs to no player.
inline std::string UnknownSteamIdProblem(const std::string& written)
{
    if (InEnglish())
        return "SourceMod does not recognise the Steam ID " + InQuotes(written) + " and drops the line. "
               "Write it like STEAM_0:1:234567 or [U:1:469135]";
    return "SourceMod не узнает Steam ID «" + written + "» и отбросит строку. "
           "Пишите так: STEAM_0:1:234567 или [U:1:469135]";
}

// `written` is an ID in a form the file format does not know, such as a SteamID64, and `steamId`
// is the same player in the form to write. The line is not dropped: it would make an admin for a
// nick that looks like a number.
inline std::string SteamIdReadAsNameProblem(const std::string& written, const std::string& steamId)
{
    if (InEnglish())
        return "SourceMod reads " + written + " as a player's nick. This player's Steam ID is " + steamId +
               ". Write it in the first field.";
    return "SourceMod прочтёт " + written + " как ник игрока. Steam ID этого игрока: " + steamId
           + ". Напишите его в первое поле.";
}

// Unlike the problem above, this one takes no converted ID, because the address holds a chosen
// name and no account number. The shared how-to takes its place.
inline std::string VanityAddressReadAsNameProblem(const std::string& written)
{
    if (InEnglish())
        return "SourceMod reads " + written + " as a player's nick. Without Steam such an address gives no "
               "Steam ID. " + SteamVanityAddressHowTo;
    return "SourceMod прочтёт " + written + " как ник игрока. По такому адресу Steam ID без Steam не узнать. "
           + SteamVanityAddressHowTo;
}

// UnifiedSteamKey compares the start of the text exactly. So steam_0:1:234567 in small letters,
// [U:1:469135 without its bracket, or either form after another sign is not recognised.
inline std::string SteamIdNearMissProblem(const std::string& written)
{
    if (InEnglish())
        return InQuotes(written) + " looks like a Steam ID, but SourceMod reads it as a player's nick: it "
               "recognises only STEAM_0:1:234567 in capitals and [U:1:469135] with its closing bracket, with "
               "no other signs before them.";
    return "«" + written + "» похож на Steam ID, но SourceMod прочтёт его как ник игрока: он узнаёт "
           "только STEAM_0:1:234567 большими буквами и [U:1:469135] с закрывающей скобкой, "
           "без других знаков перед ними.";
}

// The BOM is three bytes that editors do not show, so the line looks right. They stand in front of
// the first field, which then no longer starts with STEAM_, [U: or `!` and is taken for a nick.
inline constexpr Text BomProblem{
    "В начале строки метка BOM (файл сохранён как «UTF-8 с BOM»): SourceMod её не убирает, и "
    "первое поле станет ником игрока. Сохраните файл в кодировке UTF-8 без BOM.",
    "The line begins with a BOM (the file is saved as “UTF-8 with BOM”): SourceMod does not remove it, and "
    "the first field becomes a player's nick. Save the file as UTF-8 without BOM."};

// The example shows both fields in quotes, the form in which a field may also hold spaces. An
// unclosed quote leaves one field as well, and has its own text below.
inline constexpr Text OneFieldProblem{
    "В строке одно поле: SourceMod её пропустит. Нужны хотя бы два: кто и флаги, например "
    "\"STEAM_0:1:234567\" \"z\".",
    "The line has one field: SourceMod skips it. It needs two at least, who and the flags, for example "
    "\"STEAM_0:1:234567\" \"z\"."};
// The cause here is the quote and not a lack of fields. OneFieldProblem would tell the user to add
// flags that may already stand in the line, so this text is the one that fits.
inline constexpr Text UnclosedQuoteProblem{
    "Кавычка не закрыта, и вся строка стала одним полем: SourceMod её пропустит. Закройте кавычку.",
    "A quote is not closed, and the whole line became one field: SourceMod skips it. Close the quote."};

// `byte` counts from 1 in the line; `start` is the beginning of the piece read on its own.
inline std::string LongLineProblem(std::size_t byte, const std::string& start)
{
    // The first piece is bytes 1 to 254, so the first new line starts at byte 255. `start` shows
    // the words found there, since few people can count to that byte by eye.
    if (InEnglish())
        return "The line is longer than 254 bytes: SourceMod reads it in pieces, and at byte " +
               std::to_string(byte) + " (" + InQuotes(start) + ") a new line begins for it. Split or shorten it.";
    return "Строка длиннее 254 байт: SourceMod читает её кусками, и с байта " + std::to_string(byte)
           + " («" + start + "») у него начинается новая строка. Разбейте или сократите её.";
}

// For SourceMod a line is a C string, which ends at its first zero byte, so fields that are
// plainly visible after it in an editor do not count.
inline constexpr Text NulByteProblem{
    "В строке нулевой байт: SourceMod не читает её дальше него. Удалите его (многие редакторы его не показывают).",
    "The line holds a zero byte: SourceMod reads no further than it. Delete it (many editors do not show it)."};

// `field` is shown as it stands in the file, with its typographic quotes, so InQuotes is left out:
// it would put a second pair around them.
inline std::string TypographicQuotesProblem(const std::string& field)
{
    if (InEnglish())
        return "The field " + field + " is in typographic quotes: SourceMod understands only straight quotes \" "
               "and takes these for part of the field. Replace them with \".";
    return "Поле " + field + " в типографских кавычках: SourceMod понимает только прямые кавычки \" "
           "и сочтёт эти частью поля. Замените их на \".";
}

// `kept` is what is left after the cut, not the whole field, so the user can compare the two and
// see which part is lost.
inline std::string FieldCutProblem(const std::string& kept)
{
    if (InEnglish())
        return "The field is longer than 63 bytes: SourceMod keeps only " + InQuotes(kept) + ". Shorten it.";
    return "Поле длиннее 63 байт: SourceMod оставит только «" + kept + "». Сократите его.";
}

// Two things are asked for because either alone is not enough: without a password the admin gets
// no rights, and with the stock PassInfoVar no password is checked, as PasswordNotice explains.
inline std::string NameWithoutPasswordProblem(const std::string& name)
{
    if (InEnglish())
        return "The admin by nick " + InQuotes(name) + " has no password: SourceMod gives him no rights and "
               "kicks from the server anyone who takes this nick. Add a password as the third field and set "
               "PassInfoVar in core.cfg.";
    return "Админ по нику «" + name + "» без пароля: SourceMod не даст ему прав и выкинет с сервера "
           "любого, кто возьмёт этот ник. Добавьте пароль третьим полем и задайте PassInfoVar в core.cfg.";
}

// These merge rules are those of admins_simple.ini. With immunity 50 in the first line and 10 in
// the second the result is 10, while two sections of admins.cfg would give 50. `outcome` comes
// without a full stop, which is added here.
inline std::string RepeatedAdminProblem(int firstLine, const std::string& outcome)
{
    if (InEnglish())
        return "This admin is already in line " + std::to_string(firstLine) +
               ": SourceMod merges the lines into one admin (the flags add up, immunity and password come "
               "from the last line that has them). The result: " + outcome + ".";
    return "Этот админ уже есть в строке " + std::to_string(firstLine)
           + ": SourceMod сложит строки в одного админа (флаги добавляются, иммунитет и пароль "
             "берутся из последней строки, где они есть). Итог: " + outcome + ".";
}

// The digits are copied into the key as text: STEAM_0:1:0234567 gives "1:0234567", while the
// player's own key is "1:234567". The number is equal, yet the two do not match.
inline std::string SteamIdLeadingZeroProblem(const std::string& written, const std::string& fixed)
{
    if (InEnglish())
        return "The Steam ID " + InQuotes(written) + " has a needless zero in front of its number: SourceMod "
               "compares the numbers as text, and the player " + fixed + " will not match it. Write " + fixed + ".";
    return "В номере Steam ID «" + written + "» лишний ноль впереди: SourceMod сравнивает номера как "
           "текст, и игрок " + fixed + " с ним не совпадёт. Напишите " + fixed + ".";
}

// `key` is what SourceMod would store. STEAM_0:5:234567 gives "5:234567", and since Y is 0 or 1
// for a real player, IsPlayerSteamKey refuses it. The line is accepted without complaint, so it is
// the check that has to tell the user.
inline std::string SteamKeyNeverMatchesProblem(const std::string& written, const std::string& key)
{
    if (InEnglish())
        return "From the Steam ID " + InQuotes(written) + " SourceMod makes " + InQuotes(key) + ", which no "
               "player has: the admin will not work. Write it like STEAM_0:1:234567 or [U:1:469135]";
    return "Из Steam ID «" + written + "» SourceMod сделает «" + key + "», а такого нет ни у одного "
           "игрока: админ не заработает. Пишите так: STEAM_0:1:234567 или [U:1:469135]";
}

inline std::string AddressWithPortProblem(const std::string& written, const std::string& address)
{
    if (InEnglish())
        return InQuotes(written) + " has a port: SourceMod compares a player's address without the port, and "
               "this admin will match nobody. Write !" + address + ".";
    return "«" + written + "» с портом: SourceMod сравнивает адрес игрока без порта, и этот админ "
           "не совпадёт ни с кем. Напишите !" + address + ".";
}

// A mask has no meaning in a comparison of text: !192.168.1.* would match an address that really
// held an asterisk. No correction can be worked out from a mask, so a sample address is shown.
inline std::string AddressNeverMatchesProblem(const std::string& written)
{
    if (InEnglish())
        return InQuotes(written) + " will match no player: SourceMod compares the address as text, with no "
               "masks and no ranges. Write one address: !192.168.1.2";
    return "«" + written + "» не совпадёт ни с одним игроком: SourceMod сравнивает адрес как текст, "
           "без масок и диапазонов. Напишите один адрес: !192.168.1.2";
}

// The two values can lie far apart: strtoul with 32 bits reads -1 as 4294967295. Showing the
// number as read makes plain why the signs have to go.
inline std::string ImmunityNotAsWrittenProblem(const std::string& written, std::uint32_t value)
{
    if (InEnglish())
        return "SourceMod reads the immunity " + InQuotes(written) + " as " + std::to_string(value) +
               ". Write a number from 0 to 99 with no signs.";
    return "Иммунитет «" + written + "» SourceMod прочтёт как " + std::to_string(value)
           + ". Пишите число от 0 до 99 без знаков.";
}

// This text tells the outcome on both systems itself, so it needs neither of the two prefixes
// below.
inline constexpr Text CtrlZProblem{
    "Байт Ctrl-Z (1A): на сервере Windows файл на нём кончается, и всё после него не читается; "
    "на сервере Linux это обычный байт поля. Удалите его.",
    "The byte Ctrl-Z (1A): on a Windows server the file ends at it, and nothing after it is read; "
    "on a Linux server it is an ordinary byte of the field. Delete it."};
// Without an LF the whole file is one long line to SourceMod. The pieces of 254 bytes can break
// anywhere, in the middle of a field too, so the remedy concerns the file and not a single line.
inline constexpr Text CrOnlyProblem{
    "Строки в файле разделены одним CR, без LF: SourceMod не видит таких строк и читает файл "
    "кусками по 254 байта. Сохраните файл с обычными концами строк (CR LF или LF).",
    "The file's lines are ended by CR alone, with no LF: SourceMod sees no such lines and reads the file "
    "in pieces of 254 bytes. Save the file with ordinary line ends (CR LF or LF)."};

// The prefixes go before a whole problem text that holds on one kind of server alone. They end in
// a colon and a space, so the text can follow with its capital letter.
inline constexpr Text OnWindowsOnly{"Только на сервере Windows: ", "Only on a Windows server: "};
inline constexpr Text OnLinuxOnly{"Только на сервере Linux: ", "Only on a Linux server: "};

// How a problem text names a byte it cannot show: "байт 1A", "byte 1A".
inline constexpr Text ByteWord{"байт ", "byte "};

// The check window's summary and its lines.
// Said as a count after a colon, which needs no plural form of the word.
inline std::string AdminsKnownText(std::size_t admins)
{
    if (InEnglish())
        return "Admins SourceMod will know: " + std::to_string(admins) + ".";
    return "SourceMod будет знать админов: " + std::to_string(admins) + ".";
}

inline std::string ProblemsFoundText(std::size_t problems)
{
    if (InEnglish()) {
        // With no problems the sentence ends in a full stop. Otherwise it ends in a colon, because
        // the list of problems is to follow.
        if (problems == 0)
            return "Nothing wrong with the file.";
        return std::to_string(problems) + (problems == 1 ? " problem" : " problems") + " with the file:";
    }
    if (problems == 0)
        return "Замечаний к файлу нет.";
    // The same rule as in LineCountText: 1 and 21 take "замечание", 2 to 4 and 22 to 24 take
    // "замечания", and 5, 11 to 14 and 20 take "замечаний". Zero has already returned above.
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
    // The number is printed whatever it is. For a problem that has no line, FileProblemLineText is
    // the one that leaves the number out.
    if (InEnglish())
        return "Line " + std::to_string(line) + ": " + text;
    return "Строка " + std::to_string(line) + ": " + text;
}

// It starts with a space and a bracket so that it can be added after a finished problem text. The
// wrong number it warns of is the one in the server's log, not the one the check shows.
inline constexpr Text LoggedBySourceModNote{
    " (SourceMod пишет это в журнал ошибок, но с неверным номером строки)",
    " (SourceMod writes this to its error log, but with a wrong line number)"};
inline constexpr Text AdminsHeading{"Админы:", "Admins:"};
// The phrase breaks off after the preposition, so the key has to follow at once: "Steam ID,
// SourceMod knows him by 1:234567".
inline constexpr Text BySteamIdText{"Steam ID, SourceMod узнаёт его по ", "Steam ID, SourceMod knows him by "};
inline constexpr Text ByAddressText{"IP-адрес ", "IP address "};
inline constexpr Text ByNameText{"ник ", "nick "};
// These words are pieces of a description of an admin and so begin with small letters. Those
// ending in a space expect a value after them, while NoFlagsText and the two password texts are
// complete.
inline constexpr Text ImmunityText{"иммунитет ", "immunity "};
inline constexpr Text FlagsText{"флаги ", "flags "};
inline constexpr Text NoFlagsText{"без флагов", "no flags"};
inline constexpr Text GroupsText{"группы ", "groups "};
inline constexpr Text WithPasswordText{"с паролем", "with a password"};
inline constexpr Text WithoutPasswordText{"без пароля", "without a password"};

// What the check says about core.cfg. The program only reads core.cfg: what to change there the
// user does himself.

// Why the server has no password key: the setting is missing (`written` empty), empty, or the
// stock "_password", which SourceMod takes for no key at all.
inline std::string PassInfoVarNotSetText(const std::optional<std::string>& written)
{
    if (InEnglish()) {
        // The missing setting has to be tested first, since the lines after it dereference
        // `written`.
        if (!written)
            return "core.cfg has no setting PassInfoVar.";
        if (written->empty())
            return "PassInfoVar in core.cfg has an empty value.";
        // Whatever is neither missing nor empty is called a value that counts as none. That is
        // true of the stock key, so a working key must not be passed in.
        return "PassInfoVar in core.cfg still has the value " + InQuotes(*written) +
               ", which SourceMod takes for no value.";
    }
    if (!written)
        return "В core.cfg нет настройки PassInfoVar.";
    if (written->empty())
        return "В core.cfg у PassInfoVar пустое значение.";
    return "В core.cfg у PassInfoVar осталось значение «" + *written +
           "», а его SourceMod считает незаданным.";
}

inline constexpr Text PasswordAdminsUnusedText{
    "Пароли админов не сработают: админ с паролем не получит прав.",
    "The admins' passwords will not work: an admin with a password gets no rights."};
// Kept apart from the text above because the harm is of another kind: a password that does not
// work hurts the admin alone, while a nick without a checked password gets other players kicked.
inline constexpr Text NameAdminsKickText{
    "Админы по нику не получат прав, а любого игрока, который возьмёт такой ник, сервер кикнет.",
    "Admins by nick get no rights, and the server kicks any player who takes such a nick."};

// What to change in core.cfg, and what the player then types.
inline std::string PassInfoVarRemedyText()
{
    // The copy into a string is needed for the joins below, because a literal and a char array
    // cannot be added to each other.
    const std::string key = SuggestedPassInfoVar;
    // Unlike PasswordNotice, this advice is for a whole list of admins, so no single password is
    // known and a word in angle brackets stands where the player puts his own.
    if (InEnglish())
        return "Write in core.cfg, in the section \"Core\", the line \"PassInfoVar\" \"" + key +
               "\" and restart the server: core.cfg is read only when it starts. Or, until the restart, type "
               "in the server's console: sm config PassInfoVar " + key + "\nThen before joining the server "
               "the player types in the game's console: " + SetinfoCommand(key, "<password>");
    return "Впишите в core.cfg, в раздел \"Core\", строку \"PassInfoVar\" \"" + key +
           "\" и перезапустите сервер: core.cfg читается только при запуске. Или, до перезапуска, наберите "
           "в консоли сервера: sm config PassInfoVar " + key + "\nПотом игрок перед входом на сервер "
           "набирает в консоли игры: " + SetinfoCommand(key, "<пароль>");
}

// The whole warning, for a list with admins that have a password, or name admins, or both.
inline std::string PassInfoVarWarning(const std::optional<std::string>& written, bool passwordAdmins,
                                      bool nameAdmins)
{
    // The order is cause, consequences, remedy, with a line break before each part. With both
    // flags set, both consequences stand between the cause and the remedy; with neither, the
    // remedy follows the cause directly.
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
    // `serverMessage` is the server's own English and is not translated, even in the Russian
    // sentence, so the user can find the same words in the server's log.
    if (InEnglish())
        return "The file " + fileName + " has an error in line " + std::to_string(line) + " (SourceMod says: " +
               InQuotes(serverMessage) + "): the server reads nothing after it.";
    return "В файле " + fileName + " ошибка в строке " + std::to_string(line) + " (SourceMod пишет: «" +
           serverMessage + "»): всё, что после неё, сервер не читает.";
}

// What the check finds in admins.cfg, where the server takes much in silence.
inline std::string AdminsGluedToBraceProblem(const std::string& glued)
{
    // In `Admins{` the brace does not end an unquoted name, so the name runs on and no longer
    // equals Admins. The file looks right and the log stays empty, which is why the text describes
    // the whole effect.
    if (InEnglish())
        return InQuotes(glued) + " has no space before the brace: SourceMod reads the section's name past the "
               "brace, finds no section Admins and loads not one admin from the file, writing nothing to its log. "
               "Put a space or a line break before " + InQuotes("{") + ".";
    return "«" + glued + "» без пробела перед скобкой: SourceMod читает имя раздела дальше скобки, не находит "
           "раздела Admins и не загружает из файла ни одного админа, ничего не записав в журнал. "
           "Поставьте пробел или перенос строки перед «{».";
}

// The name is compared exactly, so a section called "admins" is skipped as well. Everything inside
// goes with it, so the admins in it are lost even if they are written correctly.
inline std::string NotAdminsSectionProblem(const std::string& name)
{
    if (InEnglish())
        return "SourceMod skips the section " + InQuotes(name) + " with all it holds: it reads admins only from "
               "the section \"Admins\" (capitals and small letters differ).";
    return "Раздел «" + name + "» SourceMod пропустит со всем содержимым: админов он читает только из "
           "раздела \"Admins\" (большие и маленькие буквы различаются).";
}

// An admin's section holds pairs and no sections of its own. The admin himself stays, and what is
// lost is the inner section.
inline std::string NestedInAdminProblem(const std::string& name)
{
    if (InEnglish())
        return "SourceMod skips the section " + InQuotes(name) + " inside an admin with all it holds.";
    return "Раздел «" + name + "» внутри админа SourceMod пропустит со всем содержимым.";
}

// A pair such as "flags" "z" placed here belongs to no admin, so it does not act as a default for
// those in the section.
inline std::string PairInsideAdminsProblem(const std::string& key)
{
    if (InEnglish())
        return "The key " + InQuotes(key) + " stands right in the section Admins, outside any admin: SourceMod "
               "skips it.";
    return "Ключ «" + key + "» стоит прямо в разделе Admins, вне админа: SourceMod его пропустит.";
}

// The six keys are listed in full, so a mistyped name can be compared with them. Capitals count
// here too: "Flags" is an unknown key.
inline std::string UnknownAdminKeyProblem(const std::string& key)
{
    if (InEnglish())
        return "SourceMod does not know the key " + InQuotes(key) + " and skips it. An admin's keys are auth, "
               "identity, password, group, flags, immunity, in small letters.";
    return "Ключа «" + key + "» SourceMod не знает и пропустит его. Ключи админа: auth, identity, "
           "password, group, flags, immunity, маленькими буквами.";
}

// Since the value runs to the end of the file, it also swallows the braces that should close the
// admin and the section. Both steps of the remedy are given: quotes end the value, and a line of
// its own keeps the brace apart.
inline std::string ValueGluedToBraceProblem(const std::string& key, const std::string& glued)
{
    if (InEnglish())
        return "The value " + InQuotes(glued) + " of the key " + InQuotes(key) + " has no quotes and touches "
               "the brace: SourceMod reads it past the brace, to the end of the file, and the admin gets something "
               "other than what is written. Put the value in quotes and move the brace to a line of its own.";
    return "Значение «" + glued + "» ключа «" + key + "» без кавычек вплотную к скобке: SourceMod "
           "читает его дальше скобки, до конца файла, и админ получит не то, что написано. "
           "Возьмите значение в кавычки и перенесите скобку на свою строку.";
}

// `cr`: the tail is the CR of a CR LF line, which only a Linux server keeps.
inline std::string UnquotedValueTailProblem(const std::string& key, const std::string& value, bool cr)
{
    // `value` is the text without its tail, that is, what the user meant. The straight quotes at
    // the end are to be typed into the file, unlike the marks InQuotes adds, which belong to the
    // sentence.
    if (InEnglish())
        return "The value of the key " + InQuotes(key) + " has no quotes after a quoted key: SourceMod takes it "
               "to the end of the line, " + (cr ? std::string("with the CR byte of a CR LF line end (on a Linux server)")
                                                 : std::string("with the spaces after it")) +
               ", and gets something other than " + InQuotes(value) + ". Put the value in quotes: \"" + value + "\".";
    return "Значение ключа «" + key + "» без кавычек после ключа в кавычках: SourceMod берёт его до конца "
           "строки, " + (cr ? std::string("с байтом CR от конца строки CR LF (на сервере Linux)")
                            : std::string("с пробелами после него")) +
           ", и получит не «" + value + "». Возьмите значение в кавычки: \"" + value + "\".";
}

// Milder than UnknownGroupProblem for admins_simple.ini. There an unknown group stops the reading
// of the line, while here just that group is skipped and the admin's other keys still count.
inline std::string UnknownAdminGroupProblem(const std::string& group)
{
    if (InEnglish())
        return "admin_groups.cfg has no group " + InQuotes(group) + ": SourceMod skips it, and the admin does not "
               "join it. Check the group's name: capitals and small letters differ.";
    return "Группы «" + group + "» нет в admin_groups.cfg: SourceMod её пропустит, админ в неё не войдёт. "
           "Проверьте имя группы: большие и маленькие буквы различаются.";
}

// This is for a key that is missing altogether. When both are there but do not fit together,
// BindFailureProblem applies, and its consequences reach the later admins too.
inline std::string AdminWithoutAuthOrIdentityProblem(const std::string& name)
{
    if (InEnglish())
        return "The admin " + InQuotes(name) + " has no auth or identity: SourceMod does not make him. Both keys "
               "are needed, for example \"auth\" \"steam\" and \"identity\" \"STEAM_0:1:234567\".";
    return "У админа «" + name + "» нет auth или identity: SourceMod его не создаст. Нужны оба ключа, "
           "например \"auth\" \"steam\" и \"identity\" \"STEAM_0:1:234567\".";
}

// The rules differ from those of admins_simple.ini. Immunity 50 and then 10 leaves 50, and a
// password in the first section is lost if the second has none, so the order of the sections
// matters.
inline std::string RepeatedAdminSectionProblem(int firstLine, const std::string& outcome)
{
    if (InEnglish())
        return "This admin is already in line " + std::to_string(firstLine) +
               ": SourceMod merges the sections into one admin (the first name stays, the flags and groups add "
               "up, the greater immunity wins, the password comes from the last section, and a section without "
               "a password erases it). The result: " + outcome + ".";
    return "Этот админ уже есть в строке " + std::to_string(firstLine) +
           ": SourceMod сложит разделы в одного админа (имя остаётся первое, флаги и группы добавляются, "
           "иммунитет берётся больший, пароль — из последнего раздела, и раздел без пароля его стирает). "
           "Итог: " + outcome + ".";
}

// The text names the result, 0, because the admin is still made and simply stands at the lowest
// immunity, with nothing else to show for the mistake.
inline std::string ImmunityNotNumberProblem(const std::string& written)
{
    if (InEnglish())
        return "The immunity " + InQuotes(written) + " is not a number: SourceMod reads 0. Write a number from 0 "
               "to 99.";
    return "Иммунитет «" + written + "» — не число: SourceMod прочтёт 0. Пишите число от 0 до 99.";
}

// The bound is 2^31: 2147483647 is still taken, while 2147483648 and -1 are skipped. The remark on
// admins_simple.ini is there because the same number is accepted in that file.
inline std::string ImmunityIgnoredProblem(const std::string& written)
{
    if (InEnglish())
        return "SourceMod skips the immunity " + InQuotes(written) + " in admins.cfg: the number is negative or "
               "not below 2147483648 (admins_simple.ini would take it). Write a number from 0 to 99.";
    return "Иммунитет «" + written + "» в admins.cfg SourceMod пропустит: число отрицательное или не "
           "меньше 2147483648 (admins_simple.ini такое число принял бы). Пишите число от 0 до 99.";
}

inline std::string AddressWithMarkProblem(const std::string& written)
{
    if (InEnglish())
        return InQuotes(written) + ": in admins.cfg an IP address is written without " + InQuotes("!") +
               ", and with it SourceMod matches no player. Write " + written.substr(1) + ".";
    return "«" + written + "»: в admins.cfg IP-адрес пишется без «!», а с ним SourceMod не совпадёт "
           "ни с одним игроком. Напишите " + written.substr(1) + ".";
}

// `admin` is the admin being read when the error came, with the line of its name.
inline std::string AdminsCfgSyntaxErrorProblem(const std::string& serverMessage,
                                               const std::optional<std::string>& admin, int adminLine)
{
    // "Here" means the place the problem is shown with, as the error's own line is not in the
    // text. `adminLine` is used just when `admin` holds a name, that is, when the error broke off
    // an admin who had already begun.
    if (InEnglish()) {
        std::string text = "A parse error (SourceMod says: " + InQuotes(serverMessage) +
                           "): here SourceMod stops reading admins.cfg, and every admin after this place is lost";
        if (admin)
            text += ", the admin " + InQuotes(*admin) + " of line " + std::to_string(adminLine) + " too";
        return text + ". It still reads admins_simple.ini.";
    }
    std::string text = "Ошибка разбора (SourceMod пишет: «" + serverMessage +
                       "»): здесь SourceMod перестаёт читать admins.cfg, и все админы после этого места теряются";
    if (admin)
        text += ", и админ «" + *admin + "» из строки " + std::to_string(adminLine) + " тоже";
    return text + ". admins_simple.ini он всё равно прочтёт.";
}

// The text for one of the admins lost after a failed bind. There may be nothing wrong with his own
// section, so it points to `failedLine`, where the repair has to be made.
inline std::string IgnoredAfterBindFailureProblem(int failedLine)
{
    if (InEnglish())
        return "SourceMod silently skips this admin: before him, in line " + std::to_string(failedLine) +
               ", is an admin it could not make, and after that SourceMod reads no admin of the file.";
    return "SourceMod пропустит этого админа молча: перед ним, в строке " + std::to_string(failedLine) +
           ", админ, которого не удалось создать, и после такого SourceMod не читает ни одного админа файла.";
}

// The admins a failed bind takes with it, as the problem lists them.
inline std::string LostAdminsText(const std::vector<std::string>& lost)
{
    // The comma goes before every name but the first, so "a" and "b" give “a”, “b” in English. An
    // empty list would give an empty text.
    std::string text;
    for (std::size_t i = 0; i < lost.size(); ++i)
        text += (i ? ", " : "") + InQuotes(lost[i]);
    return text;
}

// `authTail`: the auth ends in a blank or CR; `lost`: the admins after it the server then ignores.
inline std::string BindFailureProblem(const std::string& auth, const std::string& identity, bool methodKnown,
                                      bool authTail, const std::vector<std::string>& lost)
{
    if (InEnglish()) {
        std::string text = "SourceMod cannot bind the auth " + InQuotes(auth) + " to the identity " +
                           InQuotes(identity) + ": ";
        // The tail is tested first because an auth such as "steam " is also an unknown method, and
        // the blank is the true cause. The identity is blamed last, when the auth has neither
        // fault.
        if (authTail)
            text += "the auth ends in a needless space or CR (a value without quotes). ";
        else if (!methodKnown)
            text += "an auth is only steam, ip or name, in small letters. ";
        else
            text += "it does not recognise this Steam ID (write STEAM_0:1:234567, [U:1:469135] or a SteamID64). ";
        // With nobody after him, the loss is this admin alone and the text ends here. Otherwise
        // the number and the names both come from `lost`, so they cannot disagree.
        if (lost.empty())
            return text + "The admin is not made.";
        return text + "Through a fault in SourceMod this admin is not made, and every admin after him in the file "
                      "is silently lost (" + std::to_string(lost.size()) + "): " + LostAdminsText(lost) + ".";
    }
    std::string text = "SourceMod не сможет привязать auth «" + auth + "» к identity «" + identity + "»: ";
    if (authTail)
        text += "в auth лишний пробел или CR в конце (значение без кавычек). ";
    else if (!methodKnown)
        text += "auth бывает только steam, ip или name, маленькими буквами. ";
    else
        text += "такого Steam ID он не узнаёт (пишите STEAM_0:1:234567, [U:1:469135] или SteamID64). ";
    if (lost.empty())
        return text + "Админ не создастся.";
    return text + "Из-за ошибки SourceMod этот админ не создастся, и все админы после него в файле пропадут молча (" +
           std::to_string(lost.size()) + "): " + LostAdminsText(lost) + ".";
}

// The counterpart of NameWithoutPasswordProblem for admins.cfg. The harm is the same, but the
// remedy is the key "password" and not a third field.
inline std::string NameAdminWithoutPasswordProblem(const std::string& name)
{
    if (InEnglish())
        return "The admin by nick " + InQuotes(name) + " has no password: SourceMod gives him no rights and kicks "
               "from the server anyone who takes this nick. Add \"password\" and set PassInfoVar in core.cfg.";
    return "Админ по нику «" + name + "» без пароля: SourceMod не даст ему прав и выкинет с сервера любого, кто "
           "возьмёт этот ник. Добавьте \"password\" и задайте PassInfoVar в core.cfg.";
}

// The check of a whole configs folder.
inline std::string ServerFileMissingText(const std::string& fileName)
{
    if (InEnglish())
        return "The folder has no file " + fileName + ".";
    return "Файла " + fileName + " в папке нет.";
}

// `group` is the one whose immunity is being set, `named` the one it refers to. Both are strings,
// so swapping them would compile and blame the wrong group.
inline std::string ImmunityGroupNotFoundProblem(const std::string& group, const std::string& named)
{
    if (InEnglish())
        return "The immunity of the group " + InQuotes(group) + " names the group " + InQuotes(named) +
               ", which does not exist: SourceMod skips it.";
    return "Иммунитет группы «" + group + "» ссылается на группу «" + named + "», а её нет: SourceMod это пропустит.";
}

// A third set of merge rules, for one admin in both files. Here the later number wins even if it
// is smaller: 50 in admins.cfg and 10 in this file give 10. `adminsCfgLine` belongs to the other
// file, which is why the file is named beside it.
inline std::string AlsoInAdminsCfgProblem(int adminsCfgLine, const std::string& outcome)
{
    if (InEnglish())
        return "This admin is in admins.cfg too (line " + std::to_string(adminsCfgLine) +
               "): SourceMod makes one of them (the flags and groups add up, the immunity number in this file "
               "replaces the earlier one, the password in the third field replaces the earlier one). The result: " +
               outcome + ".";
    return "Этот админ есть и в admins.cfg (строка " + std::to_string(adminsCfgLine) +
           "): SourceMod сделает из них одного (флаги и группы добавляются, иммунитет из числа в этом файле "
           "заменяет прежний, пароль из третьего поля заменяет прежний). Итог: " + outcome + ".";
}

// The counterpart of ProblemsFoundText for several files. The count stands after a colon, so no
// Russian plural has to be chosen.
inline std::string FolderProblemsFoundText(std::size_t problems)
{
    if (InEnglish()) {
        if (problems == 0)
            return "Nothing wrong with the files.";
        return "Problems with the files: " + std::to_string(problems) + ".";
    }
    if (problems == 0)
        return "Замечаний к файлам нет.";
    return "Замечаний к файлам: " + std::to_string(problems) + ".";
}

// Both words begin with a comma and end in a space, so they fit between a file name and a number.
inline constexpr Text LineWord{", строка ", ", line "};
inline constexpr Text LinesWord{", строки ", ", lines "};

inline std::string FileProblemLineText(const std::string& fileName, int line, const std::string& text)
{
    return line > 0 ? fileName + LineWord + std::to_string(line) + ": " + text : fileName + ": " + text;
}

// It begins with a semicolon because it continues the description of an admin. `flags` is meant to
// be the total with the groups, not just what they add.
inline std::string FlagsWithGroupsText(const std::string& flags)
{
    if (InEnglish())
        return "; with the groups, the flags " + flags;
    return "; с группами флаги " + flags;
}

inline std::string LinesText(const std::string& fileName, const std::vector<int>& lines)
{
    std::string text = fileName + (lines.size() == 1 ? LineWord : LinesWord);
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
    // The semicolon is put in when admins.cfg has already given a part, so an admin from one file
    // has no stray separator. With both lists empty the result is "()".
    if (!simpleFileLines.empty())
        text += (text.empty() ? "" : "; ") + LinesText("admins_simple.ini", simpleFileLines);
    return "(" + text + ")";
}

// Why an admin is not added to admins.cfg.
inline constexpr Text CfgNameField{"Ник", "The nick"};
// These names open the refusals below, hence the capital letters. The Russian refusals refer back
// to them with "в нём", which fits masculine and neuter nouns, so a field with a feminine name
// would need other wording.
inline constexpr Text CfgIdentityField{"Steam ID, IP-адрес или ник игрока", "The Steam ID, IP address or player's nick"};
inline constexpr Text CfgPasswordField{"Пароль", "The password"};
inline constexpr Text CfgGroupField{"Имя группы", "The group's name"};
inline constexpr Text CfgNameEmptyRefusal{"Введите ник админа: им называется его раздел в admins.cfg.",
                                          "Enter the admin's nick: it names his section in admins.cfg."};
// It names the same three kinds of identity as CfgIdentityField, so a new kind has to be added to
// both.
inline constexpr Text CfgIdentityEmptyRefusal{"Введите Steam ID, IP-адрес или ник игрока.",
                                              "Enter the Steam ID, IP address or player's nick."};
// Unlike InvalidFlagsProblem, this refusal does not say which letters are wrong; it gives the
// allowed range and leaves the search to the user.
inline constexpr Text CfgFlagsRefusal{"SourceMod знает не все эти флаги. Флаги — это буквы от a до t и z.",
                                      "SourceMod does not know all these flags. The flags are the letters a to t and z."};
// It names no field, because it speaks of the admin as a whole: what would be read back differs
// from what was entered. The text promises that the file is unchanged, so it must not be shown
// after a write.
inline constexpr Text CfgNotReadBackRefusal{
    "Записанного так админа SourceMod прочёл бы не таким, как он введён, поэтому файл не изменён.",
    "SourceMod would read an admin written this way differently from what was entered, so the file is not changed."};

// A C string ends at the zero byte, so whatever the user typed after it would be lost without a
// word.
inline std::string CfgFieldNulRefusal(const std::string& field)
{
    if (InEnglish())
        return field + " holds a zero byte, where SourceMod cuts the text off. Remove it.";
    return field + ": в нём нулевой байт, на нём SourceMod обрежет текст. Уберите его.";
}

// The byte does harm on a Windows server alone, and the text says so. There it would cut off the
// rest of the file, not just this field.
inline std::string CfgFieldCtrlZRefusal(const std::string& field)
{
    if (InEnglish())
        return field + " holds the byte Ctrl-Z, where a Windows server takes the file to end. Remove it.";
    return field + ": в нём байт Ctrl-Z, на нём сервер Windows считает файл законченным. Уберите его.";
}

// Put between quotes, a field ending in a backslash gives "name\", where the backslash takes the
// closing quote for itself and the string runs on. One more character after it is enough to part
// the two.
inline std::string CfgFieldBackslashEndRefusal(const std::string& field)
{
    if (InEnglish())
        return field + " ends in a backslash " + InQuotes("\\") + ": in admins.cfg SourceMod takes the quote after "
               "it for part of the text, and the file breaks. Remove it or write something after it.";
    return field + " кончается обратной косой чертой «\\»: в admins.cfg SourceMod примет кавычку за ней за часть "
           "текста, и файл сломается. Уберите её или допишите что-нибудь после неё.";
}

// The same limit of 63 bytes as FieldTooLongMessage and FieldCutProblem, counted in bytes and not
// in letters.
inline std::string CfgFieldTooLongRefusal(const std::string& field)
{
    if (InEnglish())
        return field + " is longer than 63 bytes: SourceMod will not read all of it. Shorten it.";
    return field + " длиннее 63 байт: SourceMod прочтёт его не полностью. Сократите его.";
}

inline std::string CfgGroupTwiceRefusal(const std::string& group)
{
    if (InEnglish())
        return "The group " + InQuotes(group) + " is chosen twice.";
    return "Группа «" + group + "» выбрана дважды.";
}

inline std::string CfgSyntaxErrorRefusal(int line)
{
    // The new admin would be written correctly and still not be loaded, because SourceMod stops at
    // the error before it gets to him. So the old error has to be mended first, and its line is
    // given.
    if (InEnglish())
        return "admins.cfg has a parse error in line " + std::to_string(line) +
               ": SourceMod will not read the file as far as the new admin. Fix it first.";
    return "В admins.cfg ошибка разбора в строке " + std::to_string(line) +
           ": SourceMod не дочитает файл до нового админа. Сначала исправьте её.";
}

inline std::string CfgBindFailureRefusal(int line)
{
    // The file may have no syntax error at all here. It is the failed bind that makes SourceMod
    // pass over the admins after it, as BindFailureProblem describes, so a new one placed after
    // him would be lost.
    if (InEnglish())
        return "In line " + std::to_string(line) + " of admins.cfg is an admin SourceMod cannot make, and it "
               "skips every admin after him: the new admin would be lost too. Fix him first.";
    return "В admins.cfg в строке " + std::to_string(line) +
           " админ, которого SourceMod не сможет создать, и всех админов после него он пропускает: новый "
           "админ тоже пропал бы. Сначала исправьте его.";
}

inline std::string CfgSameIdentityRefusal(int line)
{
    // In a merge the greater immunity wins, flags add up and the first name stays, so the result
    // could differ from the form in several ways. The user is sent to the existing line instead.
    if (InEnglish())
        return "This admin is already in admins.cfg, in line " + std::to_string(line) +
               ": SourceMod would merge the sections, and the admin would not be the one entered. Change him there.";
    return "Этот админ уже есть в admins.cfg, в строке " + std::to_string(line) +
           ": SourceMod сложил бы разделы, и вышел бы не тот админ, что введён. Измените его там.";
}

// A file the program only reads, chosen as the file to write; `name` as its folder shows it.
inline std::string GroupsFileNotTargetMessage(const std::string& name)
{
    // The refusal gives its reason and ends with the two files that can be chosen.
    // CoreCfgNotTargetMessage ends with the same pair, so a change to the choice concerns both.
    if (InEnglish())
        return "The program does not write to " + name + ": it holds the admins' groups, not the admins. "
               "Choose admins.cfg or admins_simple.ini.";
    return "В файл " + name + " программа не пишет: в нём группы админов, а не сами админы. "
           "Выберите admins.cfg или admins_simple.ini.";
}

inline std::string CoreCfgNotTargetMessage(const std::string& name)
{
    // For core.cfg the program gives advice instead of writing: PassInfoVarRemedyText tells the
    // user which line to change there himself.
    if (InEnglish())
        return "The program does not write to " + name + ": it holds SourceMod's own settings. "
               "Choose admins.cfg or admins_simple.ini.";
    return "В файл " + name + " программа не пишет: в нём настройки самого SourceMod. "
           "Выберите admins.cfg или admins_simple.ini.";
}

}  // namespace velmarot
