// The ad framework's vocabulary: ad events as telemetry, the watched-ad
// counters, Unix-second time, ad entries read from documents and their
// saved-value conditions, and the key-file check.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/platform/UtcClock.h"
#include "framework/crosspromo/ads/AdConfig.h"
#include "framework/crosspromo/ads/AdExtensions.h"
#include "framework/crosspromo/ads/AdKeyEncryption.h"
#include "framework/crosspromo/ads/AdTelemetryData.h"
#include "framework/crosspromo/ads/AdUtils.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/crosspromo/ads/AdvertisementTelemetry.h"
#include "framework/crosspromo/ads/MasterKey.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"
#include "tests/framework/crosspromo/CrossPromoTestSupport.h"
#include "tests/support/RecordingAdProvider.h"

namespace {

using namespace Tamsel::Advertisement;
namespace Json = Tamsel::Json;
using Tamsel::Platform::DateTime;

// Helpers build the inputs by hand or from JSON text. Several of the static ad classes keep state
// between calls (the secondary service, the watched counts, the clock), so the order of calls
// inside a test is part of what it checks.
class AdVocabularyTest : public CrossPromoTesting::CrossPromoTest {
protected:
    static AdConfig::AdEntry Entry(const std::string& type, const std::string& location) {
        AdConfig::AdEntry entry = AdConfig::AdEntry::Empty();
        entry.Type = type;
        entry.Location = location;
        return entry;
    }
    // Gives a missing parameter the marker "(absent)", so a test can tell it from one that is
    // present but empty, as "view" is in a plain event.
    static std::string Param(const Tamsel::Analytics::TelemetryEvent& event, std::string_view key) {
        const std::string* value = const_cast<Tamsel::Analytics::EventParameters&>(event.GetParameters()).Find(key);
        return value ? *value : "(absent)";
    }
    static AdConfig::AdEntry Read(const std::string& json) {
        const Json::JsonValue value = Json::TamselJson::JSONDecode(json);
        return AdConfig::AdEntry::FromHashtable(value.TryObject());
    }
};

// The fourth argument of AdTelemetryData picks the form. Without it the event name joins name,
// type, location and service in upper case; with it the name stays bare and the details go into
// parameters.
TEST_F(AdVocabularyTest, EventsAreNamedByTheirDataAndTheMediationServiceIsConsumedOnce) {
    const AdConfig::AdEntry video = Entry("Video", "Payoff");
    const auto plain =
        AdvertisementTelemetry::GetTelemetryEvent(AdTelemetryData("ADDISPLAYREQUEST", video, "CROSSPROMO"));
    EXPECT_EQ(plain.EventName(), "ADDISPLAYREQUEST.VIDEO.PAYOFF.CROSSPROMO");
    EXPECT_EQ(Param(plain, "custom"), "True");
    EXPECT_EQ(Param(plain, "view"), "") << "no flow view";

    const auto unnamed = AdvertisementTelemetry::GetTelemetryEvent(AdTelemetryData("", video, ""));
    EXPECT_EQ(unnamed.EventName(), "UNKNOWN.VIDEO.PAYOFF.UNKNOWN") << "empty texts keep their defaults";

    // Kept as shared state until an event of the parameter form takes it. That event then reports
    // the secondary service as provider and moves the service it was given to mediationService.
    AdvertisementHelper::SetSecondaryAdService("SECONDARY");
    const auto first =
        AdvertisementTelemetry::GetTelemetryEvent(AdTelemetryData("ADSTART", video, "CROSSPROMO", true, "12"));
    EXPECT_EQ(first.EventName(), "ADSTART");
    EXPECT_EQ(Param(first, "mediationService"), "CROSSPROMO");
    EXPECT_EQ(Param(first, "provider"), "SECONDARY");
    EXPECT_EQ(Param(first, "ad_type"), "VIDEO");
    EXPECT_EQ(Param(first, "location_name"), "Payoff");
    EXPECT_EQ(Param(first, "duration"), "12");
    // Set again because the event above used it up. The plain event that follows leaves it in
    // place, the discarded call after that takes it, and so `second` finds none and falls back to
    // CROSSPROMO as provider.
    AdvertisementHelper::SetSecondaryAdService("SECONDARY");
    EXPECT_EQ(AdvertisementTelemetry::GetTelemetryEvent(AdTelemetryData("ADSTART", video, "CROSSPROMO")).EventName(),
              "ADSTART.VIDEO.PAYOFF.CROSSPROMO.SECONDARY")
        << "a plain event appends the secondary service and leaves it";
    (void)AdvertisementTelemetry::GetTelemetryEvent(AdTelemetryData("ADSTART", video, "CROSSPROMO", true));
    const auto second =
        AdvertisementTelemetry::GetTelemetryEvent(AdTelemetryData("ADSTART", video, "CROSSPROMO", true));
    EXPECT_EQ(Param(second, "mediationService"), "(absent)");
    EXPECT_EQ(Param(second, "provider"), "CROSSPROMO");
}

TEST_F(AdVocabularyTest, APromptNamesTheLastSuccessfulServiceAsProvider) {
    auto wrapper = AdTesting::RecordingAdWrapper::Register("CROSSPROMO");
    // This flag, not the service passed in, decides the last part of a prompt's name: OTHER is
    // given and CROSSPROMO comes out.
    AdvertisementHelper::GetAdServiceFromName("CROSSPROMO")->Listener->DidSucceedLastAttempt = true;
    const auto prompt = AdvertisementTelemetry::GetTelemetryEvent(
        AdTelemetryData(AdvertisementTelemetry::AD_PROMPT, Entry("Video", "MainMenu"), "OTHER"));
    EXPECT_EQ(prompt.EventName(), "ADPROMPT.VIDEO.MAINMENU.CROSSPROMO");
}

TEST_F(AdVocabularyTest, WatchedCountsAreSavedAndMirroredAndABannerOnlyPushesTheProperties) {
    Saves().Save(AdvertisementTelemetry::VIDEO_WATCHED_COUNT, 4);
    // Loading has to come first: it brings the saved 4 into memory, and the next call counts on
    // from there to 5, writing both the saved value and the property.
    AdvertisementTelemetry::LoadAdWatchedCount();
    AdvertisementTelemetry::SaveAdCount(AdConfig::AdType::Video);
    EXPECT_EQ(Saves().Load(AdvertisementTelemetry::VIDEO_WATCHED_COUNT, 0), 5);
    EXPECT_EQ(Property(AdvertisementTelemetry::VIDEO_WATCHED_COUNT), "5");
    AdvertisementTelemetry::SaveAdCount(AdConfig::AdType::Banner);
    for (const auto type : {AdConfig::AdType::Interstitial, AdConfig::AdType::Reward, AdConfig::AdType::HubButton})
        EXPECT_EQ(AdvertisementTelemetry::WatchedCount(type), 0);
    EXPECT_EQ(AdvertisementTelemetry::WatchedCount(AdConfig::AdType::Video), 5);
}

TEST_F(AdVocabularyTest, UnixSecondsAreWholeAndTheValidatedOnesExact) {
    // The half second makes a lost fraction visible: the raw time is 1773144000.5 and whole
    // seconds are expected.
    Tamsel::Platform::SetUtcClock(
        [] { return DateTime(2026, 3, 10, 12, 0, 0, 500, Tamsel::Platform::eDateTimeKind::Utc); });
    EXPECT_EQ(AdUtils::GetUnixTimestamp(), 1773144000.0);
    EXPECT_EQ(AdUtils::GetSecondsSinceDisplayed(1773143900.0), 100.0);
    EXPECT_EQ(AdUtils::FromUnixTimeStamp(1773144000.0),
              DateTime(2026, 3, 10, 12, 0, 0, 0, Tamsel::Platform::eDateTimeKind::Utc));
    // Drops the clock set above, so the validated time below cannot come from it. Floats of this
    // size are 128 apart and the value lies midway between two of them, which is why one would
    // land 64 seconds late.
    Tamsel::Platform::SetUtcClock({});
    // 2026-03-10 12:00 UTC is 1773144000: a float would say 1773144064.
    EXPECT_EQ(AdUtils::GetValidatedUnixTimestamp(), 1773144000);
    // Rounds towards zero; a floor would give -3.
    EXPECT_EQ(AdExtensions::TruncateDouble(-2.9), -2.0);
}

TEST_F(AdVocabularyTest, AnEntryTypeIsReadByExactNameOrNumber) {
    // A number is taken as the enumerator's value, so 5 gives HubButton while 9 matches nothing.
    // Names are compared with their case, and a failed match yields no type instead of a default
    // one.
    const std::vector<std::pair<std::string, std::optional<AdConfig::AdType>>> cases = {
        {"Reward", AdConfig::AdType::Reward},
        {"reward", std::nullopt},
        {"5", AdConfig::AdType::HubButton},
        {"9", std::nullopt},
        {"", std::nullopt}};
    for (const auto& [type, expected] : cases) EXPECT_EQ(AdExtensions::AdType(Entry(type, "X")), expected) << type;
    AdConfig::AdEntry missing = AdConfig::AdEntry::Empty();
    missing.Type.reset();
    EXPECT_EQ(AdExtensions::AdType(missing), std::nullopt);
}

TEST_F(AdVocabularyTest, EntriesReadTheirFieldsWithHalfToEvenIntegersAndKeepUnreadOnes) {
    // Two halves are needed to pin the rounding: 2.5 gives 2 and 3.5 gives 4. Rounding halves up
    // would give 3 and 4, cutting off the fraction 2 and 3.
    const AdConfig::AdEntry entry = Read(
        R"({"Priority": "", "Id": 7, "PaidFrequency": 2.5, "MaxAdsPerDay": 3.5, "CurrencyValue": "40",
            "Orientation": null, "Enabled": true, "Location": "Payoff", "RequiredKeys": [1],
            "EntryPoint": "Ignored", "ShowExitGate": false})");
    EXPECT_EQ(entry.Priority, 0) << "empty text keeps the default";
    EXPECT_EQ(entry.Id, std::nullopt) << "a number is no identifier";
    EXPECT_EQ(entry.PaidFrequency, 2);
    EXPECT_EQ(entry.MaxAdsPerDay, 4);
    EXPECT_EQ(entry.CurrencyValue, 40);
    EXPECT_EQ(entry.Orientation, 0);
    EXPECT_TRUE(entry.Enabled);
    EXPECT_EQ(entry.Location, "Payoff");
    EXPECT_EQ(entry.RequiredKeys, nullptr) << "not an object";
    EXPECT_EQ(entry.EntryPoint, "Default");
    EXPECT_TRUE(entry.ShowExitGate);
    EXPECT_EQ(entry.Type, "Video");

