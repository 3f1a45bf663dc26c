// What the configuration tests share: a signing key pair made at run time
// (its public half in the runtime's XML key form), signed payloads as the
// configuration server sends them, a test-only configuration type, a
// resources folder of the test's own, and a client started against a
// server of the test.
#pragma once

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "framework/content/configurations/initialization/ConfigurationsSettings.h"
#include "framework/core/initialization/AppInitializer.h"
#include "framework/core/json/IDictionaryExtensions.h"
#include "framework/core/security/Base64.h"
#include "tests/support/EngineTestFixture.h"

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

/// A configuration of the tests: its key is set before loading; it reads
/// "Flag" and "Name" and counts its field reads.
class TestConfiguration : public Tamsel::Configurations::Filtering::FilterableConfiguration {
public:
    std::string TestKey = "TestConfigA";
    bool CacheEnabled = true;
    bool Flag = false;
    std::string Name = "default";
    int Reads = 0;

    std::string_view Key() const override { return TestKey; }
    bool IsCacheEnabled() const override { return CacheEnabled; }
    void LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) override {
        ++Reads;
        const auto& values = *jsonFile.Values();
        Flag = Tamsel::Extensions::IDictionaryExtensions::GetValue<bool>(values, "Flag", false);
        Name = Tamsel::Extensions::IDictionaryExtensions::GetValue<std::string>(values, "Name", std::string("default"));
    }

    /// Counts of the three events.
    int updated = 0, responses = 0, errors = 0;
    void Count() {
        Updated.Add(
            Tamsel::Delegate<void(DynamicConfiguration*)>(&updated, [this](DynamicConfiguration*) { ++updated; }));
        ServerResponseReceived.Add(
            Tamsel::Delegate<void(DynamicConfiguration*)>(&responses, [this](DynamicConfiguration*) { ++responses; }));
        ErrorReceived.Add(
            Tamsel::Delegate<void(DynamicConfiguration*)>(&errors, [this](DynamicConfiguration*) { ++errors; }));
    }
};

/// A fresh engine whose built-in resources are a folder of the test's own.
class ConfigurationTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Resources::SetRoot(m_Resources.path().string());
        Tamsel::Configurations::DataServerClient::SetVerificationKey(SigningKey::Shared().XmlPublicKey());
    }

    /// Writes a built-in resource (a path with extension under the resources folder).
    void WriteResource(const std::string& path, const std::string& text) const {
        const auto file = m_Resources.path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::shared_ptr<TestConfiguration> MakeConfiguration(const std::string& key, bool cacheEnabled = true) const {
        // Enabling only subscribes it to the client's start, so the key may follow.
        auto configuration = Tamsel::Configurations::DynamicConfiguration::Create<TestConfiguration>();
        configuration->TestKey = key;
        configuration->CacheEnabled = cacheEnabled;
        return configuration;
    }

    /// Settings for a server at `baseUrl` (both addresses).
    std::shared_ptr<Tamsel::Configurations::Initialization::ConfigurationsSettings> Settings(
        const std::string& baseUrl) const {
        auto settings =
            Engine::DataAsset::CreateInstance<Tamsel::Configurations::Initialization::ConfigurationsSettings>();
        settings->SetBrandName("Rallux");
        settings->SetAppName("Rallux");
        settings->SetProductionURL(baseUrl);
        settings->SetDevelopmentURL(baseUrl);
        return settings;
    }

    /// The client initialized against `baseUrl`; with `open`, start-up has
    /// ended and the A/B flag is set.
    Tamsel::Configurations::DataServerClient* StartClient(
        const std::string& baseUrl, bool open = true,
        Tamsel::Configurations::DataServerCallbackMode mode = Tamsel::Configurations::DataServerCallbackMode::Single) {
        auto* client = Tamsel::Configurations::DataServerClient::Instance();
        client->Initialize(*Settings(baseUrl), mode);
        if (open) {
            Tamsel::Configurations::DataServerClient::SetABTestingInitialized(true);
            Tamsel::Initialization::AppInitializer::Initialized().Invoke();
        }
        return client;
    }

private:
    EngineTesting::TempDir m_Resources;
};

}  // namespace ConfigurationTesting
