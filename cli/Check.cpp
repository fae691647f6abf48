// The check command: what SourceMod will make of the file, in the words of the wizard's check,
// each problem as FILE:LINE: text, the way a compiler and an editor's error list say them. A file
// of the server's configs folder is checked with the folder's other admin files, as SourceMod
// reads them all into one cache; a copy alone is checked on its own.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/Json.h"
#include "cli/ServerFile.h"
#include "core/AdminsCfgReader.h"
#include "core/AdminsCfgTarget.h"
#include "core/CliTexts.h"
#include "core/FileCheck.h"
#include "core/ServerCheck.h"
#include "core/Paths.h"
#include "core/ServerConfigs.h"
#include "core/ServerFileReading.h"
#include "core/SimpleFileReader.h"
#include "core/Texts.h"

namespace velmarot::cli {
namespace {

std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n') + 1);
}

std::string AfterFirstLine(const std::string& text)
{
    return text.substr(text.find('\n') + 1);
}

std::string BesideNotes(const std::vector<std::string>& notes)
{
    if (notes.empty())
        return {};
    std::string text = std::string("\n") + BesideFilesHeading + "\n";
    for (const std::string& note : notes)
        text += note + "\n";
    return text;
}

// The file's place as the user named the checked one: its folder as given, and the file's name,
// so that an editor opens it from where the user stands.
std::string BesideAsGiven(const std::string& givenPath, ServerFile file)
{
    return FolderOf(givenPath) + ServerFileName(file);
}

std::string ProblemLine(const std::string& file, const ReadProblem& p)
{
    const std::string where = p.line > 0 ? file + ":" + std::to_string(p.line) + ": " : file + ": ";
    return where + p.text + (p.loggedBySourceMod ? std::string(LoggedBySourceModNote) : std::string()) + "\n";
}

// The check window's report with each problem's line said as the file's name and the line.
std::string PlainReport(const std::string& file, const ServerFileReading& checked)
{
    const SimpleFileReading& reading = checked.reading;
    std::string text = FirstLine(ReportText(reading));
    for (const ReadProblem& p : reading.problems)
        text += ProblemLine(file, p);
    // The admins, as the report lists them after its problems.
    const SimpleFileReading adminsOnly{reading.admins, {}};
    return text + AfterFirstLine(ReportText(adminsOnly)) + BesideNotes(checked.besideNotes);
}

// Where the problems of each of the server's files are said to be.
using PlaceOfFile = std::function<std::string(ServerFile)>;

// The folder's report as the check window says it, each problem at its own file's place.
std::string PlainFolderReport(const PlaceOfFile& placeOf, const FolderCheck& check)
{
    std::string text = AdminsKnownText(check.admins.size()) + " " + FolderProblemsFoundText(check.problems.size()) + "\n";
    for (const std::string& note : check.notes)
        text += note + "\n";
    for (const FolderProblem& p : check.problems)
        text += ProblemLine(placeOf(p.file), p.problem);
    const FolderCheck adminsOnly{check.admins, {}, {}};
    return text + AfterFirstLine(FolderReportText(adminsOnly));
}

// admins.cfg with no other file of the server beside it: a copy, whose groups cannot be known.
FolderCheck CheckAdminsCfgAlone(const std::string& bytes)
{
    const AdminsCfgReading reading = ReadAdminsCfg(bytes, {ThisServerSystem, std::nullopt});
    FolderCheck check;
    for (const ServerAdmin& admin : reading.admins) {
        std::optional<std::string> name;
        for (const AdminsCfgSection& section : reading.sections) {
            if (section.line == admin.lines.front())
                name = section.name;
        }
        check.admins.push_back({admin, admin.flags, name, admin.lines, {}});
    }
    for (const ReadProblem& p : reading.problems)
        check.problems.push_back({ServerFile::AdminsCfg, p});
    return check;
}

// The configs folder the file is one of, read whole; nothing for a file checked on its own.
std::optional<FolderFiles> FolderOfTheServer(const std::string& path, FileSystem& files)
{
    if (FileNameOf(path) == AdminGroupsName)
        return ReadServerFolder(path, files, ThisServerSystem);
    return ServersConfigsFolder(path, files, ThisServerSystem);
}

FolderCheck CheckFolder(const FolderFiles& folder)
{
    FolderCheck check = CheckServerFiles(folder, ThisServerSystem);
    if (folder.coreCfg.failure)
        check.notes.push_back(CouldNotReadMessage(CoreCfgName, *folder.coreCfg.failure) + ".");
    return check;
}

std::string FullPathOf(const std::string& path, FileSystem& files)
{
    const FileResult<std::string> full = files.FullPath(path);
    return full ? *full.value : path;
}

int StatusOf(bool problems)
{
    return problems ? Problems : Done;
}

// `alone`: the file was checked without the folder's other files, so every problem is its own.
int SayFolderCheck(const CheckRequest& request, const FolderCheck& check, FileSystem& files, bool alone)
{
    const std::string& given = request.file;
    if (request.json) {
        // The object's keys are the scripts' contract; what the notes say goes aside.
        const PlaceOfFile nameOf = [&](ServerFile f) { return alone ? FileNameOf(given) : ServerFileName(f); };
        WriteOut(FolderAsJson(FullPathOf(given, files), check, nameOf));
        WriteError(BesideNotes(check.notes));
    } else {
        const PlaceOfFile placeOf = [&](ServerFile f) { return alone ? given : BesideAsGiven(given, f); };
        WriteOut(PlainFolderReport(placeOf, check));
    }
    return StatusOf(!check.problems.empty());
}

}  // namespace

int Check(const CheckRequest& request)
{
    FileSystem& files = SystemFileSystem();
    const FileBytes file = ReadServerFile(request.file, files);
    if (!file.bytes) {
        SayError(file.failure);
        return Unusable;
    }
    if (const std::optional<FolderFiles> folder = FolderOfTheServer(request.file, files))
        return SayFolderCheck(request, CheckFolder(*folder), files, false);
    if (FormatOfTarget(request.file, files).format == AdminFormat::AdminsCfg)
        return SayFolderCheck(request, CheckAdminsCfgAlone(*file.bytes), files, true);

    const ServerFileReading checked = ReadWithFilesBeside(*file.bytes, request.file, files, ThisServerSystem);
    if (request.json) {
        WriteOut(ReadingAsJson(FullPathOf(request.file, files), FileNameOf(request.file), checked.reading));
        WriteError(BesideNotes(checked.besideNotes));
    } else {
        WriteOut(PlainReport(request.file, checked));
    }
    return StatusOf(!checked.reading.problems.empty());
}

}  // namespace velmarot::cli
