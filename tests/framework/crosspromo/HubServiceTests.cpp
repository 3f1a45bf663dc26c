// The more-apps hub as an ad service, against creatives served over HTTPS by
// a loopback server: icons fetched at each campaign answer, the campaign
// location that serves a placement, prepared hubs and whether they fit,
// taps through the exit gate to the store or a web link with the campaign
// parameters, dismissal by trigger, the hub's wrapper and handler driven
// by the ad framework, the exit gate in portrait and landscape, and the
// hub's start-up module.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/LayerMask.h"
#include "engine/content/Content.h"
#include "engine/net/InternetReachability.h"
#include "engine/net/NetworkSettings.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/initialization/FrameworkSettings.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/crosspromo/ads/AdStatusListener.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/crosspromo/hub/MoreTamselViews.h"
#include "framework/crosspromo/hub/TamselNetworkCreativesConfiguration.h"
#include "framework/crosspromo/hub/TamselNetworkHardwareSettings.h"
#include "framework/crosspromo/hub/TamselNetworkHubAdHandler.h"
#include "framework/crosspromo/hub/TamselNetworkHubAdService.h"
#include "framework/crosspromo/hub/TamselNetworkHubAgeGate.h"
#include "framework/crosspromo/hub/TamselNetworkHubButtonManager.h"
#include "framework/crosspromo/hub/TamselNetworkHubCachedAd.h"
#include "framework/crosspromo/hub/TamselNetworkHubCampaignConfiguration.h"
#include "framework/crosspromo/hub/TamselNetworkHubConfiguration.h"
#include "framework/crosspromo/hub/TamselNetworkHubInitializer.h"
#include "framework/crosspromo/hub/TamselNetworkHubMoreTamsel.h"
#include "framework/crosspromo/hub/TamselNetworkHubMoreTamselAdService.h"
#include "framework/crosspromo/hub/TamselNetworkHubWrapper.h"
#include "framework/crosspromo/hub/UserActivity.h"
#include "framework/crosspromo/network/CrossPromotionService.h"
#include "framework/crosspromo/network/PlayerDefinition.h"
#include "framework/crosspromo/network/TamselNetworkCrossPromotionInitializer.h"
#include "framework/crosspromo/network/TamselNetworkHosts.h"
#include "framework/crosspromo/network/TamselNetworkInitializer.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/crosspromo/network/TamselNetworkTracking.h"
#include "framework/device/downloads/requests/ContentProvider.h"
#include "framework/device/hardware/IStorage.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/meta/agegates/AgeGateBuilder.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"
#include "framework/meta/agegates/AgeGateView.h"
#include "tests/framework/crosspromo/CrossPromoTestSupport.h"
#include "tests/support/FlowActionRecorder.h"
#include "tests/support/HardwareTesting.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace Tamsel::CrossPromo;
using Tamsel::Advertisement::AdConfig;
using Status = Tamsel::Advertisement::AdvertisementServiceStatus;
using Kind = TamselNetworkHubAdService::eKind;
using Result = Tamsel::AgeGates::AgeGateChallengeResult;
using GateKeys = Tamsel::AgeGates::AgeGateView::FlowParameterKeys;
using Tamsel::AgeGates::AgeGateTelemetry;

// A storage device with fixed figures, 1,000,000,000 bytes free of 2,000,000,000. SetUp adds it to
// the fixed hardware service, so code that asks that service for storage gets the same answer
// however full the test machine's disk is.
class RoomyHubStorage : public Tamsel::Hardware::IStorage {
public:
    std::int64_t AvailableFreeSpace() const override { return 1'000'000'000; }
    std::int64_t TotalSize() const override { return 2'000'000'000; }
};

// Stands in for the cross-promotion service with nothing but a content provider. The folder it is
// given is the one the provider works in, and the fixture passes a folder below the test's data
// directory, apart from other tests' downloads.
class TestMediaService : public Tamsel::Network::ICrossPromotionService {
public:
    explicit TestMediaService(const std::filesystem::path& folder)
        : m_Provider(std::make_shared<Tamsel::Downloads::Requests::ContentProvider>(folder)) {}
    // Hands out a reference to the member, so it holds only as long as the service does. The tests
    // copy the pointer into a local before they run frames.
    const std::shared_ptr<Tamsel::Downloads::Requests::ContentProvider>& MediaProvider() const override {
        return m_Provider;
    }
    // Nothing to start: the provider is complete once the constructor has run.
    void Initialize() override {}

private:
    std::shared_ptr<Tamsel::Downloads::Requests::ContentProvider> m_Provider;
};

// Turns a JSON text into an object for the configurations' LoadFromValues. A text that is no
// object is recorded as a failure with its content and yields an empty object. It uses EXPECT
// because gtest's ASSERT macros need a function that returns void.
Tamsel::Json::JsonObject ParseObject(const std::string& json) {
    const Tamsel::Json::JsonValue value = Tamsel::Json::TamselJson::JSONDecode(json);
    EXPECT_TRUE(value.IsObject()) << json;
    // The object is copied out, since the decoded value it belongs to ends with this function.
    return value.IsObject() ? *value.AsObject() : Tamsel::Json::JsonObject();
}

// Reads a whole file in binary mode, so picture and video bytes reach the server unaltered. A file
// that cannot be opened gives an empty string and no failure here; it shows later, as an empty
// body for that creative.
std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The catalogue the fixture loads. The URIs are relative, and the test server answers them below
// "/prod/". PDJ alone has a video and MNM alone has a Url, which sends its taps to a web page even
// though it also has a store key. ZZZ, which the campaigns name, is absent here and serves as the
// unknown app.
constexpr const char* kServedCatalogue = R"json({"Creatives": {
  "PDJ": {"StoreKey": "com.tamsel.puddlejump", "EndCardText": "Puddle Jump", "AppNameLine1": "Puddle",
          "IconURI": [{"URI": "Hub/PDJ/PDJ_icon.png"}], "ImageURI": [{"URI": "Hub/PDJ/PDJ_promo_en.png"}],
          "VideoURI": [{"URI": "Hub/PDJ/PDJ_promo_hd.mp4"}]},
  "BKB": {"StoreKey": "com.tamsel.bikebay", "EndCardText": "Bike Bay",
          "IconURI": [{"URI": "Hub/BKB/BKB_icon.png"}], "ImageURI": [{"URI": "Hub/BKB/BKB_promo_en.png"}]},
  "MNM": {"StoreKey": "com.tamsel.moonmarbles", "Url": "https://example.test/moon?from=hub",
          "IconURI": [{"URI": "Hub/MNM/MNM_icon.png"}], "ImageURI": [{"URI": "Hub/MNM/MNM_promo_en.png"}]}
}})json";

/// "Hub" serves the hub button and the race payoff; "Interstitial" the payoff too and the launch.
constexpr const char* kServedCampaigns = R"json({"Campaigns": {
  "Hub": {"Locations": ["HubButton", "RaceCompleted"], "Apps": ["PDJ", "ZZZ", "PDJ"], "CycleType": "NoCycle"},
  "Interstitial": {"Locations": ["RaceCompleted", "Launch"], "Apps": ["BKB", "MNM"], "CycleType": "NoCycle"}
}})json";

// An enabled placement with its location also used as Id and EntryPoint, so tokens and telemetry
// built from the entry point show the location's name. The type decides which hubs fit: an image
// popup fits "Interstitial" and is turned down for "Video". With showExitGate false a tap goes on
// without the gate.
AdConfig::AdEntry Placement(const std::string& location, const std::string& type, bool showExitGate = true) {
    AdConfig::AdEntry entry = AdConfig::AdEntry::Empty();
    entry.Location = location;
    entry.Id = location;
    entry.Type = type;
    entry.EntryPoint = location;
    entry.Enabled = true;
    entry.PaidFrequency = 1;
    entry.ShowExitGate = showExitGate;
    return entry;
}

// What an icon view would hand over when tapped, made without a view. The position comes back in
// the telemetry, so tests that check it pass their own number instead of the default 2.
UIIcon::IconMetadata TappedApp(const std::string& acronym, const std::string& storeKey, bool withPicture,
                               int position = 2) {
    UIIcon::IconMetadata metadata;
    metadata.AppAcronym = acronym;
    metadata.StoreKey = storeKey;
    metadata.AppPosition = position;
    // Without a picture the texture stays null, and the service counts such a tap but opens
    // nothing for it.
    if (withPicture) metadata.IconTexture = std::make_shared<Engine::Texture2D>(8, 8);
    return metadata;
}

