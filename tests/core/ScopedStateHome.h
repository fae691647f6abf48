// The user's state folder pointed into a temporary folder for the length of a test, and where
// a file written in place keeps its old content there.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "TempDirectory.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace velmarot::testing {

class ScopedStateHome {
public:
    ScopedStateHome() { Set(home.path().string()); }
    ~ScopedStateHome() { Set(previous_); }
    ScopedStateHome(const ScopedStateHome&) = delete;
    ScopedStateHome& operator=(const ScopedStateHome&) = delete;

    // Where the old content of `file` is kept: named after its whole path.
    std::filesystem::path KeptCopy(const std::filesystem::path& file) const
    {
        std::string name = std::filesystem::weakly_canonical(file).string();
        std::replace(name.begin(), name.end(), '/', '%');
        std::replace(name.begin(), name.end(), '\\', '%');
        std::replace(name.begin(), name.end(), ':', '%');
#ifdef _WIN32
        return home.path() / "Velmarot" / (name + ".bak");
#else
        return home.path() / "velmarot" / (name + ".bak");
#endif
    }

    // What the program's state folder holds.
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(home.path() / Folder, missing))
            names.insert(entry.path().filename().string());
        return names;
    }

    TempDirectory home;

private:
#ifdef _WIN32
    static constexpr const char* Variable = "LOCALAPPDATA";
    static constexpr const char* Folder = "Velmarot";
#else
    static constexpr const char* Variable = "XDG_STATE_HOME";
    static constexpr const char* Folder = "velmarot";
#endif
    static std::optional<std::string> Current()
    {
        const char* value = std::getenv(Variable);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Set(const std::optional<std::string>& value)
    {
#ifdef _WIN32
        const std::wstring name = std::filesystem::path(Variable).wstring();
        SetEnvironmentVariableW(name.c_str(), value ? std::filesystem::path(*value).wstring().c_str() : nullptr);
        _putenv_s(Variable, value ? value->c_str() : "");
#else
        if (value)
            setenv(Variable, value->c_str(), 1);
        else
            unsetenv(Variable);
#endif
    }

    std::optional<std::string> previous_ = Current();
};

}  // namespace velmarot::testing
