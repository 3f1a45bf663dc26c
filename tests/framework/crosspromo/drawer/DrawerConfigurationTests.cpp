// The drawer's document: its options and their defaults, the locations and
// their per-run counts across reloads, the app list's filters, cap, cycles
// and "QMX" fifth, the textures the tray needs, and the gate that only a
// verified document may lift.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "framework/core/saving/SaveManager.h"
#include "tests/framework/crosspromo/drawer/DrawerTestSupport.h"

namespace {

using namespace Tamsel::CrossPromo;
using Apps = std::vector<std::string>;

// Each test feeds JSON documents to one configuration and looks at what it made of them: plain
// options, locations with their counts, and the ordered app list. The sets of installed and
// blocked apps are filled before Read(), since the list is filtered while a document is taken in.
// Reading again works on the same configuration, so the tests can tell what a reload resets from
// what it keeps. The list's order is settled by filters, the cap, the place of "QMX" and the
// cycle.
class DrawerConfigurationTest : public DrawerTesting::DrawerTest {};

TEST_F(DrawerConfigurationTest, AnEmptyDocumentTakesEveryDefaultAndAnEmptyLocationObjectTheLocationDefaults) {
    // "LandingPage" is an empty object and must still become a location with defaults, whereas the
    // number under "Broken" must not become one at all.
    Read(R"({"Locations": {"LandingPage": {}, "Broken": 7}})");
    EXPECT_TRUE(config->Enabled);
    EXPECT_FALSE(config->SkipLandingPage);
    EXPECT_FALSE(config->ShowAgeGate);
    EXPECT_TRUE(config->ShowAgeGateImage);
    EXPECT_FLOAT_EQ(config->AutoOpenTime, 15.0f);
    EXPECT_FLOAT_EQ(config->CrossPromoSceneFadeInTime, 1.0f);
    EXPECT_FLOAT_EQ(config->TrayTargetAspectRatio, 1.333333f);
    EXPECT_FLOAT_EQ(config->TrayScaler, 1.0f);
    EXPECT_EQ(config->AdTextLocalizationKey, "AD_WORD");
    EXPECT_EQ(config->AdText, "AD");
    EXPECT_EQ(config->AdTextPosition, CrossPromoConfiguration::eAdTextPosition::LEFT);
    EXPECT_FALSE(config->HideTrayIfNoContent);
    EXPECT_FLOAT_EQ(config->TrayPopUpTime, 0.3f);
    EXPECT_FALSE(config->DisableAppButtonUntilLoaded);
    EXPECT_TRUE(config->AutoScrollingEnabled);
    EXPECT_TRUE(config->SuppressExitGate);
    EXPECT_TRUE(config->DestroyCrossPromoOnDisable);
    EXPECT_EQ(config->Cycle(), TamselNetworkHubCycle::eType::NoCycle);
    EXPECT_TRUE(config->AppDetails().empty());

    ASSERT_EQ(config->Locations().size(), 1u) << "a member that is no object is skipped";
    const auto landing = config->Location("LandingPage");
    ASSERT_NE(landing, nullptr);
    EXPECT_TRUE(landing->Enabled);
    EXPECT_EQ(landing->SkipUntilSessionCount, 0);
    EXPECT_EQ(landing->FrequencyCountType, CrossPromoLocation::FrequencyType::LAUNCHES);
    EXPECT_EQ(landing->TrayClosedUntilCount, 0);
    EXPECT_EQ(landing->TrayHiddenUntilCount, 2);
    EXPECT_EQ(landing->TrayOpenFrequency, 1);
    // The defaults do not hold the tray back: a new location reads as available and able to start
    // open, even with TrayHiddenUntilCount at 2.
    EXPECT_TRUE(landing->TrayIsAvailable());
    EXPECT_TRUE(landing->TrayCanStartOpen());
    EXPECT_FALSE(landing->AllowTrayToClose);
    EXPECT_EQ(landing->TrayOrientation, eScreenPosition::BOTTOM);
}

TEST_F(DrawerConfigurationTest, OptionsReadByNameOrIndexAndAValueOfTheWrongKindKeepsItsDefault) {
    // "RIGHT" is read by name and the orientation 1 by index, which gives TOP. "wide" is no
    // number, so TrayScaler stays at 1 without harming the options around it.
    Read(R"({"AutoOpenTime": 4, "TrayScaler": "wide", "AdTextPosition": "RIGHT", "HideTrayIfNoContent": true,
             "Mask": "ui/mask.png", "Locations": {"Top": {"TrayOrientation": 1, "FrequencyCountType": "GAME_LOOPS",
             "MaxCountTrayOpenPerSession": 2, "AllowTrayToClose": true}}})");
    EXPECT_FLOAT_EQ(config->AutoOpenTime, 4.0f);
    EXPECT_FLOAT_EQ(config->TrayScaler, 1.0f);
    EXPECT_EQ(config->AdTextPosition, CrossPromoConfiguration::eAdTextPosition::RIGHT);
    EXPECT_TRUE(config->HideTrayIfNoContent);
    EXPECT_EQ(config->MaskImagePath, "ui/mask.png");
    const auto top = config->Location("Top");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->TrayOrientation, eScreenPosition::TOP);
    EXPECT_EQ(top->FrequencyCountType, CrossPromoLocation::FrequencyType::GAME_LOOPS);
    // The document's name for an option and the member's name can differ, as with
    // "MaxCountTrayOpenPerSession" here and "Mask" above.
    EXPECT_EQ(top->MaxCountOpen, 2);
    EXPECT_TRUE(top->AllowTrayToClose);
}

