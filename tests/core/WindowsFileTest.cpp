// The output file on Windows, over real files: the replace stopped, failed or killed at each of its
// steps leaves a whole file at the name and the previous .bak, its temporaries stay hidden, a .bak
// that cannot be replaced is refused before anything changes, the user's attributes are kept, and
// a device in the file's place is refused in words, and the new file has the old one's access list
// and owner, or the file is written in place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ScopedStateHome.h"
#include "TempDirectory.h"
#include "core/AdminFile.h"
#include "core/windows/WindowsFileSystem.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <sddl.h>

namespace velmarot {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::ScopedStateHome;
using testing::TempDirectory;
using testing::WriteFileBytes;
using windows::ReplaceStep;

const std::string OldList = "\"STEAM_0:1:1\" \"99:z\"\r\n";
const std::string PreviousBackup = "\"!10.0.0.1\" \"b\"\r\n";
const AdminLine NewLine = "\"STEAM_0:0:7\" \"c\"\n";
const std::string NewBytes = "\"STEAM_0:0:7\" \"c\"\r\n";

const ReplaceStep AllSteps[] = {ReplaceStep::CopyOldFile, ReplaceStep::FlushCopy, ReplaceStep::MoveNewFileIn,
                                ReplaceStep::NameBackup};

std::string Failure(const std::string& reason)
{
    return "Не удалось записать файл admins_simple.ini: " + reason;
}

std::string BackupFailure(const std::string& reason)
{
    return "Не удалось записать файл admins_simple.ini.bak: " + reason;
}

DWORD AttributesOf(const fs::path& path)
{
    return GetFileAttributesW(path.wstring().c_str());
}

// The names of the hidden files in `folder`, read by a process started now, told to show names
// that begin with a dot as they are: Wine reads that when a process starts (this one started
// without it, and calls every such name hidden).
std::set<std::string> HiddenNames(const fs::path& folder)
{
    HKEY wine = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine", 0, nullptr, 0, KEY_SET_VALUE, nullptr, &wine, nullptr)
        == ERROR_SUCCESS) {
        const wchar_t yes[] = L"Y";
        RegSetValueExW(wine, L"ShowDotFiles", 0, REG_SZ, reinterpret_cast<const BYTE*>(yes), sizeof yes);
        RegCloseKey(wine);
    }
    std::wstring self(MAX_PATH, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), MAX_PATH));
    const std::wstring helper = (fs::path(self).parent_path() / "core_hidden_names.exe").wstring();
    TempDirectory scratch;
    const fs::path listed = scratch.path() / "hidden.txt";
    std::wstring command = L"\"" + helper + L"\" \"" + folder.wstring() + L"\" \"" + listed.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(helper.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        ADD_FAILURE() << "the helper did not start: " << GetLastError();
        return {};
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(code, 0u);
    std::set<std::string> names;
    std::istringstream lines(ReadFileBytes(listed));
    for (std::string line; std::getline(lines, line);)
        names.insert(line);
    return names;
}

