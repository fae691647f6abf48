// Tests that run once in each of the program's two languages: the language is chosen for the
// program and for the form library, and the boxes' title set in it, before a test makes its
// windows, as the program does at start; the one before is given back after.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Language.h"
#include "forms/Unit1.h"
#include "toolkit/Application.h"
#include "toolkit/Texts.h"

namespace velmarot::testing {

class LanguageChoice {
public:
    explicit LanguageChoice(Language language) : before_(CurrentLanguage()) { Use(language); }
    ~LanguageChoice() { Use(before_); }
    LanguageChoice(const LanguageChoice&) = delete;
    LanguageChoice& operator=(const LanguageChoice&) = delete;

private:
    static void Use(Language language)
    {
        SetLanguage(language);
        texts::UseEnglish(language == Language::English);
        Application.SetTitle(EntryFormCaption);
    }
    Language before_;
};

// A fixture of windows, run in the language its parameter names.
template <typename Windows>
class InEachLanguage : public Windows, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        choice_.emplace(GetParam());
        Windows::SetUp();
    }
    void TearDown() override
    {
        Windows::TearDown();
        choice_.reset();
    }
    static bool English() { return GetParam() == Language::English; }

private:
    std::optional<LanguageChoice> choice_;
};

inline std::string LanguageName(const ::testing::TestParamInfo<Language>& info)
{
    return info.param == Language::English ? "English" : "Russian";
}

}  // namespace velmarot::testing

#define VELMAROT_IN_BOTH_LANGUAGES(Suite)                                                                         \
    INSTANTIATE_TEST_SUITE_P(BothLanguages, Suite,                                                                \
                             ::testing::Values(::velmarot::Language::Russian, ::velmarot::Language::English),  \
                             ::velmarot::testing::LanguageName)
