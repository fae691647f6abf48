// The file seam over the Win32 API: exclusive creation (CREATE_NEW) of hidden temporaries,
// FlushFileBuffers, and a replace that copies the old file to a temporary backup and then moves
// the new one over it, so the file's name always holds a whole file; the reasons come from
// GetLastError and the file's attributes, never from the C run-time's errno. A new file takes the
// old one's access list and owner.
#include "core/windows/WindowsFileSystem.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/Utf16.h"
#include "platform/Windows.h"

namespace velmarot {
namespace {

// Not named by MinGW's headers.
constexpr DWORD DiskQuotaExceeded = 1295;
constexpr DWORD NoSuchDevice = 433;

using windows::ReplaceStep;
using windows::ReplaceStepCheck;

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
    // What Wine says of a device, a pipe or a socket where a file is looked for.
    {ERROR_INVALID_PARAMETER, FileFailure::NotRegularFile},
    {ERROR_BAD_DEV_TYPE, FileFailure::NotRegularFile},
    {NoSuchDevice, FileFailure::NotRegularFile},
    {ERROR_DIRECTORY, FileFailure::Folder},
    {ERROR_NOT_READY, FileFailure::NotReady},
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

// Wine finds a device, a pipe or a socket but gives it no attributes; a reserved name such as
// NUL comes out of GetFullPathNameW in the device namespace.
bool IsNoFileOrFolder(DWORD attributesError)
{
    return attributesError == ERROR_INVALID_PARAMETER || attributesError == ERROR_BAD_DEV_TYPE
           || attributesError == NoSuchDevice;
}

bool InDeviceNamespace(const std::wstring& path)
{
    return path.rfind(L"\\\\.\\", 0) == 0;
}

constexpr DWORD ReplaceFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;

// The attributes a user may have given the file, which its replacement keeps; none for a new one.
DWORD AttributesToKeep(DWORD old)
{
    const DWORD kept = old & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE
                              | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    return kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL;
}

// A hidden temporary takes `to`'s name with the attributes the file there is to have; it is shown
// only in the moment before it moves, and hidden again if it could not.
bool MoveInWith(const std::wstring& from, const std::wstring& to, DWORD attributes)
{
    if (!SetFileAttributesW(from.c_str(), attributes))
        return false;
    if (MoveFileExW(from.c_str(), to.c_str(), ReplaceFlags))
        return true;
    const DWORD error = GetLastError();
    SetFileAttributesW(from.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
    SetLastError(error);
    return false;
}

bool FlushFileAt(const std::wstring& path)
{
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const bool flushed = FlushFileBuffers(handle) != 0;
    const DWORD error = GetLastError();
    CloseHandle(handle);
    SetLastError(error);
    return flushed;
}

// The old backup must be one the new backup can take the place of; told before anything changes.
FileOutcome RefusalOfBackup(const std::wstring& backup)
{
    const DWORD attributes = GetFileAttributesW(backup.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND)
            return std::nullopt;
        return IsNoFileOrFolder(error) ? FileError{FileFailure::NotRegularFile, 0} : ErrorOf(error);
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return FileError{FileFailure::Folder, 0};
    // Windows will not replace a read-only file (Wine does).
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return FileError{FileFailure::ReadOnlyFile, 0};
    // Held by a program that would not let it be renamed over: asked as the rename will ask.
    const HANDLE handle = CreateFileW(backup.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return LastError();
    const bool disk = IsDiskFile(handle);
    CloseHandle(handle);
    if (!disk)
        return FileError{FileFailure::NotRegularFile, 0};
    return std::nullopt;
}

// The security calls, loaded when a file is first replaced, so that the program imports no more
// than the libraries every Windows has loaded at its start.
struct SecurityCalls {
    using GetOfFile = BOOL(WINAPI*)(LPCWSTR, SECURITY_INFORMATION, PSECURITY_DESCRIPTOR, DWORD, LPDWORD);
    using SetOfHandle = BOOL(WINAPI*)(HANDLE, SECURITY_INFORMATION, PSECURITY_DESCRIPTOR);
    using GetOwner = BOOL(WINAPI*)(PSECURITY_DESCRIPTOR, PSID*, LPBOOL);
    using GetControl = BOOL(WINAPI*)(PSECURITY_DESCRIPTOR, PSECURITY_DESCRIPTOR_CONTROL, LPDWORD);
    using SidsEqual = BOOL(WINAPI*)(PSID, PSID);

    GetOfFile getOfFile = nullptr;
    SetOfHandle setOfHandle = nullptr;
    GetOwner getOwner = nullptr;
    GetControl getControl = nullptr;
    SidsEqual sidsEqual = nullptr;

    bool Loaded() const { return getOfFile && setOfHandle && getOwner && getControl && sidsEqual; }
};

template <typename Function>
Function Procedure(HMODULE module, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

const SecurityCalls& Security()
{
    static const SecurityCalls calls = [] {
        SecurityCalls loaded;
        if (HMODULE advapi = LoadLibraryW(L"advapi32.dll")) {
            loaded.getOfFile = Procedure<SecurityCalls::GetOfFile>(advapi, "GetFileSecurityW");
            loaded.setOfHandle = Procedure<SecurityCalls::SetOfHandle>(advapi, "SetKernelObjectSecurity");
            loaded.getOwner = Procedure<SecurityCalls::GetOwner>(advapi, "GetSecurityDescriptorOwner");
            loaded.getControl = Procedure<SecurityCalls::GetControl>(advapi, "GetSecurityDescriptorControl");
            loaded.sidsEqual = Procedure<SecurityCalls::SidsEqual>(advapi, "EqualSid");
        }
        return loaded;
    }();
    return calls;
}

// A file's owner and access list as its file system keeps them, in one descriptor that also says
// whether the list is protected from the folder's.
struct FileSecurity {
    std::vector<char> descriptor;
    PSID owner = nullptr;  // points into `descriptor`
    bool hasDacl = false;  // a list is there, even an empty one or none that lets everyone in
};

// Errors of a file system that keeps no security at all (FAT): nothing there to take.
bool KeepsNoSecurity(DWORD error)
{
    return error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION;
}

// 0, or the error of reading `path`'s owner and access list.
DWORD ReadSecurity(const std::wstring& path, FileSecurity& security)
{
    const SecurityCalls& calls = Security();
    constexpr SECURITY_INFORMATION what = OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    DWORD needed = 0;
    calls.getOfFile(path.c_str(), what, nullptr, 0, &needed);
    if (needed == 0)
        return GetLastError();
    security.descriptor.resize(needed);
    if (!calls.getOfFile(path.c_str(), what, security.descriptor.data(), needed, &needed))
        return GetLastError();
    BOOL defaulted = FALSE;
    if (!calls.getOwner(security.descriptor.data(), &security.owner, &defaulted))
        security.owner = nullptr;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (calls.getControl(security.descriptor.data(), &control, &revision))
        security.hasDacl = (control & SE_DACL_PRESENT) != 0;
    return ERROR_SUCCESS;
}

// The path an open file has now, for asking the file system what it really keeps of it.
std::wstring PathOfHandle(HANDLE handle)
{
    std::wstring path(32768, L'\0');
    const DWORD length =
        GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), FILE_NAME_NORMALIZED);
    if (length == 0 || length >= path.size())
        return {};
    path.resize(length);
    return path;
}

// The list as it was, its entries from the folder among them and its protection with it: given
// as it is, not merged again with the folder's.
FileOutcome TakeDacl(HANDLE file, FileSecurity& old)
{
    if (!old.hasDacl)
        return std::nullopt;
    if (!Security().setOfHandle(file, DACL_SECURITY_INFORMATION, old.descriptor.data()))
        return LastError();
    return std::nullopt;
}

// 0 when the file at `path` is owned by `owner`, or the reason it is not known to be.
DWORD OwnerDiffers(const std::wstring& path, PSID owner)
{
    FileSecurity now;
    if (const DWORD error = ReadSecurity(path, now))
        return error;
    return now.owner != nullptr && Security().sidsEqual(now.owner, owner) ? 0 : ERROR_INVALID_OWNER;
}

// Another owner than the one the new file got is given only with the right to restore files;
// without it the file cannot be the old one's. Read back by name: a system may say it gave the
// owner while the file keeps its own.
FileOutcome TakeOwner(HANDLE file, const std::wstring& path, FileSecurity& old)
{
    if (old.owner == nullptr || OwnerDiffers(path, old.owner) == 0)
        return std::nullopt;
    if (!Security().setOfHandle(file, OWNER_SECURITY_INFORMATION, old.descriptor.data()))
        return LastError();
    if (const DWORD differs = OwnerDiffers(path, old.owner))
        return ErrorOf(differs);
    return std::nullopt;
}

class WindowsFileSystem final : public FileSystem {
public:
    WindowsFileSystem() = default;
    explicit WindowsFileSystem(ReplaceStepCheck check) : check_(std::move(check)) {}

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
        if (InDeviceNamespace(wide)) {
            info.kind = FileKind::Other;
            return {info, {}};
        }
        const DWORD attributes = GetFileAttributesW(wide.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_NOT_FOUND)
                return {info, {}};
            if (IsNoFileOrFolder(error)) {
                info.kind = FileKind::Other;
                return {info, {}};
            }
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
        // A block device opens as a disk, but has no file information.
        info.kind = disk && known ? FileKind::Regular : FileKind::Other;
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
            // Hidden until it takes the file's place; with the rights to take the old file's owner
            // and access list.
            const HANDLE handle =
                CreateFileW(Wide(path).c_str(), GENERIC_WRITE | READ_CONTROL | WRITE_DAC | WRITE_OWNER, 0, nullptr,
                            CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
            if (handle != INVALID_HANDLE_VALUE) {
                madePath = path;
                return {Wrapped(handle), {}};
            }
            const DWORD error = GetLastError();
            // A new file is "not found" only where its folder, or its drive, is missing.
            if (error == ERROR_FILE_NOT_FOUND)
                return FileResult<FileHandle>::Failed(ErrorOf(ERROR_PATH_NOT_FOUND));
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

    // The old file is copied, not moved, to the backup's temporary name: a process ended at any
    // moment leaves a whole file at the target's name, and the previous backup, until the new
    // file is in place.
    FileOutcome Replace(const std::string& replacement, const std::string& target, const std::string& backup,
                        bool targetExists) override
    {
        const std::wstring from = Wide(replacement);
        const std::wstring to = Wide(target);
        // A new file gets what a file made the usual way has.
        if (!targetExists)
            return Run(ReplaceStep::MoveNewFileIn, [&] { return MoveInWith(from, to, FILE_ATTRIBUTE_ARCHIVE); });
        const std::wstring kept = Wide(backup);
        if (FileOutcome refusal = RefusalOfBackup(kept))
            return OfBackup(*refusal);
        const DWORD oldAttributes = GetFileAttributesW(to.c_str());
        if (oldAttributes == INVALID_FILE_ATTRIBUTES)
            return LastError();
        const FileResult<std::string> copy = CopyBeside(target, oldAttributes);
        if (!copy)
            return copy.error;
        const std::wstring copied = Wide(*copy.value);
        if (FileOutcome failure = Run(ReplaceStep::MoveNewFileIn,
                                      [&] { return MoveInWith(from, to, AttributesToKeep(oldAttributes)); })) {
            DeleteFileW(copied.c_str());
            return failure;
        }
        if (FileOutcome named = NameBackup(copied, kept, oldAttributes)) {
            // The old content goes back to the file's name; the previous backup was never touched.
            MoveInWith(copied, to, AttributesToKeep(oldAttributes));
            return OfBackup(*named);
        }
        return std::nullopt;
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

    // The access list as it was, protected from the folder's or taking from it, and the owner;
    // the attributes come with the replace.
    FileOutcome TakeOwnerAndAttributes(const std::string& original, FileHandle file) override
    {
        if (!Security().Loaded())
            return ErrorOf(ERROR_PROC_NOT_FOUND);
        FileSecurity old;
        if (const DWORD error = ReadSecurity(Wide(original), old))
            return KeepsNoSecurity(error) ? std::nullopt : FileOutcome(ErrorOf(error));
        if (FileOutcome failure = TakeDacl(Native(file), old))
            return failure;
        if (old.owner == nullptr)
            return std::nullopt;
        const std::wstring path = PathOfHandle(Native(file));
        if (path.empty())
            return LastError();
        return TakeOwner(Native(file), path, old);
    }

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
        // The folder, case folded and with one kind of separator, as Windows names it.
        const std::size_t slash = LastSeparator(target);
        std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash);
        for (char& c : folder)
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c == '/' ? '\\' : c;
        return L"Local\\Velmarot-" + std::to_wstring(DigestOf(folder));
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

    template <typename Call>
    FileOutcome Run(ReplaceStep step, Call call)
    {
        if (check_) {
            if (const unsigned long error = check_(step))
                return ErrorOf(static_cast<DWORD>(error));
        }
        if (!call())
            return LastError();
        return std::nullopt;
    }

    // A hidden copy of `target`, flushed to the disk, under a name no other file has.
    FileResult<std::string> CopyBeside(const std::string& target, DWORD attributes)
    {
        const std::wstring from = Wide(target);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string path = UniqueNameBeside(target, "bak");
            const std::wstring wide = Wide(path);
            const FileOutcome copied =
                Run(ReplaceStep::CopyOldFile, [&] { return CopyFileW(from.c_str(), wide.c_str(), TRUE); });
            if (copied && (copied->code == ERROR_FILE_EXISTS || copied->code == ERROR_ALREADY_EXISTS))
                continue;
            if (copied)
                return FileResult<std::string>::Failed(*copied);
            FileOutcome failure;
            if (!SetFileAttributesW(wide.c_str(), AttributesToKeep(attributes) | FILE_ATTRIBUTE_HIDDEN))
                failure = LastError();
            if (!failure)
                failure = Run(ReplaceStep::FlushCopy, [&] { return FlushFileAt(wide); });
            if (failure) {
                DeleteFileW(wide.c_str());
                return FileResult<std::string>::Failed(*failure);
            }
            return {path, {}};
        }
        return FileResult<std::string>::Failed(ErrorOf(ERROR_FILE_EXISTS));
    }

    // The copy of the old file becomes the backup, with the old file's attributes.
    FileOutcome NameBackup(const std::wstring& copy, const std::wstring& backup, DWORD attributes)
    {
        return Run(ReplaceStep::NameBackup, [&] { return MoveInWith(copy, backup, AttributesToKeep(attributes)); });
    }

    ReplaceStepCheck check_;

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

std::unique_ptr<FileSystem> windows::WindowsFileSystemChecking(ReplaceStepCheck check)
{
    return std::make_unique<WindowsFileSystem>(std::move(check));
}

}  // namespace velmarot
