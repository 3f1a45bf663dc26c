#include "framework/core/security/Digest.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace Tamsel::Security {

namespace {

template <std::size_t N>
std::array<std::uint8_t, N> Compute(const EVP_MD* algorithm, std::string_view bytes) {
    std::array<std::uint8_t, N> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, algorithm, nullptr) != 1 || length != N) {
        throw std::runtime_error("The message digest could not be computed.");
    }
    return digest;
}

}  // namespace

Digest::Sha1Bytes Digest::Sha1(std::string_view bytes) { return Compute<20>(EVP_sha1(), bytes); }

Digest::Sha256Bytes Digest::Sha256(std::string_view bytes) { return Compute<32>(EVP_sha256(), bytes); }

std::string Digest::ToHexUpper(const std::uint8_t* bytes, std::size_t count) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        text.push_back(HEX[bytes[i] >> 4]);
        text.push_back(HEX[bytes[i] & 15]);
    }
    return text;
}

}  // namespace Tamsel::Security
