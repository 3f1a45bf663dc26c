// The global ad settings and a provider's configuration read from their
// documents: defaults, the cool-down by launch count, the service list, the
// priority type, the conditional rules and the location entries.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/DataServerClientLocale.h"
#include "framework/core/userdata/UserDataManager.h"
#include "framework/crosspromo/ads/AdWrapperConfiguration.h"
#include "framework/crosspromo/ads/AdvertisementHelperConfiguration.h"
#include "framework/crosspromo/network/TamselNetworkInitializer.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/crosspromo/network/TamselNetworkUser.h"
#include "tests/framework/crosspromo/CrossPromoTestSupport.h"
#include "tests/support/RecordingAdProvider.h"

namespace {

using namespace Tamsel::Advertisement;

// Feeds hand-written JSON to two configuration objects and reads their fields back, so what is
// checked is what a load leaves behind. GoogleTest builds a new fixture for each test, so both
// objects start from their constructed values. Within a test the documents are applied to the same
// object one after another, which shows what a later document keeps and what it replaces.
// Cool-downs also depend on the saved launch count, so a test that needs one must call Launches
// before Apply.
class AdConfigurationTest : public CrossPromoTesting::CrossPromoTest {
protected:
    /// The network service started with `launches` launches counted.
    void Launches(int launches) {
        using Tamsel::Network::TamselNetworkUser;
        // The start-up below counts one launch itself, so the record holds one fewer: for 3
        // launches it says 2, and the count read back at the end is 3.
        const std::string record = R"({"TotalNbInstall":1,"TotalNbLaunch":)" + std::to_string(launches - 1) +
                                   R"(,"FirstTimeInstallDate":"2026-03-01","InitialInstallDate":"2026-03-01"})";
        Tamsel::UserData::UserDataManager::SaveString(TamselNetworkUser::TelemetrySaveKey, record);
        // Both saves must be in place before LaterLaunch and Initialize, because the telemetry
        // checked at the end is the result of that start-up.
        Saves().Save(TamselNetworkUser::FirstInstallKey, 1);
        LaterLaunch();
        Engine::DataAsset::CreateInstance<Tamsel::Network::TamselNetworkInitializer>()->Initialize();
        // A fatal assertion leaves only this helper, not the test that called it, and it compiles
        // here because the helper returns void.
        ASSERT_EQ(Tamsel::Network::TamselNetworkService::UserTelemetry()->TotalNbLaunch, launches);
    }
    // A template because the two configurations are loaded through the same LoadFromJsonFile call
    // but have different types. The object is changed in place, so calls in one test add up.
    template <typename T>
    static void Apply(T& configuration, const std::string& json) {
        Tamsel::Json::JsonFile file;
        file.ParseFromString(json);
        configuration.LoadFromJsonFile(file);
    }
    AdvertisementHelperConfiguration helper;
    AdTesting::RecordingAdConfiguration provider;
};

TEST_F(AdConfigurationTest, BeforeAnyAnswerAdsAreOffAndAnEmptyDocumentChangesNothing) {
    EXPECT_FALSE(helper.Enabled);
    EXPECT_TRUE(helper.AdServices.empty());
    EXPECT_EQ(helper.TimedAdInterval, 60);
    EXPECT_EQ(helper.SecondsBetweenInterstitials, 0);
    EXPECT_EQ(helper.AdPriorityType(), PriorityType::WATERFALL);
    EXPECT_FALSE(helper.IsCacheEnabled());
    // A document without keys does not even fill in the defaults: the service list is still empty
    // after it.
    Apply(helper, "{}");
    EXPECT_TRUE(helper.AdServices.empty());
    // One key is enough to make the load apply, and the keys left out then take their default
    // values, so the list goes from empty to one service.
    Apply(helper, R"({"Enabled": true})");
    EXPECT_EQ(helper.AdServices, std::vector<std::string>{"DEFAULTSERVICE"}) << "the default list, upper-cased";
    EXPECT_EQ(helper.ListOfDisabledLocations.front(), "Parent");
    EXPECT_EQ(helper.AdvertisementWarningFrequency, 1);
    EXPECT_EQ(helper.AdulthoodAge, 14);
}

TEST_F(AdConfigurationTest, TheCooldownFollowsTheLaunchCount) {
    // The launch count has to exist before the document is applied, since the cool-down is looked
    // up while loading.
    Launches(3);
    Apply(helper, R"({"Enabled": true, "BaseTimedAdCooldown": 45})");
    EXPECT_EQ(helper.SecondsBetweenInterstitials, 60) << "the default table {1: 60}";
    // 45 seconds of base cool-down from the document plus the 60 looked up for the launch count
    // give 105.
    EXPECT_EQ(helper.TimedAdInterval, 105);
}

TEST_F(AdConfigurationTest, ACooldownTableAppliesItsHighestReachedCount) {
    // With 7 launches the counts 1 and 5 are reached and 10 is not, so the entry for 5 applies and
    // gives 120. Taking the first entry would give 30, and taking the largest count 300.
    const std::string table = R"({"Enabled": true, "CooldownIntervals": {"1": 30, "10": 300, "5": 120}})";
    Apply(helper, table);
    EXPECT_EQ(helper.SecondsBetweenInterstitials, 0) << "no launches counted: the earlier value stays";
    Launches(7);
    // The same document is applied again because a launch count that arrives later does not touch
    // values already loaded.
    Apply(helper, table);
    EXPECT_EQ(helper.SecondsBetweenInterstitials, 120);
    // The document names no base cool-down, so 60 is added to the 120 from the table.
    EXPECT_EQ(helper.TimedAdInterval, 180);
}

TEST_F(AdConfigurationTest, ServicesAreUpperCasedAndTheHubsOldNameIsMapped) {
    Engine::ScopedLogCapture log;
    Apply(helper, R"({"ListOfAdServices": ["crossPromo", "TamselNetworkHub"], "PriorityType": "cycle",
                      "ChallengeType": "CustomMixedAudienceGate", "WarningViewAction": 3})");
    // The first name gets here by upper-casing and the second by the mapping. The resulting
    // duplicate is kept, not merged.
    EXPECT_EQ(helper.AdServices, (std::vector<std::string>{"CROSSPROMO", "CROSSPROMO"}));
    // The single error belongs to the old hub name; a name that merely needs upper-casing is not
    // reported.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log->Contains("change TamselNetworkHub to CrossPromo"));
    EXPECT_EQ(helper.PriorityTypeName, "CYCLE");
    EXPECT_EQ(helper.AdPriorityType(), PriorityType::CYCLE);
    EXPECT_EQ(helper.ChallengeType, Tamsel::AgeGates::AgeGateChallengeType::CustomMixedAudienceGate);
    EXPECT_EQ(helper.WarningViewAction, eWarningViewAction::MESSAGE_BOX_AGE_GATE);
    // A priority name that is not recognised falls back to the waterfall, rather than leaving the
    // CYCLE of the previous document in force.
    Apply(helper, R"({"PriorityType": "sideways"})");
    EXPECT_EQ(helper.AdPriorityType(), PriorityType::WATERFALL);
}

