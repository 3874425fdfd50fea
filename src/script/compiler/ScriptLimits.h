// How much script text the compilers take from any one source: a frame or
// object script, a class file, an included file, the includes of one script
// together. Far more text than fits in a movie's action buffer; past it a
// source is refused before it is read or parsed.
#pragma once

#include <cstddef>

inline constexpr std::size_t kMaxScriptSource = std::size_t{4} << 20;
