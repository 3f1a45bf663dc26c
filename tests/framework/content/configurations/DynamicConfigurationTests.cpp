// Configuration documents: where a configuration's document comes from,
// when a new one is adopted and who is told, version events, comparison by
// value, and the small types around the configuration manager.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "framework/content/configurations/ConfigurationManager.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/DataServerClientCache.h"
#include "framework/content/configurations/JsonFileExtensions.h"
#include "framework/content/configurations/initialization/ConfigurationsInitializer.h"
#include "framework/content/configurations/json/TitledList.h"
#include "framework/content/configurations/json/UrlMap.h"
#include "framework/content/configurations/saving/SaveDataOverrides.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/telemetry/devices/IAuthenticationService.h"
#include "tests/framework/content/configurations/ConfigurationTestSupport.h"

namespace {

using ConfigurationTesting::SigningKey;
using ConfigurationTesting::TestConfiguration;
using Tamsel::Configurations::DataServerClient;
using Tamsel::Configurations::DataServerRequest;
using Tamsel::Configurations::JsonFileExtensions;
using Tamsel::Platform::Version;

// The result of ParseFromString is not looked at, so malformed text given here raises no failure
// of its own; it would show up only in what a test then compares.
std::shared_ptr<Tamsel::Json::JsonFile> DocumentFromJson(const std::string& json) {
    auto document = std::make_shared<Tamsel::Json::JsonFile>();
    document->ParseFromString(json);
    return document;
}

// Keeps the last value set for each name. A name missing from the map therefore means the property
// was never set since the last clear, which the location checks rely on.
class DocumentTestUserProperties : public Tamsel::Configurations::Analytics::IUserProperties {
public:
    std::map<std::string, std::string> values;
    void SetUserProperty(std::string_view name, std::string_view value) override {
        values[std::string(name)] = std::string(value);
    }
};

// Registering this in CoreServices makes the running test count as an internal device, which turns
// on the readable debug copy. Refresh does nothing because the answer is fixed.
class DocumentTestInternalDevice : public Tamsel::Authentication::Services::IAuthenticationService {
public:
    bool IsAuthenticated() const override { return true; }
    void Refresh() override {}
};

class DynamicConfigurationTest : public ConfigurationTesting::ConfigurationTest {
protected:
    // Registered services are held statically and would outlast the test. Left in place, the
    // authenticated device of one test would make later tests write debug files too. They go
    // before the base fixture is torn down.
    void TearDown() override {
        Tamsel::Core::CoreServices::Clear();
        ConfigurationTest::TearDown();
    }
};

// Each row compares two parsed documents. Member order does not matter and 1 equals 1.0, but types
// are strict otherwise: the string "1" is not the number 1. Letter case counts, a shorter array
// differs, and a null under one name does not stand for a missing member of another.
TEST_F(DynamicConfigurationTest, DocumentsCompareByValueIgnoringTheirHash) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {R"({"x": 1, ":hash": "h1"})", R"({"x": 1, ":hash": "h2"})", true},
        {R"({"x": 1, ":hash": "h1"})", R"({"x": 1})", true},
        {R"({"x": 1, "y": {"z": [1, "a", true, null]}})", R"({"y": {"z": [1, "a", true, null]}, "x": 1.0})", true},
        {R"({"x": [null]})", R"({"x": [1]})", false},
        {R"({"x": [1, 2]})", R"({"x": [1]})", false},
        {R"({"x": {"y": 1}})", R"({"x": [1]})", false},
        {R"({"x": "1"})", R"({"x": 1})", false},
        {R"({"x": "A"})", R"({"x": "a"})", false},
        {R"({"x": null})", R"({"y": null})", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonFileExtensions::IsEqualByValue(DocumentFromJson(c.a).get(), DocumentFromJson(c.b).get()), c.equal)
            << c.a << " vs " << c.b;
    }
    // Two null documents are equal, while a null differs from even an empty document. The cast
    // gives the first argument a type, which a bare nullptr lacks.
    EXPECT_TRUE(JsonFileExtensions::IsEqualByValue(static_cast<const Tamsel::Json::JsonFile*>(nullptr), nullptr));
    EXPECT_FALSE(JsonFileExtensions::IsEqualByValue(DocumentFromJson("{}").get(), nullptr));

    const auto original = DocumentFromJson(R"({"a": {"b": [1, {"c": 2}]}})");
    original->FileKey = "K";
    const auto copy = JsonFileExtensions::Clone(original.get());
    EXPECT_EQ(copy->FileKey, "K");
    EXPECT_TRUE(JsonFileExtensions::IsEqualByValue(original.get(), copy.get()));
    // The change is made two levels down, turning the copy's [1, {"c": 2}] into [1, {"c": 2}, 3].
    // A clone of the top level alone would share that array, both documents would change together
    // and the comparison below would still say equal.
    copy->Values()->Find("a")->TryObject()->Find("b")->TryArray()->push_back(3);
    EXPECT_FALSE(JsonFileExtensions::IsEqualByValue(original.get(), copy.get())) << "a deep copy";
}