TEST_F(AdConfigurationTest, ConditionalRulesKeepPlaceholdersAndSkipItemsThatAreNoObjects) {
    // The two objects leave out different keys, so each shows the placeholders for what it omits.
    // The number stands between them to prove that reading goes on after a bad item and that the
    // next rule moves up to index 1.
    Apply(helper, R"({"ConditionalLocations": [{"LocationsCheckedForCondition": ["MainMenu"],
                                               "SkipDisplayForTheseLocations": ["Payoff"]},
                                              7,
                                              {"ServicesToCheck": ["crossPromo"]}]})");
    ASSERT_EQ(helper.ConditionalLocations.size(), 2u) << "the number is left out, the rest apply";
    EXPECT_EQ(helper.ConditionalLocations[0].ServicesToCheck,
              (std::vector<std::string>{"DefaultService1", "DefaultService2"}));
    EXPECT_EQ(helper.ConditionalLocations[0].SkipDisplayForTheseLocations, std::vector<std::string>{"Payoff"});
    // Service names read from a rule are upper-cased like the main list, while the placeholder
    // names above keep their mixed case.
    EXPECT_EQ(helper.ConditionalLocations[1].ServicesToCheck, std::vector<std::string>{"CROSSPROMO"});
    EXPECT_EQ(helper.ConditionalLocations[1].LocationsCheckedForCondition, std::vector<std::string>{"LocationName1"});
    Apply(helper, R"({"Enabled": true})");
    EXPECT_EQ(helper.ConditionalLocations.size(), 2u) << "absent: the earlier rules stay";
}

