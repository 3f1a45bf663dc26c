// The office host's certificate check of the older internal-device check:
// besides the standard checks, the server's public key must equal the pinned
// key, given as the upper-case hexadecimal text of its DER RSAPublicKey
// (modulus and exponent, as Engine::CertificateHandler::PublicKey gives it).
// RSA keys shorter than 2048 bits are refused, pinned or offered: a pin that
// is no RSA key or too short is logged once and accepts nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/net/CertificateHandler.h"

namespace Tamsel::Authentication::Legacy {

class CertificateHandler : public Engine::CertificateHandler {
public:
    /// The shortest RSA key accepted, in bits.
    static constexpr int kMinimumKeyBits = 2048;

    explicit CertificateHandler(std::string_view pinnedPublicKey);

    /// True when the server's key is the pinned one. An empty chain raises
    /// ArgumentNullException("data").
    bool ValidateCertificate(const std::vector<std::vector<std::uint8_t>>& chain) override;

    /// The bits of a DER RSAPublicKey; nothing when the bytes are no RSA key.
    static std::optional<int> RsaKeyBits(const std::vector<std::uint8_t>& publicKey);

private:
    std::vector<std::uint8_t> m_PinnedKey;  // empty: the pin is unusable and nothing is accepted
};

}  // namespace Tamsel::Authentication::Legacy