// Runs the hub's ad service against a real HTTPS server on loopback. SetUp prepares hosts,
// hardware, media and catalogue but starts no service: a test calls StartService itself, or lets
// the wrapper make the service. Much of the hub's interface is static, so what a test sets there
// has to be undone by its end.
class HubServiceTest : public CrossPromoTesting::CrossPromoTest {
protected:
    // The order matters here. Trust in the server's certificate and the reachability come before
    // any request, and the server comes before the hosts, because the content host needs its port.
    // The network initializer runs only after the hosts are current.
    void SetUp() override {
        CrossPromoTest::SetUp();
        const auto& certificates = EngineTesting::TestCertificates::Loopback();
        auto network = Engine::DataAsset::CreateInstance<Engine::NetworkSettings>();
        // The authority that signed the loopback certificate is written to the data directory and
        // named as the trusted one. Without it the HTTPS downloads from the test server would fail
        // their certificate check.
        network->m_CaFile = certificates.WriteAuthority(dataDir()).string();
        Engine::NetworkSettings::SetCurrent(network);
        // Fixes the connection as a local network, whatever the machine has. The wrapper tests see
        // it again as connection type "wifi". TearDown lifts the override.
        Engine::InternetReachability::SetOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        auto hardware = std::make_shared<HardwareTesting::FixedHardwareService>();
        hardware->AddDevice<Tamsel::Hardware::IStorage>(std::make_shared<RoomyHubStorage>());
        Tamsel::Core::CoreServices::Set<Tamsel::Hardware::IHardwareService>(hardware);

        server = std::make_unique<EngineTesting::TestHttpServer>(&certificates);
        const auto creatives = std::filesystem::path(EngineTesting::ResourcesDir()) / "CrossPromo/Creatives/Hub";
        // Three apps with two pictures each, six bodies in all. QQQ, which the screen tests add to
        // the catalogue, gets none, so its downloads fail.
        for (const char* app : {"PDJ", "BKB", "MNM"})
            for (const std::string suffix : {"_icon.png", "_promo_en.png"}) {
                const std::string name = std::string(app) + suffix;
                // The path is the catalogue's URI behind "/prod/": "Hub/PDJ/PDJ_icon.png" is
                // answered at "/prod/Hub/PDJ/PDJ_icon.png". A name changed in one place must
                // change in the other.
                server->ServeBody("/prod/Hub/" + std::string(app) + "/" + name, ReadFileBytes(creatives / app / name),
                                  "image/png");
            }
        // The short clip of the shipped videos stands for the app's promo video.
        server->ServeBody(
            "/prod/Hub/PDJ/PDJ_promo_hd.mp4",
            ReadFileBytes(std::filesystem::path(EngineTesting::ResourcesDir()) / "Videos/Clips/TestPattern.mp4"),
            "video/mp4");
        auto hosts = Engine::DataAsset::CreateInstance<Tamsel::Network::TamselNetworkHosts>();
        hosts->m_StoreHost = "store.test.example";
        hosts->m_AttributionUrl = "https://attribution.test.example";
        hosts->m_TestProjectCode = "TST";
        // The server's port is known only at run time, so the content host is put together here
        // rather than written as a constant.
        hosts->m_ContentHost = "127.0.0.1:" + std::to_string(server->port());
        Tamsel::Network::TamselNetworkHosts::SetCurrent(hosts);
        LaterLaunch();
        Engine::DataAsset::CreateInstance<Tamsel::Network::TamselNetworkInitializer>()->Initialize();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a network
        // service that is not ready. TearDown still runs.
        ASSERT_TRUE(Tamsel::Network::TamselNetworkService::IsReady());
        // Registered after the network initializer has run, so later look-ups of the interface
        // find this service and its provider.
        Tamsel::Core::CoreServices::Set<Tamsel::Network::ICrossPromotionService>(
            std::make_shared<TestMediaService>(dataDir() / "media"));
        TamselNetworkCreativesConfiguration::LoadFromValues(ParseObject(kServedCatalogue));
    }
    // Requests are aborted first, so that no download finishes into a test that is being taken
    // apart. The settings and the reachability override are global and would otherwise reach the
    // next test. The core services are cleared last, after the base fixture's own clean-up.
    void TearDown() override {
        Engine::WebRequest::AbortAll();
        Engine::NetworkSettings::SetCurrent(nullptr);
        Engine::InternetReachability::SetOverride(std::nullopt);
        CrossPromoTest::TearDown();
        Tamsel::Core::CoreServices::Clear();
    }

    /// Starts the service and takes the campaigns as the server's answer.
    void StartService(const std::string& campaigns = kServedCampaigns) {
        // The service is made before the campaigns are read, because ReadCampaigns takes the
        // configuration from it.
        service = std::make_unique<TamselNetworkHubAdService>();
        ReadCampaigns(campaigns);
    }
    // Replaces the campaigns of the running service. It does not raise ServerResponseReceived, so
    // no icons are fetched; a test that needs them calls ServerAnswers afterwards. Tests also call
    // it halfway through to swap the campaigns.
    static void ReadCampaigns(const std::string& campaigns) {
        const auto& configuration = TamselNetworkHubAdService::Configuration();
        // Both checks ignore the name they are given, the first with false and the second with
        // true, so which app is served depends on the campaigns and the catalogue alone.
        configuration->SetAppChecks({[](std::string_view) { return false; }, [](std::string_view) { return true; }});
        configuration->LoadFromValues(ParseObject(campaigns), true);
    }
    // Raises the event that follows a server answer, without changing the campaigns. Each call
    // starts a round of icon downloads, so a second call fetches the same icons again.
    static void ServerAnswers() {
        const auto& configuration = TamselNetworkHubAdService::Configuration();
        configuration->ServerResponseReceived.Invoke(configuration.get());
    }
    // Runs frames until the condition holds or the limit is reached. The condition is asked once
    // per frame and once more at the end, so it must be repeatable without side effects. A false
    // result means that the time ran out.
    template <typename Done>
    static bool Until(Done done, int limit = 800) {
        for (int frame = 0; frame < limit && !done(); ++frame) {
            Frame();
            // The pause gives the server and the downloads real time between frames. With 800
            // frames of 2 ms a wait lasts at least 1.6 seconds before it gives up.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    /// Records the statuses of the kind.
    std::vector<Status>& Listen(Kind kind) {
        // The kind is the index into the fixture's array: Automatic is 0 and HubButton is 1, which
        // is how the tests read statuses[0] and statuses[1]. The returned reference stays valid
        // for the whole test because the array is a member.
        auto& heard = statuses[static_cast<int>(kind)];
        // A dismissal empties the stream of its kind, so this subscription lasts only until that
        // hub closes. A test that wants to hear the next hub has to listen again, which Prepare
        // does on each call.
        TamselNetworkHubAdService::HubAdStatusUpdated(kind).Add(
            Tamsel::Delegate<void(Status)>(&heard, [&heard](Status status) { heard.push_back(status); }));
        return heard;
    }
    /// Prepares a hub of the kind for the placement and waits for its answer.
    bool Prepare(Kind kind, const AdConfig::AdEntry& placement) {
        // Subscribes before it asks for the hub, so an answer given within the cache call itself
        // is heard too.
        auto& heard = Listen(kind);
        // The list may still hold statuses of earlier hubs. Counting them first makes the wait end
        // on a new one: with two already heard, it waits for the third.
        const std::size_t before = heard.size();
        if (kind == Kind::Automatic)
            TamselNetworkHubAdService::CacheInterstitialAd(placement);
        else
            TamselNetworkHubAdService::CacheHubButtonAd(placement);
        Until([&] { return heard.size() > before; });
        // False covers two outcomes, a status other than success and no status before the frames
        // ran out. Tests that care which it was look at the last status themselves.
        return heard.size() > before && heard.back() == Status::AdCacheSucess;
    }
    // The screen belongs to the running service, so a service must have been made before this is
    // called.
    static TamselNetworkHubMoreTamselAdService& Screen() { return *TamselNetworkHubAdService::MoreTamselAdService(); }
    // Raises the screen's tap event directly, past the icon views. Whatever a view would record
    // before the tap, such as the store action type, the test has to write itself.
    static void Tap(const UIIcon::IconMetadata* metadata) { Screen().ButtonTapped.Invoke(metadata); }
    static std::vector<std::string> Opened() { return Engine::Application::openedURLs(); }
    // Builds the campaign token a store link should carry, as prefix, country tier, promo, kind
    // and entry point joined by underscores. With "Img", "Int" and "Launch" it ends in
    // "_Img_Int_Launch". The tier is asked at run time, so the expectation does not depend on the
    // machine's locale.
    static std::string Token(const std::string& prefix, const std::string& promo, const std::string& kind,
                             const std::string& entryPoint) {
        return prefix + "_" + Tamsel::Network::PlayerDefinition::CountryTierByLocale() + "_" + promo + "_" + kind +
               "_" + entryPoint;
    }
    /// The flow on a view that keeps the actions asked of it.
    RaceTesting::ActionRecordingView* RecordFlow() {
        return RaceTesting::StartRecordingFlow([] { Frames(3); });
    }
    // The parameters of the latest action asked of the flow. At least one must have been recorded,
    // since back() on an empty list is undefined; the tests check the recorded keys or the open
    // gate first.
    static const Tamsel::Flow::ParameterDictionary& GateParameters(const RaceTesting::ActionRecordingView& recorder) {
        return recorder.asked.back().parameters;
    }
    // Ends the gate as its view would, by calling the closed action that the service passed along
    // with the flow request. The recording view shows no gate, so nothing ends until a test calls
    // this.
    static void CloseGate(const RaceTesting::ActionRecordingView& recorder, Result result) {
        const auto* closed = Tamsel::Flow::FindParameter<Tamsel::AgeGates::AgeGateBuilder::ClosedAction>(
            GateParameters(recorder), GateKeys::Actions::CLOSED_ACTION);
        // Fatal only for this function: it returns, and the calling test goes on to its next line.
        ASSERT_NE(closed, nullptr);
        // The action is copied before it is called, so it stays alive even if the call changes the
        // recorded parameters it was found in.
        const auto answer = *closed;
        answer(result);
    }

    // Declared before the service, so it is destroyed after it.
    std::unique_ptr<EngineTesting::TestHttpServer> server;
    std::unique_ptr<TamselNetworkHubAdService> service;
    // One list per kind, [0] for Automatic and [1] for HubButton, filled by Listen.
    std::vector<Status> statuses[2];
};

// The two campaigns name five apps: PDJ, ZZZ, PDJ, BKB and MNM. Without the unknown ZZZ and the
// second PDJ three icons are left, and the event counted here is raised once for each that
// arrives.
TEST_F(HubServiceTest, EachCampaignAnswerFetchesTheIconsOfEveryKnownAppOnce) {
    StartService();
    int icons = 0;
    TamselNetworkHubAdService::OnIntialized().Add([&] { ++icons; });
    Frames(30);
    EXPECT_EQ(icons, 0) << "no server answer, no downloads";

    // The capture begins before the answer, so the message about the unknown app falls within it.
    Engine::ScopedLogCapture log;
    ServerAnswers();
    EXPECT_TRUE(Until([&] { return icons == 3; })) << "PDJ, BKB and MNM; the unknown app and the repeat are skipped";
    EXPECT_TRUE(log->Contains("ZZZ"));
    const auto provider = Tamsel::Core::CoreServices::Get<Tamsel::Network::ICrossPromotionService>()->MediaProvider();
    EXPECT_TRUE(provider->IsAssetAvailable(server->Url("/prod/Hub/PDJ/PDJ_icon.png")));
    EXPECT_FALSE(provider->IsAssetAvailable(server->Url("/prod/Hub/PDJ/PDJ_promo_en.png"))) << "images wait for a hub";

    ServerAnswers();
    // The counter is not reset between the answers, so six is three from the first and three from
    // the second.
    EXPECT_TRUE(Until([&] { return icons == 6; })) << "a second answer fetches them again";
}

// Covers how a placement finds its campaign: the names are compared with their case, a hub button
// placement is matched to the location "HubButton", and the first campaign that lists a location
// wins.
TEST_F(HubServiceTest, APlacementIsServedByTheFirstCampaignLocationListingIt) {
    StartService();
    struct Case {
        std::string location, type;
        const char* campaign;  // null: nothing serves
        const char* app;
    };
    // "launch" finds nothing because the campaign says "Launch". "MainMenuHubButton" is served by
    // the "HubButton" location. "RaceCompleted" stands in both campaigns and goes to Hub, the
    // first. The unserved cases come first, before any case starts a download whose late status
    // could land in a list expected to be empty.
    for (const Case& c :
         {Case{"MainMenu", "Video", nullptr, nullptr}, Case{"launch", "Interstitial", nullptr, nullptr},
          Case{"MainMenuHubButton", "HubButton", "Hub", "PDJ"}, Case{"HubButton", "HubButton", "Hub", "PDJ"},
          Case{"RaceCompleted", "Video", "Hub", "PDJ"}, Case{"Launch", "Interstitial", "Interstitial", "BKB"}}) {
        SCOPED_TRACE(c.location);
        Engine::ScopedLogCapture log;
        auto& heard = Listen(Kind::Automatic);
        // The list is shared by all the cases, so what an earlier one left is dropped.
        heard.clear();
        TamselNetworkHubAdService::CacheInterstitialAd(Placement(c.location, c.type));
        // Read without running a frame: campaign and app are chosen within the cache call itself,
        // and only the creatives take time.
        const auto prepared = TamselNetworkHubAdService::PreparedAd(Kind::Automatic);
        // A placement that nothing serves still leaves a prepared hub, one without a serving
        // request. A hub that exists is therefore not yet a hub that can be shown.
        ASSERT_NE(prepared, nullptr);
        if (c.campaign == nullptr) {
            EXPECT_EQ(prepared->CurrentServingRequest, nullptr);
            EXPECT_TRUE(log->Contains(TamselNetworkHubAdService::NotProcessedMessage));
            Frames(5);
            EXPECT_TRUE(heard.empty()) << "no status: the framework's caching timer ends it";
            continue;
        }
        ASSERT_NE(prepared->CurrentServingRequest, nullptr);
        EXPECT_EQ(prepared->CurrentServingRequest->Type, c.campaign);
        ASSERT_NE(prepared->App, nullptr);
        EXPECT_EQ(prepared->App->Name, c.app);
        EXPECT_EQ(prepared->AdEntry.Location, c.location);
    }
}

// Follows a prepared hub and its texture through the three ways they end or fail: a placement of
// another type, a newer preparation, and campaigns with nothing to show.
TEST_F(HubServiceTest, AHubIsPreparedOnlyWhenItsAppAndCreativesAreThereAndFitsOnlyItsKindOfPlacement) {
    StartService();
    const auto launch = Placement("Launch", "Interstitial");
    ASSERT_TRUE(Prepare(Kind::Automatic, launch));
    const auto prepared = TamselNetworkHubAdService::PreparedAd(Kind::Automatic);
    EXPECT_EQ(prepared->Layout->Name(), TamselNetworkHubLayoutConfiguration::eLayout::ImagePopup);
    ASSERT_NE(prepared->Image.Texture, nullptr);
    EXPECT_GT(prepared->Image.Texture->width(), 8);
    EXPECT_TRUE(TamselNetworkHubAdService::IsInterstitialAdCached(launch));

    // This reference keeps the texture object alive after the hub has dropped it, so that it can
    // still be asked whether it was destroyed.
    const auto texture = prepared->Image.Texture;
    // Asking has an effect: a placement that does not fit makes the service drop the hub and
    // destroy its texture. Code that asks for the wrong placement loses what it had prepared.
    EXPECT_FALSE(TamselNetworkHubAdService::IsInterstitialAdCached(Placement("RaceCompleted", "Video")))
        << "an image popup does not fit a video placement";
    EXPECT_EQ(TamselNetworkHubAdService::PreparedAd(Kind::Automatic), nullptr) << "the hub is forgotten";
    EXPECT_TRUE(texture->IsDestroyed()) << "with its texture";

    // A hub replaced by the next preparation lets its texture go too.
    ASSERT_TRUE(Prepare(Kind::Automatic, launch));
    // Held for the same reason as above, because the next preparation takes this hub's place.
    const auto replaced = TamselNetworkHubAdService::PreparedAd(Kind::Automatic)->Image.Texture;
    ASSERT_TRUE(Prepare(Kind::Automatic, launch));
    EXPECT_TRUE(replaced->IsDestroyed());

    // A location without apps, and an app the catalogue does not know.
    {
        Engine::ScopedLogCapture log;
        // The same service gets new campaigns. Launch is still listed but has no apps, and the hub
        // button's one app is missing from the catalogue, so the two preparations fail for
        // different reasons.
        ReadCampaigns(R"({"Campaigns": {"Interstitial": {"Locations": ["Launch"], "Apps": []},
                                        "Hub": {"Locations": ["HubButton"], "Apps": ["ZZZ"]}}})");
        EXPECT_FALSE(Prepare(Kind::Automatic, launch));
        EXPECT_TRUE(log->Contains(TamselNetworkHubAdService::EmptyAppListMessage));
        EXPECT_EQ(statuses[0].back(), Status::AdCacheFailed);
        EXPECT_FALSE(Prepare(Kind::HubButton, Placement("MainMenuHubButton", "HubButton")));
        // The hub of an unknown app remains as a record without an app, and the question on the
        // next line answers no for it.
        EXPECT_EQ(TamselNetworkHubAdService::PreparedAd(Kind::HubButton)->App, nullptr);
        EXPECT_FALSE(TamselNetworkHubAdService::IsHubButtonAdCached(Placement("MainMenuHubButton", "HubButton")));
    }
}

