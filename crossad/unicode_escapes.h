// Unicode escapes: the cross-promotion answer's backslash-u escapes turned into characters
// before the answer is parsed.
#pragma once

#include <string>
#include <string_view>

namespace CrossAd {

// Replaces every backslash-u escape of four hexadecimal digits by the character it names
// (UTF-8; a surrogate pair becomes one character, a lone surrogate U+FFFD). Other text,
// shorter escapes included, is kept as it is. Never fails.
std::string DecodeUnicodeEscapes(std::string_view body);

}  // namespace CrossAd