// Whether this file system keeps the attributes Wine gives a file (it keeps them in extended
// attributes, which not every Linux file system takes); where it does not, hiding cannot be seen.
bool AttributesAreKept()
{
    static const bool kept = [] {
        TempDirectory probe;
        const fs::path file = probe.path() / "probe";
        const HANDLE made = CreateFileW(file.wstring().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_HIDDEN, nullptr);
        CloseHandle(made);
        const bool hidden = HiddenNames(probe.path()) == std::set<std::string>{"probe"};
        if (!hidden)
            std::cerr << "This file system keeps no file attributes: hiding is not checked.\n";
        SetFileAttributesW(file.wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
        return hidden;
    }();
    return kept;
}

std::set<std::string> NamesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Names besides the file and its backup: a press's temporaries.
std::set<std::string> TemporariesIn(const fs::path& folder)
{
    std::set<std::string> found = NamesIn(folder);
    found.erase(AdminFileName);
    found.erase(std::string(AdminFileName) + BackupSuffix);
    return found;
}

// Every temporary hidden, and neither the file nor its backup.
void ExpectOnlyTemporariesHidden(const fs::path& folder)
{
    if (AttributesAreKept()) {
        EXPECT_EQ(HiddenNames(folder), TemporariesIn(folder));
    }
}

std::string NameOf(ReplaceStep step)
{
    switch (step) {
    case ReplaceStep::CopyOldFile: return "CopyOldFile";
    case ReplaceStep::FlushCopy: return "FlushCopy";
    case ReplaceStep::MoveNewFileIn: return "MoveNewFileIn";
    case ReplaceStep::NameBackup: return "NameBackup";
    }
    return "?";
}

class WindowsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteFileBytes(path, OldList);
        WriteFileBytes(backup, PreviousBackup);
    }

    std::string Bytes() const { return ReadFileBytes(path); }
    std::string Backup() const { return ReadFileBytes(backup); }
    std::set<std::string> Names() const { return NamesIn(directory.path()); }

    TempDirectory directory;
    const std::string path = directory.File(AdminFileName);
    const std::string backup = path + BackupSuffix;
    // Asked before each step of a replace: an error code fails the step, 0 lets it run.
    std::function<unsigned long(ReplaceStep)> onStep;
    std::unique_ptr<FileSystem> files =
        windows::WindowsFileSystemChecking([this](ReplaceStep step) { return onStep ? onStep(step) : 0UL; });
    AdminFile file{path, *files};
};

// Looked at just before each step runs, as a program reading the folder would find it.
TEST_F(WindowsFileTest, AtEveryStepOfAReplaceTheNameHoldsAWholeFileAndOnlyHiddenTemporariesExist)
{
    std::vector<ReplaceStep> seen;
    onStep = [&](ReplaceStep step) {
        SCOPED_TRACE(NameOf(step));
        seen.push_back(step);
        const std::string now = Bytes();
        EXPECT_TRUE(now == OldList || now == NewBytes) << now;
        // The new file is in place before the old one is named the backup.
        EXPECT_EQ(now, step == ReplaceStep::NameBackup ? NewBytes : OldList);
        EXPECT_EQ(Backup(), PreviousBackup);
        ExpectOnlyTemporariesHidden(directory.path());
        return 0UL;
    };
    EXPECT_EQ(file.Write(NewLine, true), std::nullopt);
    EXPECT_EQ(seen, std::vector<ReplaceStep>(std::begin(AllSteps), std::end(AllSteps)));
    EXPECT_EQ(Bytes(), NewBytes);
    EXPECT_EQ(Backup(), OldList);
    EXPECT_EQ(Names(), (std::set<std::string>{"admins_simple.ini", "admins_simple.ini.bak"}));
    ExpectOnlyTemporariesHidden(directory.path());
}

