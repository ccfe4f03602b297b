#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The code points of UTF-8 text; a broken sequence reads as U+FFFD, one byte at a time.
std::u32string DecodeUtf8(std::string_view text);
// Byte length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
size_t Utf8SequenceLength(unsigned char lead);

}  // namespace Engine