// Follows a tap from the screen through the gate to the store page, first with a gate that is
// passed and then with one that is cancelled.
TEST_F(HubServiceTest, ATapPassesTheExitGateToTheStoreWithTheCampaignParameters) {
    StartService();
    // The flow must be recording before the first tap, as the gate is asked for through a flow
    // action.
    RaceTesting::ActionRecordingView* recorder = RecordFlow();
    ASSERT_NE(recorder, nullptr);
    Tamsel::Input::TouchManager* touches = Tamsel::Input::TouchManager::Instance();
    const auto payoff = Placement("Launch", "Interstitial");
    ASSERT_TRUE(Prepare(Kind::Automatic, payoff));
    TamselNetworkHubAdService::PlayInterstitialAd();
    ASSERT_TRUE(TamselNetworkHubAdService::MoreTamselHubIsShowing());
    EXPECT_EQ(statuses[0].back(), Status::AdDisplayed);
    EXPECT_EQ(UserActivity::GetValueForKey(UserActivity::HubType).value_or(""), "ImagePopup");

    // An icon without a picture opens nothing; one with a picture opens the gate.
    const auto bare = TappedApp("BKB", "com.tamsel.bikebay", false);
    // This tap opens nothing but still counts, which the total of three further down includes.
    Tap(&bare);
    EXPECT_EQ(TamselNetworkHubAdService::OpenGate(), nullptr);
    EXPECT_TRUE(recorder->asked.empty());
    // Written by hand because Tap goes past the view. The value comes back twice, as the promo
    // part of the campaign token and as utm_medium.
    UserActivity::AddToHubTelemery(UserActivity::StoreActionType, "Img");
    const auto pictured = TappedApp("BKB", "com.tamsel.bikebay", true, 3);
    Tap(&pictured);
    ASSERT_NE(TamselNetworkHubAdService::OpenGate(), nullptr);
    ASSERT_EQ(recorder->Keys(), std::vector<std::string>{"GO_TO_AGE_GATE"});
    const auto* challenge = Tamsel::Flow::FindParameter<Tamsel::Flow::ParameterDictionary>(
        GateParameters(*recorder), GateKeys::CHALLENGE_PARAMETERS);
    ASSERT_NE(challenge, nullptr);
    // The name comes from the catalogue's EndCardText. The tapped metadata holds only the acronym
    // and the store key.
    EXPECT_EQ(*Tamsel::Flow::FindParameter<std::string>(*challenge, "APP_NAME"), "Bike Bay");
    EXPECT_EQ(*Tamsel::Flow::FindParameter<std::shared_ptr<Engine::Texture2D>>(*challenge, "IMAGE_SHAPE_GATE"),
              pictured.IconTexture);
    EXPECT_EQ(challenge->count("EXTERNAL_URL"), 0u) << "a store app, no web link";
    EXPECT_FALSE(touches->enabled()) << "the touch manager is off while the gate is up";
    EXPECT_EQ(AgeGateTelemetry::Property(AgeGateTelemetry::AppName), "BKB");

    // Taps while the gate is up are counted and open nothing more.
    Tap(&pictured);
    EXPECT_EQ(recorder->asked.size(), 1u);
    // Three taps: the one without a picture, the one that opened the gate and the one while it was
    // up. One gate was asked for, yet the count and the tap events cover all three.
    EXPECT_EQ(TamselNetworkHubAdService::PreparedAd(Kind::Automatic)->NbDownloadTapped, 3);
    EXPECT_EQ(Events("TapCTATNHub").size(), 3u);
    EXPECT_TRUE(Opened().empty());

    int passed = 0;
    TamselNetworkHubAdService::OnAgeGateSuccess().Add([&] { ++passed; });
    CloseGate(*recorder, Result::Success);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(TamselNetworkHubAdService::OpenGate(), nullptr);
    EXPECT_TRUE(touches->enabled());
    // The page opens inside the gate's closed action, with no frame in between.
    ASSERT_EQ(Opened().size(), 1u);
    // "Int" is the part for an automatic hub; the hub button's test expects "But" in the same
    // place.
    const std::string token =
        Token(Tamsel::Network::TamselNetworkService::CampaignTokenPrefix(), "Img", "Int", "Launch");
    const auto& parameters = TamselNetworkHubAdService::StoreParameters();
    EXPECT_EQ(parameters.at("utm_campaign"), token);
    EXPECT_EQ(parameters.at("utm_medium"), "Img");
    EXPECT_EQ(parameters.at("utm_source"), "HubInterstitial");
    EXPECT_NE(Opened()[0].find("id=com.tamsel.bikebay"), std::string::npos) << Opened()[0];
    EXPECT_NE(Opened()[0].find("utm_source=HubInterstitial"), std::string::npos) << Opened()[0];
    EXPECT_EQ(TamselNetworkHubAdService::GatedAd(), nullptr) << "a store page forgets the gated hub";
    EXPECT_EQ(AgeGateTelemetry::Property(AgeGateTelemetry::CloseReason), "SUCCESS");
    EXPECT_TRUE(TamselNetworkHubAdService::SuppressExitGate()) << "the location skips the gate once it is passed";

    // A gate that is cancelled opens nothing.
    TamselNetworkHubAdService::SetSuppressExitGate(false);
    // Passing the first gate had switched the suppression on, so it is switched off above.
    // Otherwise this tap would go straight to the store and there would be no gate to cancel.
    Tap(&pictured);
    int closed = 0;
    TamselNetworkHubAdService::OnAgeGateClosed().Add([&] { ++closed; });
    CloseGate(*recorder, Result::Cancelled);
    EXPECT_EQ(closed, 1);
    // Still the one page from the passed gate.
    EXPECT_EQ(Opened().size(), 1u);
}

