// The catalogue of the maker's apps and their creatives (video quality by
// country, malformed entries, addresses), the hub's campaign document (app
// filters, "QMX" fifth, caps, cycles, defaults for malformed values, exit
// gates from unverified documents), the hub's ad-service document and its
// layouts.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/DataServerClientLocale.h"
#include "framework/content/configurations/DynamicConfiguration.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/json/TamselJson.h"
#include "framework/crosspromo/hub/TamselNetworkCreativesConfiguration.h"
#include "framework/crosspromo/hub/TamselNetworkHubCampaignConfiguration.h"
#include "framework/crosspromo/hub/TamselNetworkHubConfiguration.h"
#include "framework/crosspromo/hub/TamselNetworkHubLayoutConfiguration.h"
#include "tests/framework/crosspromo/CrossPromoTestSupport.h"

namespace {

using namespace Tamsel::CrossPromo;
using Creatives = TamselNetworkCreativesConfiguration;
using Campaigns = TamselNetworkHubCampaignConfiguration;
using Apps = std::vector<std::string>;

Tamsel::Json::JsonObject Parse(const std::string& json) {
    const Tamsel::Json::JsonValue value = Tamsel::Json::TamselJson::JSONDecode(json);
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return nothing.
    // Text that is no object fails the test here and gives an empty object, so the caller can go
    // on without a null dereference.
    EXPECT_TRUE(value.IsObject()) << json;
    return value.IsObject() ? *value.AsObject() : Tamsel::Json::JsonObject();
}

class HubConfigurationTest : public CrossPromoTesting::CrossPromoTest {
protected:
    // Sets the country that decides the video tier. The tests that depend on a tier call it before
    // they load the catalogue.
    static void Country(const char* code) { Tamsel::Configurations::DataServerClient::Locale().SetCountryCode(code); }
    // The catalogue is loaded and read through static functions, so each load replaces what the
    // previous one left for all readers.
    static void LoadCreatives(const std::string& json) { Creatives::LoadFromValues(Parse(json)); }
};

// One document with good and bad entries side by side: AAA is complete but has one unusable image,
// BBB has values of the wrong kind, CCC is no object, DDD uses full addresses, and one tier is a
// number. The named delimiter is needed because the text itself contains a closing bracket
// followed by a quote, which would end a plain raw string.
constexpr const char* kCatalogue = R"json({
  "HubUIAssetPath": "https://cdn.test.example/prod/hub-ui/",
  "Tiers": {"low": {"Resolution": "sd", "Countries": ["MX", "PE"]}, "broken": 7},
  "Creatives": {
    "AAA": {"Brand": "Alpha", "StoreKey": "com.tamsel.alpha", "EndCardText": "Alpha Quest",
            "AppNameLine1": "Alpha", "AppNameLine2": "Quest", "CheckUserInterest": true, "HideTamselBranding": true,
            "IconURI": [{"URI": "AAA/icon.png"}],
            "ImageURI": [{"URI": "AAA/image_en.png", "Weight": 50}, {"URI": "javascript:alert(1)"}],
            "VideoURI": [{"URI": "hd/AAA_promo_hd.mp4"}]},
    "BBB": {"StoreKey": 12, "IconURI": "not a list", "Url": "file:///etc/passwd", "AppNameLine1": ["x"]},
    "CCC": "not an app",
    "DDD": {"Url": "https://example.test/ddd", "VideoURI": [{"URI": "https://cdn.test.example/ddd_promo_hd.mp4"}]}
  }
})json";