TEST_F(AdConfigurationTest, ProviderLocationsAreKeptWhenAbsentResetByNullAndReadPerItem) {
    // The list starts with one empty entry, not with none. The size of 2 after the first document
    // therefore shows that read entries replace the placeholder instead of following it.
    EXPECT_EQ(provider.Locations, std::vector<AdConfig::AdEntry>{AdConfig::AdEntry::Empty()});
    // The string among the locations is dropped without ending the read, so the MainMenu entry
    // after it lands at index 1.
    Apply(provider, R"({"ShowExitGate": false, "InterstitialsFirstRun": true,
                        "Locations": [{"Location": "Payoff", "Type": "Video", "Enabled": true}, "junk",
                                      {"Location": "MainMenu", "Type": "Reward"}]})");
    ASSERT_EQ(provider.Locations.size(), 2u);
    EXPECT_EQ(provider.Locations[0].Location, "Payoff");
    EXPECT_TRUE(provider.Locations[0].ShowExitGate) << "a document handed in directly cannot drop the exit gate";
    // The document gives no entry point, so this comes from the entry's own default, even though
    // the entry's type is Video.
    EXPECT_EQ(provider.Locations[0].EntryPoint, "Interstitial");
    EXPECT_EQ(provider.Locations[1].Type, "Reward");

    Apply(provider, R"({"Enabled": true, "InterstitialsFirstRun": true})");
    EXPECT_EQ(provider.Locations.size(), 2u) << "no Locations: the earlier entries stay";
    // An explicit null differs from a missing key: it throws away the two entries and puts the
    // single empty one back.
    Apply(provider, R"({"Enabled": true, "InterstitialsFirstRun": true, "Locations": null})");
    EXPECT_EQ(provider.Locations, std::vector<AdConfig::AdEntry>{AdConfig::AdEntry::Empty()});
}

TEST_F(AdConfigurationTest, StaticInterstitialCountriesTurnEveryEntryIntoAnInterstitial) {
    // The country has to be set before the document is applied, because the entry types are
    // rewritten during the load. The code is upper case here and lower case in the document, so
    // the match must ignore case.
    Tamsel::Configurations::DataServerClient::Locale().SetCountryCode("US");
    Apply(provider, R"({"ShowStaticInterstitialsOnly": ["us"], "InterstitialsFirstRun": false,
                        "Locations": [{"Location": "Payoff", "Type": "Video"}, {"Location": "A", "Type": "Reward"}]})");
    for (const auto& entry : provider.Locations) EXPECT_EQ(entry.Type, "Interstitial");
}

TEST_F(AdConfigurationTest, TheMisspeltFirstRunKeyIsReadWithAWarning) {
    Engine::ScopedLogCapture log;
    // The key lacks a "t", yet its value lands in the correctly spelt field, and the rest of the
    // document is read as usual.
    Apply(provider, R"({"IntersitialsFirstRun": true, "AdHandlerWaitTime": 4})");
    EXPECT_TRUE(provider.InterstitialsFirstRun);
    EXPECT_EQ(provider.AdHandlerWaitTime, 4);
    EXPECT_TRUE(log->Contains("is using the old, incorrect spelling of 'IntersitialsFirstRun'"));
}

TEST_F(AdConfigurationTest, ALocationAddedTwiceIsRefused) {
    // Removes the empty entry the list starts with, so that the size checked at the end counts
    // added entries alone.
    provider.Locations.clear();
    AdConfig::AdEntry entry = AdConfig::AdEntry::Empty();
    entry.Location = "MainMenuHubButton";
    provider.AddLocation(entry);
    // Capturing starts after the first add, so the message found below can come only from the
    // second one.
    Engine::ScopedLogCapture log;
    provider.AddLocation(entry);
    EXPECT_EQ(provider.Locations.size(), 1u);
    EXPECT_TRUE(log->Contains("An AdEntry already exists for location MainMenuHubButton"));
}

}  // namespace
