// UTF-8 text as code points and back (text input, rich text, the font coverage check).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tx::platform {

// Decodes the text; a malformed byte becomes U+FFFD and decoding goes on.
std::vector<uint32_t> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, uint32_t codePoint);
std::string EncodeUtf8(const std::vector<uint32_t>& codePoints);
// The byte length of the last code point (0 for empty text), for deleting one character.
size_t LastCodePointLength(std::string_view text);
// Number of code points.
size_t CodePointCount(std::string_view text);
// True for the Chinese, Japanese and Korean characters and full-width punctuation, which a line
// may break before or after.
bool IsCjk(uint32_t codePoint);

}  // namespace tx::platform