TEST_F(HubConfigurationTest, TheCatalogueReadsEveryFieldAndSkipsWhatIsMalformed) {
    // FR stands in no tier of the document, so the video addresses must come out exactly as
    // written.
    Country("FR");
    LoadCreatives(kCatalogue);
    ASSERT_EQ(Creatives::AppNames().size(), 3u) << "the app that is no object is skipped, the rest read";
    const auto alpha = Creatives::GetAppMetadata("AAA");
    // An ASSERT, since the pointer is dereferenced from the next line on.
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->Name, "AAA");
    EXPECT_EQ(alpha->Brand.value_or("-"), "Alpha");
    EXPECT_EQ(alpha->StoreKey.value_or("-"), "com.tamsel.alpha");
    EXPECT_EQ(alpha->EndCardText.value_or("-"), "Alpha Quest");
    EXPECT_EQ(alpha->AppNameLine1 + "|" + alpha->AppNameLine2, "Alpha|Quest");
    EXPECT_TRUE(alpha->CheckUserInterest);
    EXPECT_TRUE(alpha->HideTamselBranding);
    ASSERT_TRUE(alpha->ImageURIInfo.has_value());
    ASSERT_EQ(alpha->ImageURIInfo->Creatives.size(), 1u) << "a javascript: creative is dropped";
    EXPECT_EQ(alpha->ImageURIInfo->Creatives[0].Weight, 50.0f);
    // The getter returns the result of the latest draw and does not draw by itself, so it is empty
    // until SetWeightSelectedURI has run. With a single icon in the list the draw has only one
    // possible result.
    EXPECT_EQ(alpha->IconURI(), "") << "no draw yet";
    EXPECT_EQ(Creatives::AppMetadata::SetWeightSelectedURI(alpha->IconURIInfo), "AAA/icon.png");
    EXPECT_EQ(alpha->IconURI(), "AAA/icon.png");
    EXPECT_EQ(alpha->VideoURIInfo->Creatives[0].URI.value_or(""), "hd/AAA_promo_hd.mp4") << "France is in no tier";

    const auto bravo = Creatives::GetAppMetadata("BBB");
    ASSERT_NE(bravo, nullptr);
    // One wrong value costs only its own field: the app itself is still listed, its optional
    // fields stay unset and its plain text fields stay empty.
    EXPECT_FALSE(bravo->StoreKey.has_value()) << "a store key that is no text";
    EXPECT_FALSE(bravo->IconURIInfo.has_value()) << "an icon list that is no array";
    EXPECT_EQ(bravo->Url, "") << "only http(s) web addresses are taken";
    EXPECT_EQ(bravo->AppNameLine1, "");
    EXPECT_EQ(Creatives::GetAppMetadata("DDD")->Url, "https://example.test/ddd");
    EXPECT_EQ(Creatives::HubUIAssetPath(), "https://cdn.test.example/prod/hub-ui/");

    // The capture has to exist before the lookup, because the lookup of an unknown name writes the
    // message and returns null.
    Engine::ScopedLogCapture log;
    EXPECT_EQ(Creatives::GetAppMetadata("ZZZ"), nullptr);
    EXPECT_TRUE(log->Contains("Creatives not found for app name: ZZZ"));
}

TEST_F(HubConfigurationTest, VideosTakeTheResolutionOfTheClientsCountryTier) {
    // MX belongs to the tier "low" with the resolution "sd", so "hd/AAA_promo_hd.mp4" becomes
    // "hd/AAA_promo_sd.mp4".
    Country("MX");
    LoadCreatives(kCatalogue);
    EXPECT_EQ(Creatives::GetAppMetadata("AAA")->VideoURIInfo->Creatives[0].URI.value_or(""), "hd/AAA_promo_sd.mp4")
        << "the folder named like the token keeps its name";
    EXPECT_EQ(Creatives::GetAppMetadata("DDD")->VideoURIInfo->Creatives[0].URI.value_or(""),
              "https://cdn.test.example/ddd_promo_sd.mp4");
    // The name has the same shape as a video with a token, so a replacement applied to images as
    // well would show up here as "image_sd.png".
    EXPECT_EQ(Creatives::GetAppMetadata("AAA")->ImageURIInfo->Creatives[0].URI.value_or(""), "AAA/image_en.png")
        << "images are not tiered";

    // A later load without "AAA" and without tiers: the app is gone, the tier stays.
    LoadCreatives(R"({"Creatives": {"EEE": {"VideoURI": [{"URI": "EEE_promo_hd.mp4"}]}}})");
    // A load does not merge: the three apps of the first document are replaced by the single one
    // of the second.
    EXPECT_EQ(Creatives::AppNames().size(), 1u);
    EXPECT_EQ(Creatives::GetAppMetadata("AAA"), nullptr);
    EXPECT_EQ(Creatives::GetAppMetadata("EEE")->VideoURIInfo->Creatives[0].URI.value_or(""), "EEE_promo_sd.mp4");
    EXPECT_EQ(Creatives::HubUIAssetPath(), "https://cdn.test.example/prod/TamselNetworkHub/")
        << "without the key: the content host's base and the hub's folder";
}