// Goes through the three states of the gate on the hub button's kind: suppressed, turned off by
// the placement, and asked for again. The tapped app has the same data throughout, so the
// differences come from those settings.
TEST_F(HubServiceTest, TheGateIsSkippedOnlyWhenSuppressedOrTurnedOffAndTheIconHubReportsItsOwnParameters) {
    StartService();
    RaceTesting::ActionRecordingView* recorder = RecordFlow();
    ASSERT_NE(recorder, nullptr);
    const auto button = Placement("MainMenuHubButton", "HubButton");
    ASSERT_TRUE(Prepare(Kind::HubButton, button));
    EXPECT_EQ(TamselNetworkHubAdService::PreparedAd(Kind::HubButton)->Layout->Name(),
              TamselNetworkHubLayoutConfiguration::eLayout::LargeIcons);
    TamselNetworkHubAdService::PlayHubButtonAd();
    UserActivity::AddToHubTelemery(UserActivity::StoreActionType, "Ico");

    // Set as though a gate had been passed earlier. The placement itself asks for the gate, so
    // this flag alone lets the tap through.
    TamselNetworkHubAdService::SetSuppressExitGate(true);
    const auto app = TappedApp("PDJ", "com.tamsel.puddlejump", true, 4);
    Tap(&app);
    EXPECT_TRUE(recorder->asked.empty()) << "a suppressed gate is skipped";
    ASSERT_EQ(Opened().size(), 1u);
    const auto& parameters = TamselNetworkHubAdService::StoreParameters();
    // The icon hub's token carries "Ico" from the store action type written above and "But" for
    // its kind, and the source is plain "Hub" instead of "HubInterstitial".
    EXPECT_EQ(parameters.at("utm_campaign"),
              Token(Tamsel::Network::TamselNetworkService::CampaignTokenPrefix(), "Ico", "But", "MainMenuHubButton"));
    EXPECT_EQ(parameters.at("utm_source"), "Hub");
    // The position given to TappedApp is reported to both telemetries, the gate's and the hub's,
    // as text.
    EXPECT_EQ(AgeGateTelemetry::Property(AgeGateTelemetry::ParentPositionNumber), "4");
    EXPECT_EQ(UserActivity::GetValueForKey(UserActivity::AppPosition).value_or(""), "4");

    // The dismissal ends the suppression; a placement without the gate goes straight on.
    Screen().Close();
    // The suppression belongs to the hub that was up. Were it to outlast the dismissal, the next
    // hub would skip its gate as well.
    EXPECT_FALSE(TamselNetworkHubAdService::SuppressExitGate());
    ASSERT_TRUE(Prepare(Kind::HubButton, Placement("MainMenuHubButton", "HubButton", false)));
    TamselNetworkHubAdService::PlayHubButtonAd();
    Tap(&app);
    EXPECT_TRUE(recorder->asked.empty());
    // One page from the suppressed gate and one from the placement without a gate, while the flow
    // has still been asked for nothing.
    EXPECT_EQ(Opened().size(), 2u);
    // Replaces the hub without closing it first. The gate setting is taken from the new placement,
    // so the gate is back.
    ASSERT_TRUE(Prepare(Kind::HubButton, button));
    TamselNetworkHubAdService::PlayHubButtonAd();
    Tap(&app);
    EXPECT_EQ(recorder->Keys(), std::vector<std::string>{"GO_TO_AGE_GATE"}) << "the placement asks for the gate again";
}

// MNM has both a store key and a web address in the catalogue, and the address decides: the tap
// opens the link, not the store. The gate still comes first.
TEST_F(HubServiceTest, AWebLinkOpensAfterTheGateWithItsOwnTokenAndOnlyAsAWebAddress) {
    StartService(R"({"Campaigns": {"Interstitial": {"Locations": ["Launch"], "Apps": ["MNM"]}}})");
    RaceTesting::ActionRecordingView* recorder = RecordFlow();
    ASSERT_NE(recorder, nullptr);
    ASSERT_TRUE(Prepare(Kind::Automatic, Placement("Launch", "Interstitial")));
    TamselNetworkHubAdService::PlayInterstitialAd();
    UserActivity::AddToHubTelemery(UserActivity::StoreActionType, "Img");
    const auto app = TappedApp("MNM", "com.tamsel.moonmarbles", true);
    Tap(&app);
    const auto* challenge = Tamsel::Flow::FindParameter<Tamsel::Flow::ParameterDictionary>(
        GateParameters(*recorder), GateKeys::CHALLENGE_PARAMETERS);
    ASSERT_NE(challenge, nullptr);
    EXPECT_TRUE(*Tamsel::Flow::FindParameter<bool>(*challenge, "EXTERNAL_URL"));
    EXPECT_TRUE(Opened().empty()) << "nothing before the gate";
    CloseGate(*recorder, Result::Success);
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://example.test/moon?from=hub"});
    std::string prefix = Tamsel::Network::TamselNetworkService::CampaignTokenPrefix();
    // The first two characters of the campaign prefix become "DD" for a web link and the rest
    // stays, so a prefix "XXabc" would be expected as "DDabc".
    prefix.replace(0, 2, "DD");
    EXPECT_EQ(TamselNetworkHubAdService::StoreParameters().at("utm_campaign"), Token(prefix, "Img", "Int", "Launch"));
    EXPECT_NE(TamselNetworkHubAdService::GatedAd(), nullptr) << "a web link keeps the gated hub";

    // Addresses with another scheme than the web's are refused: the call returns false, opens
    // nothing and logs one error. Two refusals make two errors, and the opened list keeps its one
    // entry.
    Engine::ScopedLogCapture log;
    EXPECT_FALSE(TamselNetworkHubAdService::OpenExternalURL("intent://store#Intent;end"));
    EXPECT_FALSE(TamselNetworkHubAdService::OpenExternalURL("file:///etc/passwd"));
    EXPECT_EQ(Opened().size(), 1u);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 2u);
}

// A hub of the other kind stays prepared throughout, to show that closing one kind leaves the
// other's hub and status stream alone.
TEST_F(HubServiceTest, ADismissalCleansUpItsKindAndTellsTheHubButtonOnlyAfterItsTap) {
    StartService();
    int finished = 0;
    TamselNetworkHubButtonManager::Instance().TamselNetworkHubButtonFinished.Add([&] { ++finished; });
    // Without the exit gate, so the tap in the loop is finished before the screen closes and no
    // gate stays open.
    const auto button = Placement("MainMenuHubButton", "HubButton", false);
    ASSERT_TRUE(Prepare(Kind::Automatic, Placement("Launch", "Interstitial")));
    ASSERT_TRUE(Prepare(Kind::HubButton, button));

    struct Case {
        eHubTrigger trigger, after;
        int finished;
    };
    // The finished count runs on across the cases. A hub opened automatically leaves the trigger
    // as it was and the count at 0. One opened by a tap on the button resets the trigger to NONE
    // and raises the count to 1.
    for (const Case& c : {Case{eHubTrigger::AUTOMATIC, eHubTrigger::AUTOMATIC, 0},
                          Case{eHubTrigger::HUB_BUTTON_TAPPED, eHubTrigger::NONE, 1}}) {
        // The first round uses the hub prepared above. Its dismissal drops that hub, so the second
        // round has to prepare another.
        if (!TamselNetworkHubAdService::PreparedAd(Kind::HubButton)) {
            ASSERT_TRUE(Prepare(Kind::HubButton, button));
        }
        // Only the last status is compared below, so a status that is heard more than once makes
        // no difference.
        Listen(Kind::HubButton);
        TamselNetworkHubWrapper::HubTrigger = c.trigger;
        TamselNetworkHubAdService::PlayHubButtonAd();
        const auto app = TappedApp("PDJ", "com.tamsel.puddlejump", true);
        Tap(&app);
        Screen().Close();
        EXPECT_EQ(statuses[1].back(), Status::AdDismissed);
        EXPECT_EQ(TamselNetworkHubWrapper::HubTrigger, c.after);
        EXPECT_EQ(finished, c.finished);
        // The count belongs to the hub, not to the session: each round shows a new hub with one
        // tap, so it is "1" both times.
        EXPECT_EQ(UserActivity::GetValueForKey(UserActivity::NBDownloadTapped).value_or(""), "1");
        EXPECT_EQ(TamselNetworkHubAdService::PreparedAd(Kind::HubButton), nullptr);
        EXPECT_TRUE(TamselNetworkHubAdService::HubAdStatusUpdated(Kind::HubButton).Empty())
            << "no subscriber until the next handler";
        EXPECT_FALSE(TamselNetworkHubAdService::HubAdStatusUpdated(Kind::Automatic).Empty())
            << "the other kind keeps its stream";
        ASSERT_NE(TamselNetworkHubAdService::PreparedAd(Kind::Automatic), nullptr);
    }
}

// ---- through the ad framework ----------------------------------------------

