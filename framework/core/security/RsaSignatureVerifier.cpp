/*
 * Turns an XML public key into an OpenSSL key and checks signatures with it. FromXmlKey extracts
 * two Base64 numbers, RsaKeyFromComponents builds the key from them, and the resulting verifier
 * owns that key until its destructor frees it. Verify makes its own digest context on each call,
 * so calls share just the key and the hash choice.
 */
#include "framework/core/security/RsaSignatureVerifier.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>
#include <pugixml.hpp>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/logging/Detamsel.h"
#include "framework/core/security/Base64.h"

namespace Tamsel::Security {

namespace {

// The Base64 of an element's text, blanks around it ignored.
std::optional<std::vector<std::uint8_t>> RsaKeyElementBytes(const pugi::xml_node& parent, const char* name) {
    // pugixml gives an empty string for a missing child, so an absent element and a blank one both
    // end at the npos test below.
    std::string_view text = parent.child(name).text().get();
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    // For two blanks, "AQAB" and a newline, first is 2 and the last position is 5, giving a length
    // of 4.
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    auto bytes = Base64::Decode(text);
    if (!bytes || bytes->empty()) return std::nullopt;
    return bytes;
}

// Returns a new key that the caller must free, or null. Every handle starts as null and OpenSSL's
// free functions accept null, so one cleanup block serves success and each failure.
EVP_PKEY* RsaKeyFromComponents(const std::vector<std::uint8_t>& modulus, const std::vector<std::uint8_t>& exponent) {
    // Bytes are read big-endian: 01 00 01 becomes 65537.
    BIGNUM* n = BN_bin2bn(modulus.data(), static_cast<int>(modulus.size()), nullptr);
    BIGNUM* e = BN_bin2bn(exponent.data(), static_cast<int>(exponent.size()), nullptr);
    OSSL_PARAM_BLD* builder = OSSL_PARAM_BLD_new();
    OSSL_PARAM* params = nullptr;
    EVP_PKEY_CTX* context = nullptr;
    EVP_PKEY* key = nullptr;
    if (n && e && builder && OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_N, n) &&
        OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_E, e)) {
        // The builder refers to n and e until this call, so neither may be freed earlier.
        params = OSSL_PARAM_BLD_to_param(builder);
        context = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
        if (params && context && EVP_PKEY_fromdata_init(context) > 0 &&
            EVP_PKEY_fromdata(context, &key, EVP_PKEY_PUBLIC_KEY, params) <= 0) {
            key = nullptr;
        }
    }
    EVP_PKEY_CTX_free(context);
    OSSL_PARAM_free(params);
    OSSL_PARAM_BLD_free(builder);
    BN_free(n);
    BN_free(e);
    return key;
}

}  // namespace

std::shared_ptr<RsaSignatureVerifier> RsaSignatureVerifier::FromXmlKey(std::string_view xml, std::string_view logTag,
                                                                       eHash hash) {
    pugi::xml_document document;
    const pugi::xml_node root =
        document.load_buffer(xml.data(), xml.size()) ? document.child("RSAKeyValue") : pugi::xml_node();
    const auto modulus = root ? RsaKeyElementBytes(root, "Modulus") : std::nullopt;
    const auto exponent = root ? RsaKeyElementBytes(root, "Exponent") : std::nullopt;
    EVP_PKEY* key = modulus && exponent ? RsaKeyFromComponents(*modulus, *exponent) : nullptr;
    if (key == nullptr) {
        Debugging::Detamsel::LogError(logTag, "The verification key is not an RSA public key in XML form.");
        return nullptr;
    }
    // The constructor is private, which rules out std::make_shared. From here the shared pointer's
    // deletion releases the key.
    return std::shared_ptr<RsaSignatureVerifier>(new RsaSignatureVerifier(key, hash));
}

RsaSignatureVerifier::~RsaSignatureVerifier() { EVP_PKEY_free(m_Key); }

int RsaSignatureVerifier::Bits() const { return EVP_PKEY_get_bits(m_Key); }

bool RsaSignatureVerifier::Verify(std::string_view data, std::span<const std::uint8_t> signature) const {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    EVP_PKEY_CTX* keyContext = nullptr;
    // The chain stops at the first failing step. The digest context owns keyContext, so it gets no
    // free of its own. EVP_DigestVerify can return 0 or a negative value on failure, hence the
    // comparison with exactly 1.
    bool verified = context &&
                    EVP_DigestVerifyInit(context, &keyContext, m_Hash == eHash::SHA1 ? EVP_sha1() : EVP_sha256(),
                                         nullptr, m_Key) > 0 &&
                    EVP_PKEY_CTX_set_rsa_padding(keyContext, RSA_PKCS1_PADDING) > 0 &&
                    EVP_DigestVerify(context, signature.data(), signature.size(),
                                     reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
    EVP_MD_CTX_free(context);
    return verified;
}

}  // namespace Tamsel::Security
