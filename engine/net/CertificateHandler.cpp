/*
 * Extracts the raw public key from a DER certificate by parsing it with OpenSSL.
 */
#include "engine/net/CertificateHandler.h"

#include <openssl/x509.h>

namespace Engine {

std::optional<std::vector<std::uint8_t>> CertificateHandler::PublicKey(std::span<const std::uint8_t> certificate) {
    // d2i_X509 advances the pointer it is given, so it gets a local one.
    const unsigned char* cursor = certificate.data();
    X509* parsed = d2i_X509(nullptr, &cursor, static_cast<long>(certificate.size()));
    if (!parsed) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> key;
    // The get0 call lends memory owned by `parsed`, so the key is copied before X509_free.
    if (const ASN1_BIT_STRING* bits = X509_get0_pubkey_bitstr(parsed)) {
        const unsigned char* bytes = ASN1_STRING_get0_data(bits);
        key.emplace(bytes, bytes + ASN1_STRING_length(bits));
    }
    X509_free(parsed);
    return key;
}

}  // namespace Engine
