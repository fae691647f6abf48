// Telling the lines that may hold an admin from blank and comment lines; the file check, which
// reads the file as SourceMod does, with what the server's core.cfg and admin_groups.cfg beside it
// change; and the merge a new line would make with an admin already in the file.
#include "core/FileCheck.h"

#include <algorithm>
#include <vector>

#include "core/FileFailure.h"
#include "core/ServerConfigs.h"
#include "core/SimpleFileReader.h"
#include "core/Texts.h"

namespace velmarot {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

bool MayHoldAnAdmin(std::string_view line)
{
    std::size_t start = 0;
    while (start < line.size() && IsBlank(line[start]))
        ++start;
    const std::string_view rest = line.substr(start);
    return !rest.empty() && !rest.starts_with("//") && !rest.starts_with(';');
}

}  // namespace

std::size_t AdminLineCount(std::string_view content)
{
    std::size_t count = 0;
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        count += MayHoldAnAdmin(content.substr(0, end)) ? 1 : 0;
        content = end == std::string_view::npos ? std::string_view() : content.substr(end + 1);
    }
    return count;
}

bool HoldsAdmins(std::string_view content)
{
    return AdminLineCount(content) != 0;
}

namespace {

// The desktop cannot know which system the server runs; the files beside are read as a Linux
// server reads them, the stricter of the two (it keeps a CR that Windows drops).
constexpr ServerSystem kBesideSystem = ServerSystem::Linux;

bool NeedsPassword(const ServerAdmin& admin)
{
    return admin.hasPassword || admin.method == AuthMethod::Name;
}

// core.cfg's word on the list's password and name admins, as a problem at the first of them.
void AddPassInfoVarProblem(const PassInfoVarReading& coreCfg, SimpleFileReading& reading)
{
    const auto first = std::find_if(reading.admins.begin(), reading.admins.end(), NeedsPassword);
    if (first == reading.admins.end() || first->lines.empty())
        return;
    const bool passwords = std::any_of(reading.admins.begin(), reading.admins.end(),
                                       [](const ServerAdmin& a) { return a.hasPassword; });
    const bool names = std::any_of(reading.admins.begin(), reading.admins.end(),
                                   [](const ServerAdmin& a) { return a.method == AuthMethod::Name; });
    if (std::optional<std::string> problem = PassInfoVarProblem(coreCfg, passwords, names)) {
        reading.problems.push_back({first->lines.front(), *problem, false});
        std::stable_sort(reading.problems.begin(), reading.problems.end(),
                         [](const ReadProblem& a, const ReadProblem& b) { return a.line < b.line; });
    }
}

// What kept a file beside from being read, or where its reading stopped.
template <typename Reading>
void NoteFailure(const FileBeside<Reading>& beside, const char* name, std::vector<std::string>& notes)
{
    if (beside.failure)
        notes.push_back(CouldNotReadMessage(name, *beside.failure) + ".");
    else if (beside.reading && beside.reading->syntaxError)
        notes.push_back(ServerFileSyntaxErrorText(name, beside.reading->syntaxError->line,
                                                  SmcErrorMessage(beside.reading->syntaxError->kind)));
}

std::string WithNotes(std::string report, const std::vector<std::string>& notes)
{
    if (notes.empty())
        return report;
    report += std::string("\n") + BesideFilesHeading + "\n";
    for (const std::string& note : notes)
        report += note + "\n";
    return report;
}

}  // namespace

ServerFileCheck CheckServerFile(const std::string& path, FileSystem& files)
{
    const FileResult<FileInfo> info = files.Inspect(path);
    if (info && info.value->kind == FileKind::Missing)
        return {NoFileYetReport(path), PassInfoVarBeside(path, files)};
    if (!info)
        return {CouldNotReadMessage(path, info.error), std::nullopt};
    if (info.value->kind == FileKind::Folder)
        return {CouldNotReadMessage(path, {FileFailure::Folder, 0}), std::nullopt};
    const FileResult<std::string> content = files.ReadAll(path);
    if (!content)
        return {CouldNotReadMessage(path, content.error), std::nullopt};

    const ServerFolder beside = LookBeside(path, files, kBesideSystem);
    std::optional<ServerGroups> groups;
    if (beside.adminGroups.reading)
        groups = beside.adminGroups.reading->groups;
    SimpleFileReading reading = ReadSimpleFileForBoth(*content.value, groups);
    std::optional<std::string> key;
    if (beside.coreCfg.reading) {
        AddPassInfoVarProblem(*beside.coreCfg.reading, reading);
        key = beside.coreCfg.reading->key;
    }
    std::vector<std::string> notes;
    NoteFailure(beside.coreCfg, CoreCfgName, notes);
    NoteFailure(beside.adminGroups, AdminGroupsName, notes);
    return {WithNotes(ReportText(reading), notes), key};
}

std::optional<std::string> PassInfoVarBeside(const std::string& path, FileSystem& files)
{
    const ServerFolder beside = LookBeside(path, files, kBesideSystem);
    if (!beside.coreCfg.reading)
        return std::nullopt;
    return beside.coreCfg.reading->key;
}

std::optional<std::string> RepeatedAdminNote(std::string_view content, const AdminLine& line)
{
    std::string together(content);
    if (!together.empty() && together.back() != '\n')
        together += '\n';
    const int newLine = 1 + static_cast<int>(std::count(together.begin(), together.end(), '\n'));
    together += line;
    const SimpleFileReading reading = ReadSimpleFileForBoth(together, std::nullopt);
    const bool repeated = std::any_of(reading.admins.begin(), reading.admins.end(), [&](const ServerAdmin& a) {
        return a.lines.size() > 1 && std::find(a.lines.begin(), a.lines.end(), newLine) != a.lines.end();
    });
    if (!repeated)
        return std::nullopt;
    std::string note;
    for (const ReadProblem& problem : reading.problems)
        if (problem.line == newLine)
            note += (note.empty() ? "" : "\n") + problem.text;
    return note;
}

}  // namespace velmarot