TEST_F(DrawerConfigurationTest, ReloadsKeepTheRunsCountsAndADocumentWithoutLocationsKeepsTheOldOnes) {
    Read(R"({"Locations": {"LandingPage": {"MaxCountTrayAvailablePerSession": 2}}})");
    auto landing = config->Location("LandingPage");
    // Two showings against a limit of two use up the location, so it is no longer available.
    landing->CurrentCountTrayWasAvailable = 2;
    landing->CurrentCountTrayStartedOpen = 1;
    EXPECT_FALSE(landing->TrayIsAvailable());

    Read(R"({"AutoOpenTime": 3})");
    // Compares the pointers, so the location has to be the same object and not an equal copy.
    ASSERT_EQ(config->Location("LandingPage"), landing) << "no \"Locations\": the entry stays as it was";

    Read(R"({"Locations": {"LandingPage": {"MaxCountTrayAvailablePerSession": 3}, "Garage": {}}})");
    // Fetched again, because a document with "Locations" may have put a new object in place of the
    // old one.
    landing = config->Location("LandingPage");
    EXPECT_EQ(landing->MaxCountAvailable, 3);
    // The limit comes from the document and the count from the run: the limit is now 3, the count
    // is still 2, and so the tray is available once more.
    EXPECT_EQ(landing->CurrentCountTrayWasAvailable, 2);
    EXPECT_EQ(landing->CurrentCountTrayStartedOpen, 1);
    EXPECT_TRUE(landing->TrayIsAvailable());
    EXPECT_EQ(config->Locations().size(), 2u);
}

// One row of the table below: the apps to report as installed while the document is read, and the
// order expected from it.
struct AppListCase {
    const char* name;
    const char* document;
    std::vector<std::string> installed;
    Apps expected;
};

TEST_F(DrawerConfigurationTest, TheAppListIsFilteredCappedAndPutsQmxFifth) {
    // "QMX" moves to the fifth place wherever the document lists it, or to the end when there are
    // fewer than five apps. The cap counts only apps that survive the filters: ZZZ has no
    // creatives, so a cap of two still yields AAA and BBB. Installed apps are dropped unless
    // ShowInstalledApps is set, and then they go last unless ReprioritizeInstalledApps is false.
    const AppListCase cases[] = {
        {"six apps with QMX first",
         R"({"AppDetails": ["QMX", "AAA", "BBB", "CCC", "DDD", "EEE"]})",
         {},
         {"AAA", "BBB", "CCC", "DDD", "QMX", "EEE"}},
        {"three apps: QMX last", R"({"AppDetails": ["QMX", "AAA", "BBB"]})", {}, {"AAA", "BBB", "QMX"}},
        {"a cap of two after an app without creatives",
         R"({"MaxNbIconToShow": 2, "AppDetails": ["ZZZ", "AAA", "BBB", "CCC"]})",
         {},
         {"AAA", "BBB"}},
        {"installed apps dropped, repeats kept once",
         R"({"AppDetails": ["AAA", "BBB", "AAA", "CCC"]})",
         {"BBB"},
         {"AAA", "CCC"}},
        {"installed apps shown last, in their order",
         R"({"ShowInstalledApps": true, "AppDetails": ["AAA", "BBB", "CCC", "DDD"]})",
         {"AAA", "CCC"},
         {"BBB", "DDD", "AAA", "CCC"}},
        {"installed apps shown in place",
         R"({"ShowInstalledApps": true, "ReprioritizeInstalledApps": false,
             "AppDetails": ["AAA", "BBB", "CCC"]})",
         {"AAA"},
         {"AAA", "BBB", "CCC"}},
    };
    for (const AppListCase& c : cases) {
        // Has to be replaced before each read, or the previous row's installed apps would filter
        // this one. Options do not carry over in the same way: the third row's cap of two must be
        // gone by the fifth, which expects four apps.
        installed = {c.installed.begin(), c.installed.end()};
        Read(c.document);
        EXPECT_EQ(Order(), c.expected) << c.name;
    }
    blocked = {"BBB"};
    // Emptied so that only the block list can be the reason BBB is missing.
    installed.clear();
    Read(R"({"AppDetails": ["AAA", "BBB", "CCC"]})");
    EXPECT_EQ(Order(), (Apps{"AAA", "CCC"})) << "an app the distribution blocks here is dropped";
    ASSERT_NE((*config)["CCC"], nullptr);
    EXPECT_EQ((*config)["CCC"]->StoreKey(), "com.test.CCC");
    // Looking up an app that was filtered out gives null, so callers have to check the result.
    EXPECT_EQ((*config)["BBB"], nullptr);
}

