// The one table of the reasons, in both languages, for a file that could not be written or read.
#include "core/FileFailure.h"

#include "core/Texts.h"

namespace velmarot {
namespace {

// A row is found by its failure value, not by its position, so rows can be reordered freely; if a
// kind were listed twice, the first row would win.
struct ReasonRow {
    FileFailure failure;
    Text text;
    Text whenReading = {};  // none: the same words
};

// Every kind except Other has a row. A new FileFailure value added without one still compiles, but
// is then reported only by its number.
constexpr ReasonRow Reasons[] = {
    {FileFailure::NoSpace, {"на диске нет места", "the disk is full"}},
    {FileFailure::Quota, {"превышена дисковая квота", "the disk quota is exceeded"}},
    {FileFailure::TooLarge, {"файл слишком большой", "the file is too large"}},
    {FileFailure::PermissionDenied, {"нет прав на запись", "no permission to write"}, {"нет прав на чтение", "no permission to read"}},
    {FileFailure::ReadOnlyFileSystem, {"диск доступен только для чтения", "the disk is read-only"}},
    {FileFailure::ReadOnlyFile, {"файл только для чтения", "the file is read-only"}},
    {FileFailure::Folder, {"это папка", "it is a folder"}},
    {FileFailure::NotRegularFile, {"это не обычный файл", "it is not an ordinary file"}},
    {FileFailure::HeldByAnotherProgram, {"файл занят другой программой", "another program is using the file"}},
    {FileFailure::NameTooLong, {"слишком длинное имя файла", "the file name is too long"}},
    {FileFailure::NoSuchFolder, {"нет такой папки", "there is no such folder"}},
    {FileFailure::InputOutput, {"ошибка ввода-вывода", "input/output error"}},
    {FileFailure::LinkLoop, {"слишком много символических ссылок (ссылка на саму себя?)", "too many symbolic links (a link to itself?)"}},
    {FileFailure::StaleHandle, {"сетевой файл больше не доступен (устаревший дескриптор)", "the network file is no longer there (a stale handle)"}},
    {FileFailure::NotReady, {"устройство не готово", "the device is not ready"}},
};

}  // namespace

std::string ReasonText(const FileError& error, FileAccess access)
{
    for (const ReasonRow& row : Reasons) {
        if (row.failure != error.failure)
            continue;
        // PermissionDenied is the one row with a second wording, so a read gives "no permission to
        // read"; Folder has none and says "it is a folder" for both kinds of access.
        return access == FileAccess::Read && !row.whenReading.IsNone() ? row.whenReading : row.text;
    }
    // The code appears in the text only here, which is why CheckServerFile can pass 0 along with
    // Folder or NotRegularFile.
    return SystemErrorText + std::to_string(error.code);
}

// Read is passed explicitly because ReasonText defaults to the writing words. The message has no
// closing full stop; CheckServerFile adds one when it turns the core.cfg failure into a note.
std::string CouldNotReadMessage(const std::string& fileName, const FileError& error)
{
    return std::string(CouldNotReadFile).append(fileName).append(": ").append(ReasonText(error, FileAccess::Read));
}

}  // namespace velmarot
