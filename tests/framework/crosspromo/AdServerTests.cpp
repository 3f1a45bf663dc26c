// The ad settings and a provider's placements from the data server: the
// fixture documents served signed by a server of the test's own are
// applied; an unsigned answer is refused and ads stay off.
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/net/WebRequest.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/crosspromo/ads/AdvertisementHelperConfiguration.h"
#include "framework/meta/settings/UserPreferences.h"
#include "tests/framework/content/configurations/ConfigurationTestSupport.h"
#include "tests/support/ConfigurationSigningKey.h"
#include "tests/support/RecordingAdProvider.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace Tamsel::Advertisement;
namespace Json = Tamsel::Json;

// Runs the configuration client against a local HTTP server and checks what reaches the ad
// settings. Serve builds the reply for /query from the fixture files, StartClient points the
// client at the server, and FramesUntil steps frames while the download and its processing go on
// in the background. The reply is set up before the client starts, so the first query already
// finds it. The two tests differ in whether the ad documents are signed, and so in whether the
// settings change at all.
std::string Fixture(const std::string& name) {
    std::ifstream file(EngineTesting::SourceDir() / "tests/framework/crosspromo/fixtures" / name);
    std::stringstream text;
    // A file that cannot be opened raises no error here: nothing is copied and the result is an
    // empty string.
    text << file.rdbuf();
    return text.str();
}

class AdServerTest : public ConfigurationTesting::ConfigurationTest {
protected:
    void SetUp() override {
        ConfigurationTest::SetUp();
        // The result is dropped; the call makes sure the save manager is there before the test
        // body runs.
        Tamsel::Saving::SaveManager::Instance();
    }
    /// Answers every query with the two documents, signed or not.
    void Serve(bool signedAnswer) {
        // A signed answer wraps the document with the shared test key; an unsigned one passes the
        // plain JSON through in the same place.
        const auto payload = [&](const std::string& json) {
            return signedAnswer ? ConfigurationTesting::SigningKey::Shared().Payload(json) : json;
        };
        auto answer = Json::MakeObject();
        // The list under "s" names the three documents, and the same names are the top-level keys
        // that hold their payloads.
        answer->Set("query", Json::MakeObject(
                                 {{"s", Json::JsonValue(Json::MakeArray(
                                            {"AdvertisementHelper", "RecordingAdProvider", "DataServerClient"}))}}));
        answer->Set("AdvertisementHelper", payload(Fixture("AdvertisementHelper.json")));
        answer->Set("RecordingAdProvider", payload(Fixture("RecordingAdProvider.json")));
        // Signed in both cases, so the unsigned test differs only in the two ad documents.
        answer->Set("DataServerClient", ConfigurationTesting::SigningKey::Shared().Payload("{}"));
        server.ServeBody("/query", *Json::TamselJson::JSONEncode(*answer));
    }
    // The condition is tested first, so one that already holds costs no frame. The limit is ten
    // seconds of real time, because the network does not follow the frame clock.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
            Frame();
            // Waits up to 5 milliseconds for network activity between frames, which keeps the loop
            // from spinning while the reply is on its way.
            Engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
        }
        return true;
    }
    // GoogleTest builds a new fixture object for each test, so the server and its request counts
    // start afresh.
    EngineTesting::TestHttpServer server;
};

TEST_F(AdServerTest, SignedDocumentsTurnAdsOnWithTheProvidersPlacements) {
    Serve(true);
    StartClient(server.Url("/"));
    auto provider = Tamsel::Configurations::DynamicConfiguration::Create<AdTesting::RecordingAdConfiguration>();
    provider->Load();
    AdvertisementHelper::Initialize();
    int answered = 0;
    // Added before any frame is stepped, so the response cannot arrive unnoticed. The address of
    // the counter identifies the subscriber.
    AdvertisementHelper::OnServerResponseReceivedCallback().Add(
        Tamsel::Delegate<void()>(&answered, [&] { ++answered; }));
    ASSERT_TRUE(FramesUntil([] { return AdvertisementHelper::Initialized(); }));
    const auto& configuration = AdvertisementHelper::Configuration();
    EXPECT_TRUE(AdvertisementHelper::AreAdvertisementsEnabled());
    // The user's switch in the settings (shown by its configuration) turns them off again.
    using Tamsel::Settings::UserPreferences;
    UserPreferences::ShowSuggestedAppsToggle() = true;
    UserPreferences::SetDeactivateSuggestedApps(true);
    EXPECT_FALSE(AdvertisementHelper::AreAdvertisementsEnabled()) << "suggested apps turned off";
    // Switching it back shows that the preference alone had turned ads off, with the downloaded
    // settings still in place.
    UserPreferences::SetDeactivateSuggestedApps(false);
    EXPECT_TRUE(AdvertisementHelper::AreAdvertisementsEnabled());
    EXPECT_EQ(configuration.AdServices, std::vector<std::string>{"RECORDINGADPROVIDER"});
    EXPECT_EQ(configuration.TimedAdInterval, 90) << "no launch counted here: no cool-down applies";
    ASSERT_EQ(configuration.ConditionalLocations.size(), 1u);
    EXPECT_EQ(answered, 1);
    // The placements belong to a separate configuration object, so they get their own wait. The
    // assertion also guards the index on the next line.
    ASSERT_TRUE(FramesUntil([&] { return provider->Locations.size() == 4; }));
    EXPECT_EQ(provider->Locations[0].Id, "race-completed");
    EXPECT_EQ(provider->AdHandlerWaitTime, 5);
}

TEST_F(AdServerTest, AnUnsignedAnswerIsRefusedAndAdsStayOff) {
    Serve(false);
    StartClient(server.Url("/"));
    AdvertisementHelper::Initialize();
    // Both parts are needed: no request is outstanding before the first one is sent either, so the
    // count alone proves that the query took place.
    ASSERT_TRUE(FramesUntil([&] {
        return server.RequestCount("/query") >= 1 &&
               Tamsel::Configurations::DataServerClient::Instance()->OutstandingWebRequests() == 0;
    }));
    // Extra frames give a late change to the settings the chance to show before the checks.
    Frames(5);
    EXPECT_FALSE(AdvertisementHelper::Initialized());
    EXPECT_FALSE(AdvertisementHelper::AreAdvertisementsEnabled());
    EXPECT_TRUE(AdvertisementHelper::Configuration().AdServices.empty());
}

}  // namespace
