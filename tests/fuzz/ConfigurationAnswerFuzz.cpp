// An answer of the configuration server as the client reads it, whatever
// the server sends: the answer's keys, members and locale come out of any
// bytes without a crash; a payload gives a document only when its text is
// a JSON object; and a validly signed payload of any text, cached as a
// launch finds it, is taken only when it holds a document: otherwise it is
// deleted and the built-in document stands in.

#include <string>

#include "framework/content/configurations/DataServerAnswer.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/DataServerClientCache.h"
#include "framework/core/json/TamselJson.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/ConfigurationSigningKey.h"

namespace {

using Tamsel::Configurations::DataServerAnswer;
using Tamsel::Configurations::DataServerClient;

/// A key with a built-in document among the shipped resources.
constexpr std::string_view kFuzzConfigurationKey = "CloudSaving";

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
    static const ConfigurationTesting::SigningKey& s_Signer = []() -> const ConfigurationTesting::SigningKey& {
        DataServerClient::SetVerificationKey(ConfigurationTesting::SigningKey::Shared().XmlPublicKey());
        return ConfigurationTesting::SigningKey::Shared();
    }();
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
