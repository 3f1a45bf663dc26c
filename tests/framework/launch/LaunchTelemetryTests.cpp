// The launch telemetry: its user properties with their fallbacks, the launch
// events and the days since the previous launch.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/render/Screen.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/Exceptions.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/crosspromo/ads/PlayTimeTracking.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "framework/device/platforms/DesktopApplicationService.h"
#include "framework/device/platforms/IApplicationService.h"
#include "framework/launch/LaunchTypes.h"
#include "framework/launch/analytics/LaunchTelemetryAction.h"
#include "framework/launch/analytics/TelemetryLocationInfo.h"
#include "framework/meta/settings/UserPreferences.h"
#include "framework/telemetry/abtest/ABTest.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"
#include "framework/telemetry/devices/IAuthenticationService.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/HardwareTesting.h"

namespace {

using namespace Tamsel::Initialization::Launch::Analytics;
using Tamsel::Analytics::TamselTelemetry;
using Tamsel::Analytics::TelemetryServiceManager;
using Tamsel::Platform::DateTime;

// Runs the launch action against a recording event handler and a fixed clock, then reads back what
// it registered and logged. Invoke registers the user properties and logs the settings events.
// Property gathers the properties anew, so dynamic ones show the services' present values, while
// Result looks through the events already recorded. Services and preferences that should show in
// an event must therefore be set before Invoke.
class LaunchTelemetryTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Initialization::Launch::RegisterLaunchTypes();
        // Reads the fixture's time at each call through this, so the clock is usable only as long
        // as the fixture lives.
        LaunchTelemetryAction::SetClock([this] { return now; });
        m_Telemetry = Tamsel::Analytics::RecordingEventHandler::Install();
    }

    static std::string Property(const std::string& key) {
        // at() throws for an unknown key, so a property that was not registered fails the test
        // instead of reading as empty.
        return TelemetryServiceManager::GatherUserProperties().at(key);
    }
    std::string Result(std::string_view event) const {
        // The first event of that name wins, and at() throws if it has no "result" parameter. An
        // event that is absent gives a text of its own, which tests can compare with.
        for (const auto& record : m_Telemetry->Events())
            if (record.Name == event) return record.Parameters.at("result");
        return "(not logged)";
    }

    // Mid-afternoon on purpose for the day counts: a date stored without a time lies a number of
    // whole days and 15.5 hours back.
    DateTime now{2026, 3, 14, 15, 30, 0};
    std::shared_ptr<Tamsel::Analytics::RecordingEventHandler> m_Telemetry;
};

// Registered in the services test, which expects INTERNAL_DEVICE to be "True" where the run
// without services gives "False".
struct Authenticated : Tamsel::Authentication::Services::IAuthenticationService {
    bool IsAuthenticated() const override { return true; }
    void Refresh() override {}
};
struct StandInApplication : Tamsel::Platform::DesktopApplicationService {
    StandInApplication() : DesktopApplicationService("Rallux") {}
    // Reaches the BUILD_NUMBER property, which falls back to "dev" without an application service.
    std::string Revision() const override { return "r1234"; }
};

TEST_F(LaunchTelemetryTest, WithoutServicesEveryPropertyFallsBack) {
    auto action = Engine::DataAsset::CreateInstance<LaunchTelemetryAction>();
    action->Invoke();
    const auto properties = TelemetryServiceManager::GatherUserProperties();
    // Matches the push count below: 21 registrations, one push for each.
    EXPECT_EQ(properties.size(), 21u);
    EXPECT_EQ(Property("DEVICE_LOCATION"), "Unknown");
    EXPECT_EQ(Property("INTERNAL_DEVICE"), "False");
    EXPECT_EQ(Property("IS_USING_VALIDATED_TIME"), "False");
    EXPECT_EQ(Property("IS_MUSIC_ENABLED"), "True");
    EXPECT_EQ(Property("IS_VOICEOVER_ENABLED"), "True");
    EXPECT_EQ(Property("LANGUAGE"), "Unknown");
    EXPECT_EQ(Property("NB_DAYS_SINCE_LAST_LOGIN"), "0");
    EXPECT_EQ(Property("PLATFORM"), "Google");
    EXPECT_EQ(Property("DEVICE_DISPLAY_WIDTH"), "0");
    EXPECT_EQ(Property("DEVICE_DISPLAY_DPI"), "0");
    EXPECT_EQ(Property("TOTAL_PLAYTIME_MIN"), "0");
    EXPECT_EQ(Property("APP_VERSION"), Engine::Application::version());
    EXPECT_EQ(Property("BUILD_NUMBER"), "dev");
    // Asked in lower case although the property is read in upper case: the lookup does not depend
    // on case.
    EXPECT_TRUE(TelemetryServiceManager::IsDynamic("nb_days_since_last_login"));
    EXPECT_FALSE(TelemetryServiceManager::IsDynamic("APP_VERSION"));
    EXPECT_EQ(TelemetryServiceManager::PushCount(), 21) << "each registration pushes";

    EXPECT_EQ(Result("Settings.Settings_Language"), "Unknown");
    EXPECT_EQ(Result("Settings.Settings_Music"), "On");
    EXPECT_EQ(Result("Settings.Settings_SoundEffects"), "On");
    EXPECT_EQ(Result("Settings.Settings_VoiceOvers"), "On");
    ASSERT_EQ(m_Telemetry->TimedEvents().size(), 1u);
    EXPECT_EQ(m_Telemetry->TimedEvents()[0].Name, "Timer.AppLaunchToHome");
    EXPECT_TRUE(Tamsel::ABTesting::ABTest::LaunchTelemetryWasTriggered());
    // This event needs the flag that the services test sets with SetDetailsUpdatedEventRequired.
    EXPECT_EQ(Result("ABTest_DetailsUpdated"), "(not logged)");
}

