// The check command: what SourceMod will make of the file, in the words of the wizard's check,
// each problem as FILE:LINE: text, the way a compiler and an editor's error list say them.
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/Json.h"
#include "cli/ServerFile.h"
#include "core/CliTexts.h"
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

// The check window's report with each problem's line said as the file's name and the line.
std::string PlainReport(const std::string& file, const ServerFileReading& checked)
{
    const SimpleFileReading& reading = checked.reading;
    const std::string report = ReportText(reading);
    std::string text = FirstLine(report);
    for (const ReadProblem& p : reading.problems) {
        text += file + ":" + std::to_string(p.line) + ": " + p.text;
        text += (p.loggedBySourceMod ? std::string(LoggedBySourceModNote) : std::string()) + "\n";
    }
    // The admins, as the report lists them after its problems.
    const SimpleFileReading adminsOnly{reading.admins, {}};
    return text + AfterFirstLine(ReportText(adminsOnly)) + BesideNotes(checked.besideNotes);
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
    const ServerFileReading checked = ReadWithFilesBeside(*file.bytes, request.file, files, ThisServerSystem);
    if (request.json) {
        // The object's keys are the scripts' contract; what the files beside said goes aside.
        const FileResult<std::string> full = files.FullPath(request.file);
        WriteOut(ReadingAsJson(full ? *full.value : request.file, checked.reading));
        WriteError(BesideNotes(checked.besideNotes));
    } else {
        WriteOut(PlainReport(request.file, checked));
    }
    return checked.reading.problems.empty() ? Done : Problems;
}

}  // namespace velmarot::cli
