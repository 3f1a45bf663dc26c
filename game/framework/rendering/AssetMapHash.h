// The stable 32-bit string hash of the visuals' component maps (FNV-1a over
// the text's bytes, read as a signed number): the game's and the sandbox's
// asset visuals hash node names and type names with it, and the content
// script that writes their maps uses the same one.
#pragma once

#include <cstdint>
#include <string_view>

namespace Tamsel::Racing {

constexpr std::int32_t AssetMapHash(std::string_view text) {
    std::uint32_t hash = 0x811C9DC5u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x01000193u;
    }
    return static_cast<std::int32_t>(hash);
}

}  // namespace Tamsel::Racing
