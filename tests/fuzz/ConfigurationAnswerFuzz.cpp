// An answer of the configuration server as the client reads it, whatever
// the server sends: the answer's keys, members and locale come out of any
// bytes without a crash; a payload gives a document only when its text is
// a JSON object; and a validly signed payload of any text, cached as a
// launch finds it, is taken only when it holds a document: otherwise it is
// deleted and the built-in document stands in.
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <string>
#include <vector>

#include "framework/content/configurations/DataServerAnswer.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/DataServerClientCache.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/security/Base64.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Tamsel::Configurations::DataServerAnswer;
using Tamsel::Configurations::DataServerClient;

/// A key with a built-in document among the shipped resources.
constexpr std::string_view kFuzzConfigurationKey = "CloudSaving";

/// The server's side of signing: a key pair made once, installed as the client's verification key.
class FuzzSigner {
public:
    FuzzSigner() : m_Key(EVP_RSA_gen(1024)) {
        auto part = [this](const char* name) {
            BIGNUM* number = nullptr;
            EVP_PKEY_get_bn_param(m_Key, name, &number);
            std::vector<unsigned char> bytes(static_cast<std::size_t>(BN_num_bytes(number)));
            BN_bn2bin(number, bytes.data());
            BN_free(number);
            return Tamsel::Security::Base64::Encode(bytes.data(), bytes.size());
        };
        DataServerClient::SetVerificationKey("<RSAKeyValue><Modulus>" + part(OSSL_PKEY_PARAM_RSA_N) +
                                             "</Modulus><Exponent>" + part(OSSL_PKEY_PARAM_RSA_E) +
                                             "</Exponent></RSAKeyValue>");
    }
    /// "text, NUL, Base64 signature" over the text's bytes.
    std::string Payload(std::string_view text) const {
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        std::size_t length = 0;
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, m_Key);
        EVP_DigestSign(context, nullptr, &length, bytes, text.size());
        std::vector<unsigned char> signature(length);
        EVP_DigestSign(context, signature.data(), &length, bytes, text.size());
        EVP_MD_CTX_free(context);
        return std::string(text) + std::string(1, '\0') + Tamsel::Security::Base64::Encode(signature.data(), length);
    }

private:
    EVP_PKEY* m_Key;
};

/// The payload's document when the payload holds one.
void CheckPayloadDocument(std::string_view payload) {
    std::string why;
    const auto document = DataServerAnswer::PayloadDocument(kFuzzConfigurationKey, payload, &why);
    FUZZ_CHECK((document != nullptr) == why.empty());
    if (!document) return;
    const auto decoded = Tamsel::Json::TamselJson::JSONDecode(payload.substr(0, payload.find('\0')));
    FUZZ_CHECK(Tamsel::Json::TamselJson::LastDecodeSuccessful() && decoded.IsObject());
    FUZZ_CHECK(document->FileKey == kFuzzConfigurationKey);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzTesting::Environment();
    static const FuzzSigner s_Signer;
    static const auto s_BuiltIn = [] {
        auto document = DataServerClient::ReadLocalDocument(kFuzzConfigurationKey);
        FUZZ_CHECK(!document.FromCache && !document.Document->Values()->Empty());
        return document.Document->ToJson();
    }();
    const std::string_view input = FuzzTesting::Text(data, size);

    // The input as a whole answer.
    if (const auto answer = DataServerAnswer::Read(input)) {
        for (const std::string& key : answer->ListedKeys()) {
            const DataServerAnswer::Payload payload = answer->PayloadFor(key);
            if (payload.Kind == DataServerAnswer::PayloadKind::Text) CheckPayloadDocument(payload.Text);
            if (payload.Kind != DataServerAnswer::PayloadKind::Text &&
                payload.Kind != DataServerAnswer::PayloadKind::ErrorObject)
                FUZZ_CHECK(payload.Text.empty());
        }
    }

    // The input as one key's payload, then signed and cached as a launch finds it.
    CheckPayloadDocument(input);
    const std::string text(input.substr(0, input.find('\0')));
    const std::string signedPayload = s_Signer.Payload(text);
    FUZZ_CHECK(DataServerClient::VerifyData(signedPayload));
    DataServerClient::Cache().Write(kFuzzConfigurationKey, signedPayload);
    const auto local = DataServerClient::ReadLocalDocument(kFuzzConfigurationKey);
    const bool holdsDocument = DataServerAnswer::PayloadDocument(kFuzzConfigurationKey, signedPayload) != nullptr &&
                               !local.Document->Values()->Empty();
    if (local.FromCache) {
        FUZZ_CHECK(holdsDocument);
    } else {
        FUZZ_CHECK(local.Document->ToJson() == s_BuiltIn);
        FUZZ_CHECK(DataServerClient::Cache().Read(kFuzzConfigurationKey).empty());
    }
    DataServerClient::DeleteFromCache(kFuzzConfigurationKey);
    return 0;
}
