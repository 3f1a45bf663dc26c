/*
 * Checks a server's certificate against one pinned RSA key. The constructor decodes and measures
 * the pin and stores it only if it passes; ValidateCertificate measures the offered key the same
 * way and compares the two byte for byte. After a failed pin the stored key stays empty, which
 * refuses each non-empty chain.
 */
#include "framework/telemetry/devices/legacy/CertificateHandler.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Authentication::Legacy {

namespace {

constexpr std::string_view kPinLogTag = "CertificateHandler";

// Takes either letter case, two digits to a byte: "4F" gives 4 * 16 + 15 = 79. Empty text, an odd
// length or a non-hex character gives nothing instead of a partial result.
std::optional<std::vector<std::uint8_t>> FromHex(std::string_view text) {
    if (text.empty() || text.size() % 2 != 0) return std::nullopt;
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = digit(text[i]);
        const int low = digit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

}  // namespace

std::optional<int> CertificateHandler::RsaKeyBits(const std::vector<std::uint8_t>& publicKey) {
    const unsigned char* cursor = publicKey.data();
    EVP_PKEY* key = d2i_PublicKey(EVP_PKEY_RSA, nullptr, &cursor, static_cast<long>(publicKey.size()));
    if (key == nullptr) return std::nullopt;
    // d2i_PublicKey moves the cursor past what it read, so a cursor short of the end means extra
    // bytes follow the key; such input is refused.
    const bool whole = cursor == publicKey.data() + publicKey.size();
    const int bits = EVP_PKEY_get_bits(key);
    EVP_PKEY_free(key);
    if (!whole) return std::nullopt;
    return bits;
}

CertificateHandler::CertificateHandler(std::string_view pinnedPublicKey) {
    const auto pin = FromHex(pinnedPublicKey);
    const auto bits = pin ? RsaKeyBits(*pin) : std::nullopt;
    if (!bits) {
        Debugging::Detamsel::LogError(kPinLogTag, "The pinned key is not the hexadecimal DER of an RSA public key.");
        return;
    }
    if (*bits < kMinimumKeyBits) {
        Debugging::Detamsel::LogErrorFormat(kPinLogTag, "The pinned key has {0} bits; at least {1} are required.",
                                            *bits, kMinimumKeyBits);
        return;
    }
    // Reached only with a decoded pin, since bits has a value only when pin does.
    m_PinnedKey = *pin;
}

bool CertificateHandler::ValidateCertificate(const std::vector<std::vector<std::uint8_t>>& chain) {
    if (chain.empty()) throw ArgumentNullException("data");
    if (m_PinnedKey.empty()) return false;
    const auto key = Engine::CertificateHandler::PublicKey(chain.front());
    if (!key || key->empty()) return false;
    const auto bits = RsaKeyBits(*key);
    if (!bits || *bits < kMinimumKeyBits) {
        Debugging::Detamsel::LogErrorFormat(kPinLogTag, "The server's key is refused: {0}.",
                                            bits ? std::to_string(*bits) + " bits" : std::string("not an RSA key"));
        return false;
    }
    // Both sides are decoded bytes, so the letter case of the configured text does not matter.
    return *key == m_PinnedKey;
}

}  // namespace Tamsel::Authentication::Legacy
