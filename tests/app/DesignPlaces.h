// The windows' titles and where a person clicks in them, in design pixels of each window's
// client area, for every end-to-end test: the Linux program's and the Windows program's.
#pragma once

#include <string>

#include "XSession.h"

namespace velmarot::testing {

inline const std::string kCountTitle = "Велмарот";
inline const std::string kEntryTitle = "Велмарот (SourceMod)";
inline constexpr int kEntryClientHeight = 423;

inline Point CountButton(int n) { return {23, 32 + 16 * (n - 1)}; }
inline constexpr Point kNext{101, 132};
inline Point ModeButton(int n) { return {23, 36 + 24 * (n - 1)}; }
inline constexpr Point kNick{341, 17};
inline constexpr Point kIdentity{341, 49};
inline constexpr Point kImmunity{393, 391};
inline Point FlagBox(int n) { return {271, 112 + 16 * (n - 1)}; }
inline constexpr Point kGenerate{120, 368};

}  // namespace velmarot::testing