// Each step failing as the system would make it fail, the reasons Wine gives for a device among
// them: the press is refused in words, the file and the previous backup are as they were, no
// temporary stays, and the next press goes through.
TEST_F(WindowsFileTest, AFailedStepLeavesTheFileAndThePreviousBackupAsTheyWere)
{
    struct Row {
        ReplaceStep step;
        unsigned long error;
        std::string message;
    };
    const Row rows[] = {
        {ReplaceStep::CopyOldFile, ERROR_DISK_FULL, Failure("на диске нет места")},
        {ReplaceStep::FlushCopy, ERROR_NOT_READY, Failure("устройство не готово")},
        {ReplaceStep::MoveNewFileIn, ERROR_INVALID_PARAMETER, Failure("это не обычный файл")},
        {ReplaceStep::MoveNewFileIn, ERROR_SHARING_VIOLATION, Failure("файл занят другой программой")},
        // After the new file was in place: the old one is put back, and the backup is said.
        {ReplaceStep::NameBackup, ERROR_ACCESS_DENIED, BackupFailure("нет прав на запись")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(NameOf(row.step) + " " + std::to_string(row.error));
        SetUp();
        const auto namesBefore = Names();
        onStep = [&](ReplaceStep step) { return step == row.step ? row.error : 0UL; };
        AdminFile run(path, *files);
        EXPECT_EQ(run.Write(NewLine, true), row.message);
        EXPECT_EQ(Bytes(), OldList);
        EXPECT_EQ(Backup(), PreviousBackup);
        EXPECT_EQ(Names(), namesBefore);
        ExpectOnlyTemporariesHidden(directory.path());

        onStep = nullptr;
        EXPECT_EQ(run.Write(NewLine, true), std::nullopt);
        EXPECT_EQ(Bytes(), NewBytes);
        EXPECT_EQ(Backup(), OldList);
    }
}

// A .bak the new backup could not take the place of is found before anything is changed.
TEST_F(WindowsFileTest, ABackupThatIsAFolderReadOnlyOrHeldIsRefusedBeforeAnythingChanges)
{
    std::vector<ReplaceStep> seen;
    onStep = [&](ReplaceStep step) {
        seen.push_back(step);
        return 0UL;
    };
    const std::wstring wide = fs::path(backup).wstring();

    fs::remove(backup);
    fs::create_directory(backup);
    WriteFileBytes(fs::path(backup) / "inside.txt", PreviousBackup);
    EXPECT_EQ(file.Write(NewLine, true), BackupFailure("это папка"));
    EXPECT_EQ(ReadFileBytes(fs::path(backup) / "inside.txt"), PreviousBackup);
    EXPECT_EQ(NamesIn(backup), std::set<std::string>{"inside.txt"});
    EXPECT_EQ(Bytes(), OldList);
    EXPECT_EQ(Names(), (std::set<std::string>{"admins_simple.ini", "admins_simple.ini.bak"}));
    fs::remove_all(backup);

    WriteFileBytes(backup, PreviousBackup);
    ASSERT_TRUE(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(file.Write(NewLine, true), BackupFailure("файл только для чтения"));
    ASSERT_TRUE(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(Bytes(), OldList);
    EXPECT_EQ(Backup(), PreviousBackup);

    // An editor that has the .bak open and lets no one rename it.
    const HANDLE held = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(file.Write(NewLine, true), BackupFailure("файл занят другой программой"));
    CloseHandle(held);
    EXPECT_EQ(Bytes(), OldList);
    EXPECT_EQ(Backup(), PreviousBackup);
    EXPECT_EQ(Names(), (std::set<std::string>{"admins_simple.ini", "admins_simple.ini.bak"}));
    EXPECT_TRUE(seen.empty());

    EXPECT_EQ(file.Write(NewLine, true), std::nullopt);
    EXPECT_EQ(Backup(), OldList);
}

TEST_F(WindowsFileTest, TheOldFilesHiddenAndSystemAttributesStayAndANewFileIsAPlainOne)
{
    const DWORD given = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    ASSERT_TRUE(SetFileAttributesW(fs::path(path).wstring().c_str(), given));
    EXPECT_EQ(file.Write(NewLine, true), std::nullopt);
    EXPECT_EQ(Bytes(), NewBytes);
    EXPECT_EQ(AttributesOf(path) & given, given);
    EXPECT_EQ(AttributesOf(backup) & given, given);

    fs::remove(backup);
    SetFileAttributesW(fs::path(path).wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove(path);
    EXPECT_EQ(file.Write(NewLine, true), std::nullopt);
    EXPECT_EQ(AttributesOf(path) & (given | FILE_ATTRIBUTE_READONLY), 0u);
    EXPECT_EQ(Names(), std::set<std::string>{"admins_simple.ini"});
}

// A drive letter no drive has.
std::string UnusedDrive()
{
    const DWORD drives = GetLogicalDrives();
    for (char letter = 'Y'; letter > 'D'; --letter) {
        if (!(drives & (1u << (letter - 'A'))))
            return std::string(1, letter) + ":\\";
    }
    return {};
}

// Where Wine's Z: drive shows the Linux root, its devices are there to point at.
TEST_F(WindowsFileTest, ADeviceOrAMissingDriveInTheFilesPlaceIsRefusedInWords)
{
    struct Row {
        std::string path;
        std::string name;  // as the message names it: the path's last part
        const char* reason;
    };
    std::vector<Row> rows = {{"\\\\.\\NUL", "NUL", "это не обычный файл"}};
    if (const std::string drive = UnusedDrive(); !drive.empty())
        rows.push_back({drive + AdminFileName, AdminFileName, "нет такой папки"});
    for (const char* device : {"null", "zero", "full"}) {
        const std::string path = std::string("Z:\\dev\\") + device;
        if (AttributesOf(path) == INVALID_FILE_ATTRIBUTES && GetLastError() == ERROR_INVALID_PARAMETER)
            rows.push_back({path, device, "это не обычный файл"});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        AdminFile there(row.path, *files);
        EXPECT_EQ(there.Write(NewLine, true), "Не удалось записать файл " + row.name + ": " + row.reason);
        // Something there, not a failure to look: a later press says another program changed it.
        if (row.reason == std::string("это не обычный файл")) {
            const FileResult<FileInfo> seen = files->Inspect(row.path);
            ASSERT_TRUE(seen) << seen.error.code;
            EXPECT_EQ(seen.value->kind, FileKind::Other);
        }
    }
    EXPECT_EQ(Bytes(), OldList);
    EXPECT_EQ(Backup(), PreviousBackup);
}

// What the file system keeps of a file's security, as SDDL; empty where it cannot be read.
std::string SecurityOf(const fs::path& path, SECURITY_INFORMATION what)
{
    const std::wstring wide = path.wstring();
    DWORD needed = 0;
    GetFileSecurityW(wide.c_str(), what, nullptr, 0, &needed);
    std::vector<char> descriptor(needed);
    if (needed == 0 || !GetFileSecurityW(wide.c_str(), what, descriptor.data(), needed, &needed))
        return {};
    wchar_t* text = nullptr;
    if (!ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor.data(), SDDL_REVISION_1, what, &text,
                                                              nullptr))
        return {};
    const std::string sddl = fs::path(text).string();
    LocalFree(text);
    return sddl;
}

std::string DaclOf(const fs::path& path)
{
    return SecurityOf(path, DACL_SECURITY_INFORMATION);
}

std::string OwnerOf(const fs::path& path)
{
    return SecurityOf(path, OWNER_SECURITY_INFORMATION);
}

bool SetSecurity(const fs::path& path, const std::string& sddl, SECURITY_INFORMATION what)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(fs::path(sddl).wstring().c_str(), SDDL_REVISION_1,
                                                              &descriptor, nullptr))
        return false;
    const bool set = SetFileSecurityW(path.wstring().c_str(), what, descriptor) != 0;
    LocalFree(descriptor);
    return set;
}

// The SID of the owner this process gives a new file, as SDDL writes it ("O:" dropped).
std::string OwnSid()
{
    TempDirectory scratch;
    const fs::path made = scratch.path() / "mine";
    WriteFileBytes(made, "");
    return OwnerOf(made).substr(2);
}

// Lists that keep this process in, so the file can still be replaced, and that a new file in the
// folder has not, even where the system keeps of a list only the mode bits it maps it to (Wine).
std::vector<std::string> ListsUnlikeANewFiles()
{
    const std::string me = OwnSid();
    return {"D:P(A;;FA;;;" + me + ")",
            "D:P(A;;FA;;;" + me + ")(A;;FA;;;WD)",
            "D:P(A;;FA;;;SY)(A;;FA;;;" + me + ")(A;;FRFW;;;BU)"};
}

// A reader such as a server's service account given the file, protected from the folder's list
// or taking from it as well.
std::vector<std::string> ListsWithAReader()
{
    const std::string me = OwnSid();
    return {"D:P(A;;FA;;;" + me + ")(A;;FR;;;WD)", "D:(A;;FA;;;" + me + ")(A;;FR;;;WD)"};
}

// Whether this file system keeps an access list exactly as it was given; Wine keeps only the mode
// bits it maps the list to.
bool ExactListsAreKept()
{
    static const bool kept = [] {
        TempDirectory probe;
        const fs::path file = probe.path() / "probe";
        WriteFileBytes(file, "");
        const std::string given = ListsWithAReader().front();
        return SetSecurity(file, given, DACL_SECURITY_INFORMATION) && DaclOf(file) == given;
    }();
    return kept;
}

// The old file given `list`; the press replaces it, and the new file has what the old one had.
void ExpectTheNewFileHasTheOldFilesList(AdminFile& file, const std::string& path, const std::string& list)
{
    ASSERT_TRUE(SetSecurity(path, list, DACL_SECURITY_INFORMATION)) << GetLastError();
    const std::string old = DaclOf(path);
    const std::string owner = OwnerOf(path);
    ASSERT_FALSE(old.empty());

    EXPECT_EQ(file.Write(NewLine, true), std::nullopt);
    EXPECT_EQ(ReadFileBytes(path), NewBytes);
    EXPECT_EQ(ReadFileBytes(path + BackupSuffix), OldList) << "replaced, not written in place";
    EXPECT_EQ(DaclOf(path), old);
    EXPECT_EQ(OwnerOf(path), owner);
}

// As the system reports each list once it is set, so that this runs on every system.
TEST_F(WindowsFileTest, TheNewFileHasTheOldFilesAccessListAsTheSystemKeepsIt)
{
    for (const std::string& list : ListsUnlikeANewFiles()) {
        SCOPED_TRACE(list);
        SetUp();
        const fs::path fresh = directory.path() / "fresh";
        WriteFileBytes(fresh, "");
        ASSERT_TRUE(SetSecurity(path, list, DACL_SECURITY_INFORMATION)) << GetLastError();
        ASSERT_NE(DaclOf(path), DaclOf(fresh)) << "a list no new file has";
        fs::remove(fresh);
        ExpectTheNewFileHasTheOldFilesList(file, path, list);
    }
}

// Entry for entry, with the list's protection from the folder's: where lists are kept as given.
TEST_F(WindowsFileTest, TheNewFileHasTheOldFilesExactAccessListAndItsProtection)
{
    if (!ExactListsAreKept())
        GTEST_SKIP() << "This file system does not keep an access list as it is given (Wine keeps only "
                        "the mode bits it maps one to): the exact list is not checked.";
    for (const std::string& list : ListsWithAReader()) {
        SCOPED_TRACE(list);
        SetUp();
        ExpectTheNewFileHasTheOldFilesList(file, path, list);
        EXPECT_EQ(DaclOf(path).rfind("D:P", 0) == 0, list.rfind("D:P", 0) == 0);
    }
}

// Ended at the start of each step in turn, in a process of its own: what a power cut or a killed
// program leaves behind.
class WindowsFileDeathTest : public ::testing::TestWithParam<ReplaceStep> {};

TEST_P(WindowsFileDeathTest, AWriterKilledAtAnyStepLeavesAWholeFileAndThePreviousBackup)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ReplaceStep killedAt = GetParam();
    // A fixed folder: the killed child runs this test again from the start, in a process of its own.
    const fs::path folder = fs::temp_directory_path() / ("velmarot-killed-replace-" + NameOf(killedAt));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / AdminFileName).string();
    WriteFileBytes(path, OldList);
    WriteFileBytes(path + BackupSuffix, PreviousBackup);
    auto files = windows::WindowsFileSystemChecking([killedAt](ReplaceStep step) {
        if (step == killedAt)
            std::abort();
        return 0UL;
    });
    AdminFile file(path, *files);

    EXPECT_DEATH(file.Write(NewLine, true), "");
    const bool newFileIn = killedAt == ReplaceStep::NameBackup;
    EXPECT_EQ(ReadFileBytes(path), newFileIn ? NewBytes : OldList);
    EXPECT_EQ(ReadFileBytes(path + BackupSuffix), PreviousBackup);
    ExpectOnlyTemporariesHidden(folder);
    // The old content keeps a name of its own once the new file has taken the file's.
    const std::set<std::string> left = TemporariesIn(folder);
    if (newFileIn) {
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(ReadFileBytes(folder / *left.begin()), OldList);
    }
    for (const std::string& temporary : left)
        SetFileAttributesW((folder / temporary).wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(EachStep, WindowsFileDeathTest, ::testing::ValuesIn(AllSteps),
                         [](const ::testing::TestParamInfo<ReplaceStep>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace velmarot
