// The system's own file calls with one chosen step made to fail, or to end the process, the
// chosen time it is reached: the faults a disk, a quota or a killed program bring, on demand.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/FileSystem.h"

namespace velmarot::testing {

enum class FileStep { Open, Write, Flush, Close, Rename, Attributes, Read };

class FailingFileSystem final : public FileSystem {
public:
    // The `nth` time `step` is reached it fails with `error`, or runs `instead` when it is set.
    void FailAt(FileStep step, FileError error, int nth = 1)
    {
        step_ = step;
        error_ = error;
        remaining_ = nth;
    }
    void RunInstead(std::function<void()> instead) { instead_ = std::move(instead); }
    // The first time `step` is reached, runs `pause` and then does the step for real.
    void PauseAt(FileStep step, std::function<void()> pause)
    {
        pauseStep_ = step;
        pause_ = std::move(pause);
    }

    FileResult<std::string> FullPath(const std::string& path) override { return real_.FullPath(path); }
    FileResult<FileInfo> Inspect(const std::string& path) override { return real_.Inspect(path); }

    FileResult<FileHandle> CreateBeside(const std::string& target, const FileInfo& like,
                                        std::string& madePath) override
    {
        if (Fails(FileStep::Open))
            return FileResult<FileHandle>::Failed(error_);
        return real_.CreateBeside(target, like, madePath);
    }
    FileResult<FileHandle> OpenExisting(const std::string& path) override
    {
        if (Fails(FileStep::Open))
            return FileResult<FileHandle>::Failed(error_);
        return real_.OpenExisting(path);
    }
    FileResult<FileIdentity> IdentityOf(FileHandle file) override { return real_.IdentityOf(file); }
    FileOutcome Write(FileHandle file, std::string_view bytes) override
    {
        // A failed write may have put part of the bytes in, as a full disk does.
        if (Fails(FileStep::Write)) {
            real_.Write(file, bytes.substr(0, bytes.size() / 2));
            return error_;
        }
        return real_.Write(file, bytes);
    }
    FileOutcome Truncate(FileHandle file, std::uint64_t length) override { return real_.Truncate(file, length); }
    FileOutcome Flush(FileHandle file) override
    {
        if (Fails(FileStep::Flush))
            return error_;
        return real_.Flush(file);
    }
    FileOutcome Close(FileHandle file) override
    {
        // A failed close has still closed the file.
        const FileOutcome closed = real_.Close(file);
        if (Fails(FileStep::Close))
            return error_;
        return closed;
    }
    FileOutcome Replace(const std::string& replacement, const std::string& target, const std::string& backup,
                        bool targetExists) override
    {
        if (Fails(FileStep::Rename))
            return error_;
        return real_.Replace(replacement, target, backup, targetExists);
    }
    void Remove(const std::string& path) override { real_.Remove(path); }
    FileResult<FileHandle> Lock(const std::string& target) override { return real_.Lock(target); }
    void Unlock(FileHandle lock) override { real_.Unlock(lock); }
    FileOutcome TakeOwnerAndAttributes(const std::string& original, FileHandle file) override
    {
        if (Fails(FileStep::Attributes))
            return error_;
        return real_.TakeOwnerAndAttributes(original, file);
    }
    FileResult<std::string> ReadAll(const std::string& path) override
    {
        if (Fails(FileStep::Read))
            return FileResult<std::string>::Failed(error_);
        return real_.ReadAll(path);
    }
    FileResult<std::string> StatePath(const std::string& name) override { return real_.StatePath(name); }
    std::vector<std::string> StrayTemporariesBeside(const std::string& target) override
    {
        return real_.StrayTemporariesBeside(target);
    }

private:
    bool Fails(FileStep step)
    {
        if (pauseStep_ == step) {
            pauseStep_.reset();
            pause_();
        }
        if (step_ != step || --remaining_ != 0)
            return false;
        step_.reset();
        if (instead_)
            instead_();
        return true;
    }

    FileSystem& real_ = SystemFileSystem();
    std::optional<FileStep> step_;
    FileError error_;
    int remaining_ = 0;
    std::function<void()> instead_;
    std::optional<FileStep> pauseStep_;
    std::function<void()> pause_;
};

}  // namespace velmarot::testing
