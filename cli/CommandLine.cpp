// The commands as CLI11 declares them, in the language --lang chooses or else the system's. CLI11
// says its own errors in English of its own, so each kind the program can meet is said again in
// the program's words, naming what the user typed; the checks CLI11 could make itself (one kind
// of admin, a required argument) are made here instead.
#include "cli/CommandLine.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <sstream>

#include <CLI/CLI.hpp>

#include "cli/Commands.h"
#include "cli/Console.h"
#include "core/AdminFile.h"
#include "core/CliTexts.h"
#include "core/Language.h"

namespace velmarot::cli {
namespace {

// The characters of a UTF-8 text, which a terminal shows one column each.
std::size_t Columns(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    }));
}

// CLI11's formatter with the program's words; it pads the option column by bytes, which
// leaves Cyrillic names out of line, so options are padded here by characters.
class HelpFormatter : public CLI::Formatter {
public:
    HelpFormatter()
    {
        label("Usage", CliUsageLabel);
        label("OPTIONS", CliOptionsLabel);
        label("SUBCOMMAND", CliCommandLabel);
        label("Positionals", CliArgumentsLabel);
        label("TEXT", CliTextLabel);
        column_width(HelpColumn);
    }

    std::string make_option(const CLI::Option* option, bool positional) const override
    {
        const std::string name = "  " + make_option_name(option, positional) + make_option_opts(option);
        const std::string description = make_option_desc(option);
        const std::size_t columns = Columns(name);
        std::string text = name;
        text += columns < HelpColumn ? std::string(HelpColumn - columns, ' ')
                                     : "\n" + std::string(HelpColumn, ' ');
        return text + description + "\n";
    }

private:
    static constexpr std::size_t HelpColumn = 24;
};

// The value after the last --lang, as "--lang en" or "--lang=en", read before any text is taken:
// the help CLI11 keeps is made of texts in the language chosen.
std::optional<std::string> LanguageAsked(const std::vector<std::string>& arguments)
{
    constexpr std::string_view Option = "--lang";
    std::optional<std::string> asked;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == Option && i + 1 < arguments.size())
            asked = arguments[i + 1];
        else if (argument.starts_with(Option) && argument.substr(Option.size()).starts_with('='))
            asked = std::string(argument.substr(Option.size() + 1));
    }
    return asked;
}

std::optional<Language> LanguageNamed(const std::string& name)
{
    if (name == "ru")
        return Language::Russian;
    if (name == "en")
        return Language::English;
    return std::nullopt;
}

// Every command takes --lang as well, so that it may stand anywhere on the line.
void DeclareLanguage(CLI::App& command, std::string& language)
{
    command.add_option("--lang", language, CliLanguageOption)->type_name("ru|en")->group(CliOptionsGroup);
}

struct Requests {
    CheckRequest check{AdminFileName};
    AddRequest add;
    std::string steamId;
    bool steamIdGiven = false;
    std::string language;
};

void DeclareCheck(CLI::App& app, Requests& requests)
{
    CLI::App* check = app.add_subcommand("check", CheckDescription);
    check->footer(CheckDetails);
    check->add_flag("--json", requests.check.json, CheckJsonOption);
    check->add_option("FILE", requests.check.file, FileArgument)->type_name("");
}

void DeclareAdd(CLI::App& app, Requests& requests)
{
    AddRequest& add = requests.add;
    add.file = AdminFileName;
    CLI::App* command = app.add_subcommand("add", AddDescription);
    command->footer(AddDetails);
    command->add_option("--steam", add.steam, SteamOption)->type_name("ID");
    command->add_option("--ip", add.ip, IpOption)->type_name(CliAddressLabel);
    command->add_option("--name", add.name, NameOption)->type_name(CliNickLabel);
    command->add_option("--nick", add.nick, NickOption)->type_name(CliNickLabel);
    // One name after each --group, so that the file after the last one stays the file.
    command->add_option("--group", add.groups, GroupOption)->type_name(CliGroupLabel)->allow_extra_args(false);
    command->add_option("--immunity", add.immunity, ImmunityOption)->type_name(CliNumberLabel);
    command->add_option("--flags", add.flags, FlagsOption)->type_name(CliLettersLabel);
    command->add_flag("--replace", add.replace, ReplaceOption);
    command->add_flag("--dry-run", add.dryRun, DryRunOption);
    command->add_option("FILE", add.file, FileArgument)->type_name("");
}

void DeclareConvert(CLI::App& app, Requests& requests)
{
    CLI::App* convert = app.add_subcommand("convert", ConvertDescription);
    convert->footer(ConvertDetails);
    convert->add_option("ID", requests.steamId, SteamIdArgument)->type_name("");
}

// The names CLI11 puts after the colon of its message, or the message itself.
std::string AfterColon(const std::string& message)
{
    const std::size_t colon = message.rfind(": ");
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

// The option an error is about: the first word that starts with a dash.
std::string OptionIn(const std::string& message)
{
    std::istringstream words(message);
    for (std::string word; words >> word;) {
        if (word.size() > 1 && word[0] == '-')
            return word.substr(0, word.find(':'));
    }
    return message;
}

std::string ParseErrorText(const CLI::ParseError& error)
{
    const std::string message = error.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&error))
        return UnknownArgumentText(AfterColon(message));
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error))
        return MissingValueText(OptionIn(message));
    return CommandLineText(message);
}

std::string Version()
{
    return std::string(ProgramName) + " " + VELMAROT_VERSION + "\n";
}

int RunChosen(const CLI::App& app, const Requests& requests)
{
    if (app.got_subcommand("check"))
        return Check(requests.check);
    if (app.got_subcommand("add"))
        return Add(requests.add);
    if (app.got_subcommand("convert")) {
        if (requests.steamId.empty() && app.get_subcommand("convert")->count("ID") == 0) {
            SayError(MissingArgumentText("ID"));
            return Unusable;
        }
        return Convert(requests.steamId);
    }
    SayError(NoCommandText);
    return Unusable;
}

}  // namespace

int Run(const std::vector<std::string>& arguments)
{
    if (const std::optional<std::string> asked = LanguageAsked(arguments)) {
        const std::optional<Language> language = LanguageNamed(*asked);
        if (!language) {
            SayError(UnknownLanguageText(*asked));
            return Unusable;
        }
        SetLanguage(*language);
    }
    CLI::App app(CliDescription, ProgramName);
    app.formatter(std::make_shared<HelpFormatter>());
    app.footer(CliFooter);
    app.option_defaults()->group(CliOptionsGroup);
    app.set_help_flag("-h,--help", CliHelpOption)->group(CliOptionsGroup);
    app.set_version_flag("--version", Version(), CliVersionOption)->group(CliOptionsGroup);
    app.require_subcommand(0, 1);
    app.fallthrough(false);
    Requests requests;
    DeclareCheck(app, requests);
    DeclareAdd(app, requests);
    DeclareConvert(app, requests);
    DeclareLanguage(app, requests.language);
    for (CLI::App* command : app.get_subcommands({})) {
        command->group(CliCommandsGroup);
        DeclareLanguage(*command, requests.language);
        command->set_help_flag("-h,--help", CliHelpOption)->group(CliOptionsGroup);
    }

    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        WriteOut(app.help());
        return Done;
    } catch (const CLI::CallForVersion&) {
        WriteOut(Version());
        return Done;
    } catch (const CLI::ParseError& error) {
        SayError(ParseErrorText(error));
        return Unusable;
    }
    return RunChosen(app, requests);
}

void SayError(const std::string& text)
{
    WriteError(std::string(ProgramName) + ": " + text + "\n");
}

}  // namespace velmarot::cli
