// The file seam over the Win32 API: exclusive creation (CREATE_NEW), FlushFileBuffers, and
// ReplaceFileW, which keeps the old file as the backup in the same step; the reasons come from
// GetLastError and the file's attributes, never from the C run-time's errno.
#include "core/FileSystem.h"

#include <string>
#include <vector>

#include "core/windows/Utf16.h"
#include "core/windows/Windows.h"

namespace velmarot {
namespace {

// Not named by MinGW's headers.
constexpr DWORD DiskQuotaExceeded = 1295;

struct ErrorRow {
    DWORD error;
    FileFailure failure;
};

constexpr ErrorRow WindowsFailures[] = {
    {ERROR_DISK_FULL, FileFailure::NoSpace},
    {ERROR_HANDLE_DISK_FULL, FileFailure::NoSpace},
    {DiskQuotaExceeded, FileFailure::Quota},
    {ERROR_FILE_TOO_LARGE, FileFailure::TooLarge},
    {ERROR_ACCESS_DENIED, FileFailure::PermissionDenied},
    {ERROR_WRITE_PROTECT, FileFailure::ReadOnlyFileSystem},
    {ERROR_SHARING_VIOLATION, FileFailure::HeldByAnotherProgram},
    {ERROR_LOCK_VIOLATION, FileFailure::HeldByAnotherProgram},
    {ERROR_USER_MAPPED_FILE, FileFailure::HeldByAnotherProgram},
    {ERROR_FILENAME_EXCED_RANGE, FileFailure::NameTooLong},
    {ERROR_BUFFER_OVERFLOW, FileFailure::NameTooLong},
    {ERROR_PATH_NOT_FOUND, FileFailure::NoSuchFolder},
    {ERROR_INVALID_NAME, FileFailure::NoSuchFolder},
    {ERROR_CRC, FileFailure::InputOutput},
    {ERROR_IO_DEVICE, FileFailure::InputOutput},
    {ERROR_GEN_FAILURE, FileFailure::InputOutput},
    {ERROR_WRITE_FAULT, FileFailure::InputOutput},
    {ERROR_READ_FAULT, FileFailure::InputOutput},
};

FileError ErrorOf(DWORD error)
{
    for (const ErrorRow& row : WindowsFailures) {
        if (row.error == error)
            return {row.failure, static_cast<std::int64_t>(error)};
    }
    return {FileFailure::Other, static_cast<std::int64_t>(error)};
}

FileError LastError()
{
    const DWORD error = GetLastError();
    return ErrorOf(error != 0 ? error : ERROR_GEN_FAILURE);
}

HANDLE Native(FileHandle file)
{
    return reinterpret_cast<HANDLE>(file.value);
}

FileHandle Wrapped(HANDLE handle)
{
    return FileHandle{reinterpret_cast<std::intptr_t>(handle)};
}

std::size_t LastSeparator(const std::string& path)
{
    return path.find_last_of("\\/");
}

std::string UniqueNameBeside(const std::string& target, const char* what)
{
    static unsigned counter = 0;
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    const unsigned long long mixed = static_cast<unsigned long long>(now.QuadPart) ^ (++counter * 2654435761ULL);
    const std::size_t slash = LastSeparator(target);
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    return folder + TemporaryName(name, what, GetCurrentProcessId(), mixed % 1000000007ULL);
}

FileIdentity IdentityFrom(const BY_HANDLE_FILE_INFORMATION& information)
{
    const FILETIME& written = information.ftLastWriteTime;
    return {information.dwVolumeSerialNumber,
            (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow,
            (static_cast<std::uint64_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow,
            static_cast<std::int64_t>((static_cast<std::uint64_t>(written.dwHighDateTime) << 32)
                                      | written.dwLowDateTime),
            0};
}

// A regular file on a disk: no console, no pipe, no device.
bool IsDiskFile(HANDLE handle)
{
    return GetFileType(handle) == FILE_TYPE_DISK;
}

class WindowsFileSystem final : public FileSystem {
public:
    FileResult<std::string> FullPath(const std::string& path) override
    {
        const std::wstring wide = Wide(path);
        std::wstring full(MAX_PATH, L'\0');
        DWORD length = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length >= full.size()) {
            full.resize(length);
            length = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        }
        if (length == 0)
            return FileResult<std::string>::Failed(LastError());
        full.resize(length);
        return {FinalPathOfLink(full), {}};
    }

    FileResult<FileInfo> Inspect(const std::string& path) override
    {
        FileInfo info;
        const std::wstring wide = Wide(path);
        const DWORD attributes = GetFileAttributesW(wide.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_NOT_FOUND)
                return {info, {}};
            return FileResult<FileInfo>::Failed(ErrorOf(error));
        }
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            info.kind = FileKind::Folder;
            return {info, {}};
        }
        // Opened to be looked at only: no access asked, so no other program is disturbed.
        const HANDLE handle = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return FileResult<FileInfo>::Failed(LastError());
        BY_HANDLE_FILE_INFORMATION information{};
        const bool disk = IsDiskFile(handle);
        const bool known = GetFileInformationByHandle(handle, &information) != 0;
        CloseHandle(handle);
        info.kind = disk ? FileKind::Regular : FileKind::Other;
        if (known) {
            info.identity = IdentityFrom(information);
            info.names = information.nNumberOfLinks;
        }
        if (attributes & FILE_ATTRIBUTE_READONLY)
            info.notWritable = FileError{FileFailure::ReadOnlyFile, 0};
        return {info, {}};
    }

