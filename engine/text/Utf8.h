// UTF-8 text as code points. Decoding never reads past the end of its input:
// a malformed or cut-off sequence becomes one U+FFFD REPLACEMENT CHARACTER
// for each maximal ill-formed part (the recommended practice), so every byte
// belongs to exactly one decoded character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Utf8Encoding.h"

namespace Engine::Utf8 {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// One decoded character and where its bytes start in the text.
struct CodePoint {
    char32_t code = 0;
    std::uint32_t byteOffset = 0;
};

/// Decodes the character starting at `offset` and returns it with the number
/// of bytes it takes (at least 1 while offset is inside the text).
char32_t DecodeAt(std::string_view text, std::size_t offset, std::size_t& length);

/// Every character of the text in order.
std::vector<CodePoint> Decode(std::string_view text);

/// The UTF-8 bytes of one code point (U+FFFD for a surrogate or a value past U+10FFFF).
std::string Encode(char32_t code);
void AppendTo(std::string& out, char32_t code);
// AppendUnchecked, the bytes of any value up to U+10FFFF, is the engine
// core's (engine/Utf8Encoding.h).

/// The byte offset of the character with this index (as counted by Decode);
/// the text's length for an index at or past the end, 0 for a negative one.
std::size_t ByteOffsetOfCharacter(std::string_view text, int characterIndex);

/// True when the text is well-formed UTF-8 (Decode then makes no U+FFFD of its own).
bool IsValid(std::string_view text);

/// The number of characters Decode gives for the text.
int CharacterCount(std::string_view text);

}  // namespace Engine::Utf8
