// Checks RSASSA-PKCS1-v1_5 signatures with SHA-256 against a public key
// given in the runtime's XML key form:
// <RSAKeyValue><Modulus>base64</Modulus><Exponent>base64</Exponent></RSAKeyValue>.
// The configuration server signs the exact UTF-8 bytes of each document.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

typedef struct evp_pkey_st EVP_PKEY;

namespace Tamsel::Configurations {

class RsaSignatureVerifier {
public:
    /// The verifier of the key; null (logged under `logTag`) when the text
    /// is no such key.
    static std::shared_ptr<RsaSignatureVerifier> FromXmlKey(std::string_view xml, std::string_view logTag);

    ~RsaSignatureVerifier();
    RsaSignatureVerifier(const RsaSignatureVerifier&) = delete;
    RsaSignatureVerifier& operator=(const RsaSignatureVerifier&) = delete;

    /// True when `signature` signs exactly these bytes.
    bool Verify(std::string_view data, std::span<const std::uint8_t> signature) const;
    /// Bits of the key's modulus.
    int Bits() const;
    /// The public key itself (owned here), for enciphering to its holder.
    EVP_PKEY* Key() const { return m_Key; }

private:
    explicit RsaSignatureVerifier(EVP_PKEY* key) : m_Key(key) {}
    EVP_PKEY* m_Key;
};

}  // namespace Tamsel::Configurations