class HubWrapperTest : public HubServiceTest {
protected:
    // Adds the wrapper through which the ad framework drives the hub, with the shipped
    // configuration. No service exists when this is done; Answer makes it.
    void SetUp() override {
        HubServiceTest::SetUp();
        wrapper = TamselNetworkHubWrapper::Load();
        ASSERT_NE(wrapper, nullptr);
        // A plain pointer to the configuration inside the wrapper. Changes through it are what the
        // wrapper sees, and it is valid only while the wrapper is held.
        configuration = dynamic_cast<TamselNetworkHubConfiguration*>(wrapper->Configuration());
        ASSERT_NE(configuration, nullptr);
        // The shipped placements, as the server would send them.
        Tamsel::Json::JsonFile document;
        document.ParseFromString(
            ReadFileBytes(std::filesystem::path(EngineTesting::ResourcesDir()) / "Configs/TamselNetworkHub.json"));
        configuration->LoadFromJsonFile(document);
        ASSERT_TRUE(configuration->Enabled);
        // Set after the file has been loaded, so the file's own values cannot take their place.
        // They have to be in before Answer starts the service.
        configuration->AdHandlerWaitTime = 1;
        configuration->InterstitialsFirstRun = true;
        for (auto& entry : configuration->Locations) entry.PaidFrequency = 1;
    }
    // The order counts: Initialize makes no service until a response has been received. A test may
    // call this again, and the service already made is kept.
    void Answer() {
        wrapper->OnResponseReceivedFromServer(configuration);
        wrapper->Initialize();
    }
    // Appends each answer to one shared list, so in the tests that preload and then show, the
    // first entry is the preload's and the second the show's.
    std::function<void(bool)> Record() {
        return [this](bool success) { answers.push_back(success); };
    }

    std::shared_ptr<TamselNetworkHubWrapper> wrapper;
    TamselNetworkHubConfiguration* configuration = nullptr;
    std::vector<bool> answers;
};

// Takes away the conditions for starting one at a time: first no answer, then an answer with the
// configuration disabled, then both in order.
TEST_F(HubWrapperTest, TheServiceStartsWithAnEnabledAnsweredConfigurationAndCountsAfterTheFirstIcon) {
    EXPECT_EQ(Tamsel::Advertisement::AdvertisementHelper::GetAdServiceFromName("CROSSPROMO")->Advertisement, wrapper);
    wrapper->Initialize();
    EXPECT_EQ(wrapper->Service(), nullptr) << "no server answer yet";
    configuration->Enabled = false;
    Answer();
    EXPECT_EQ(wrapper->Service(), nullptr) << "disabled";
    configuration->Enabled = true;
    Answer();
    ASSERT_NE(wrapper->Service(), nullptr);
    EXPECT_EQ(Tamsel::Core::CoreServices::Get<TamselNetworkHubAdService>(), wrapper->Service());
    const auto first = wrapper->Service();
    Answer();
    EXPECT_EQ(wrapper->Service(), first) << "made once";

    ReadCampaigns(kServedCampaigns);
    // The service exists by now, but the cache map stays empty until the first icon has arrived.
    // The other tests wait for the map in the same way.
    EXPECT_TRUE(wrapper->CacheMap().empty());
    ServerAnswers();
    EXPECT_TRUE(Until([&] { return !wrapper->CacheMap().empty(); })) << "initialised once an icon has arrived";

    EXPECT_FALSE(wrapper->IsAdsSDK());
    // The wrapper counts as an ads SDK only with an enabled reward location. Placement makes
    // enabled entries, so this one is switched off first.
    auto reward = Placement("Shop", "Reward");
    reward.Enabled = false;
    configuration->Locations.push_back(reward);
    EXPECT_FALSE(wrapper->IsAdsSDK()) << "a disabled reward location";
    // The list holds its own copy of the entry, so the change is made in the list; changing the
    // local variable would do nothing.
    configuration->Locations.back().Enabled = true;
    EXPECT_TRUE(wrapper->IsAdsSDK());
}

// The whole way of an automatic hub as the framework drives it: preload, show, telemetry and
// close, with the connection lost while the hub is up.
TEST_F(HubWrapperTest, APayoffPreloadsAndShowsTheHubWithItsTelemetryAndAnOfflineCloseIsCellular) {
    Answer();
    ReadCampaigns(kServedCampaigns);
    ServerAnswers();
    ASSERT_TRUE(Until([&] { return !wrapper->CacheMap().empty(); })) << "the hub is ready once an icon has arrived";
    wrapper->PreLoadAdvertisement("RaceCompleted", "", 1, Record());
    EXPECT_TRUE(Until([&] { return !answers.empty(); }));
    ASSERT_EQ(answers, std::vector<bool>{true});
    // Compared with an optional that holds true, so a wrapper without an answer is told apart from
    // one that answers no.
    EXPECT_EQ(wrapper->IsVideoAdLoaded(Placement("RaceCompleted", "Video")), std::optional<bool>(true));

    wrapper->ShowInterstitial("RaceCompleted", "", 0.0f, 1, Record(), true);
    EXPECT_TRUE(Until([] { return TamselNetworkHubAdService::MoreTamselHubIsShowing(); }));
    EXPECT_EQ(TamselNetworkHubWrapper::HubTrigger, eHubTrigger::AUTOMATIC);
    EXPECT_EQ(Events("OpenInterstitial").size(), 1u);
    // An automatic hub counts as an ad seen. The test of the hub button expects 0 at the same
    // point.
    EXPECT_EQ(Tamsel::Network::TamselNetworkService::UserTelemetry()->TotalAdsSeen, 1) << "an automatic hub is seen";
    EXPECT_EQ(Property("total_ads_seen"), "1");
    EXPECT_EQ(UserActivity::GetValueForKey(UserActivity::OpenReason).value_or(""), "Automatic");
    EXPECT_EQ(UserActivity::GetValueForKey(UserActivity::HubType).value_or(""), "VideoPopup");
    EXPECT_EQ(AgeGateTelemetry::Property(AgeGateTelemetry::EntryPointDetails), "RaceCompleted");

    // The engine's state and the framework's own reachability are set separately, the second by
    // the callback with "false". Both are in place before the hub closes, because the close event
    // reports them.
    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::NotReachable);
    Tamsel::Networking::TamselInternetReachability::Instance()->InternetIsReachableCallback("false");
    Screen().Close();
    EXPECT_TRUE(Until([&] { return answers.size() == 2; }));
    // The show is answered with true even though the connection was gone when the hub closed.
    ASSERT_EQ(answers, (std::vector<bool>{true, true}));
    const auto closes = Events("CloseInterstitial");
    ASSERT_EQ(closes.size(), 1u);
    // With no network the type still reads "cellular"; the loss itself is reported only in
    // connection_status.
    EXPECT_EQ(closes[0].Parameters.at("connection_type"), "cellular");
    EXPECT_EQ(closes[0].Parameters.at("connection_status"), "offline");
}

