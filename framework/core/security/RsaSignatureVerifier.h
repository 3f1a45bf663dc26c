// Checks RSASSA-PKCS1-v1_5 signatures against a public key given in the
// runtime's XML key form:
// <RSAKeyValue><Modulus>base64</Modulus><Exponent>base64</Exponent></RSAKeyValue>.
// The digest is the verifier's own: SHA-256 for the configuration server and
// the cloud (which sign the exact UTF-8 bytes of each document), SHA-1 for
// the internal-device signature file.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

typedef struct evp_pkey_st EVP_PKEY;

namespace Tamsel::Security {

class RsaSignatureVerifier {
public:
    /// The digest the signer hashed the data with.
    enum class eHash { SHA1, SHA256 };

    /// The verifier of the key; null (logged under `logTag`) when the text
    /// is no such key.
    static std::shared_ptr<RsaSignatureVerifier> FromXmlKey(std::string_view xml, std::string_view logTag,
                                                            eHash hash = eHash::SHA256);

    ~RsaSignatureVerifier();
    RsaSignatureVerifier(const RsaSignatureVerifier&) = delete;
    RsaSignatureVerifier& operator=(const RsaSignatureVerifier&) = delete;

    /// True when `signature` signs exactly these bytes (hashed with the verifier's digest).
    bool Verify(std::string_view data, std::span<const std::uint8_t> signature) const;
    /// Bits of the key's modulus.
    int Bits() const;
    /// The public key itself (owned here), for enciphering to its holder.
    EVP_PKEY* Key() const { return m_Key; }
    eHash Hash() const { return m_Hash; }

private:
    RsaSignatureVerifier(EVP_PKEY* key, eHash hash) : m_Key(key), m_Hash(hash) {}
    EVP_PKEY* m_Key;
    eHash m_Hash;
};

}  // namespace Tamsel::Security