// The token is what stands between the last underscore and the extension. In "promo_hd_hd.mp4"
// only the second "hd" is replaced, and folders or host names are left alone. Without an
// underscore, or with nothing behind it, the address comes back unchanged.
TEST_F(HubConfigurationTest, OnlyTheTokenBeforeTheExtensionIsReplaced) {
    struct Case {
        const char* uri;
        const char* expected;
    };
    for (const Case& c :
         {Case{"promo_app_hd.mp4", "promo_app_sd.mp4"},
          Case{"https://hd.cdn.example/hd/promo_hd.mp4", "https://hd.cdn.example/hd/promo_sd.mp4"},
          Case{"promo_hd_hd.mp4", "promo_hd_sd.mp4"}, Case{"video.mp4", "video.mp4"},  // no token: the bare name stays
          Case{"folder/video.mp4", "folder/video.mp4"}, Case{"promo_.mp4", "promo_.mp4"},  // an empty token
          Case{"promo", "promo"}})                                                         // no separator
        EXPECT_EQ(Creatives::Tier::ReplaceResolution(c.uri, "sd"), c.expected) << c.uri;
}

TEST_F(HubConfigurationTest, EachDrawPicksAnewAndTheGetterReadsTheLatest) {
    // Neither creative has a weight, so this also shows that a missing weight does not keep a
    // creative out of the draw.
    LoadCreatives(R"({"Creatives": {"AAA": {"IconURI": [{"URI": "a.png"}, {"URI": "b.png"}]}}})");
    const auto app = Creatives::GetAppMetadata("AAA");
    std::set<std::string> seen;
    // The draw is random, so the test repeats it until both results are practically certain: with
    // even odds, the chance of seeing just one of them in 64 draws is 1 in 2 to the power of 63.
    for (int draw = 0; draw < 64; ++draw) {
        const std::string picked = Creatives::AppMetadata::SetWeightSelectedURI(app->IconURIInfo);
        // The draw writes its pick into the app's own icon info, and that is where the getter
        // finds it.
        EXPECT_EQ(app->IconURI(), picked);
        seen.insert(picked);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a.png", "b.png"}));
}

// Campaigns ------------------------------------------------------------------

Campaigns::AppChecks Installed(std::set<std::string> installed, std::set<std::string> unavailable = {}) {
    // Builds the two questions a campaign asks about an app: is it installed, and is it available.
    // An app counts as available unless it is named in the second set. The lambdas hold copies of
    // the sets, so the checks can outlive the arguments, and the names are turned into strings
    // because these sets cannot be searched with a string_view.
    return Campaigns::AppChecks{
        [installed](std::string_view app) { return installed.count(std::string(app)) > 0; },
        [unavailable](std::string_view app) { return unavailable.count(std::string(app)) == 0; }};
}

TEST_F(HubConfigurationTest, InstalledAppsMoveToTheEndOrLeaveByTheFlags) {
    struct Case {
        bool reprioritize;
        bool show;
        Apps expected;
    };
    // A is the installed app. If installed apps are not shown it leaves, whatever the first flag
    // says; that flag matters only when they are shown, and then decides between the end of the
    // list and its old place.
    for (const Case& c : {Case{true, false, {"B", "C"}}, Case{true, true, {"B", "C", "A"}},
                          Case{false, false, {"B", "C"}}, Case{false, true, {"A", "B", "C"}}}) {
        // FilterApps changes the list it is given, so each case starts from a new one.
        Apps apps{"A", "B", "C"};
        Campaigns::FilterApps(apps, c.reprioritize, c.show, Installed({"A"}));
        EXPECT_EQ(apps, c.expected) << c.reprioritize << c.show;
    }
    Apps apps{"A", "B", "C"};
    // The filtered list is also the return value. B leaves although installed apps are shown,
    // since being unavailable is a separate reason that the two flags do not touch.
    EXPECT_EQ(Campaigns::FilterApps(apps, true, true, Installed({}, {"B"})), (Apps{"A", "C"})) << "unavailable";
}

TEST_F(HubConfigurationTest, QmxStandsFifthOrLast) {
    // QMX starts at the front to prove that it is moved. With five other apps it lands at index 4,
    // behind A to D and before E; with fewer than four others there is no fifth place and it goes
    // last.
    Apps six{"QMX", "A", "B", "C", "D", "E"};
    EXPECT_EQ(Campaigns::FilterApps(six, true, false, Installed({})), (Apps{"A", "B", "C", "D", "QMX", "E"}));
    Apps three{"QMX", "A", "B"};
    EXPECT_EQ(Campaigns::FilterApps(three, true, false, Installed({})), (Apps{"A", "B", "QMX"}));
    Apps alone{"QMX"};
    EXPECT_EQ(Campaigns::FilterApps(alone, true, false, Installed({})), (Apps{"QMX"}));
}

class CampaignTest : public HubConfigurationTest {
protected:
    void SetUp() override {
        // The base class comes first, as it prepares the engine and the save manager that the
        // campaign tests work with.
        HubConfigurationTest::SetUp();
        campaigns = Tamsel::Configurations::DynamicConfiguration::Create<Campaigns>();
        // The checks are given before any document is read, because the app lists are filtered
        // during the reading. For these tests INS is installed and NOPE is unavailable.
        campaigns->SetAppChecks(Installed({"INS"}, {"NOPE"}));
    }
    // Documents count as verified unless a test says otherwise, so that exit gate flags are taken
    // as written.
    void Read(const std::string& json, bool verified = true) { campaigns->LoadFromValues(Parse(json), verified); }
    std::shared_ptr<Campaigns> campaigns;
};

TEST_F(CampaignTest, CampaignsAreReadFilteredCappedAndMalformedValuesTakeTheirDefaults) {
    Engine::ScopedLogCapture log;
    // INS and NOPE leave the Hub list first, then the cap of 2 takes A and B from what remains.
    // Capping before filtering would keep INS and A and end with A alone. The "Banner" campaign is
    // not one of the known types and is dropped.
    Read(R"({"ShowInstalledApps": "yes", "Campaigns": {
        "Hub": {"Locations": ["HubButton", "RaceCompleted"], "Apps": ["INS", "A", "NOPE", "B", "C", "D", "E", "F"],
                "MaxNbIconToShow": 2, "CycleType": "SessionCycle", "SuppressExitGateOnSuccess": false},
        "Banner": {"Locations": ["X"], "Apps": ["A"]},
        "Interstitial": {"Locations": ["RaceCompleted"], "CycleType": "Sideways"}}})");
    // The key is absent from the document, so this is the default; the other flag is present but
    // is text, and falls back in the same way.
    EXPECT_TRUE(campaigns->m_RePrioritizeInstalledApps);
    EXPECT_FALSE(campaigns->m_ShowInstalledApps) << "a flag of the wrong kind keeps its default";
    ASSERT_EQ(campaigns->Locations.size(), 2u) << "only Hub and Interstitial";
    const auto hub = campaigns->GetLocationByType("Hub");
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->Apps, (Apps{"A", "B"})) << "installed and unavailable apps left, then the first two";
    EXPECT_EQ(hub->Locations, (Apps{"HubButton", "RaceCompleted"}));
    EXPECT_EQ(hub->Cycle(), TamselNetworkHubCycle::eType::SessionCycle);
    EXPECT_FALSE(hub->SuppressExitGate);
    const auto interstitial = campaigns->GetLocationByType("Interstitial");
    ASSERT_NE(interstitial, nullptr) << "an unknown cycle does not end the reading";
    // An unknown cycle name gives NoCycle, whereas a document that does not name a cycle at all
    // gives ResumeCycle, as the next reading shows.
    EXPECT_EQ(interstitial->Cycle(), TamselNetworkHubCycle::eType::NoCycle);
    EXPECT_TRUE(interstitial->Apps.empty()) << "a location without apps has an empty list";
    EXPECT_TRUE(log->Contains("Sideways"));

    // The second reading replaces the locations of the first. A Hub that is an array still yields
    // a location, only with nothing in it.
    Read(R"({"Campaigns": {"Hub": [1, 2], "Interstitial": {"Apps": ["A"]}}})");
    ASSERT_EQ(campaigns->Locations.size(), 2u);
    EXPECT_TRUE(campaigns->GetLocationByType("Hub")->Apps.empty()) << "a location that is no object reads as empty";
    EXPECT_TRUE(campaigns->GetLocationByType("Interstitial")->Locations.empty());
    EXPECT_EQ(campaigns->GetLocationByType("Interstitial")->Cycle(), TamselNetworkHubCycle::eType::ResumeCycle);

    Read(R"({"Campaigns": "Hub"})");
    EXPECT_TRUE(campaigns->Locations.empty()) << "campaigns that are no object: none";
    EXPECT_EQ(campaigns->GetLocationByType("Hub"), nullptr);
}