// The same ShowInterstitial call as for the payoff, but with the hub button's trigger. That
// trigger makes it a hub opened by the player, logged as OpenHub and CloseHub and not counted as
// an ad seen.
TEST_F(HubWrapperTest, TheHubButtonsPlacementOpensTheIconHubForThePlayerAndLogsOpenAndCloseHub) {
    Answer();
    ReadCampaigns(kServedCampaigns);
    configuration->AddLocation(Placement("MainMenuHubButton", "HubButton"));
    wrapper->PreLoadAdvertisement("MainMenuHubButton", "", 1, Record());
    EXPECT_TRUE(Until([&] { return !answers.empty(); }));
    EXPECT_EQ(wrapper->IsHubButtonAdLoaded(Placement("MainMenuHubButton", "HubButton")), std::optional<bool>(true));
    // Set by the test in the place of a tap on the button, before the show, since the open event
    // and the open reason depend on it.
    TamselNetworkHubWrapper::HubTrigger = eHubTrigger::HUB_BUTTON_TAPPED;
    wrapper->ShowInterstitial("MainMenuHubButton", "", 0.0f, 1, Record(), true);
    EXPECT_TRUE(Until([] { return TamselNetworkHubAdService::MoreTamselHubIsShowing(); }));
    EXPECT_EQ(Events("OpenHub").size(), 1u);
    EXPECT_EQ(Tamsel::Network::TamselNetworkService::UserTelemetry()->TotalAdsSeen, 0) << "a tapped hub is no ad seen";
    EXPECT_TRUE(Events("OpenInterstitial").empty());
    EXPECT_EQ(UserActivity::GetValueForKey(UserActivity::OpenReason).value_or(""), "Player");
    EXPECT_EQ(UserActivity::GetValueForKey(UserActivity::EntryPointDetails).value_or(""), "MainMenu")
        << "the placement's name without the hub button's word";
    EXPECT_EQ(UserActivity::GetValueForKey(UserActivity::HubType).value_or(""), "LargeIcons");
    Screen().Close();
    EXPECT_TRUE(Until([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(Events("CloseHub").size(), 1u);
    // The local network set in SetUp is reported as "wifi".
    EXPECT_EQ(Events("CloseHub")[0].Parameters.at("connection_type"), "wifi");
    EXPECT_EQ(TamselNetworkHubWrapper::HubTrigger, eHubTrigger::NONE) << "the hub button's hub has ended";
}

// A time-out must reach the kind that was waiting and no other. The hub button's hub is prepared
// first so that there is something to lose.
TEST_F(HubWrapperTest, ACacheTimeOutClearsTheHubOfTheHandlersKindOnly) {
    Answer();
    // No location lists "RaceCompleted", so its preload gets neither a hub with an app nor a
    // status. The preload therefore stays unanswered until the time-out is sent by hand.
    ReadCampaigns(R"({"Campaigns": {"Hub": {"Locations": ["HubButton"], "Apps": ["PDJ"]}}})");
    ASSERT_TRUE(Prepare(Kind::HubButton, Placement("MainMenuHubButton", "HubButton")));
    wrapper->PreLoadAdvertisement("RaceCompleted", "", 1, Record());
    // The record exists although nothing serves it. The wait makes certain that there is an
    // automatic hub for the time-out to clear.
    EXPECT_TRUE(Until([] { return TamselNetworkHubAdService::PreparedAd(Kind::Automatic) != nullptr; }));
    EXPECT_TRUE(answers.empty()) << "nothing serves the payoff and nothing answers";
    // What the framework's caching watch sends when it runs out.
    Tamsel::Advertisement::AdvertisementHelper::GetAdServiceFromName("CROSSPROMO")
        ->Listener->SendServiceStatus(Status::AdCacheTimedOut);
    EXPECT_TRUE(Until([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(TamselNetworkHubAdService::PreparedAd(Kind::Automatic), nullptr);
    EXPECT_NE(TamselNetworkHubAdService::PreparedAd(Kind::HubButton), nullptr) << "the hub button's hub stays";
}

// ---- the hub screen and its views ---------------------------------------------

class HubScreenClassesTest : public CrossPromoTesting::CrossPromoTest {};

// Class and name are worked out separately and may disagree. 2280x1080 is about 2.11, classed _2x1
// but named "19:9", while 2340x1080, about 2.17, has the same class and no name of its own.
// 1280x800, at 1.6, is classed _4x3 and named "16:10".
TEST_F(HubScreenClassesTest, TheScreenIsClassedByTheSinglePrecisionLimitsAndNamedByItsTruncatedRatio) {
    using Aspect = TamselNetworkHardwareSettings::ePlayerAspect;
    struct Case {
        int width, height;
        Aspect aspect;
        const char* name;
    };
    for (const Case& c : {Case{2400, 1080, Aspect::_2x1, "Others"}, Case{1920, 1080, Aspect::_16x9, "16:9"},
                          Case{2340, 1080, Aspect::_2x1, "Others"}, Case{1280, 800, Aspect::_4x3, "16:10"},
                          Case{2280, 1080, Aspect::_2x1, "19:9"}, Case{1080, 1080, Aspect::_4x3, "Others"},
                          Case{1080, 2400, Aspect::_1x2, "Others"}, Case{1080, 1920, Aspect::_9x16, "16:9"},
                          Case{1536, 2048, Aspect::_3x4, "4:3"}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Engine::Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(TamselNetworkHardwareSettings::PlayerAspect(), c.aspect);
        EXPECT_EQ(TamselNetworkHardwareSettings::GetAspectRatio(), c.name);
        // A square screen counts as landscape, because portrait needs a width below the height:
        // 1080x1080 is _4x3 and not portrait.
        EXPECT_EQ(TamselNetworkHardwareSettings::IsPortrait(), c.width < c.height);
    }
}

// Adds the real screen and its views to the service tests. The catalogue is replaced by one in
// which MNM has no store key and QQQ's files are not on the server, and the screen starts as 16:9
// in landscape.
class HubScreenTest : public HubServiceTest {
protected:
    void SetUp() override {
        HubServiceTest::SetUp();
        TamselNetworkCreativesConfiguration::LoadFromValues(ParseObject(kCatalogueWithGaps));
        Engine::Screen::SetResolution(1280, 720);
    }
    /// The served catalogue and an app whose creatives the server lacks.
    static constexpr const char* kCatalogueWithGaps = R"json({"Creatives": {
      "PDJ": {"StoreKey": "com.tamsel.puddlejump", "AppNameLine1": "Puddle",
              "IconURI": [{"URI": "Hub/PDJ/PDJ_icon.png"}], "ImageURI": [{"URI": "Hub/PDJ/PDJ_promo_en.png"}],
              "VideoURI": [{"URI": "Hub/PDJ/PDJ_promo_hd.mp4"}]},
      "BKB": {"StoreKey": "com.tamsel.bikebay", "IconURI": [{"URI": "Hub/BKB/BKB_icon.png"}],
              "ImageURI": [{"URI": "Hub/BKB/BKB_promo_en.png"}]},
      "MNM": {"StoreKey": "", "Url": "https://example.test/moon?from=hub",
              "IconURI": [{"URI": "Hub/MNM/MNM_icon.png"}], "ImageURI": [{"URI": "Hub/MNM/MNM_promo_en.png"}]},
      "QQQ": {"StoreKey": "com.tamsel.quiet", "IconURI": [{"URI": "Hub/QQQ/QQQ_icon.png"}],
              "ImageURI": [{"URI": "Hub/QQQ/QQQ_promo_en.png"}]}
    }})json";

    /// Starts the service with the campaigns and waits for the icons the server has.
    void StartWith(const std::string& campaigns) {
        // The service and its campaigns come first, then the answer that starts the icon
        // downloads. The ASSERT below ends only this helper, not the test that called it.
        StartService(campaigns);
        ServerAnswers();
        const auto provider =
            Tamsel::Core::CoreServices::Get<Tamsel::Network::ICrossPromotionService>()->MediaProvider();
        // One icon is enough, because a test's campaigns may name only one of the three apps. QQQ
        // is left out, since its icon does not arrive and waiting for it would use up all the
        // frames.
        ASSERT_TRUE(Until([&] {
            return provider->IsAssetAvailable(server->Url("/prod/Hub/BKB/BKB_icon.png")) ||
                   provider->IsAssetAvailable(server->Url("/prod/Hub/PDJ/PDJ_icon.png")) ||
                   provider->IsAssetAvailable(server->Url("/prod/Hub/MNM/MNM_icon.png"));
        }));
        Frames(5);
    }
    // Null once the screen has been unloaded, which some tests check; the others need a hub that
    // is cached or shown.
    static TamselNetworkHubMoreTamsel* Hub() { return Screen().MoreTamselHub(); }
    /// A hub of the location's first app with the sections given, cached by the screen.
    std::vector<Status> CacheSections(std::vector<std::string> sections, const char* app = "BKB") {
        // Builds the cached hub by hand instead of asking the service for one, so that any list of
        // sections can be tried, including names the server should not send. The returned list
        // holds the statuses the screen gave.
        auto hub = std::make_shared<TamselNetworkHubCachedAd>();
        hub->AdEntry = Placement("Launch", "Interstitial");
        hub->CurrentServingRequest = TamselNetworkHubAdService::Configuration()->GetLocationByType("Interstitial");
        hub->App = TamselNetworkCreativesConfiguration::GetAppMetadata(app);
        hub->Layout = TamselNetworkHubLayoutConfiguration::Layout{
            TamselNetworkHubLayoutConfiguration::eLayout::ImagePopup, std::move(sections)};
        // The fixture keeps its own reference, so the hub lasts until the next call of this helper
        // or the end of the test.
        kept = hub;
        std::vector<Status> heard;
        Screen().Cache([&heard](Status status) { heard.push_back(status); }, hub);
        Until([&] { return !heard.empty(); }, 400);
        // A few more frames after the first status, so that a second one would show up in the
        // list. The callers expect exactly one.
        Frames(3);
        return heard;
    }
    // The width of the still image tells which folder a section came from: 860 is the 16:9
    // template and 720 the 4:3 one. A view without a still image gives 0, which matches neither.
    // The child must exist, so the callers check the count first.
    static float StaticImageWidth(int child) {
        Engine::Transform* view = Hub()->LayoutContainer()->GetChild(child);
        Engine::Transform* still = view->Find("StaticImage");
        return still != nullptr ? still->GetComponent<Engine::RectTransform>()->sizeDelta.x : 0.0f;
    }
    /// Prepares and shows the payoff's hub.
    void ShowLaunchHub() {
        // The location is served from the "Interstitial" campaign, so the campaigns a test starts
        // with have to list Launch there.
        ASSERT_TRUE(Prepare(Kind::Automatic, Placement("Launch", "Interstitial")));
        TamselNetworkHubAdService::PlayInterstitialAd();
        ASSERT_TRUE(TamselNetworkHubAdService::MoreTamselHubIsShowing());
    }

    std::shared_ptr<TamselNetworkHubCachedAd> kept;
};

// QQQ stands between two apps whose icons do arrive, so the icon row has a gap at position 2. The
// Interstitial campaign cycles, so repeated hubs do not all show the same app.
constexpr const char* kImageCampaigns = R"json({"Campaigns": {
  "Hub": {"Locations": ["HubButton"], "Apps": ["PDJ", "QQQ", "BKB"], "CycleType": "NoCycle"},
  "Interstitial": {"Locations": ["Launch", "RaceCompleted"], "Apps": ["BKB", "MNM"], "CycleType": "SessionCycle"}
}})json";

// Sections are looked up in the folder of the screen's aspect. Once one is missing there, it and
// all that follow come from 4:3, so the order of the list changes which templates are used.
TEST_F(HubScreenTest, SectionsComeFromTheAspectsFolderUntilOneIsMissingAndTheHubIsReadyAfterItsLastView) {
    Engine::Screen::SetResolution(1920, 1080);
    StartWith(kImageCampaigns);
    // An empty hub will do, as the expected path differs here only by the screen: landscape 16:9
    // now, and portrait 3:4 at the end of the test.
    EXPECT_EQ(TamselNetworkHubMoreTamselAdService::ScreenTemplatePath(*std::make_shared<TamselNetworkHubCachedAd>()),
              "Prefabs/Hub/Landscape/_16x9/TamselNetworkHubMoreTamsel_VideoAd");

    EXPECT_EQ(CacheSections({"ImagePopup", "LargeIcons"}), std::vector<Status>{Status::AdCacheSucess})
        << "the icons answer at once, the image later: one success, after both";
    ASSERT_EQ(Hub()->LayoutContainer()->childCount(), 2);
    EXPECT_EQ(StaticImageWidth(0), 860.0f) << "16:9's own image popup";

    // The same two sections in the other order. The icons now come first and are missing for 16:9,
    // so the image popup behind them is taken from 4:3 too and is 720 wide instead of 860.
    EXPECT_EQ(CacheSections({"LargeIcons", "ImagePopup"}), std::vector<Status>{Status::AdCacheSucess});
    ASSERT_EQ(Hub()->LayoutContainer()->childCount(), 2);
    EXPECT_EQ(StaticImageWidth(1), 720.0f) << "16:9 has no icons: they and every later section come from 4:3";

    // Names from the server that are no template, or that leave their folder, fail the hub whole.
    for (const std::vector<std::string>& sections :
         {std::vector<std::string>{"Nope"}, std::vector<std::string>{"../_4x3/ImagePopup"},
          std::vector<std::string>{"ImagePopup", "..\\ImagePopup"}, std::vector<std::string>{"ImagePopup", "Hub/X"}}) {
        SCOPED_TRACE(sections.back());
        Engine::ScopedLogCapture log;
        // A valid section in front does not help: with "ImagePopup" followed by a refused name the
        // hub still fails as a whole. Parent folders and both kinds of slash are among the names
        // refused.
        EXPECT_EQ(CacheSections(sections), std::vector<Status>{Status::AdCacheFailed});
        EXPECT_EQ(Hub()->LayoutContainer()->childCount(), 0) << "nothing half built";
    }

    Engine::Screen::SetResolution(1536, 2048);
    EXPECT_EQ(TamselNetworkHubMoreTamselAdService::ScreenTemplatePath(*std::make_shared<TamselNetworkHubCachedAd>()),
              "Prefabs/Hub/Portrait/_3x4/TamselNetworkHubMoreTamsel");
}

// Each case shows a hub, triggers one reason to close and checks that the hub is down at once.
// Another hub is prepared for every case because closing drops the last one.
TEST_F(HubScreenTest, TheShownHubClosesOnBackOfflineRotationAndPauseButNotWhileItWaitsForTheStorePage) {
    StartWith(kImageCampaigns);
    RaceTesting::ActionRecordingView* recorder = RecordFlow();
    ASSERT_NE(recorder, nullptr);
    auto display = std::make_shared<Tamsel::Hardware::GenericDisplay>(&Engine::Display::main());
    // A back handler that is not the hub's. It is the one subscriber still counted at the end,
    // which shows that the hubs removed theirs.
    int flowBack = 0;
    Tamsel::Flow::FlowManager::Instance()->BackButtonReleased().Add(
        Tamsel::Delegate<void()>(&flowBack, [&flowBack] { ++flowBack; }));
    struct Case {
        const char* name;
        std::function<void()> trigger;
        const char* reason;  // null: none recorded
    };
    // The order of the last two cases matters: the pause case leaves the application paused, so
    // the resume that follows is a real change. A case without a reason skips the check of the
    // recorded one.
    for (const Case& c :
         {Case{"back", [] { Tamsel::Flow::FlowManager::Instance()->BackButtonReleased().Invoke(); }, nullptr},
          Case{"offline", [] { Tamsel::Networking::TamselInternetReachability::ReachabilityChanged().Invoke(false); },
               nullptr},
          Case{"rotation", [&] { Hub()->OnAspectRatioChanged(display.get()); }, "AspectRatioChange"},
          Case{"pause", [] { Engine::Application::SetPaused(true); }, "CloseApp"},
          Case{"resume", [] { Engine::Application::SetPaused(false); }, "CloseApp"}}) {
        SCOPED_TRACE(c.name);
        ShowLaunchHub();
        c.trigger();
        EXPECT_FALSE(TamselNetworkHubAdService::MoreTamselHubIsShowing());
        if (c.reason != nullptr) {
            EXPECT_EQ(UserActivity::GetValueForKey(UserActivity::CloseReason).value_or(""), c.reason);
        }
        // The hub stops showing within the trigger itself, while the unloading of its screen is
        // looked at two frames later.
        Frames(2);
        EXPECT_EQ(Screen().MoreTamselHub(), nullptr) << "the screen is unloaded";
    }
    // The hub lets the back button go when it closes: the flow's own handler is the one left.
    EXPECT_EQ(Tamsel::Flow::FlowManager::Instance()->BackButtonReleased().Count(), 1u);
}

// Positions are those of the campaign's list, not of the row: PDJ is 1, QQQ without an icon would
// be 2, and BKB stays 3.
TEST_F(HubScreenTest, TheIconRowCountsAppsWithoutAnIconAndRecordsWhatItShows) {
    StartWith(kImageCampaigns);
    ASSERT_TRUE(Prepare(Kind::HubButton, Placement("MainMenuHubButton", "HubButton")));
    TamselNetworkHubAdService::PlayHubButtonAd();
    ASSERT_TRUE(TamselNetworkHubAdService::MoreTamselHubIsShowing());
    std::vector<std::pair<std::string, int>> shown;
    // Slots without metadata show no app and are passed over.
    for (UIIcon* icon : Hub()->LayoutContainer()->GetComponentsInChildren<UIIcon>())
        if (icon->Metadata()) shown.emplace_back(icon->Metadata()->AppAcronym, icon->Metadata()->AppPosition);
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{{"PDJ", 1}, {"BKB", 3}}))
        << "QQQ's icon never arrived: a gap in the positions";

    // A tap on an icon goes through the screen, which holds touches until the service frees them.
    UIIcon* first = Hub()->LayoutContainer()->GetComponentsInChildren<UIIcon>().front();
    // Unlike the tests that use Tap, this goes through the icon itself, and so covers the way from
    // view to screen to service.
    first->OnIconClicked();
    EXPECT_EQ(TamselNetworkHubAdService::PreparedAd(Kind::HubButton)->NbDownloadTapped, 1);
    EXPECT_NE(TamselNetworkHubAdService::OpenGate(), nullptr);
}

