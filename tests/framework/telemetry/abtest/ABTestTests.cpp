// The A/B-test module against a configuration server on loopback: the "ab"
// parameter of every query, the group an answer places the player in, what
// is kept across runs, and the merge rules of the "ABTest" document.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/net/WebRequest.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/DataServerRequest.h"
#include "framework/core/Exceptions.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/userdata/UserDataManager.h"
#include "framework/crosspromo/network/TamselNetworkInitializer.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/telemetry/abtest/ABTest.h"
#include "framework/telemetry/abtest/ABTestConfiguration.h"
#include "framework/telemetry/abtest/ABTestParameterProvider.h"
#include "framework/telemetry/abtest/AppStoreLocale.h"
#include "framework/telemetry/core/ConfigurationsUserProperties.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"
#include "framework/telemetry/devices/IAuthenticationService.h"
#include "tests/framework/content/configurations/ConfigurationTestSupport.h"
#include "tests/support/TestHttpServer.h"

namespace {

using ConfigurationTesting::SigningKey;
using Tamsel::ABTesting::ABTest;
using Tamsel::ABTesting::ABTestConfiguration;
using Tamsel::ABTesting::ABTestUserGroup;
using Tamsel::Analytics::TelemetryServiceManager;
using Tamsel::Configurations::DataServerClient;
using Tamsel::Saving::SaveManager;
namespace Json = Tamsel::Json;

// Serves signed answers from a loopback server, ticks frames until the client has taken them in,
// and checks the outgoing query, the saved keys, the user properties and the recorded events. A
// test first prepares saved state and the answer, then starts the client and the module, waits,
// and reads the results from static state. The merge tests leave the server out and hand documents
// straight to the configuration. What a player has become, such as internal or ineligible, is kept
// across documents, so the order of steps within a test matters.
constexpr const char* GroupT1 = R"({"UserGroups": [{"Name": "T1", "Variant": "B", "Configs": ["Settings"]}]})";

/// The percent-decoded text (every "%XX"; nothing else is touched).
std::string Unescape(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A percent sign counts only when two characters follow it; one nearer the end is copied
        // as it stands. For "%7B" the digits give 123, the character "{", and the index moves past
        // them.
        if (text[i] == '%' && i + 2 < text.size()) {
            plain += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

struct Authentication : Tamsel::Authentication::Services::IAuthenticationService {
    bool authenticated = false;
    bool IsAuthenticated() const override { return authenticated; }
    // Does nothing, so a changed flag becomes known only when a test invokes Updated itself.
    void Refresh() override {}
};

class ABTestTest : public ConfigurationTesting::ConfigurationTest {
protected:
    void SetUp() override {
        ConfigurationTest::SetUp();
        // The shipped document carries metadata but no player values and no group, so what the
        // tests find comes from defaults, saved state or the documents they supply.
        WriteResource("Configs/ABTest.json", R"({"Metadata": {"Version": "1.0"}})");
        Tamsel::Configurations::DynamicConfiguration::SetUserProperties(
            std::make_shared<Tamsel::Analytics::Configurations::ConfigurationsUserProperties>());
        telemetry = Tamsel::Analytics::RecordingEventHandler::Install();
        // The default answer lacks the "ABTest" document; tests that need another one replace it
        // before Start.
        server.ServeBody("/query", Answer(std::nullopt));
    }
    void TearDown() override {
        // The hook is static and would outlive the fixture, so it is removed before the base class
        // tears down the rest.
        Tamsel::Configurations::DynamicConfiguration::SetUserProperties(nullptr);
        ConfigurationTest::TearDown();
    }

    /// A server answer holding the "ABTest" document (none: only the client's own key).
    static std::string Answer(const std::optional<std::string>& document) {
        auto answer = Json::MakeObject();
        // The answer names its keys under "query", "s" and holds a signed payload under each name.
        // Without a document the list is just "DataServerClient" with the payload of "{}"; with
        // one, "ABTest" joins both places.
        auto keys = Json::MakeArray({Json::JsonValue("DataServerClient")});
        if (document) keys->emplace_back("ABTest");
        answer->Set("query", Json::MakeObject({{"s", Json::JsonValue(keys)}}));
        answer->Set("DataServerClient", Json::JsonValue(SigningKey::Shared().Payload("{}")));
        if (document) answer->Set("ABTest", Json::JsonValue(SigningKey::Shared().Payload(*document)));
        return *Json::TamselJson::JSONEncode(*answer);
    }

    /// The client started against the server, the module initialized, start-up ended.
    void Start() {
        // The client is started before the module, and the end of start-up is signalled last.
        // Queries leave from here on, so the served answer must be chosen beforehand.
        StartClient(server.Url("/"), false);
        ABTest::Initialize();
        Tamsel::Initialization::AppInitializer::Initialized().Invoke();
    }
    /// Ticks frames until `done` holds; false when a guard of real time ran out first.
    static bool FramesUntil(const std::function<bool()>& done) {
        const auto start = std::chrono::steady_clock::now();
        while (!done()) {
            // Checked only while the condition fails, so a condition that already holds succeeds
            // without a tick. The ten seconds are real time, which keeps a lost answer from
            // hanging the run.
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
            Frames(1);
            // Sleeps until the network stirs, for 5 ms at most, so the loop does not spin; skipped
            // when the last tick brought the result.
            if (!done()) Engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
        }
        return true;
    }
    bool Answered(std::size_t queries = 1) {
        return FramesUntil([&] {
            // Both halves are needed. The server counts a request before the client has handled
            // the answer, and the client has nothing outstanding before it has sent anything. The
            // count is a running total, so the second wait in a test passes 2.
            return server.RequestCount("/query") >= queries &&
                   DataServerClient::Instance()->OutstandingWebRequests() == 0;
        });
    }
    /// Asks the server for another key, so that one more query leaves.
    void AskAgain(const std::string& key) {
        // The answer for the key does not matter, hence the empty callback; the query it causes
        // does.
        DataServerClient::GetJsonFileForKey(key, [](Tamsel::Configurations::DataServerRequest&) {});
    }

    /// The decoded "ab" parameter of the last query.
    std::string LastAb() const {
        const auto request = server.LastRequest("/query");
        if (!request) return "(no query)";
        const std::string& query = request->query;
        for (std::size_t at = 0; at <= query.size();) {
            // The min turns "not found" into the end of the text, so the last parameter needs no
            // case of its own. In "v=1&ab=%7B%7D" the first piece ends at 3, the next starts at 4
            // and matches "ab=", and the 6 characters from 7 on decode to "{}".
            const std::size_t end = std::min(query.find('&', at), query.size());
            if (query.compare(at, 3, "ab=") == 0) return Unescape(query.substr(at + 3, end - at - 3));
            at = end + 1;
        }
        return "(no ab)";
    }

    static std::string Property(std::string_view key) {
        // The fallback text keeps an absent property apart from an empty one in the comparisons.
        return TelemetryServiceManager::GetUserProperty(key).value_or("(unset)");
    }
    int Count(std::string_view event) const {
        int count = 0;
        for (const auto& record : telemetry->Events()) count += record.Name == event ? 1 : 0;
        return count;
    }
    static const std::shared_ptr<ABTestConfiguration>& Configuration() { return ABTest::Configuration(); }

    EngineTesting::TestHttpServer server;
    std::shared_ptr<Tamsel::Analytics::RecordingEventHandler> telemetry;
};

TEST_F(ABTestTest, FirstRunDescribesANewPlayerOnEveryQueryAndJoinsTheServedGroup) {
    server.ServeBody("/query", Answer(R"({"UserGroups": [{"Name": "T1", "Variant": "B", "Configs": ["Settings"]},
                                               {"Name": "T2", "Variant": "A", "Configs": []}]})"));
    // Set before the answer arrives, so that ABTest_DetailsUpdated can go out as soon as the
    // player joins.
    ABTest::SetLaunchTelemetryWasTriggered(true);
    Start();
    ASSERT_TRUE(Answered());

    // The query left before its own answer placed the player, so the group list is still empty
    // although T1 is known by now.
    EXPECT_EQ(LastAb(), R"({"StoreLocation":"USD", "Language":"XX", "IsUserNew":true, "IsUserEligible":true, )"
                        R"("IsInternal":false, "IsUserReinstall":false, "UserGroups":[]})");
    // The number of sends is left open. The loop examines the first one alone, since later ones
    // could already name the group.
    ASSERT_GE(Count("ABTest_DetailsSent"), 1);
    for (const auto& record : telemetry->Events()) {
        if (record.Name != "ABTest_DetailsSent") continue;
        EXPECT_TRUE(record.IsWhitelisted) << "sent whatever the list of events";
        EXPECT_EQ(record.Parameters.at("UserGroupName"), "");
        EXPECT_EQ(record.Parameters.at("UserGroupVariant"), "");
        EXPECT_EQ(record.Parameters.at("IsUserNew"), "True");
        break;
    }

    // No network service: a new player who did not reinstall, both flags saved.
    SaveManager* saves = SaveManager::Instance();
    EXPECT_TRUE(saves->ContainsEncryptedKey(ABTestConfiguration::IsUserNewSaveKey));
    // The fallback given to Load is the opposite of the expected value, so the check passes only
    // if the flag was really saved. The other tests choose their fallbacks the same way.
    EXPECT_TRUE(saves->Load(ABTestConfiguration::IsUserNewSaveKey, false));
    EXPECT_TRUE(saves->Load(ABTestConfiguration::IsUserEligibleSaveKey, false));
    EXPECT_FALSE(Configuration()->IsUserReinstall());

    // The valid group is stored and saved; the one without configurations is skipped.
    ASSERT_EQ(Configuration()->UserGroups().size(), 1u);
    EXPECT_TRUE(ABTestUserGroup::HasExistingData());
    EXPECT_EQ(saves->Load(ABTestUserGroup::SaveKeys::Name, ""), "T1");
    EXPECT_EQ(saves->Load(ABTestUserGroup::SaveKeys::ConfigsAffected, ""), "Settings");
    EXPECT_EQ(Property("ABTEST_NAME"), "T1");
    EXPECT_EQ(Property("ABTEST_VARIANT"), "B");
    EXPECT_EQ(Property("ABTEST_AFFECTED_CONFIGS"), "Settings");
    // Joining also marks the configuration the group affects: "Settings" appears as
    // CONFIG_SETTINGS.
    EXPECT_EQ(Property("CONFIG_SETTINGS"), "abTest");
    EXPECT_EQ(Count("ABTest_DetailsUpdated"), 1);
    EXPECT_EQ(Count("ABTest_JoinedWhileNotEligible"), 0);
    EXPECT_TRUE(ABTest::InitialDataServerRequestReceived());

    // The next query carries the group.
    AskAgain("Other");
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(LastAb(), R"({"StoreLocation":"USD", "Language":"XX", "IsUserNew":true, "IsUserEligible":true, )"
                        R"("IsInternal":false, "IsUserReinstall":false, )"
                        R"("UserGroups":[{"Name":"T1", "Variant":"B", "Configs":["Settings"]}]})");
}

TEST_F(ABTestTest, DetailsUpdatedWaitsForTheLaunchTelemetryAndIsNotSentAgainForTheSavedGroup) {
    server.ServeBody("/query", Answer(GroupT1));
    Start();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Count("ABTest_DetailsUpdated"), 0) << "the launch telemetry has not run";
    // The group has been taken in, but the launch flag was not set; the event is held back and
    // remembered as still due.
    EXPECT_TRUE(ABTest::DetailsUpdatedEventRequired());
}

TEST_F(ABTestTest, ASecondRunWithTheSavedGroupSendsNothing) {
    // Recreates what an earlier run leaves behind. It has to be saved before Start, because the
    // module reports the saved group on initialization.
    ABTestUserGroup("T1", "B", {"Settings"}).Save();
    SaveManager::Instance()->AddEncryptedKey(ABTestConfiguration::IsUserNewSaveKey);
    SaveManager::Instance()->Save(ABTestConfiguration::IsUserNewSaveKey, true);
    // With the launch flag set, a missing event can only mean that the group did not change, not
    // that the event is still waiting.
    ABTest::SetLaunchTelemetryWasTriggered(true);
    server.ServeBody("/query", Answer(GroupT1));
    Start();
    EXPECT_EQ(Property("ABTEST_NAME"), "T1") << "the saved group is reported at once";
    ASSERT_TRUE(Answered());
    // Unlike on a first run, the very first query already carries the group.
    EXPECT_NE(LastAb().find(R"("UserGroups":[{"Name":"T1")"), std::string::npos) << LastAb();
    EXPECT_EQ(Count("ABTest_DetailsUpdated"), 0);
    EXPECT_FALSE(ABTest::DetailsUpdatedEventRequired());
}

TEST_F(ABTestTest, AFailedQueryDecidesNothingAndTheAnswerThatFollowsDecides) {
    server.ServeStatus("/query", 503);
    Start();
    // A failed query also satisfies this wait: the server has counted it and the client has
    // finished with it.
    ASSERT_TRUE(Answered());
    EXPECT_TRUE(Configuration()->IsUserEligible()) << "no answer yet";
    EXPECT_TRUE(SaveManager::Instance()->Load(ABTestConfiguration::IsUserEligibleSaveKey, false));
    EXPECT_FALSE(ABTest::InitialDataServerRequestReceived());

    // The request goes out again with the next query; the server's answer places the player.
    server.ServeBody("/query", Answer(GroupT1));
    AskAgain("Other");
    ASSERT_TRUE(Answered(2));
    EXPECT_TRUE(ABTest::InitialDataServerRequestReceived());
    EXPECT_TRUE(Configuration()->IsUserEligible());
    ASSERT_EQ(Configuration()->UserGroups().size(), 1u);
    EXPECT_EQ(Count("ABTest_JoinedWhileNotEligible"), 0);
}

TEST_F(ABTestTest, AServersAnswerWithoutTheDocumentMakesThePlayerIneligibleForGood) {
    Start();  // the server answers with nothing for the key
    // An answer that arrives without the document is a decision, unlike the 503 in the test
    // before: eligibility drops from true to false and is saved that way.
    ASSERT_TRUE(FramesUntil([] { return !Configuration()->IsUserEligible(); }));
    EXPECT_FALSE(SaveManager::Instance()->Load(ABTestConfiguration::IsUserEligibleSaveKey, true));
    EXPECT_EQ(Property("ABTEST_IS_USER_ELIGIBLE"), "False");

    // A later "true" never makes the player eligible again; a group joined now is reported.
    Configuration()->LoadFromJsonString(
        R"({"IsUserEligible": true, "UserGroups": [{"Name": "T1", "Variant": "B", "Configs": ["Settings"]}]})");
    EXPECT_FALSE(Configuration()->IsUserEligible());
    // Being ineligible does not stop the group from being examined; joining it is what triggers
    // this event.
    EXPECT_EQ(Count("ABTest_JoinedWhileNotEligible"), 1);
}

/// Merge rules on documents taken in directly (no server).
class ABTestMergeTest : public ABTestTest {
protected:
    void SetUp() override {
        // Has to come first, because it writes the resource and installs the recorder before the
        // module is initialized. Start is not called, so only the documents a test hands in change
        // the configuration.
        ABTestTest::SetUp();
        ABTest::Initialize();
    }
};

TEST_F(ABTestMergeTest, APlayerWhoIsNotNewWithoutGroupHasEveryPropertyReset) {
    // The document sets a language, but a player who is not new and has no group loses it again:
    // the property reads "N/A", not "fr".
    Configuration()->LoadFromJsonString(R"({"IsUserNew": false, "Language": "fr"})");
    EXPECT_FALSE(SaveManager::Instance()->Load(ABTestConfiguration::IsUserNewSaveKey, true));
    for (std::string_view key : ABTestConfiguration::ResetList) EXPECT_EQ(Property(key), "N/A") << key;

    // Once a group is stored, the values stand.
    Configuration()->LoadFromJsonString(GroupT1);
    EXPECT_EQ(Property("ABTEST_NAME"), "T1");
    EXPECT_EQ(Property("ABTEST_LANGUAGE"), "N/A") << "nothing re-sets it";
}

TEST_F(ABTestMergeTest, ValuesCountOnlyWhenPresentAndNotTheirDefault) {
    struct Case {
        const char* document;
        std::string storeLocation;
        bool eligible;
        bool internal;
        bool warns;
    };
    // The rows run in order on one configuration, and each starts from what the previous left.
    // "CAD" from the first row therefore holds to the end, and IsInternal stays true from the
    // fifth row on. Moving or removing a row changes what the later ones must expect.
    const std::vector<Case> cases = {
        {R"({"StoreLocation": "CAD"})", "CAD", true, false, false},
        {R"({"StoreLocation": "XX"})", "CAD", true, false, false},  // the default never counts
        {R"({"StoreLocation": [1]})", "CAD", true, false, true},    // no text: kept
        {R"({"IsInternal": "maybe"})", "CAD", true, false, true},   // no bool: kept
        {R"({"IsInternal": "true"})", "CAD", true, true, false},
        {R"({"IsInternal": false})", "CAD", true, true, false},  // never un-internal
        {R"({"IsUserEligible": {}})", "CAD", true, true, true},
        {R"({"IsUserEligible": false})", "CAD", false, true, false},
    };
    for (const Case& c : cases) {
        // A fresh capture for each row, so a warning is charged to the document that caused it.
        Engine::ScopedLogCapture log;
        Configuration()->LoadFromJsonString(c.document);
        EXPECT_EQ(Configuration()->StoreLocation(), c.storeLocation) << c.document;
        EXPECT_EQ(Configuration()->IsUserEligible(), c.eligible) << c.document;
        EXPECT_EQ(Configuration()->IsInternal(), c.internal) << c.document;
        bool warned = false;
        for (const auto& entry : log->Entries())
            warned = warned || entry.message.find("the current value is kept") != std::string::npos;
        // Only a value of the wrong kind warns. A default such as "XX", or a false for an internal
        // player, is passed over silently.
        EXPECT_EQ(warned, c.warns) << c.document;
    }
}

TEST_F(ABTestMergeTest, ParameterJsonIsReadableAndSortedOnRequest) {
    // The first flag asks for line breaks and the second for sorted keys. Sorting puts IsInternal
    // first; without it StoreLocation leads, as in the queries.
    EXPECT_EQ(ABTest::ParameterJsonContent(false, true),
              R"({"IsInternal":false, "IsUserEligible":true, "IsUserNew":true, "IsUserReinstall":false, )"
              R"("Language":"XX", "StoreLocation":"USD", "UserGroups":[]})");
    EXPECT_NE(ABTest::ParameterJsonContent(true, false).find('\n'), std::string::npos);
    Tamsel::ABTesting::ABTestParameterProvider provider;
    EXPECT_EQ(provider.Key(), "ab");
    // The query parameter uses neither option, which gives the compact text in the module's own
    // order.
    EXPECT_EQ(provider.Value(), ABTest::ParameterJsonContent(false, false));
    // The first 22 characters decode to the opening brace and the quoted name StoreLocation: 3 for
    // the brace, 3 for each quote and 13 for the name.
    EXPECT_EQ(ABTest::ParameterUriContent(false, false).substr(0, 22), "%7B%22StoreLocation%22");
}

/// Notifications after start-up: the store locale and the internal-device state.
TEST_F(ABTestTest, StoreLocaleAndAuthenticationUpdatesFollowThePlatform) {
    // Two installs in the backed-up network record and none marked in this
    // install's save file: the network counts this one as the third.
    Tamsel::UserData::UserDataManager::SaveString("TamselNetwork", R"({"TotalNbInstall": 2})");
    Engine::DataAsset::CreateInstance<Tamsel::Network::TamselNetworkInitializer>()->Initialize();
    // The later checks rest on this count: 2 recorded installs plus this one. If it were wrong,
    // the reinstall and new-player results would mean nothing, so the test stops here.
    ASSERT_EQ(Tamsel::Network::TamselNetworkService::TotalNbInstall(), 3);
    auto authentication = std::make_shared<Authentication>();
    authentication->authenticated = true;
    // Registered before Initialize, so the module finds an authenticated device at once and marks
    // it internal.
    Tamsel::Core::CoreServices::Set<Tamsel::Authentication::Services::IAuthenticationService>(authentication);
    ABTest::Initialize();
    EXPECT_TRUE(Configuration()->IsUserReinstall());
    EXPECT_FALSE(Configuration()->IsUserNew()) << "three installs: not new";
    EXPECT_TRUE(Configuration()->IsInternal());
    EXPECT_FALSE(ABTest::IsAbInformationAvailable()) << "the internal flag is not reported yet";

    // The locale changes after initialization and must be followed. The second text of the pair
    // becomes the store location.
    Tamsel::ABTesting::AppStoreLocale::Set({"CA", "CAD"});
    EXPECT_EQ(Configuration()->StoreLocation(), "CAD");
    EXPECT_EQ(Property("ABTEST_STORE_LOCATION"), "CAD");

    authentication->authenticated = false;
    // Announced by hand, with the service itself as the sender, since changing the flag notifies
    // nobody. The update completes the A/B information even though the device stays internal.
    authentication->Updated.Invoke(authentication.get());
    EXPECT_TRUE(Configuration()->IsInternal()) << "an internal device stays internal";
    EXPECT_TRUE(ABTest::IsAbInformationAvailable());
    // Both handlers require a sender and throw on null instead of ignoring the call.
    EXPECT_THROW(Configuration()->OnAuthenticationUpdated(nullptr), Tamsel::ArgumentNullException);
    EXPECT_THROW(Configuration()->OnStoreLocaleChanged(nullptr), Tamsel::ArgumentNullException);
}

}  // namespace
