// What the configuration tests share: the signing key, a test-only
// configuration type, a resources folder of the test's own, and a client
// started against a server of the test.
#pragma once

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
#include "tests/support/ConfigurationSigningKey.h"
#include "tests/support/EngineTestFixture.h"

namespace ConfigurationTesting {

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