    Engine::ScopedLogCapture log;
    // A null table is answered with the defaults and a log line, not an exception. The two entries
    // hold separate RequiredKeys tables, so the equality goes by content.
    EXPECT_EQ(AdConfig::AdEntry::FromHashtable(nullptr), AdConfig::AdEntry::Empty());
    EXPECT_TRUE(log->Contains("Hashtable expected for parameter 'table'"));

    const auto table = entry.ToHashtable();
    EXPECT_EQ(table->Count(), 22u) << "every field but UseAgeGate and ShowExitGate";
    EXPECT_FALSE(table->ContainsKey("UseAgeGate"));
    EXPECT_EQ(entry.ToList().front().first, "Enabled");
    EXPECT_EQ(entry.ToList().back().first, "ShowRewardGate");
}

TEST_F(AdVocabularyTest, EmptyEntriesDoNotShareTheirSavedValueTable) {
    AdConfig::AdEntry one = AdConfig::AdEntry::Empty();
    // The entry reaches its table through a pointer, so a table shared between defaults would
    // carry "A" into the next Empty() call.
    one.RequiredKeys->Set("A", true);
    EXPECT_TRUE(AdConfig::AdEntry::Empty().RequiredKeys->Empty());
    EXPECT_NE(one, AdConfig::AdEntry::Empty());
}