TEST_F(CampaignTest, AResumedCycleContinuesFromTheSavedIndexAndWraps) {
    // The key is the location's type followed by a fixed suffix, and the value is a zero-based
    // index: 2 stands for C.
    Saves().Save("Hub_TAMSEL_NETWORK_CAMPAIGN_INDEX", 2);
    Read(R"({"Campaigns": {"Hub": {"Apps": ["A", "B", "C"], "CycleType": "ResumeCycle"}}})");
    const auto hub = campaigns->GetLocationByType("Hub");
    EXPECT_EQ(hub->GetApp(), "C");
    hub->SaveAppCyclePosition();
    // Saving moves on by one first: 2 becomes 3, which is past the three apps and wraps to 0. The
    // default of -1 in the next line tells a stored 0 from nothing stored.
    EXPECT_EQ(hub->AppIndex, 0);
    EXPECT_EQ(Saves().Load("Hub_TAMSEL_NETWORK_CAMPAIGN_INDEX", -1), 0);

    Saves().Save("Hub_TAMSEL_NETWORK_CAMPAIGN_INDEX", 7);
    // No cycle is named, so the default ResumeCycle applies and the saved 7 is really consulted;
    // it lies outside the three apps and the first one is taken.
    Read(R"({"Campaigns": {"Hub": {"Apps": ["A", "B", "C"]}}})");
    EXPECT_EQ(campaigns->GetLocationByType("Hub")->GetApp(), "A") << "a saved index past the list gives the first";
}

