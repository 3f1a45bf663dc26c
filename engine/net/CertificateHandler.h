// A request's own check of the server's certificate, asked after the
// standard checks have passed (the chain leads to a trusted authority, every
// certificate is within its validity, the certificate names the host dialled)
// and before the request is sent, so no body is delivered from a server it
// refuses. Refusing ends the request as a connection error. The standard
// checks are never skipped: a handler can only refuse more, never accept
// what they refused.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class CertificateHandler {
public:
    virtual ~CertificateHandler() = default;

    /// The peer's chain, the server's own certificate first, each in DER;
    /// false refuses the connection. Called on the main thread.
    virtual bool ValidateCertificate(const std::vector<std::vector<std::uint8_t>>& chain) = 0;

    /// The bytes of a DER certificate's subject public key (for an RSA key
    /// its DER RSAPublicKey: modulus and exponent), or nothing when the
    /// certificate does not parse.
    static std::optional<std::vector<std::uint8_t>> PublicKey(std::span<const std::uint8_t> certificate);
};

}  // namespace Engine
