#include "framework/core/extensions/Utf8.h"

#include "engine/text/Utf8.h"

namespace Tamsel::Extensions {

Utf8::Rune Utf8::DecodeMultiByte(std::string_view text, std::size_t offset, eInvalid policy) noexcept {
    const auto lead = static_cast<unsigned char>(text[offset]);
    // The length and payload bits of a lead byte, and the range of the byte
    // after it: narrower after E0, ED, F0 and F4, which rules out overlong
    // forms, surrogates and values past U+10FFFF.
    std::size_t length = 0;
    char32_t value = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        if (lead == 0xE0) {
            low = 0xA0;
        } else if (lead == 0xED) {
            high = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        if (lead == 0xF0) {
            low = 0x90;
        } else if (lead == 0xF4) {
            high = 0x8F;
        }
    }
    // How far the valid beginning goes (the lead byte alone when it starts nothing).
    std::size_t valid = 1;
    for (; length != 0 && valid < length; ++valid) {
        if (offset + valid >= text.size()) break;
        const auto next = static_cast<unsigned char>(text[offset + valid]);
        if (next < low || next > high) break;
        low = 0x80;
        high = 0xBF;
        value = (value << 6) | (next & 0x3Fu);
    }
    if (length != 0 && valid == length) return {value, length};
    switch (policy) {
        case eInvalid::ReplaceSequence:
            return {REPLACEMENT_CHARACTER, valid};
        case eInvalid::ReplaceByte:
            return {REPLACEMENT_CHARACTER, 1};
        case eInvalid::KeepByte:
            break;
    }
    return {INVALID_BYTE + lead, 1};
}

void Utf8::AppendMultiByte(std::string& out, char32_t value, eInvalid policy) {
    if (policy != eInvalid::KeepByte) {
        Engine::Utf8::AppendTo(out, value);  // U+FFFD for a surrogate or a value past U+10FFFF
    } else if (value >= INVALID_BYTE) {
        out.push_back(static_cast<char>(value - INVALID_BYTE));
    } else {
        Engine::Utf8::AppendUnchecked(out, value);  // a surrogate stays as it is
    }
}

}  // namespace Tamsel::Extensions
