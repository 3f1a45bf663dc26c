// The RC2 block cipher in cipher-block chaining with PKCS#7 padding, as the
// enciphered preferences store their values. RC2 is an obsolete 64-bit
// block cipher: what it gives here is obfuscation, not secrecy. The cipher
// comes from the crypto library's legacy provider when that can be loaded,
// else from our own implementation of the published algorithm; both give
// the same bytes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Security {

/// One RC2 key schedule: enciphers and deciphers single 8-byte blocks.
class Rc2Block {
public:
    static constexpr std::size_t BLOCK_SIZE = 8;

    /// A key of 1 to 128 bytes and an effective key length of 1 to 1024
    /// bits; other values raise ArgumentException.
    Rc2Block(std::string_view key, int effectiveBits);

    void EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const noexcept;
    void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const noexcept;

private:
    std::array<std::uint16_t, 64> m_Keys{};  // the expanded key words
};

class Rc2Cipher {
public:
    /// Where the cipher comes from.
    enum class eBackend { Automatic, Provider, BuiltIn };

    Rc2Cipher() = delete;

    /// Enciphers in CBC mode with PKCS#7 padding. The IV is 8 bytes; a
    /// longer one is cut to its first 8, a shorter one padded with zeros.
    static std::vector<std::uint8_t> Encrypt(std::string_view plain, std::string_view key, int effectiveBits,
                                             std::string_view iv, eBackend backend = eBackend::Automatic);
    /// Deciphers; nothing when the length is not a whole number of blocks or
    /// the padding is not valid.
    static std::optional<std::string> Decrypt(const std::vector<std::uint8_t>& cipher, std::string_view key,
                                              int effectiveBits, std::string_view iv,
                                              eBackend backend = eBackend::Automatic);

    /// True when the crypto library's legacy provider supplies RC2.
    static bool ProviderAvailable();
};

}  // namespace Tamsel::Security
