// The check command: what SourceMod will make of the file, in the words of the wizard's check,
// each problem as FILE:LINE: text, the way a compiler and an editor's error list say them.
#include <string>

#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/Json.h"
#include "cli/ServerFile.h"
#include "core/CliTexts.h"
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

// The check window's report with each problem's line said as the file's name and the line.
std::string PlainReport(const std::string& file, const SimpleFileReading& reading)
{
    const std::string report = ReportText(reading);
    std::string text = FirstLine(report);
    for (const ReadProblem& p : reading.problems) {
        text += file + ":" + std::to_string(p.line) + ": " + p.text;
        text += (p.loggedBySourceMod ? LoggedBySourceModNote : "") + std::string("\n");
    }
    // The admins, as the report lists them after its problems.
    const SimpleFileReading adminsOnly{reading.admins, {}};
    return text + AfterFirstLine(ReportText(adminsOnly));
}

}  // namespace

int Check(const CheckRequest& request)
{
    FileSystem& files = SystemFileSystem();
    const FileBytes file = ReadServerFile(request.file, files);
    if (!file.bytes) {
        SayError(CouldNotReadText(request.file, file.reason));
        return Unusable;
    }
    const SimpleFileReading reading = ReadSimpleFile(*file.bytes, {ThisServerSystem, std::nullopt});
    if (request.json) {
        const FileResult<std::string> full = files.FullPath(request.file);
        WriteOut(ReadingAsJson(full ? *full.value : request.file, reading));
    } else {
        WriteOut(PlainReport(request.file, reading));
    }
    return reading.problems.empty() ? Done : Problems;
}

}  // namespace velmarot::cli
