// What SourceMod would misread in a line. It splits fields at double quotes with no escape,
// reads line by line, keeps at most 63 bytes of a field and reads the immunity with strtoul,
// so such texts are refused before anything is counted or written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/AdminLine.h"

namespace velmarot {

inline constexpr std::size_t MaxFieldBytes = 63;

inline constexpr char QuoteOrControlMessage[] =
    "Поля не должны содержать кавычки и управляющие символы!";
inline constexpr char FieldTooLongMessage[] =
    "Поле длиннее 63 байт: SourceMod прочтёт его не полностью!";
inline constexpr char ImmunityNotNumberMessage[] = "Иммунитет — это число от 0 до 99!";

// The message for the first rule the entry breaks, or nothing when the server reads it as meant.
// The nick is looked at only in nick-and-password mode, where it goes into the line.
std::optional<std::string> RefusalOf(const AdminEntry& entry);

}  // namespace velmarot
