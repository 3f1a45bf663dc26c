// Finds where a run of bytes that the JSON codec copies as they stand ends,
// eight bytes at a time: the reader stops at a quote, a backslash or a byte
// of a multi-byte character; the writer also at a control character and at
// DEL. Each test flags the bytes of a word it matches in their high bits, and
// the lowest flagged byte is always a real match (a test's borrow only runs
// towards higher bytes), so the first match is the run's end.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Tamsel::Json::TextRuns {

inline constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

/// The bytes of `word` equal to `byte`.
constexpr std::uint64_t BytesEqual(std::uint64_t word, unsigned char byte) noexcept {
    const std::uint64_t x = word ^ (kEveryByte * byte);
    return (x - kEveryByte) & ~x & kHighBits;
}

/// The bytes of `word` below `bound` (at most 128).
constexpr std::uint64_t BytesBelow(std::uint64_t word, unsigned char bound) noexcept {
    return (word - kEveryByte * bound) & ~word & kHighBits;
}

/// The bytes where the reader's plain run stops: '"', '\\' and 0x80 and above.
constexpr std::uint64_t ReaderStops(std::uint64_t word) noexcept {
    return BytesEqual(word, '"') | BytesEqual(word, '\\') | (word & kHighBits);
}

/// The bytes the writer escapes or decodes: below 32, '"', '\\' and 127 and
/// above (a byte of 127 or more sets its high bit once one is added; a carry
/// out of 255 runs only into higher bytes, past a byte that is a stop itself).
constexpr std::uint64_t WriterStops(std::uint64_t word) noexcept {
    return BytesBelow(word, 32) | BytesEqual(word, '"') | BytesEqual(word, '\\') |
           ((word | (word + kEveryByte)) & kHighBits);
}

template <bool (*IsStop)(unsigned char)>
inline constexpr std::array<bool, 256> kStopTable = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = IsStop(static_cast<unsigned char>(c));
    return table;
}();

constexpr bool IsReaderStop(unsigned char c) noexcept { return c == '"' || c == '\\' || c >= 0x80; }
constexpr bool IsWriterStop(unsigned char c) noexcept { return c < 32 || c == '"' || c == '\\' || c >= 0x7F; }

/// The position of the first stop in `text` from `at` (the text's size when
/// none). A run of eight bytes or more is read a word at a time, its last
/// bytes in the word that ends the text (the bytes before them in it were
/// found plain here); a shorter one a byte at a time.
template <std::uint64_t (*Stops)(std::uint64_t), bool (*IsStop)(unsigned char)>
inline std::size_t RunEnd(std::string_view text, std::size_t at) noexcept {
    const char* const data = text.data();
    const std::size_t size = text.size();
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    if constexpr (std::endian::native == std::endian::little) {
        if (size - at >= kWord) {
            std::uint64_t word;
            for (; size - at >= kWord; at += kWord) {
                std::memcpy(&word, data + at, kWord);
                if (const std::uint64_t stops = Stops(word)) {
                    return at + static_cast<std::size_t>(std::countr_zero(stops)) / 8;
                }
            }
            if (at == size) return size;
            std::memcpy(&word, data + size - kWord, kWord);
            const std::uint64_t stops = Stops(word);
            return stops != 0 ? size - kWord + static_cast<std::size_t>(std::countr_zero(stops)) / 8 : size;
        }
    }
    const std::array<bool, 256>& table = kStopTable<IsStop>;
    while (at < size && !table[static_cast<unsigned char>(data[at])]) ++at;
    return at;
}

inline std::size_t ReaderRunEnd(std::string_view text, std::size_t at) noexcept {
    return RunEnd<&ReaderStops, &IsReaderStop>(text, at);
}
inline std::size_t WriterRunEnd(std::string_view text, std::size_t at) noexcept {
    return RunEnd<&WriterStops, &IsWriterStop>(text, at);
}

}  // namespace Tamsel::Json::TextRuns