    FileResult<FileHandle> CreateBeside(const std::string& target, const FileInfo&, std::string& madePath) override
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string path = UniqueNameBeside(target, "new");
            const HANDLE handle = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                              FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle != INVALID_HANDLE_VALUE) {
                madePath = path;
                return {Wrapped(handle), {}};
            }
            const DWORD error = GetLastError();
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
                return FileResult<FileHandle>::Failed(ErrorOf(error));
        }
        return FileResult<FileHandle>::Failed(ErrorOf(ERROR_FILE_EXISTS));
    }

    FileResult<FileHandle> OpenExisting(const std::string& path) override
    {
        // Readers may look while the line goes in; another writer waits its turn or is refused.
        HANDLE handle = INVALID_HANDLE_VALUE;
        for (int attempt = 0; attempt < 50; ++attempt) {
            handle = CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_SHARING_VIOLATION)
                break;
            Sleep(20);
        }
        if (handle == INVALID_HANDLE_VALUE)
            return FileResult<FileHandle>::Failed(LastError());
        if (!IsDiskFile(handle)) {
            CloseHandle(handle);
            return FileResult<FileHandle>::Failed({FileFailure::NotRegularFile, 0});
        }
        return {Wrapped(handle), {}};
    }

    FileResult<FileIdentity> IdentityOf(FileHandle file) override
    {
        BY_HANDLE_FILE_INFORMATION information{};
        if (!GetFileInformationByHandle(Native(file), &information))
            return FileResult<FileIdentity>::Failed(LastError());
        return {IdentityFrom(information), {}};
    }

    FileOutcome Write(FileHandle file, std::string_view bytes) override
    {
        LARGE_INTEGER none{};
        if (!SetFilePointerEx(Native(file), none, nullptr, FILE_END))
            return LastError();
        while (!bytes.empty()) {
            DWORD written = 0;
            if (!WriteFile(Native(file), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)
                || written == 0)
                return LastError();
            bytes.remove_prefix(written);
        }
        return std::nullopt;
    }

    FileOutcome Truncate(FileHandle file, std::uint64_t length) override
    {
        LARGE_INTEGER place{};
        place.QuadPart = static_cast<LONGLONG>(length);
        if (!SetFilePointerEx(Native(file), place, nullptr, FILE_BEGIN) || !SetEndOfFile(Native(file)))
            return LastError();
        return std::nullopt;
    }

    FileOutcome Flush(FileHandle file) override
    {
        if (!FlushFileBuffers(Native(file)))
            return LastError();
        return std::nullopt;
    }

    FileOutcome Close(FileHandle file) override
    {
        if (!CloseHandle(Native(file)))
            return LastError();
        return std::nullopt;
    }

    FileOutcome Replace(const std::string& replacement, const std::string& target, const std::string& backup,
                        bool targetExists) override
    {
        const std::wstring from = Wide(replacement);
        const std::wstring to = Wide(target);
        if (!targetExists) {
            if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                return LastError();
            return std::nullopt;
        }
        const std::wstring kept = Wide(backup);
        if (ReplaceFileW(to.c_str(), from.c_str(), kept.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                         nullptr))
            return std::nullopt;
        const DWORD error = GetLastError();
        // The old file went to the backup's name but the new one did not follow: put it back.
        if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
            MoveFileExW(kept.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH);
        return ErrorOf(error);
    }

    void Remove(const std::string& path) override { DeleteFileW(Wide(path).c_str()); }

    // ---- Added with the folder's lock, the kept copy and stray temporaries ----

    // A mutex named after the folder: it outlives any rename in it, and a copy of the program
    // that was killed gives it up.
    FileResult<FileHandle> Lock(const std::string& target) override
    {
        const HANDLE mutex = CreateMutexW(nullptr, FALSE, LockName(target).c_str());
        if (mutex == nullptr)
            return {FileHandle{}, {}};  // no lock to be had: nothing to wait for
        const DWORD waited = WaitForSingleObject(mutex, 1000);
        if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED)
            return {Wrapped(mutex), {}};
        CloseHandle(mutex);
        return FileResult<FileHandle>::Failed(ErrorOf(ERROR_SHARING_VIOLATION));
    }

    void Unlock(FileHandle lock) override
    {
        if (lock.value == -1)
            return;
        ReleaseMutex(Native(lock));
        CloseHandle(Native(lock));
    }

    // The replace keeps the old file's security and attributes itself.
    FileOutcome TakeOwnerAndAttributes(const std::string&, FileHandle) override { return std::nullopt; }

    FileResult<std::string> ReadAll(const std::string& path) override
    {
        const HANDLE handle = CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return FileResult<std::string>::Failed(LastError());
        std::string content;
        char buffer[16384];
        for (;;) {
            DWORD got = 0;
            if (!ReadFile(handle, buffer, sizeof buffer, &got, nullptr)) {
                const FileError error = LastError();
                CloseHandle(handle);
                return FileResult<std::string>::Failed(error);
            }
            if (got == 0)
                break;
            content.append(buffer, got);
        }
        CloseHandle(handle);
        return {content, {}};
    }

    FileResult<std::string> StatePath(const std::string& name) override
    {
        std::wstring local(32768, L'\0');
        const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", local.data(), static_cast<DWORD>(local.size()));
        if (length == 0 || length >= local.size())
            return FileResult<std::string>::Failed(ErrorOf(ERROR_PATH_NOT_FOUND));
        local.resize(length);
        const std::wstring folder = local + L"\\Velmarot";
        if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            return FileResult<std::string>::Failed(LastError());
        const DWORD attributes = GetFileAttributesW(folder.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            return FileResult<std::string>::Failed(ErrorOf(ERROR_PATH_NOT_FOUND));
        return {Narrow(folder) + "\\" + name, {}};
    }

    std::vector<std::string> StrayTemporariesBeside(const std::string& target) override
    {
        std::vector<std::string> strays;
        const std::size_t slash = LastSeparator(target);
        const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
        const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
        WIN32_FIND_DATAW found{};
        const HANDLE search = FindFirstFileW(Wide(folder + "." + name + ".*.tmp").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return strays;
        do {
            const std::string entry = Narrow(found.cFileName);
            const std::optional<std::uint64_t> writer = WriterOfTemporary(entry, name);
            if (writer && ProcessHasEnded(*writer))
                strays.push_back(folder + entry);
        } while (FindNextFileW(search, &found));
        FindClose(search);
        return strays;
    }

private:
    static std::wstring LockName(const std::string& target)
    {
        const std::size_t slash = LastSeparator(target);
        std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a of the folder, case folded
        for (char c : slash == std::string::npos ? std::string() : target.substr(0, slash)) {
            const char folded = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c == '/' ? '\\' : c;
            hash = (hash ^ static_cast<unsigned char>(folded)) * 1099511628211ULL;
        }
        return L"Local\\Velmarot-" + std::to_wstring(hash);
    }

    static bool ProcessHasEnded(std::uint64_t id)
    {
        const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
        if (process == nullptr)
            return GetLastError() == ERROR_INVALID_PARAMETER;
        const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
        CloseHandle(process);
        return ended;
    }

    // A symbolic link in the file's place stays; the file it names is the one replaced.
    static std::string FinalPathOfLink(const std::wstring& full)
    {
        const DWORD attributes = GetFileAttributesW(full.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            return Narrow(full);
        const HANDLE handle = CreateFileW(full.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return Narrow(full);
        std::wstring final(32768, L'\0');
        const DWORD length = GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        CloseHandle(handle);
        if (length == 0 || length >= final.size())
            return Narrow(full);
        final.resize(length);
        const std::wstring prefix = L"\\\\?\\";
        if (final.rfind(prefix, 0) == 0 && final.rfind(L"\\\\?\\UNC\\", 0) != 0)
            final.erase(0, prefix.size());
        return Narrow(final);
    }
};

}  // namespace

FileSystem& SystemFileSystem()
{
    static WindowsFileSystem files;
    return files;
}

}  // namespace velmarot