// The counters follow one configuration through several loads: only the first brings new content,
// so updated has to stay at 1 to the end, whatever else arrives.
TEST_F(DynamicConfigurationTest, AdoptionHappensOnlyForADifferentDocument) {
    auto configuration = MakeConfiguration("TestConfigA");
    configuration->Count();
    Engine::ScopedLogCapture log;
    configuration->LoadFromJsonString(R"({"Name": "one", ":hash": "h1"})");
    EXPECT_EQ(configuration->updated, 1);
    EXPECT_TRUE(log->Contains("DynamicConfiguration: Updated configuration: \"TestConfigA\"."));
    const auto adopted = configuration->Configuration;
    // Three loads that must leave the document alone, each for its own reason: the same values
    // under another hash, an empty document, and text that does not parse.
    configuration->LoadFromJsonString(R"({"Name": "one", ":hash": "h2"})");
    configuration->LoadFromJsonString("{}");
    configuration->LoadFromJsonString("not json");
    EXPECT_EQ(configuration->updated, 1);
    EXPECT_EQ(configuration->Configuration, adopted) << "the adopted document stays";

    // An answer repeating the content is still a response, but no update.
    DataServerRequest answer;
    // Holds the values already adopted and no hash. The response counter goes to 1 and the
    // received flag is set, while updated stays where it was.
    answer.Data = R"({"Name": "one"})";
    configuration->OnDataServerResponse(&answer);
    EXPECT_EQ(configuration->responses, 1);
    EXPECT_TRUE(configuration->DidReceiveDataFromServer);
    EXPECT_EQ(configuration->updated, 1);
    // The same request object is used again with its text emptied. This raises the error event
    // instead of a response, still counts as a callback from the server, and leaves the adopted
    // name "one" in force.
    answer.Data.clear();
    configuration->OnDataServerResponse(&answer);
    EXPECT_EQ(configuration->errors, 1) << "an answer without data";
    EXPECT_TRUE(configuration->DidReceiveDataServerCallback);
    EXPECT_EQ(configuration->Name, "one");
}

TEST_F(DynamicConfigurationTest, VersionChangesAreReportedFromTheSecondVersionOn) {
    auto configuration = MakeConfiguration("TestConfigA");
    std::vector<std::string> changes;
    // Metadata() hands out a const reference, so the cast is needed to subscribe. One subscription
    // has to last through six loads, which means the configuration must update this object in
    // place; replacing it would lose the handler and leave the reference dangling.
    auto& metadata = const_cast<Tamsel::Configurations::Metadata&>(configuration->Metadata());
    metadata.VersionChanged.Add(Tamsel::Delegate<void(const Version&, const Version&)>(
        &changes,
        [&changes](const Version& a, const Version& b) { changes.push_back(a.ToString() + ">" + b.ToString()); }));
    for (const char* version : {"2.1", "2.1", "2.2", "", "not a version", "0.0.0.0"}) {
        configuration->LoadFromJsonString(std::string(R"({"Metadata": {"Version": ")") + version + R"("}, "v": ")" +
                                          version + "\"}");
    }
    // The first version brings no event; an unreadable one counts as 0.0.0.
    EXPECT_EQ(changes, (std::vector<std::string>{"2.1>2.2", "2.2>0.0.0", "0.0.0>0.0.0.0"}));
    // A version with four parts is not equal to one with three, even when all parts are zero, and
    // it keeps its own text form.
    EXPECT_EQ(configuration->Metadata().Version().ToString(), "0.0.0.0");
}

