// Telling the lines that may hold an admin from blank and comment lines; the file check, which
// reads the file as SourceMod does, with what the server's core.cfg and admin_groups.cfg beside it
// change; and the merge a new line would make with an admin already in the file.
#include "core/FileCheck.h"

#include <algorithm>
#include <vector>

#include "core/FileFailure.h"
#include "core/Paths.h"
#include "core/ServerCheck.h"
#include "core/ServerConfigs.h"
#include "core/ServerFileReading.h"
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

std::optional<FolderFiles> ServersConfigsFolder(const std::string& path, FileSystem& files, ServerSystem system)
{
    const std::string name = FileNameOf(path);
    if (name != ServerFileName(ServerFile::SimpleFile) && name != ServerFileName(ServerFile::AdminsCfg))
        return std::nullopt;
    FolderFiles folder = ReadServerFolder(path, files, system);
    const bool other = name == ServerFileName(ServerFile::SimpleFile) ? folder.adminsCfg.Present()
                                                                        : folder.simpleFile.Present();
    if (!other && !folder.adminGroups.Present())
        return std::nullopt;
    return folder;
}

ServerFileCheck CheckServerFile(const std::string& path, FileSystem& files)
{
    const FileResult<FileInfo> info = files.Inspect(path);
    if (info && info.value->kind == FileKind::Missing)
        return {NoFileYetReport(path), PassInfoVarBeside(path, files)};
    if (!info)
        return {CouldNotReadMessage(path, info.error), std::nullopt};
    if (info.value->kind == FileKind::Folder)
        return {CouldNotReadMessage(path, {FileFailure::Folder, 0}), std::nullopt};
    // A named pipe or a device would hold the check until some other program wrote to it.
    if (info.value->kind == FileKind::Other)
        return {CouldNotReadMessage(path, {FileFailure::NotRegularFile, 0}), std::nullopt};
    const FileResult<std::string> content = files.ReadAll(path);
    if (!content)
        return {CouldNotReadMessage(path, content.error), std::nullopt};

    if (const std::optional<FolderFiles> folder = ServersConfigsFolder(path, files, kBesideSystem)) {
        // SourceMod reads admins.cfg and admins_simple.ini together: one is checked with the other.
        FolderCheck check = CheckServerFiles(*folder, kBesideSystem);
        std::optional<std::string> key;
        if (folder->coreCfg.reading)
            key = folder->coreCfg.reading->key;
        if (folder->coreCfg.failure)
            check.notes.push_back(CouldNotReadMessage(CoreCfgName, *folder->coreCfg.failure) + ".");
        return {FolderReportText(check), key};
    }
    const ServerFileReading read = ReadWithFilesBeside(*content.value, path, files, std::nullopt);
    return {WithNotes(ReportText(read.reading), read.besideNotes), read.passInfoVar};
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