TEST_F(CampaignTest, ASessionCycleStartsOverAtEveryLaunchAndNoCycleStaysOnTheFirst) {
    const std::string document =
        R"({"Campaigns": {"Hub": {"Apps": ["A", "B", "C"], "CycleType": "SessionCycle"},
                          "Interstitial": {"Apps": ["A", "B"], "CycleType": "NoCycle"}}})";
    // Each reading stands for a launch. After four popups the index rests on B, so the second
    // round can begin with A only if the reading starts the cycle over.
    for (int launch = 0; launch < 2; ++launch) {
        Read(document);
        const auto hub = campaigns->GetLocationByType("Hub");
        Apps shown;
        for (int popup = 0; popup < 4; ++popup) {
            shown.push_back(hub->GetApp());
            hub->SaveAppCyclePosition();
        }
        EXPECT_EQ(shown, (Apps{"A", "B", "C", "A"})) << "launch " << launch;
        const auto still = campaigns->GetLocationByType("Interstitial");
        // The position is saved before the app is asked for, to show that saving does not move a
        // location without a cycle.
        still->SaveAppCyclePosition();
        EXPECT_EQ(still->GetApp(), "A");
    }
    EXPECT_EQ(Saves().Load("Hub_TAMSEL_NETWORK_CAMPAIGN_INDEX", -1), -1) << "a session cycle saves nothing";
}

