// The configuration server's side of signing, for tests and benchmarks: an
// RSA 2048 key pair made at run time (never committed), its public half in
// the runtime's XML key form, and payloads signed as the server sends them.
#pragma once

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <string>
#include <vector>

#include "framework/core/security/Base64.h"

namespace ConfigurationTesting {

/// An RSA 2048 key pair, made once per test process (making one takes a while).
class SigningKey {
public:
    static const SigningKey& Shared() {
        static const SigningKey s_Key;
        return s_Key;
    }
    ~SigningKey() { EVP_PKEY_free(m_Key); }

    /// "JSON text, NUL, base64 signature" over the text's bytes.
    std::string Payload(const std::string& json) const { return json + std::string(1, '\0') + Signature(json); }

    std::string Signature(const std::string& json) const {
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        std::size_t length = 0;
        EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, m_Key);
        EVP_DigestSign(context, nullptr, &length, reinterpret_cast<const unsigned char*>(json.data()), json.size());
        std::vector<unsigned char> signature(length);
        EVP_DigestSign(context, signature.data(), &length, reinterpret_cast<const unsigned char*>(json.data()),
                       json.size());
        EVP_MD_CTX_free(context);
        return Tamsel::Security::Base64::Encode(signature.data(), length);
    }

    /// <RSAKeyValue><Modulus>..</Modulus><Exponent>..</Exponent></RSAKeyValue>
    const std::string& XmlPublicKey() const { return m_Xml; }

private:
    SigningKey() : m_Key(EVP_RSA_gen(2048)) {
        m_Xml = "<RSAKeyValue><Modulus>" + Component(OSSL_PKEY_PARAM_RSA_N) + "</Modulus><Exponent>" +
                Component(OSSL_PKEY_PARAM_RSA_E) + "</Exponent></RSAKeyValue>";
    }
    std::string Component(const char* name) const {
        BIGNUM* number = nullptr;
        EVP_PKEY_get_bn_param(m_Key, name, &number);
        std::vector<unsigned char> bytes(static_cast<std::size_t>(BN_num_bytes(number)));
        BN_bn2bin(number, bytes.data());
        BN_free(number);
        return Tamsel::Security::Base64::Encode(bytes.data(), bytes.size());
    }

    EVP_PKEY* m_Key;
    std::string m_Xml;
};

}  // namespace ConfigurationTesting