// Runs the same load once per row with a different cached copy, then checks which document won,
// which location was reported and whether a bad copy was removed. Rows without a cached copy show
// the built-in lookup alone.
TEST_F(DynamicConfigurationTest, AConfigurationStartsFromItsVerifiedCachedCopyElseTheBuiltInDocument) {
    WriteResource("Configs/TestConfigA.json", R"({"Name": "built-in"})");
    // Both files exist for this key, so the last row proves the order of lookup: the file with the
    // store suffix gives "store" and the plain one is not used.
    WriteResource("Configs/TestConfigB_GooglePlay.json", R"({"Name": "store"})");
    WriteResource("Configs/TestConfigB.json", R"({"Name": "plain"})");
    auto properties = std::make_shared<DocumentTestUserProperties>();
    Tamsel::Configurations::DynamicConfiguration::SetUserProperties(properties);
    struct Case {
        const char* key;
        std::string cached;  // empty: no cached copy
        const char* name;
        const char* location;  // the user property's value; null: not set
        const char* property;
    };
    // SetUp gave the client the public part of this same shared key. Payloads signed by any other
    // key would fail the check and the "cached" row with them.
    const SigningKey& signer = SigningKey::Shared();
    std::string tampered = signer.Payload(R"({"Name": "cached"})");
    // One altered character has to be enough to fail the signature check. The payload must be
    // longer than ten characters and hold something other than X at this place, or the row would
    // test nothing.
    tampered[10] = 'X';
    const Case cases[] = {
        {"TestConfigA", "", "built-in", "local", "CONFIG_TESTCONFIGA"},
        {"TestConfigA", signer.Payload(R"({"Name": "cached"})"), "cached", "dataServer", "CONFIG_TESTCONFIGA"},
        {"TestConfigA", tampered, "built-in", "dataServer", "CONFIG_TESTCONFIGA"},
        {"TestConfigA", "no signature at all", "built-in", "dataServer", "CONFIG_TESTCONFIGA"},
        // Signed, but no document: the built-in one stands in, not the code's defaults.
        {"TestConfigA", signer.Payload("[1, 2]"), "built-in", "dataServer", "CONFIG_TESTCONFIGA"},
        {"TestConfigA", signer.Payload("{}"), "built-in", "dataServer", "CONFIG_TESTCONFIGA"},
        {"TestConfigA", signer.Payload(std::string(5000, '[') + std::string(5000, ']')), "built-in", "dataServer",
         "CONFIG_TESTCONFIGA"},
        {"TestConfigB", "", "store", "local", "CONFIG_TESTCONFIGB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " cached: " + c.cached);
        properties->values.clear();
        // The copy has to be in the cache before Load runs, since Load decides between it and the
        // built-in document. An empty string writes no file at all, which is different from
        // writing an empty one.
        if (!c.cached.empty()) DataServerClient::Cache().Write(c.key, c.cached);
        auto configuration = MakeConfiguration(c.key);
        configuration->Load();
        EXPECT_EQ(configuration->Name, c.name);
        // The location does not always tell whose content is in use. A tampered copy ends with the
        // built-in name but is still reported as "dataServer"; "local" is expected only where no
        // copy was cached.
        const auto property = properties->values.find(c.property);
        if (c.location) {
            ASSERT_NE(property, properties->values.end());
            EXPECT_EQ(property->second, c.location);
        } else {
            EXPECT_EQ(property, properties->values.end());
        }
        // The name is turned into a std::string because comparing two const char pointers would
        // compare addresses. The condition picks the rows where a copy existed but was refused.
        if (std::string(c.name) == "built-in" && !c.cached.empty()) {
            EXPECT_FALSE(std::filesystem::exists(*DataServerClient::Cache().GetFilePath(c.key)))
                << "a copy that fails its check, or holds no document, is deleted";
        }
        // Most rows share one key, so a copy left behind would be picked up by the next row.
        DataServerClient::DeleteFromCache(c.key);
    }
    // This check has to come before the orphan below, whose load creates the client.
    EXPECT_TRUE(DataServerClient::IsInstanceNull()) << "a local document needs no client";
    properties->values.clear();
    // No resource and no cached copy exist under this key, so the name stays at the default of the
    // class, no property is written, and the client comes into being because the server is the
    // only source left.
    auto orphan = MakeConfiguration("TestConfigNone");
    orphan->Load();
    EXPECT_EQ(orphan->Name, "default");
    EXPECT_TRUE(properties->values.empty()) << "no local document, no location";
    EXPECT_FALSE(DataServerClient::IsInstanceNull()) << "a key without any local document asks the client at once";
}

// The cached copy here is correctly signed and a built-in document exists as well, yet with
// caching off neither is used: the name is the default of the class, not "cached" or "built-in".
TEST_F(DynamicConfigurationTest, WithoutCacheTheCopyIsDeletedAndTheDefaultsStayUntilAnAnswer) {
    WriteResource("Configs/TestConfigA.json", R"({"Name": "built-in"})");
    DataServerClient::Cache().Write("TestConfigA", SigningKey::Shared().Payload(R"({"Name": "cached"})"));
    auto configuration = MakeConfiguration("TestConfigA", false);
    configuration->Load();
    EXPECT_EQ(configuration->Name, "default");
    EXPECT_FALSE(std::filesystem::exists(*DataServerClient::Cache().GetFilePath("TestConfigA")));
    // Asserted rather than expected, because back() on an empty queue is undefined behaviour.
    ASSERT_FALSE(DataServerClient::Instance()->QueuedRequests().empty());
    EXPECT_EQ(DataServerClient::Instance()->QueuedRequests().back()->Hash, "") << "no copy, no hash";
}

TEST_F(DynamicConfigurationTest, AnInternalDeviceGetsAReadableCopyOfEachAdoptedDocument) {
    auto configuration = MakeConfiguration("TestConfigA");
    configuration->LoadFromJsonString(R"({"Name": "one"})");
    // The first document was adopted before the device was registered, so no debug file may exist
    // yet. The service is looked up at the time of adoption, not when the configuration is made.
    const auto debug = *DataServerClient::GetDebugFilePath("TestConfigA");
    EXPECT_EQ(debug.filename(), "TestConfigA.debug.json");
    EXPECT_FALSE(std::filesystem::exists(debug));
    Tamsel::Core::CoreServices::Set<Tamsel::Authentication::Services::IAuthenticationService>(
        std::make_shared<DocumentTestInternalDevice>());
    // The content must differ from the first document. Loading "one" again would not be adopted,
    // and without adoption no copy is written.
    configuration->LoadFromJsonString(R"({"Name": "two"})");
    // The whole text is compared, so the four-space indent and the missing line break at the end
    // are part of what is checked.
    EXPECT_EQ(Engine::FileUtil::ReadAll(debug), "{\n    \"Name\": \"two\"\n}");
}

// Covers the three ways a read ends in the caller's default: no document, a missing key, and a
// value of the wrong type, such as "fast" read as an integer giving 3.
TEST_F(DynamicConfigurationTest, TheManagerReadsPlainSettingsAndFallsBackToTheCallersDefault) {
    using Tamsel::Configurations::ConfigurationManager;
    auto& manager = ConfigurationManager::Instance();
    EXPECT_EQ(manager.GetIntValue("Lives", 3), 3) << "no document yet";
    manager.MainConfiguration()->LoadFromJsonString(R"({"Lives": 5, "Speed": "fast", "Scale": 0.5, "On": true})");
    EXPECT_EQ(manager.GetIntValue("Lives", 3), 5);
    EXPECT_EQ(manager.GetIntValue("Speed", 3), 3) << "a value that does not convert";
    EXPECT_EQ(manager.GetStringValue("Missing", "x"), "x");
    EXPECT_FLOAT_EQ(manager.GetFloatValue("Scale", 1.0f), 0.5f);
    EXPECT_TRUE(manager.GetBoolValue("On", false));
    // The custom configuration never gets a document: reads from it give the defaults.
    manager.UseCustomConfigFile(true);
    // Neither this 9 nor the 5 of the main document may come through; the read gives the caller's
    // 3.
    manager.UpdateCustomFile(R"({"Lives": 9})");
    EXPECT_EQ(manager.GetIntValue("Lives", 3), 3);
    // The new document must differ from the one adopted before, because the switch back hangs on
    // the update.
    manager.MainConfiguration()->LoadFromJsonString(R"({"Lives": 6})");
    EXPECT_FALSE(manager.IsUsingCustomFile()) << "an update switches reads back";
    EXPECT_EQ(manager.GetIntValue("Lives", 3), 6);
    // Only Lives is left. A new document replaces the old one as a whole, so Speed, Scale and On
    // are gone rather than merged in.
    EXPECT_EQ(manager.ToString(), R"({"Lives":6})");
}

TEST_F(DynamicConfigurationTest, UrlMapsTitledListsAndSaveOverrides) {
    using Tamsel::Configurations::Json::PlatformSpecificUrl;
    auto decode = [](const char* json) { return Tamsel::Json::TamselJson::JSONDecode(json).AsObject(); };
    // The store's own entry wins over DEFAULT. Names are matched with their case, so "googleplay"
    // is not found and u1 is used. The third map has an empty store entry and no DEFAULT, giving
    // an empty address and never that of IOS.
    EXPECT_EQ(PlatformSpecificUrl(*decode(R"({"DEFAULT": "u1", "GOOGLEPLAY": "u2"})")).Url(), "u2");
    EXPECT_EQ(PlatformSpecificUrl(*decode(R"({"DEFAULT": "u1", "googleplay": "u2"})")).Url(), "u1");
    EXPECT_EQ(PlatformSpecificUrl(*decode(R"({"IOS": "u3", "GOOGLEPLAY": ""})")).Url(), "");

    Tamsel::Configurations::Json::TitledList list(*decode(R"({"Name": "Themes", "Entries": [1, 2]})"));
    EXPECT_EQ(list.Name, "Themes");
    EXPECT_EQ(list.Entries->size(), 2u);
    // Members of the wrong type are treated as absent: the number leaves Name empty, and the
    // object given for Entries leaves a null pointer. Code that uses Entries has to test it first.
    Tamsel::Configurations::Json::TitledList bare(*decode(R"({"Name": 3, "Entries": {}})"));
    EXPECT_EQ(bare.Name, "");
    EXPECT_EQ(bare.Entries, nullptr);

    // The entry with the empty key must not keep Coins from being applied.
    WriteResource("Configs/SaveManager.json", R"({"SaveManagerOverrides": {"Coins": 500, "": 1}})");
    auto* manager = Tamsel::Saving::SaveManager::Instance();
    Tamsel::Configurations::Saving::SaveDataOverrides overrides(manager);
    overrides.Apply();
    EXPECT_EQ(manager->Load("Coins", 0), 500);
    // The second document names only Gems. Apply writes the keys of the current document and does
    // not undo earlier ones, so Coins still reads 500 from the save manager.
    overrides.Configuration()->LoadFromJsonString(R"({"SaveManagerOverrides": {"Gems": 2}})");
    overrides.Apply();
    EXPECT_EQ(manager->Load("Coins", 0), 500) << "a key a later document drops keeps its value";
    EXPECT_EQ(manager->Load("Gems", 0), 2);
}

// Initializes one module twice: first with only the brand name, which must fail, then with both
// names, which must succeed. A failed attempt therefore may not block a later one.
TEST_F(DynamicConfigurationTest, TheModuleNeedsBothAppNames) {
    using Tamsel::Configurations::Initialization::ConfigurationsInitializer;
    auto module = Engine::DataAsset::CreateInstance<ConfigurationsInitializer>();
    // The accessor's result is cast to a non-const pointer so the test can fill in the settings
    // the module itself holds.
    const auto& settings = const_cast<std::shared_ptr<Tamsel::Configurations::Initialization::ConfigurationsSettings>&>(
        module->Settings());
    settings->SetBrandName("Rallux");
    Engine::ScopedLogCapture log;
    bool failed = false;
    // Subscribed before Initialize, since the failure is raised during that call and would
    // otherwise be missed.
    module->Failed.Add(Tamsel::Delegate<void(Tamsel::Initialization::ScriptableInitializer*)>(
        &failed, [&failed](Tamsel::Initialization::ScriptableInitializer*) { failed = true; }));
    module->Initialize();
    EXPECT_TRUE(failed);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "No app keys found. Ensure the ConfigurationsSettings exists"));
    // The failure comes early enough that no client has been created.
    EXPECT_TRUE(DataServerClient::IsInstanceNull());

    settings->SetAppName("Rallux");
    // Offline, the module can finish without a server, and the main configuration takes its values
    // from the built-in file written next.
    settings->SetIsOffline(true);
    WriteResource("Configs/Configurations.json", R"({"Lives": 4})");
    module->Initialize();
    EXPECT_TRUE(module->IsInitialized());
    EXPECT_TRUE(DataServerClient::IsOffline());
    // Reading 4 and not the default 0 shows that the built-in document was loaded.
    EXPECT_EQ(Tamsel::Configurations::ConfigurationManager::Instance().GetIntValue("Lives", 0), 4);
}

}  // namespace