TEST_F(DrawerConfigurationTest, CyclesTurnTheListAndResumeFromTheSavedPosition) {
    // The saved position is a zero-based index into the list, so 3 makes DDD the first app and the
    // others follow in their old order, wrapping round to AAA.
    Saves().Save(CrossPromoConfiguration::Keys::AppPositionSaveKey, 3);
    Read(R"({"CycleType": "ResumeCycle", "AppDetails": ["AAA", "BBB", "CCC", "DDD"]})");
    EXPECT_EQ(Order(), (Apps{"DDD", "AAA", "BBB", "CCC"}));
    config->SaveAppCycleSettings();
    // Saving moves one place on and wraps at the end of the list: 3 + 1 = 4 of four apps gives 0.
    // The default of -1 would reveal a position that was not saved.
    EXPECT_EQ(Saves().Load(CrossPromoConfiguration::Keys::AppPositionSaveKey, -1), 0);

    // A configuration of its own, because the session cycle depends on how many times the object
    // has parsed a document, and `config` has already done so.
    auto session = Engine::DataAsset::CreateInstance<CrossPromoConfiguration>();
    // Installed without any checks, so no app is filtered out and all three take part in the
    // cycle.
    session->SetAppChecks({});
    const auto values =
        DrawerTesting::ParseObject(R"({"CycleType": "SessionCycle", "AppDetails": ["AAA", "BBB", "CCC"]})");
    session->LoadFromValues(values, true);
    session->LoadFromValues(values, true);
    // From AAA, two parses lead past BBB to CCC, index 2.
    EXPECT_EQ(session->AppDetails().front().first, "CCC") << "two parses move the start two places on";

    Engine::ScopedLogCapture log;
    // An unknown cycle name is logged and treated as no cycle, which also replaces the ResumeCycle
    // set by the earlier document.
    Read(R"({"CycleType": "Sideways", "AppDetails": ["AAA", "BBB"]})");
    EXPECT_EQ(config->Cycle(), TamselNetworkHubCycle::eType::NoCycle);
    EXPECT_EQ(Order(), (Apps{"AAA", "BBB"}));
    EXPECT_TRUE(log->Contains("Unknown \"CycleType\" \"Sideways\""));
}

TEST_F(DrawerConfigurationTest, OnlyAVerifiedDocumentMayLetTapsSkipTheGate) {
    // The same text is read twice and only the flag differs. Unverified, its wishes to drop the
    // age gate and the exit gate are overruled; verified, both are granted.
    Read(R"({"ShowAgeGate": false, "SuppressExitGateOnSuccess": true})", /*verified=*/false);
    EXPECT_TRUE(config->ShowAgeGate);
    EXPECT_FALSE(config->SuppressExitGate);
    Read(R"({"ShowAgeGate": false, "SuppressExitGateOnSuccess": true})", /*verified=*/true);
    EXPECT_FALSE(config->ShowAgeGate);
    EXPECT_TRUE(config->SuppressExitGate);
    // A new object starts out gated, unlike one that has read an empty document, where ShowAgeGate
    // becomes false. The gate therefore holds for taps that come before the first document.
    EXPECT_TRUE(Engine::DataAsset::CreateInstance<CrossPromoConfiguration>()->ShowAgeGate)
        << "before any document every tap is gated";
}

TEST_F(DrawerConfigurationTest, TheTrayNeedsEveryIconCreativeThenTheMaskAndTheHighlight) {
    Read(R"({"Mask": "ui/mask.png", "Highlight": "ui/glow.png", "AppDetails": ["AAA", "BBB"]})");
    EXPECT_TRUE(config->GetRemoteTextureUris().empty()) << "no addresses without the network service";
    // The document is already loaded, and the addresses appear without another read, so they are
    // built when asked for and not while parsing.
    StartNetwork();
    // Order counts here: the icons follow the app list, then come the mask and the highlight. The
    // icon path is formed from the app's id, as in AAA/AAA_icon.png, while the other two use the
    // paths given in the document, all under the same base address.
    EXPECT_EQ(config->GetRemoteTextureUris(),
              (Apps{"https://cdn.test.example/prod/AAA/AAA_icon.png", "https://cdn.test.example/prod/BBB/BBB_icon.png",
                    "https://cdn.test.example/prod/ui/mask.png", "https://cdn.test.example/prod/ui/glow.png"}));
}

}  // namespace