// The launch reports the day's average play time as the tracker does, not the
// record's stored field (which never changes and would reset it to 0).
TEST_F(LaunchTelemetryTest, TheDailyPlayTimeIsTheAverageActiveDay) {
    // A reference to the shared record, so the edits below are what the action reads. The copy
    // keeps the old values for the end of the test.
    Tamsel::CrossPromo::PlayTimeTracking& record = Tamsel::CrossPromo::PlayTimeTracking::Current();
    const Tamsel::CrossPromo::PlayTimeTracking before = record;
    record.TotalPlaytime = 125;
    record.ActiveDays = 4;
    Engine::DataAsset::CreateInstance<LaunchTelemetryAction>()->Invoke();
    // 125 minutes over 4 active days is 31.25, reported as the whole number 31.
    EXPECT_EQ(Property("DAILY_PLAYTIME"), "31");
    EXPECT_EQ(Property("TOTAL_PLAYTIME_MIN"), "125");
    record = before;
}

TEST_F(LaunchTelemetryTest, PropertiesReadTheServicesEachTimeTheyAreGathered) {
    auto localization = std::make_shared<Tamsel::Localization::TableLocalizationService>();
    // Two separate settings: the part below that changes only DeviceLocale moves DEVICE_LOCATION.
    localization->CurrentLocale = Tamsel::Localization::Locale::Parse("fr-CA");
    localization->DeviceLocale = Tamsel::Localization::Locale::Parse("fr-CA");
    Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(localization);
    Tamsel::Core::CoreServices::Set<Tamsel::Authentication::Services::IAuthenticationService>(
        std::make_shared<Authenticated>());
    Tamsel::Core::CoreServices::Set<Tamsel::Platform::IApplicationService>(std::make_shared<StandInApplication>());
    Engine::Screen::SetResolution(1920, 1080);
    HardwareTesting::RegisterGenericHardware();
    Engine::Screen::setDpi(440.0f);
    Tamsel::Settings::UserPreferences::SetMusicEnabled(false);
    Tamsel::CrossPromo::PlayTimeTracking::Current().ActiveDays = 12;
    // Makes the launch log ABTest_DetailsUpdated, which it otherwise leaves out.
    Tamsel::ABTesting::ABTest::SetDetailsUpdatedEventRequired(true);

    Engine::DataAsset::CreateInstance<LaunchTelemetryAction>()->Invoke();
    EXPECT_EQ(Property("DEVICE_LOCATION"), "CA");
    EXPECT_EQ(Property("LANGUAGE"), "fr-CA");
    EXPECT_EQ(Property("INTERNAL_DEVICE"), "True");
    EXPECT_EQ(Property("BUILD_NUMBER"), "r1234");
    EXPECT_EQ(Property("IS_MUSIC_ENABLED"), "False");
    EXPECT_EQ(Property("DEVICE_DISPLAY_WIDTH"), "1920");
    EXPECT_EQ(Property("DEVICE_DISPLAY_HEIGHT"), "1080");
    EXPECT_EQ(Property("DEVICE_DISPLAY_DPI"), "440");
    // The diagonal in inches: the root of 1920² + 1080² is about 2203 pixels, and 2203 / 440 is
    // about 5.007. Only the first four characters are compared, so later decimals are free.
    EXPECT_EQ(Property("DEVICE_DISPLAY_SIZE").substr(0, 4), "5.00");
    EXPECT_EQ(Property("TOTAL_NB_ACTIVE_DAYS"), "12");
    EXPECT_EQ(Result("Settings.Settings_Music"), "Off");
    EXPECT_EQ(Result("Settings.Settings_Language"), "fr-CA");
    bool detailsUpdated = false;
    for (const auto& record : m_Telemetry->Events())
        detailsUpdated = detailsUpdated || (record.Name == "ABTest_DetailsUpdated" && record.IsWhitelisted);
    // The name alone is not enough; the event must also be marked as whitelisted.
    EXPECT_TRUE(detailsUpdated);

    // Dynamic values follow the services.
    // The clock becomes trusted through an answer as of now.
    Frame();
    Tamsel::Ntp::ValidatedTime::PrewarmInstance();
    Tamsel::Ntp::ValidatedTime::SetTrustedReference(Tamsel::Platform::DateTime::UtcNow());
    // No second Invoke follows: the new values can only come from getters that run again at each
    // gathering.
    Tamsel::Settings::UserPreferences::SetMusicEnabled(true);
    Tamsel::CrossPromo::PlayTimeTracking::Current().ActiveDays = 13;
    EXPECT_EQ(Property("IS_USING_VALIDATED_TIME"), "True");
    EXPECT_EQ(Property("IS_MUSIC_ENABLED"), "True");
    EXPECT_EQ(Property("TOTAL_NB_ACTIVE_DAYS"), "13");
    localization->DeviceLocale = Tamsel::Localization::Locale::Parse("fr");
    EXPECT_FALSE(TelemetryLocationInfo::DeviceLocation().has_value()) << "a region that names nothing";
    // A localization service without a region gives "null", unlike the "Unknown" of a run with no
    // service at all.
    EXPECT_EQ(Property("DEVICE_LOCATION"), "null");
    // A region may also be three digits, as 419 for Latin America, and is passed on unchanged.
    localization->DeviceLocale = Tamsel::Localization::Locale::Parse("es-419");
    EXPECT_EQ(Property("DEVICE_LOCATION"), "419");
}

