// Both windows' designs as data: each window's name, caption and client size, and every control in
// creation order with its kind, parent, box, caption and whether it is shown at creation. The
// windows are built from it; the tests and the screenshot script read their boxes from it too.
#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

#include "core/Generate.h"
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
};

struct Control {
    const char* name;
    Kind kind;
    const char* parent;   // the window's name, or a group box's
    Box box;              // in the parent's client area, design pixels
    const char* caption;  // nullptr: the dedication, made at start from the packager's settings
    bool shown = true;
};

struct Window {
    const char* name;
    const char* caption;  // its title bar's; the entry form's is the program's title too
    TSize client;
    std::span<const Control> controls;
};

// Each planned feature fills out its line with spaces, so each begins a line of its own.
inline constexpr char PlansText[] =
    "- Поддержка admins.cfg файла                           "
    "- \"Разукрасить\" программу :)                            "
    "- Возможность полной настройки SourceMod ";

inline constexpr Control EntryControls[] = {
    // name, kind, parent, {left, top, width, height}, caption, shown at creation (when not)
    {"Label1", Kind::Label, "Form1", {176, 10, 61, 13}, "Ник админа", false},
    {"Label2", Kind::Label, "Form1", {195, 42, 44, 13}, "Steam ID", false},
    {"Label4", Kind::FixedLabel, "Form1", {8, 112, 233, 41}, nullptr},
    {"Label5", Kind::FixedLabel, "Form1", {8, 176, 233, 73}, PlansText},
    {"Label6", Kind::Label, "Form1", {8, 156, 48, 13}, "В планах:"},
    {"Label7", Kind::FixedLabel, "Form1", {8, 125, 65, 13}, settings::SiteName},
    {"Label8", Kind::Label, "Form1", {8, 256, 3, 13}, "", false},
    {"Edit1", Kind::Edit, "Form1", {245, 7, 193, 21}, SampleNick, false},
    {"RadioGroup1", Kind::GroupBox, "Form1", {8, 8, 153, 97}, "Выберите тип админки"},
    {"RadioButton1", Kind::RadioButton, "Form1", {16, 28, 81, 17}, "по Steam ID"},
    {"RadioButton2", Kind::RadioButton, "Form1", {16, 52, 113, 17}, "по IP-адресу"},
    {"RadioButton3", Kind::RadioButton, "Form1", {16, 76, 113, 17}, "по Нику и паролю"},
    {"Edit2", Kind::Edit, "Form1", {245, 39, 193, 21}, SampleSteamId, false},
    {"GroupBox1", Kind::GroupBox, "Form1", {248, 72, 185, 345}, "Флаги админки", false},
    {"RadioGroup2", Kind::GroupBox, "GroupBox1", {8, 16, 169, 281}, "Админка"},
    {"GroupBox2", Kind::GroupBox, "GroupBox1", {8, 296, 169, 41}, "Иммунитет"},
    {"Label3", Kind::Label, "GroupBox2", {8, 17, 82, 13}, "Число (макс 99)"},
    {"Edit3", Kind::Edit, "GroupBox2", {113, 13, 48, 21}, ""},
    {"CheckBox1", Kind::CheckBox, "GroupBox1", {16, 32, 105, 17}, "Резервный слот"},
    {"CheckBox2", Kind::CheckBox, "GroupBox1", {16, 48, 97, 17}, "Администратор"},
    {"CheckBox3", Kind::CheckBox, "GroupBox1", {16, 64, 97, 17}, "Кик"},
    {"CheckBox4", Kind::CheckBox, "GroupBox1", {16, 80, 97, 17}, "Бан"},
    {"CheckBox5", Kind::CheckBox, "GroupBox1", {16, 96, 97, 17}, "Разбан"},
    {"CheckBox6", Kind::CheckBox, "GroupBox1", {16, 112, 105, 17}, "Убивать игроков"},
    {"CheckBox7", Kind::CheckBox, "GroupBox1", {16, 128, 97, 17}, "Смена карты"},
    {"CheckBox8", Kind::CheckBox, "GroupBox1", {16, 144, 137, 17}, "Квары (sv_alltalk и т.д.)"},
    {"CheckBox9", Kind::CheckBox, "GroupBox1", {16, 160, 97, 17}, "Конфиги"},
    {"CheckBox10", Kind::CheckBox, "GroupBox1", {16, 176, 121, 17}, "Привилегии в чате"},
    {"CheckBox11", Kind::CheckBox, "GroupBox1", {16, 192, 97, 17}, "Голосования"},
    {"CheckBox12", Kind::CheckBox, "GroupBox1", {16, 208, 121, 17}, "Пароль на сервере"},
    {"CheckBox13", Kind::CheckBox, "GroupBox1", {16, 224, 113, 17}, "Ркон-управление"},
    {"CheckBox14", Kind::CheckBox, "GroupBox1", {16, 240, 145, 17}, "Менять sv_cheats и т.д."},
    {"CheckBox15", Kind::CheckBox, "GroupBox1", {16, 256, 113, 17}, "WarMod (плагин)"},
    {"CheckBox16", Kind::CheckBox, "GroupBox1", {16, 272, 105, 17}, "Все привилегии"},
    {"Button1", Kind::Button, "Form1", {8, 328, 225, 81}, LastAdminCaption},
};

inline constexpr Window EntryForm{"Form1", "Велмарот (SourceMod)", {442, 423}, EntryControls};

inline constexpr Control CountControls[] = {
    {"RadioGroup1", Kind::GroupBox, "Form2", {8, 8, 129, 105}, "Количество админов"},
    {"RadioButton1", Kind::RadioButton, "Form2", {16, 24, 113, 17}, "1 админ"},
    {"RadioButton2", Kind::RadioButton, "Form2", {16, 40, 113, 17}, "2 админа"},
    {"RadioButton3", Kind::RadioButton, "Form2", {16, 56, 113, 17}, "3 админа"},
    {"RadioButton4", Kind::RadioButton, "Form2", {16, 72, 113, 17}, "4 админа"},
    {"RadioButton5", Kind::RadioButton, "Form2", {16, 88, 113, 17}, "5 админов"},
    {"Button1", Kind::Button, "Form2", {64, 120, 75, 25}, "Дальше!"},
};

// The outer size is 153 × 187 on a frame of 4-pixel borders under a 19-pixel caption bar.
inline constexpr Window CountDialog{"Form2", "Велмарот", {145, 160}, CountControls};

// The report window: a read-only text over most of it, its close button below on the right.
inline constexpr Control ReportControls[] = {
    {"Memo1", Kind::Memo, "Form3", {8, 8, 424, 265}, ""},
    {"Button1", Kind::Button, "Form3", {357, 281, 75, 25}, "Закрыть"},
};

inline constexpr Window ReportWindow{"Form3", "Проверка файла", {440, 314}, ReportControls};

// The entry form's menu bar, left to right: each command's name and caption.
struct MenuCommand {
    const char* name;
    const char* caption;
};

inline constexpr MenuCommand EntryMenu[] = {
    {"N1", "Заново!"},
    {"N2", "Открыть файл…"},
    {"N3", "Проверить файл"},
};

// The dialog the menu's "Открыть файл…" opens: its title, and its filters as name|patterns pairs.
inline constexpr char OpenFileTitle[] = "Открыть файл админов";
inline constexpr char OpenFileFilter[] =
    "admins_simple.ini|admins_simple.ini|Файлы INI (*.ini)|*.ini|Все файлы (*.*)|*.*";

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
