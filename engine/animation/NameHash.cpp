/*
 * Computes the CRC-32 of a name one byte at a time from a table built at compile time, and answers
 * the name and tag queries of the state and transition records by comparing hashes, not text.
 */
#include "engine/animation/NameHash.h"

#include <array>
#include <bit>
#include <cstdint>

#include "engine/animation/AnimatorStateInfo.h"

namespace Engine {

namespace {
constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // Index 128 shows the loop: seven plain shifts bring it to 1, and the eighth finds the low
        // bit set, so the entry is 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1U) ? (0xEDB88320U ^ (c >> 1)) : (c >> 1);
        table[i] = c;
    }
    return table;
}
constexpr auto kTable = MakeTable();
}  // namespace

int AnimatorNameHash(std::string_view name) noexcept {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (unsigned char ch : name) crc = kTable[(crc ^ ch) & 0xFFU] ^ (crc >> 8);
    // The cast keeps the bits, so hashes from 0x80000000 up come out negative. An empty name gives
    // 0.
    return std::bit_cast<int>(crc ^ 0xFFFFFFFFU);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = AnimatorNameHash(name);
    return hash == fullPathHash || hash == shortNameHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return AnimatorNameHash(tag) == tagHash; }

bool AnimatorTransitionInfo::IsName(std::string_view name) const {
    const int hash = AnimatorNameHash(name);
    return hash == fullPathHash || hash == nameHash;
}

bool AnimatorTransitionInfo::IsUserName(std::string_view name) const { return AnimatorNameHash(name) == userNameHash; }

}  // namespace Engine