// With no store key there is no download button, so the image and the icon have to take the tap.
// The second half shows the same hub in portrait, where the panel becomes shorter.
TEST_F(HubScreenTest, TheImagePopupOfAWebLinkAppTakesTapsOnItsImageAndIconAndPortraitShortensItsPanel) {
    StartWith(R"json({"Campaigns": {
      "Interstitial": {"Locations": ["Launch"], "Apps": ["MNM"], "CycleType": "NoCycle"}}})json");
    ShowLaunchHub();
    Engine::Transform* view = Hub()->LayoutContainer()->GetChild(0);
    EXPECT_FALSE(view->Find("DownloadButton")->gameObject()->activeSelf()) << "no store key";
    EXPECT_TRUE(view->Find("StaticImage")->GetComponent<Engine::Button>()->enabled());
    auto* icon = view->Find("AppIcon")->GetComponent<UIIcon>();
    EXPECT_TRUE(icon->IconImage()->raycastTarget);
    Screen().Close();
    Frames(2);

    // The size changes only after the first screen has closed and been unloaded, so the next hub
    // is laid out for portrait from the start.
    Engine::Screen::SetResolution(720, 1280);
    ASSERT_TRUE(Prepare(Kind::Automatic, Placement("Launch", "Interstitial")));
    // A missing panel gives 0, which the check against 308 below then catches.
    const auto panelHeight = [] {
        Engine::Transform* panel = Hub()->transform()->Find("Canvas/Panel");
        return panel != nullptr ? panel->GetComponent<Engine::RectTransform>()->sizeDelta.y : 0.0f;
    };
    // Measured between preparing and showing: the 308 units come off when the hub is played, not
    // when it is built.
    const float before = panelHeight();
    EXPECT_GT(before, 308.0f);
    TamselNetworkHubAdService::PlayInterstitialAd();
    EXPECT_EQ(panelHeight(), before - 308.0f);
}

// Follows AppIndex through a cycling location with three apps. The failed QQQ leaves it at 1, so
// the next hub shows BKB, and laying that one out moves it to 2, where MNM stands.
TEST_F(HubScreenTest, APopupAdvancesItsCycleWhenLaidOutAndOnceMoreOnAFailedDownloadAndAWrapLeavesNoApp) {
    StartWith(R"json({"Campaigns": {
      "Interstitial": {"Locations": ["Launch"], "Apps": ["QQQ", "BKB", "MNM"], "CycleType": "SessionCycle"}}})json");
    const auto location = TamselNetworkHubAdService::Configuration()->GetLocationByType("Interstitial");
    ASSERT_NE(location, nullptr);
    EXPECT_FALSE(Prepare(Kind::Automatic, Placement("Launch", "Interstitial"))) << "QQQ's image is not served";
    EXPECT_EQ(statuses[0].back(), Status::AdCacheFailed);
    // The failed hub has moved on by itself, so the next preparation does not run into the same
    // missing image again.
    EXPECT_EQ(location->AppIndex, 1);
    ShowLaunchHub();
    EXPECT_EQ(TamselNetworkHubAdService::PreparedAd(Kind::Automatic)->App->Name, "BKB");
    EXPECT_EQ(location->AppIndex, 2) << "laid out once (the payoff's second set-up fetches again)";
    Screen().Close();
    Frames(2);

    // A location that does not cycle is back at its first app at once: no app is left, the hub goes.
    ReadCampaigns(R"json({"Campaigns": {
      "Interstitial": {"Locations": ["Launch"], "Apps": ["QQQ"], "CycleType": "NoCycle"}}})json");
    // The one app's image is missing, and without a cycle there is no other app to go to. The
    // preparation fails and, two frames later, the screen is gone as well.
    EXPECT_FALSE(Prepare(Kind::Automatic, Placement("Launch", "Interstitial")));
    Frames(2);
    EXPECT_EQ(Screen().MoreTamselHub(), nullptr);
}

