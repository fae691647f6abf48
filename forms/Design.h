// Both windows' designs as data: each window's name, caption and client size, and every control in
// creation order with its kind, parent, box, caption and whether it is shown at creation. The
// windows are built from it; the tests and the screenshot script read their boxes from it too.
#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

#include "core/Generate.h"
#include "core/Texts.h"
#include "forms/Settings.h"
#include "toolkit/Types.h"

namespace velmarot::design {

enum class Kind {
    Label,       // sized to its text
    FixedLabel,  // keeps its box and wraps its text in it
    Edit,
    GroupBox,
    RadioButton,
    CheckBox,
    Button,
    Memo,        // read-only text of many lines
    ScrollBox,   // its controls scroll in it; its caption is what a screen reader calls it
};

struct Control {
    const char* name;
    Kind kind;
    const char* parent;   // the window's name, or a group box's
    Box box;              // in the parent's client area, design pixels
    Text caption;         // none: the dedication, made at start from the packager's settings
    bool shown = true;
};

struct Window {
    const char* name;
    Text caption;         // its title bar's; the entry form's is the program's title too
    TSize client;
    std::span<const Control> controls;
};

// Each planned feature fills out its line with spaces, so each begins a line of its own.
inline constexpr Text PlansText{
    "- Поддержка admins.cfg файла                           "
    "- \"Разукрасить\" программу :)                            "
    "- Возможность полной настройки SourceMod ",
    "- admins.cfg file support                                        "
    "- \"Colour up\" the program :)                                        "
    "- Full control of SourceMod's settings "};

inline constexpr Control EntryControls[] = {
    // name, kind, parent, {left, top, width, height}, caption, shown at creation (when not)
    {"Label1", Kind::Label, "Form1", {176, 10, 61, 13}, {"Ник админа", "Admin nick"}, false},
    {"Label2", Kind::Label, "Form1", {195, 42, 44, 13}, Text::Same("Steam ID"), false},
    {"Label4", Kind::FixedLabel, "Form1", {8, 112, 233, 41}, {}},
    {"Label5", Kind::FixedLabel, "Form1", {8, 176, 233, 73}, PlansText},
    {"Label6", Kind::Label, "Form1", {8, 156, 48, 13}, {"В планах:", "Planned:"}},
    {"Label7", Kind::FixedLabel, "Form1", {8, 125, 65, 13}, Text::Same(settings::SiteName)},
    {"Label8", Kind::Label, "Form1", {8, 256, 3, 13}, Text::Same(""), false},
    {"Edit1", Kind::Edit, "Form1", {245, 7, 193, 21}, Text::Same(SampleNick), false},
    {"RadioGroup1", Kind::GroupBox, "Form1", {8, 8, 153, 97}, {"Выберите тип админки", "Choose admin type"}},
    {"RadioButton1", Kind::RadioButton, "Form1", {16, 28, 81, 17}, {"по Steam ID", "by Steam ID"}},
    {"RadioButton2", Kind::RadioButton, "Form1", {16, 52, 113, 17}, {"по IP-адресу", "by IP address"}},
    {"RadioButton3", Kind::RadioButton, "Form1", {16, 76, 113, 17}, {"по Нику и паролю", "by nick and password"}},
    {"Edit2", Kind::Edit, "Form1", {245, 39, 193, 21}, Text::Same(SampleSteamId), false},
    {"GroupBox1", Kind::GroupBox, "Form1", {248, 72, 185, 345}, {"Флаги админки", "Admin flags"}, false},
    {"RadioGroup2", Kind::GroupBox, "GroupBox1", {8, 16, 169, 281}, {"Админка", "Rights"}},
    {"GroupBox2", Kind::GroupBox, "GroupBox1", {8, 296, 169, 41}, {"Иммунитет", "Immunity"}},
    {"Label3", Kind::Label, "GroupBox2", {8, 17, 82, 13}, {"Число (макс 99)", "Number (max 99)"}},
    {"Edit3", Kind::Edit, "GroupBox2", {113, 13, 48, 21}, Text::Same("")},
    {"CheckBox1", Kind::CheckBox, "GroupBox1", {16, 32, 105, 17}, {"Резервный слот", "Reserved slot"}},
    {"CheckBox2", Kind::CheckBox, "GroupBox1", {16, 48, 97, 17}, {"Администратор", "Generic admin"}},
    {"CheckBox3", Kind::CheckBox, "GroupBox1", {16, 64, 97, 17}, {"Кик", "Kick"}},
    {"CheckBox4", Kind::CheckBox, "GroupBox1", {16, 80, 97, 17}, {"Бан", "Ban"}},
    {"CheckBox5", Kind::CheckBox, "GroupBox1", {16, 96, 97, 17}, {"Разбан", "Unban"}},
    {"CheckBox6", Kind::CheckBox, "GroupBox1", {16, 112, 105, 17}, {"Убивать игроков", "Slay players"}},
    {"CheckBox7", Kind::CheckBox, "GroupBox1", {16, 128, 97, 17}, {"Смена карты", "Change map"}},
    {"CheckBox8", Kind::CheckBox, "GroupBox1", {16, 144, 137, 17}, {"Квары (sv_alltalk и т.д.)", "Cvars (sv_alltalk etc.)"}},
    {"CheckBox9", Kind::CheckBox, "GroupBox1", {16, 160, 97, 17}, {"Конфиги", "Configs"}},
    {"CheckBox10", Kind::CheckBox, "GroupBox1", {16, 176, 121, 17}, {"Привилегии в чате", "Chat privileges"}},
    {"CheckBox11", Kind::CheckBox, "GroupBox1", {16, 192, 97, 17}, {"Голосования", "Votes"}},
    {"CheckBox12", Kind::CheckBox, "GroupBox1", {16, 208, 121, 17}, {"Пароль на сервере", "Server password"}},
    {"CheckBox13", Kind::CheckBox, "GroupBox1", {16, 224, 113, 17}, {"Ркон-управление", "RCON control"}},
    {"CheckBox14", Kind::CheckBox, "GroupBox1", {16, 240, 145, 17}, {"Менять sv_cheats и т.д.", "Change sv_cheats etc."}},
    {"CheckBox15", Kind::CheckBox, "GroupBox1", {16, 256, 113, 17}, {"WarMod (плагин)", "WarMod (plugin)"}},
    {"CheckBox16", Kind::CheckBox, "GroupBox1", {16, 272, 105, 17}, {"Все привилегии", "All privileges"}},
    {"Button1", Kind::Button, "Form1", {8, 328, 225, 81}, LastAdminCaption},
};

inline constexpr Window EntryForm{"Form1", {"Велмарот (SourceMod)", "Velmarot (SourceMod)"}, {442, 423}, EntryControls};

inline constexpr Control CountControls[] = {
    {"RadioGroup1", Kind::GroupBox, "Form2", {8, 8, 129, 105}, {"Количество админов", "How many admins"}},
    {"RadioButton1", Kind::RadioButton, "Form2", {16, 24, 113, 17}, {"1 админ", "1 admin"}},
    {"RadioButton2", Kind::RadioButton, "Form2", {16, 40, 113, 17}, {"2 админа", "2 admins"}},
    {"RadioButton3", Kind::RadioButton, "Form2", {16, 56, 113, 17}, {"3 админа", "3 admins"}},
    {"RadioButton4", Kind::RadioButton, "Form2", {16, 72, 113, 17}, {"4 админа", "4 admins"}},
    {"RadioButton5", Kind::RadioButton, "Form2", {16, 88, 113, 17}, {"5 админов", "5 admins"}},
    {"Button1", Kind::Button, "Form2", {64, 120, 75, 25}, {"Дальше!", "Next!"}},
};

// The outer size is 153 × 187 on a frame of 4-pixel borders under a 19-pixel caption bar.
inline constexpr Window CountDialog{"Form2", {"Велмарот", "Velmarot"}, {145, 160}, CountControls};

// The report window: a read-only text over most of it, its close button below on the right.
inline constexpr Control ReportControls[] = {
    {"Memo1", Kind::Memo, "Form3", {8, 8, 424, 265}, Text::Same("")},
    {"Button1", Kind::Button, "Form3", {357, 281, 75, 25}, {"Закрыть", "Close"}},
};

inline constexpr Window ReportWindow{"Form3", {"Проверка файла", "File check"}, {440, 314}, ReportControls};

// The window that asks which groups an admin of admins.cfg belongs to: a check box for each
// group offered, in a list that scrolls when they do not all fit, and its two buttons below.
inline constexpr Control GroupsControls[] = {
    {"ScrollBox1", Kind::ScrollBox, "Form4", {8, 8, 244, 201}, {"Группы", "Groups"}},
    {"Button1", Kind::Button, "Form4", {96, 217, 75, 25}, {"Записать", "Write"}},
    {"Button2", Kind::Button, "Form4", {177, 217, 75, 25}, {"Отмена", "Cancel"}},
};

inline constexpr Window GroupsWindow{"Form4", {"Группы админа", "Admin's groups"}, {260, 250}, GroupsControls};

// The check box of the group offered at `index` (from 0), in the list's column; the column
// holds `count` of them and a margin above and below.
constexpr Box GroupBoxAt(int index) { return {8, 4 + 20 * index, 206, 17}; }
constexpr int GroupColumnHeight(int count) { return 4 + 20 * count + 1; }

// The entry form's menu bar, left to right: each command's name and caption.
struct MenuCommand {
    const char* name;
    Text caption;
};

inline constexpr MenuCommand EntryMenu[] = {
    {"N1", StartOverMenuCaption},
    {"N2", {"Открыть файл…", "Open file…"}},
    {"N3", {"Проверить файл", "Check file"}},
};

// The dialog the menu's "Открыть файл…" opens: its title, and its filters as name|patterns pairs.
inline constexpr Text OpenFileTitle{"Открыть файл админов", "Open the admins file"};
inline constexpr Text OpenFileFilter{
    "admins_simple.ini|admins_simple.ini|admins.cfg|admins.cfg|Файлы INI (*.ini)|*.ini|Все файлы (*.*)|*.*",
    "admins_simple.ini|admins_simple.ini|admins.cfg|admins.cfg|INI files (*.ini)|*.ini|All files (*.*)|*.*"};

// The control of that name; a name the window lacks does not compile where it is a constant.
constexpr const Control& Find(const Window& window, std::string_view name)
{
    for (const Control& control : window.controls) {
        if (name == control.name)
            return control;
    }
    throw std::invalid_argument("no control of that name");
}

// A control's box in the window's client area: its own moved by each group box it lies in.
constexpr Box InClientArea(const Window& window, std::string_view name)
{
    const Control& control = Find(window, name);
    Box box = control.box;
    if (std::string_view(control.parent) != window.name) {
        const Box parent = InClientArea(window, control.parent);
        box.left += parent.left;
        box.top += parent.top;
    }
    return box;
}

struct Point {
    int x = 0;
    int y = 0;
};

constexpr Point Centre(const Box& box) { return {box.left + box.width / 2, box.top + box.height / 2}; }

// The middle of a check or radio box's mark, which its left 13 pixels hold.
constexpr Point OnTheMark(const Box& box) { return {box.left + 7, box.top + box.height / 2}; }

}  // namespace velmarot::design