TEST_F(CampaignTest, OnlyAVerifiedDocumentMaySkipTheExitGate) {
    const std::string document = R"({"Campaigns": {"Hub": {"Apps": ["A"], "SuppressExitGateOnSuccess": true},
                                                   "Interstitial": {"Apps": ["A"]}}})";
    Read(document, true);
    EXPECT_TRUE(campaigns->GetLocationByType("Hub")->SuppressExitGate);
    EXPECT_TRUE(campaigns->GetLocationByType("Interstitial")->SuppressExitGate) << "the default";

    // A text handed in directly has passed no signature check.
    Engine::ScopedLogCapture log;
    // The same text that gave true above now gives false for both locations: the written value and
    // the default are both overruled when the document is not verified.
    campaigns->LoadFromJsonString(document);
    EXPECT_FALSE(campaigns->GetLocationByType("Hub")->SuppressExitGate);
    EXPECT_FALSE(campaigns->GetLocationByType("Interstitial")->SuppressExitGate);
    EXPECT_TRUE(log->Contains("unverified"));

    // The built-in document, read by the configuration itself, is trusted.
    const std::filesystem::path resources = dataDir() / "resources";
    std::filesystem::create_directories(resources / "Configs");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read below. The resource root has to be switched before Load for the same
    // reason.
    std::ofstream(resources / "Configs" / "TamselNetworkHubCampaign.json") << document;
    Engine::Resources::SetRoot(resources);
    auto builtIn = Tamsel::Configurations::DynamicConfiguration::Create<Campaigns>();
    builtIn->SetAppChecks(Installed({}));
    builtIn->Load();
    ASSERT_NE(builtIn->GetLocationByType("Hub"), nullptr);
    EXPECT_TRUE(builtIn->GetLocationByType("Hub")->SuppressExitGate);
}

TEST_F(HubConfigurationTest, TheShippedDocumentsKeepEveryGateAndServeTheGamesMoments) {
    auto campaigns = Tamsel::Configurations::DynamicConfiguration::Create<Campaigns>();
    // Nothing is installed or unavailable, so the filter removes no app and the count of three
    // below is that of the shipped lists.
    campaigns->SetAppChecks(Installed({}));
    campaigns->Load();
    ASSERT_NE(campaigns->GetLocationByType("Hub"), nullptr);
    ASSERT_NE(campaigns->GetLocationByType("Interstitial"), nullptr);
    for (const auto& location : campaigns->Locations) {
        EXPECT_FALSE(location->SuppressExitGate) << location->Type;
        EXPECT_EQ(location->Apps.size(), 3u) << location->Type;
        EXPECT_FALSE(location->Locations.empty()) << location->Type;
    }

    // The hub's ad-service answers come from the server only: its built-in document is read as the framework gives it.
    auto hub = Tamsel::Configurations::DynamicConfiguration::Create<TamselNetworkHubConfiguration>();
    Tamsel::Json::JsonFile document;
    document.Initialize("Configs/TamselNetworkHub");
    hub->LoadFromJsonFile(document);
    EXPECT_EQ(hub->Key(), "TamselNetworkHub");
    EXPECT_TRUE(hub->Enabled);
    // A set, so a placement listed twice counts once; the loop below asks only whether each moment
    // is present.
    std::set<std::string> placements;
    for (const auto& entry : hub->Locations) {
        placements.insert(entry.Location.value_or(""));
        EXPECT_TRUE(entry.ShowExitGate) << entry.Location.value_or("");
    }
    for (const char* moment : {"RaceCompleted", "MainMenu", "HubButton"})
        EXPECT_EQ(placements.count(moment), 1u) << moment;

    auto creatives = Tamsel::Configurations::DynamicConfiguration::Create<Creatives>();
    creatives->Load();
    ASSERT_EQ(Creatives::AppNames().size(), 3u);
    for (const auto& app : Creatives::AppNames()) {
        // Each app must bring all three kinds of creative and a store key that is not empty.
        ASSERT_TRUE(app->IconURIInfo && app->ImageURIInfo && app->VideoURIInfo) << app->Name;
        EXPECT_FALSE(app->StoreKey.value_or("").empty()) << app->Name;
    }
}