// Each case stores a date, clears the cached answer and asks again, with the clock at 14 March
// 2026, 15:30.
TEST_F(LaunchTelemetryTest, DaysSinceTheLastLaunchCountWholeDaysAndMoveTheDateOn) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        const char* days;
    };
    // The case with nothing stored must come first, since every later pass finds the date the one
    // before wrote. Part days are dropped: 10 March 16:00 is 3 days and 23.5 hours back and gives
    // "3", while 12 March 15:30 is exactly "2". Future dates and unreadable ones give "0".
    for (const Case& c : {Case{nullptr, "0"}, Case{"03/11/2026", "3"}, Case{"03/14/2026", "0"}, Case{"04/01/2026", "0"},
                          Case{"not a date", "0"}, Case{"13/40/2026", "0"}, Case{"2026-03-10T16:00:00", "3"},
                          Case{"03/12/2026 15:30:00", "2"}}) {
        Tamsel::Saving::SaveManager& save = *Tamsel::Saving::SaveManager::Instance();
        if (c.stored) save.Save(LaunchTelemetryAction::LastLaunchDateKey, std::string(c.stored));
        // Without this the answer of the previous case would be returned again.
        LaunchTelemetryAction::ResetCache();
        EXPECT_EQ(LaunchTelemetryAction::DaysSinceLastLaunch(), c.days) << (c.stored ? c.stored : "(none)");
        // The stored date becomes today's in every case, also after a future or unreadable one.
        EXPECT_EQ(save.Load(LaunchTelemetryAction::LastLaunchDateKey, std::string()), "03/14/2026");
    }
    // Computed once per run.
    Tamsel::Saving::SaveManager::Instance()->Save(LaunchTelemetryAction::LastLaunchDateKey, std::string("01/01/2026"));
    // Still the last case's answer. Counted afresh, 1 January to 14 March would be 72 days.
    EXPECT_EQ(LaunchTelemetryAction::DaysSinceLastLaunch(), "2");
}

TEST_F(LaunchTelemetryTest, PropertiesNeedAKeyAndAValue) {
    // The explicit types pick the overload, one taking a fixed value and one taking a getter. A
    // null key, an empty value and an empty getter are each refused.
    EXPECT_THROW(LaunchTelemetryAction::SetUserProperty(nullptr, std::optional<std::string>("v")),
                 Tamsel::ArgumentNullException);
    EXPECT_THROW(LaunchTelemetryAction::SetUserProperty("KEY", std::optional<std::string>()),
                 Tamsel::ArgumentNullException);
    EXPECT_THROW(LaunchTelemetryAction::SetUserProperty("KEY", TelemetryServiceManager::PropertyGetter()),
                 Tamsel::ArgumentNullException);
    LaunchTelemetryAction::SetUserProperty("lower_key", std::optional<std::string>("v"));
    EXPECT_EQ(Property("LOWER_KEY"), "v") << "keys are upper-cased";
}

}  // namespace
