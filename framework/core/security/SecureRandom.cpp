#include "framework/core/security/SecureRandom.h"

#include <stdexcept>

#include <openssl/rand.h>

namespace Tamsel::Security {

std::vector<std::uint8_t> SecureRandom::Bytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The random generator failed.");
    }
    return bytes;
}

std::string SecureRandom::Token(std::size_t length, std::string_view alphabet) {
    if (alphabet.empty() || alphabet.size() > 256) throw std::invalid_argument("The alphabet has 1 to 256 characters.");
    // Bytes at or above the largest multiple of the alphabet size are
    // skipped, so every character is equally likely.
    const std::size_t limit = 256 - 256 % alphabet.size();
    std::string token;
    token.reserve(length);
    while (token.size() < length) {
        for (const std::uint8_t byte : Bytes(length - token.size() + 8)) {
            if (byte >= limit) continue;
            token.push_back(alphabet[byte % alphabet.size()]);
            if (token.size() == length) break;
        }
    }
    return token;
}

std::string SecureRandom::NewGuid() {
    std::vector<std::uint8_t> bytes = Bytes(16);
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(HEX[bytes[i] >> 4]);
        text.push_back(HEX[bytes[i] & 15]);
    }
    return text;
}

}  // namespace Tamsel::Security