TEST_F(AdVocabularyTest, RequiredKeysHoldOnlyForHeldKeysWithTheExpectedValue) {
    Saves().Save("Unlocked", true);
    Saves().Save("Level", 3);
    Saves().Save("Name", "rally");
    struct Case {
        const char* json;
        bool met;
    };
    // A key that was not saved fails even against false, so absent does not count as false. The
    // text "3" matches the saved number 3, and a single unmet key fails the whole table, as in the
    // last case.
    const Case cases[] = {
        {R"({})", true},
        {R"({"Unlocked": true})", true},
        {R"({"Unlocked": false})", false},
        {R"({"Missing": true})", false},
        {R"({"Missing": false})", false},
        {R"({"Level": 3})", true},
        {R"({"Level": "3"})", true},
        {R"({"Level": 4})", false},
        {R"({"Name": "rally"})", true},
        {R"({"Unlocked": true, "Level": 4})", false},
    };
    for (const Case& c : cases) {
        AdConfig::AdEntry entry = Read(std::string(R"({"RequiredKeys": )") + c.json + "}");
        EXPECT_EQ(entry.CheckRequiredKeys(), c.met) << c.json;
    }
}

TEST_F(AdVocabularyTest, AKeyFileMatchesOnlyWithItsDigestAndASalt) {
    EngineTesting::TempDir resources;
    Engine::Resources::SetRoot(resources.path().string());
    // The digested text is the ids joined without a separator: "a" and "b" give "ab".
    const std::string digest = AdKeyEncryption::SHA1HashStringForUTF8String("pepper", "ab");
    // In hex, 128 characters are 512 bits; a SHA-1 digest would have 40, so the length cannot be
    // inferred from the function's name.
    EXPECT_EQ(digest.size(), 128u);
    // The temporary stream closes at the end of its statement, so the text is written out before a
    // key loads it. Names here gain .json, while MasterKey is given the path without it.
    const auto write = [&](const std::string& name, const std::string& text) {
        std::filesystem::create_directories(resources.path() / "MasterKeys");
        std::ofstream(resources.path() / "MasterKeys" / (name + ".json")) << text;
    };
    write("good", R"({"ids": ["a", "b"], "hash": ")" + digest + R"("})");
    write("nohash", R"({"ids": ["a", "b"]})");

    MasterKey good("MasterKeys/good");
    good.Load("pepper");
    EXPECT_TRUE(good.IsSupported());
    EXPECT_EQ(good.AppKeys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(good.SecuritySignMatch());

    // Same file as above, so only the salt differs from the matching case.
    MasterKey unsalted("MasterKeys/good");
    unsalted.Load(MasterKey::Salt());
    Engine::ScopedLogCapture log;
    EXPECT_FALSE(unsalted.SecuritySignMatch()) << "no salt is set: nothing is computed";
    EXPECT_TRUE(log->Contains("Security Sign did not Match"));

    MasterKey noHash("MasterKeys/nohash");
    noHash.Load("pepper");
    EXPECT_FALSE(noHash.SecuritySignMatch());
    MasterKey missing("MasterKeys/absent");
    missing.Load("pepper");
    EXPECT_FALSE(missing.IsSupported());
    EXPECT_FALSE(missing.SecuritySignMatch());
}

}  // namespace
