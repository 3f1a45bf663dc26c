// Message digests and the text forms the save stores use for them: SHA-1
// for the names of enciphered preferences, SHA-256 for the signatures of the
// save files, MD5 for the integrity marks and session ids of the analytics'
// own records (never for anything secret), upper-case hexadecimal for names.
// The downloads compare files with the content server's hashes: MD5, SHA-1,
// SHA-256 or SHA-512 computed piece by piece (Hasher), so a large file is
// read in constant memory, and written in lower-case hexadecimal.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Security {

class Digest {
public:
    using Sha1Bytes = std::array<std::uint8_t, 20>;
    using Sha256Bytes = std::array<std::uint8_t, 32>;
    using Md5Bytes = std::array<std::uint8_t, 16>;
    using Sha512Bytes = std::array<std::uint8_t, 64>;

    enum class Algorithm { Md5, Sha1, Sha256, Sha512 };

    /// A digest computed from pieces of input in turn.
    class Hasher {
    public:
        explicit Hasher(Algorithm algorithm);
        ~Hasher();
        Hasher(const Hasher&) = delete;
        Hasher& operator=(const Hasher&) = delete;
        void Update(const void* bytes, std::size_t count);
        /// The digest of everything given; the hasher is spent afterwards.
        std::vector<std::uint8_t> Final();

    private:
        struct State;
        std::unique_ptr<State> m_State;
    };

    Digest() = delete;

    /// The SHA-1 digest of the bytes.
    static Sha1Bytes Sha1(std::string_view bytes);
    /// The SHA-256 digest of the bytes.
    static Sha256Bytes Sha256(std::string_view bytes);
    /// The MD5 digest of the bytes.
    static Md5Bytes Md5(std::string_view bytes);
    /// The SHA-512 digest of the bytes.
    static Sha512Bytes Sha512(std::string_view bytes);

    /// Each byte as two upper-case hexadecimal digits, without separators.
    static std::string ToHexUpper(const std::uint8_t* bytes, std::size_t count);
    template <std::size_t N>
    static std::string ToHexUpper(const std::array<std::uint8_t, N>& bytes) {
        return ToHexUpper(bytes.data(), N);
    }
    /// Each byte as two lower-case hexadecimal digits, without separators.
    static std::string ToHexLower(const std::uint8_t* bytes, std::size_t count);
};

}  // namespace Tamsel::Security