// Layouts --------------------------------------------------------------------

TEST_F(HubConfigurationTest, EachKindOfPlacementGetsItsLayout) {
    using AdType = Tamsel::Advertisement::AdConfig::AdType;
    using Layout = TamselNetworkHubLayoutConfiguration::eLayout;
    const TamselNetworkHubLayoutConfiguration layouts;
    Tamsel::Advertisement::AdConfig::AdEntry entry;
    entry.Location = "RaceCompleted";
    // The expected layout for each kind of ad as long as no location is targeted. Each has a
    // single section, and its name can differ from the layout's, as with "VideoPopupTrigger".
    const std::map<AdType, std::pair<Layout, const char*>> expected{
        {AdType::Video, {Layout::VideoPopup, "VideoPopupTrigger"}},
        {AdType::Reward, {Layout::VideoPopup, "VideoPopupTrigger"}},
        {AdType::Interstitial, {Layout::ImagePopup, "ImagePopup"}},
        {AdType::HubButton, {Layout::LargeIcons, "LargeIcons"}}};
    for (const auto& [type, layout] : expected) {
        const auto chosen = layouts.GetRandomLayout(entry, type);
        EXPECT_EQ(chosen.Name(), layout.first);
        EXPECT_EQ(chosen.Sections, (Apps{layout.second}));
        EXPECT_TRUE(TamselNetworkHubLayoutConfiguration::IsValidLayout(layout.first, type));
    }
    EXPECT_FALSE(TamselNetworkHubLayoutConfiguration::IsValidLayout(Layout::ImagePopup, AdType::Video))
        << "a prepared image popup is no hub for a video placement";

    // The targeted list is static, so the layouts object sees the new entry although it is const
    // and was made earlier. "Spiral" is no known layout and is left out, which leaves one
    // candidate and makes the random choice certain.
    TamselNetworkHubLayoutConfiguration::m_TargetedLocations.push_back(
        TamselNetworkHubLayoutConfiguration::TargetedLocation::FromHashTable(
            Parse(R"({"Location": "RaceCompleted", "SupportedLayouts": ["LargeIcons", "Spiral"]})")));
    EXPECT_EQ(layouts.GetRandomLayout(entry, AdType::Video).Name(), Layout::LargeIcons) << "targeted";
    TamselNetworkHubLayoutConfiguration::m_TargetedLocations.push_back(
        TamselNetworkHubLayoutConfiguration::TargetedLocation::FromHashTable(
            Parse(R"({"Location": "RaceCompleted"})")));
    // The first entry for this location is still in the list, so the later one wins. As it names
    // no layouts, the choice falls back to the default for a video.
    EXPECT_EQ(layouts.GetRandomLayout(entry, AdType::Video).Name(), Layout::VideoPopup) << "an empty list";
    // Being static, the list would otherwise carry these entries into later tests.
    TamselNetworkHubLayoutConfiguration::m_TargetedLocations.clear();
}

}  // namespace