// Covers what pauses the video, and that neither the back button nor the game's cameras are
// released before the hub may be closed.
TEST_F(HubScreenTest, TheVideoPopupPlaysTheDownloadedVideoAndPausesForTheStorePageAndAPassedGate) {
    StartWith(R"json({"Campaigns": {
      "Hub": {"Locations": ["RaceCompleted"], "Apps": ["PDJ"], "CycleType": "NoCycle"}}})json");
    RaceTesting::ActionRecordingView* recorder = RecordFlow();
    ASSERT_NE(recorder, nullptr);
    auto payoff = Placement("RaceCompleted", "Video");
    // One second, so that the check before the close button appears and the wait for it both fit
    // into the test.
    payoff.CloseButtonTimer = 1;
    // Created before the hub is shown, so that there is a camera outside the hub for it to switch
    // off and, on closing, to switch on again.
    Engine::GameObject* game = Engine::GameObject::Create("GameCamera");
    auto* gameCamera = game->AddComponent<Engine::Camera>();
    ASSERT_TRUE(Prepare(Kind::Automatic, payoff));
    const auto hub = TamselNetworkHubAdService::PreparedAd(Kind::Automatic);
    ASSERT_EQ(hub->Layout->Name(), TamselNetworkHubLayoutConfiguration::eLayout::VideoPopup);
    ASSERT_TRUE(hub->Video.IsReady);
    TamselNetworkHubAdService::PlayInterstitialAd();
    ASSERT_TRUE(TamselNetworkHubAdService::MoreTamselHubIsShowing());
    auto* popup = Hub()->LayoutContainer()->GetComponentInChildren<MoreTamselVideoPopupView>();
    ASSERT_NE(popup, nullptr);
    Tamsel::Videos::TamselVideoPlayer* player = popup->VideoPlayer()->Player();
    // The pause checks below mean something only once the video is really playing.
    ASSERT_TRUE(Until([&] { return player->VideoPlaying(); }));
    EXPECT_TRUE(popup->VideoPlayer()->Content()->activeSelf());

    popup->OnStoreViewOpened(true);
    EXPECT_TRUE(player->IsPaused());
    popup->OnStoreViewOpened(false);
    EXPECT_FALSE(player->IsPaused());
    // The gate's events are raised by hand, with no gate open, since the popup reacts to the
    // events themselves. A passed gate pauses the video because the store page comes next, and a
    // closed one lets it go on.
    TamselNetworkHubAdService::OnAgeGateSuccess().Invoke();
    EXPECT_TRUE(player->IsPaused()) << "the store page is on its way";
    TamselNetworkHubAdService::OnAgeGateClosed().Invoke();
    EXPECT_FALSE(player->IsPaused());

    // Behind the video the game's cameras are off; the close button waits for the placement's timer,
    // and until it shows the back button does nothing.
    EXPECT_FALSE(gameCamera->enabled());
    EXPECT_TRUE(popup->VideoPlayer()->Player()->GetComponent<Engine::Camera>()->enabled())
        << "the video's camera shares the hub camera's mask";
    EXPECT_FALSE(Hub()->CloseButton()->activeSelf());
    // Released while the close button is still hidden, so it must change nothing. The same event
    // ends the hub two steps later, when the button is there.
    Tamsel::Flow::FlowManager::Instance()->BackButtonReleased().Invoke();
    EXPECT_TRUE(TamselNetworkHubAdService::MoreTamselHubIsShowing());
    ASSERT_TRUE(Until([] { return Hub()->CloseButton()->activeSelf(); }));
    Tamsel::Flow::FlowManager::Instance()->BackButtonReleased().Invoke();
    EXPECT_FALSE(TamselNetworkHubAdService::MoreTamselHubIsShowing());
    EXPECT_TRUE(gameCamera->enabled());
    EXPECT_EQ(UserActivity::GetValueForKey(UserActivity::VideoSkippedTime).value_or(""), "1");
}

// ---- the exit gate ----------------------------------------------------------

class HubGateTest : public CrossPromoTesting::CrossPromoTest {
protected:
    // Display size, screen and orientation are set together, and the hardware is registered after
    // them. Portrait or landscape decides how the gate is shown, so each test calls this before it
    // opens one.
    void Display(int width, int height, Engine::ScreenOrientation orientation) {
        Engine::Display::SetMainSystemSize(width, height);
        Engine::Screen::SetResolution(width, height);
        Engine::Screen::setOrientation(orientation);
        HardwareTesting::RegisterGenericHardware(0.1f, 10.0f);
    }
    /// A hub up with its camera, and a gate opened for it.
    std::shared_ptr<TamselNetworkHubAgeGate> OpenGate(std::vector<Result>& results) {
        // A hub put on the screen without campaigns or downloads, since the gate needs only a
        // shown hub and its camera. Every call makes a new service. The results list is held by
        // reference and must outlive the gate.
        service = std::make_unique<TamselNetworkHubAdService>();
        auto hub = std::make_shared<TamselNetworkHubCachedAd>();
        hub->AdEntry = Placement("MainMenuHubButton", "HubButton");
        // Differs from the location, so the telemetry check can tell which of the two was
        // reported.
        hub->AdEntry.EntryPoint = "MainMenu";
        hub->Layout = TamselNetworkHubLayoutConfiguration().GetLayoutFromType(
            TamselNetworkHubLayoutConfiguration::eLayout::LargeIcons);
        TamselNetworkHubAdService::MoreTamselAdService()->Cache(nullptr, hub);
        TamselNetworkHubAdService::MoreTamselAdService()->Show(nullptr, hub);
        // Started once and kept, so the recorded actions of several gates add up in one list;
        // Challenge and Action read the newest.
        if (recorder == nullptr) recorder = RaceTesting::StartRecordingFlow([] { Frames(3); });
        auto gate = std::make_shared<TamselNetworkHubAgeGate>();
        gate->Show(
            *hub, [&results](Result result) { results.push_back(result); }, std::make_shared<Engine::Texture2D>(8, 8),
            "Puddle Jump");
        return gate;
    }
    const Tamsel::Flow::ParameterDictionary& Challenge() const {
        return *Tamsel::Flow::FindParameter<Tamsel::Flow::ParameterDictionary>(recorder->asked.back().parameters,
                                                                               GateKeys::CHALLENGE_PARAMETERS);
    }
    // Fetches an action or value by its key and exact type. The pointer is followed without a
    // check, so the key must be in the latest request with that type.
    template <typename T>
    const T& Action(std::string_view key) const {
        return *Tamsel::Flow::FindParameter<T>(recorder->asked.back().parameters, key);
    }

    std::unique_ptr<TamselNetworkHubAdService> service;
    RaceTesting::ActionRecordingView* recorder = nullptr;
};

// However the gate ends, the hub's camera has to come back on, or the player would return to a hub
// that is not drawn. All three ends are therefore tried.
TEST_F(HubGateTest, InPortraitTheHubCameraIsOffWhileTheGateIsUpWhateverItsEnd) {
    Display(720, 1280, Engine::ScreenOrientation::Portrait);
    for (Result end : {Result::Cancelled, Result::Failed, Result::Success}) {
        SCOPED_TRACE(Engine::EnumName(end));
        std::vector<Result> results;
        auto gate = OpenGate(results);
        ASSERT_NE(recorder, nullptr);
        EXPECT_EQ(Challenge().count("ChangeToLayer"), 0u) << "portrait keeps the layers";
        EXPECT_EQ(AgeGateTelemetry::Property(AgeGateTelemetry::EntryPointDetails), "MainMenu");
        // The recording view opens no gate, so the opened action is called by hand. It is what
        // switches the camera off.
        Action<Tamsel::AgeGates::AgeGateBuilder::OpenedAction>(GateKeys::Actions::OPENED_ACTION)();
        Engine::Camera* camera = TamselNetworkHubAdService::MoreTamselAdService()->HubCamera();
        ASSERT_NE(camera, nullptr);
        EXPECT_FALSE(camera->enabled());
        Action<Tamsel::AgeGates::AgeGateBuilder::ClosedAction>(GateKeys::Actions::CLOSED_ACTION)(end);
        EXPECT_TRUE(camera->enabled());
        EXPECT_EQ(results, std::vector<Result>{end});
        // Success, failure and cancelling are reported as "SUCCESS", "FAILED" and "CANCELLED". The
        // last event is read because the events of the earlier rounds are still in the list.
        EXPECT_EQ(Events("CloseExitGate").back().Parameters.at("close_reason"), end == Result::Success  ? "SUCCESS"
                                                                                : end == Result::Failed ? "FAILED"
                                                                                                        : "CANCELLED");
        // Takes this round's hub down before the next round makes its own.
        TamselNetworkHubAdService::MoreTamselAdService()->Close();
    }
}

// In landscape the hub's camera is not the matter but the layer: the gate asks to be moved to the
// hub's. A setting can turn that request off, and both ways are checked.
TEST_F(HubGateTest, InLandscapeTheGateMovesToTheHubLayerUnlessTheSettingsSayNot) {
    Display(1280, 720, Engine::ScreenOrientation::LandscapeLeft);
    std::vector<Result> results;
    OpenGate(results);
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(*Tamsel::Flow::FindParameter<std::string>(Challenge(), "ChangeToLayer"), "TamselNetworkHub");
    EXPECT_EQ(Action<Tamsel::AgeGates::AgeGateChallengeType>(GateKeys::CHALLENGE_TYPE),
              Tamsel::AgeGates::AgeGateChallengeType::ExitShapeImage);

    // Built as an asset from JSON, which is how the setting's field gets its value. The cast gives
    // null if another type was built, and the check below stops the test then.
    auto settings =
        std::dynamic_pointer_cast<Tamsel::Network::TamselNetworkCrossPromotionSettings>(Engine::Content::BuildAsset(
            nlohmann::json::parse(R"({"type": "Tamsel.Network.TamselNetworkCrossPromotionSettings",
                                                               "fields": {"m_ShouldRequestChangeLayer": false}})"),
            "CrossPromotionSettings", nullptr));
    ASSERT_NE(settings, nullptr);
    auto framework = Tamsel::Initialization::FrameworkSettings::Instance();
    ASSERT_NE(framework, nullptr);
    framework->SetSettings({settings});
    // A second gate under the new settings. Challenge reads the newest request, so the first
    // gate's layer does not get in the way.
    OpenGate(results);
    EXPECT_EQ(Challenge().count("ChangeToLayer"), 0u);
}

class HubModuleTest : public CrossPromoTesting::CrossPromoTest {};

// The module expects the hub's layer at position 31. With the layer at 30 it logs an error that
// names the right place, but it registers the service all the same.
TEST_F(HubModuleTest, TheHubModuleRegistersTheServiceAndOnlyLogsAMisplacedLayer) {
    Engine::LayerMask::SetLayerName(31, "");
    Engine::LayerMask::SetLayerName(30, "TamselNetworkHub");
    auto module = Engine::DataAsset::CreateInstance<TamselNetworkHubInitializer>();
    {
        Engine::ScopedLogCapture log;
        module->Initialize();
        EXPECT_TRUE(
            log->Contains("\"TamselNetworkHub\" can't be found at the correct position in your list of "
                          "layers. Please add it at position 31."));
    }
    // Checked after the misplaced layer was logged, so it shows that the error did not stop the
    // registration.
    EXPECT_NE(Tamsel::Advertisement::AdvertisementHelper::GetAdServiceFromName("CROSSPROMO"), nullptr);
    // The name is taken from 30 before it is given to 31, so that the layer exists once when it is
    // looked up.
    Engine::LayerMask::SetLayerName(30, "");
    Engine::LayerMask::SetLayerName(31, "TamselNetworkHub");
    Engine::ScopedLogCapture log;
    TamselNetworkHubInitializer::CheckForHubLayer();
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    // Layer names are global, so they are reset for the tests that follow.
    Engine::LayerMask::ResetNames();
}

}  // namespace
