// The one table of the Russian reasons for a file that could not be written or read.
#include "core/FileFailure.h"

#include "core/Texts.h"

namespace velmarot {
namespace {

struct ReasonRow {
    FileFailure failure;
    const char* text;
    const char* whenReading = nullptr;  // none: the same words
};

constexpr ReasonRow Reasons[] = {
    {FileFailure::NoSpace, "на диске нет места"},
    {FileFailure::Quota, "превышена дисковая квота"},
    {FileFailure::TooLarge, "файл слишком большой"},
    {FileFailure::PermissionDenied, "нет прав на запись", "нет прав на чтение"},
    {FileFailure::ReadOnlyFileSystem, "диск доступен только для чтения"},
    {FileFailure::ReadOnlyFile, "файл только для чтения"},
    {FileFailure::Folder, "это папка"},
    {FileFailure::NotRegularFile, "это не обычный файл"},
    {FileFailure::HeldByAnotherProgram, "файл занят другой программой"},
    {FileFailure::NameTooLong, "слишком длинное имя файла"},
    {FileFailure::NoSuchFolder, "нет такой папки"},
    {FileFailure::InputOutput, "ошибка ввода-вывода"},
    {FileFailure::LinkLoop, "слишком много символических ссылок (ссылка на саму себя?)"},
    {FileFailure::StaleHandle, "сетевой файл больше не доступен (устаревший дескриптор)"},
    {FileFailure::NotReady, "устройство не готово"},
};

}  // namespace

std::string ReasonText(const FileError& error, FileAccess access)
{
    for (const ReasonRow& row : Reasons) {
        if (row.failure != error.failure)
            continue;
        return access == FileAccess::Read && row.whenReading != nullptr ? row.whenReading : row.text;
    }
    return "системная ошибка " + std::to_string(error.code);
}

std::string CouldNotReadMessage(const std::string& fileName, const FileError& error)
{
    return std::string(CouldNotReadFile).append(fileName).append(": ").append(ReasonText(error, FileAccess::Read));
}

}  // namespace velmarot
