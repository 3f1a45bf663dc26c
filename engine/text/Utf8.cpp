/*
 * Decodes, checks and counts UTF-8 with DecodeAt as the single step the other readers share. Each
 * caller advances by the length it returns, which is at least 1 inside the text, so their loops
 * always end and agree on where characters start.
 */
#include "engine/text/Utf8.h"

#include <algorithm>

namespace Engine::Utf8 {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t DecodeAt(std::string_view text, std::size_t offset, std::size_t& length) {
    length = 0;
    if (offset >= text.size()) return kReplacementCharacter;
    const auto lead = static_cast<unsigned char>(text[offset]);
    length = 1;
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t code = 0;
    // The allowed range of the second byte narrows for some leads, which
    // rules out overlong forms, surrogates and values past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        code = lead & 0x0F;
        // ED A0 80, which would spell the surrogate U+D800, fails at its second byte and becomes
        // three U+FFFD, one per byte.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        code = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Takes stray continuation bytes and the leads C0, C1 and F5 to FF, each as a single byte.
        return kReplacementCharacter;
    }
    for (int i = 1; i <= extra; ++i) {
        if (offset + static_cast<std::size_t>(i) >= text.size()) return kReplacementCharacter;
        const auto byte = static_cast<unsigned char>(text[offset + static_cast<std::size_t>(i)]);
        const bool inRange = i == 1 ? (byte >= low && byte <= high) : IsContinuation(byte);
        if (!inRange) return kReplacementCharacter;
        // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte & 0x3F);
        // Grows only once a byte is accepted, so the byte that breaks a sequence is decoded
        // afresh: E2 82 41 gives one U+FFFD of length 2, then 'A'.
        length = static_cast<std::size_t>(i) + 1;
    }
    return code;
}

std::vector<CodePoint> Decode(std::string_view text) {
    std::vector<CodePoint> out;
    // An upper bound, as every character takes at least one byte.
    out.reserve(text.size());
    std::size_t offset = 0;
    while (offset < text.size()) {
        std::size_t length = 0;
        const char32_t code = DecodeAt(text, offset, length);
        out.push_back({code, static_cast<std::uint32_t>(offset)});
        offset += length;
    }
    return out;
}

void AppendTo(std::string& out, char32_t code) {
    // Replaced here because AppendUnchecked does not filter surrogates or check the range.
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = kReplacementCharacter;
    AppendUnchecked(out, code);
}

std::string Encode(char32_t code) {
    std::string out;
    AppendTo(out, code);
    return out;
}

std::size_t ByteOffsetOfCharacter(std::string_view text, int characterIndex) {
    std::size_t offset = 0;
    for (int i = 0; i < characterIndex && offset < text.size(); ++i) {
        std::size_t length = 0;
        DecodeAt(text, offset, length);
        offset += length;
    }
    return std::min(offset, text.size());
}

bool IsValid(std::string_view text) {
    std::size_t offset = 0;
    while (offset < text.size()) {
        std::size_t length = 0;
        const char32_t code = DecodeAt(text, offset, length);
        // A U+FFFD that is not the three bytes EF BF BD stands for bad bytes.
        if (code == kReplacementCharacter && text.substr(offset, length) != "\xEF\xBF\xBD") return false;
        offset += length;
    }
    return true;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    std::size_t offset = 0;
    while (offset < text.size()) {
        std::size_t length = 0;
        DecodeAt(text, offset, length);
        offset += length;
        ++count;
    }
    return count;
}

}  // namespace Engine::Utf8
