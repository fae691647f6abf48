// A fresh temporary directory for the length of a test, and whole-file reads and writes. The
// working variant is made the current directory too, for the windows, which write their file
// into the current directory as the program does.
#pragma once

#include <filesystem>
#include <string>

namespace velmarot::testing {

class TempDirectory {
public:
    TempDirectory();
    virtual ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

class TempWorkingDirectory : public TempDirectory {
public:
    TempWorkingDirectory();
    ~TempWorkingDirectory() override;

private:
    std::filesystem::path previous_;
};

// The whole file as bytes; empty when it is missing.
std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace velmarot::testing
