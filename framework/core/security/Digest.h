// Message digests and the text forms the save stores use for them: SHA-1
// for the names of enciphered preferences, SHA-256 for the signatures of the
// save files, MD5 for the integrity marks and session ids of the analytics'
// own records (never for anything secret), upper-case hexadecimal for names.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tamsel::Security {

class Digest {
public:
    using Sha1Bytes = std::array<std::uint8_t, 20>;
    using Sha256Bytes = std::array<std::uint8_t, 32>;
    using Md5Bytes = std::array<std::uint8_t, 16>;

    Digest() = delete;

    /// The SHA-1 digest of the bytes.
    static Sha1Bytes Sha1(std::string_view bytes);
    /// The SHA-256 digest of the bytes.
    static Sha256Bytes Sha256(std::string_view bytes);
    /// The MD5 digest of the bytes.
    static Md5Bytes Md5(std::string_view bytes);

    /// Each byte as two upper-case hexadecimal digits, without separators.
    static std::string ToHexUpper(const std::uint8_t* bytes, std::size_t count);
    template <std::size_t N>
    static std::string ToHexUpper(const std::array<std::uint8_t, N>& bytes) {
        return ToHexUpper(bytes.data(), N);
    }
};

}  // namespace Tamsel::Security
