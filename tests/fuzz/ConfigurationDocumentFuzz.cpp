// A configuration document as a server or a cached file may bring it: any
// bytes go through the signature check, the verification-key reader and a
// filtered adoption without a crash, and a cache folder named after them
// stays one plain name.
#include <exception>
#include <string>

#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/DataServerClientCache.h"
#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "framework/core/security/RsaSignatureVerifier.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

/// Reads one member, as most configurations do.
class FuzzConfiguration : public Tamsel::Configurations::Filtering::FilterableConfiguration {
public:
    std::string Name;
    std::string_view Key() const override { return "FuzzConfiguration"; }
    void LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) override {
        Name = Tamsel::Extensions::IDictionaryExtensions::GetValue<std::string>(*jsonFile.Values(), "Name", "");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzTesting::Environment();
    const std::string_view input = FuzzTesting::Text(data, size);
    using Tamsel::Configurations::DataServerClient;
    FUZZ_CHECK(!DataServerClient::VerifyData(input));  // no verification key is installed
    (void)Tamsel::Security::RsaSignatureVerifier::FromXmlKey(input, "Fuzz");

    const std::string name = Tamsel::Configurations::DataServerClientCache::SafeName(input);
    FUZZ_CHECK(!name.empty() && name != "." && name != "..");
    FUZZ_CHECK(name.find_first_of(std::string("/\\\0", 3)) == std::string::npos);

    static auto s_Configuration = Tamsel::Configurations::DynamicConfiguration::Create<FuzzConfiguration>();
    try {
        s_Configuration->LoadFromJsonString(input);
    } catch (const std::exception&) {
        return 0;  // the JSON codec's format error, as its callers expect
    }
    return 0;
}
