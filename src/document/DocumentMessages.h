// Texts of the document's messages: the string table's entry when the
// program's resources have it, else the built-in text.
#pragma once

#include <string>
#include <string_view>

namespace document {

inline constexpr unsigned IDS_ONLY_ZEV_OPEN = 2028;
inline constexpr unsigned IDS_NEGATIVE_SHAPE_PARENT_COUNT = 2031;
inline constexpr unsigned IDS_DUPLICATE_INSTANCE_NAMES = 2030;
inline constexpr unsigned IDS_COULD_NOT_OPEN = 2038;
inline constexpr unsigned IDS_NEWER_VERSION = 2044;
inline constexpr unsigned IDS_END_NOT_REACHED = 2045;
inline constexpr unsigned IDS_NOT_A_DOCUMENT = 2586;
inline constexpr unsigned IDS_SCENE = 3187;
inline constexpr unsigned IDS_UNKNOWN_COMPRESSION = 3652;
inline constexpr unsigned IDS_BONES_CHANGED = 3742;

// The text of string `id`, or `fallback` when the resources lack it.
std::string DocString(unsigned id, std::string_view fallback);
// Shows string `id` (or `fallback`) with the application's caption.
int ShowDocString(unsigned id, std::string_view fallback, unsigned flags = 0);
// Shows a literal text.
int ShowDocMessage(std::string_view text, unsigned flags = 0);

}  // namespace document
