/*
 * Exercises the validated clock: when it is trusted, which time it reports, and what it saves.
 * Trust is judged from two saved values, the last server time and a count of seconds since it,
 * unless an accepted answer has given the clock its own reference. The fixture swaps in a fixed
 * device time and reports no network, so a test that wants an answer points the settings at a
 * local peer and turns reachability on before it creates the clock. The clock's own writes pass
 * through the save manager's queue, so tests play frames to drain it before they read the values
 * back. The last test covers the overlay that draws the clock's text.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/gui/GUIRecording.h"
#include "engine/gui/GUIStyle.h"
#include "engine/net/InternetReachability.h"
#include "engine/render/Screen.h"
#include "framework/core/platform/UtcClock.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/device/ntp/NtpSettings.h"
#include "framework/device/ntp/NtpTypes.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "framework/device/ntp/ValidatedTimeConfiguration.h"
#include "framework/device/ntp/ValidatedTimeDebugGUI.h"
#include "tests/framework/device/ntp/NtpFixture.h"
#include "tests/framework/device/ntp/NtpTestPeer.h"

namespace {

using Engine::NetworkReachability;
using Tamsel::Ntp::NtpSettings;
using Tamsel::Ntp::ValidatedTime;
using Tamsel::Ntp::ValidatedTimeConfiguration;
using Tamsel::Platform::DateTime;
using Tamsel::Platform::eDateTimeKind;
using Tamsel::Platform::TimeSpan;
using Tamsel::Saving::SaveManager;

// The expected times and margins below are offsets from this instant, so the tests do not depend
// on the machine's own clock or the day they run.
const DateTime kDeviceTime(2026, 3, 14, 15, 9, 26, 0, eDateTimeKind::Utc);

class ValidatedTimeTest : public NtpTesting::NtpTest {
protected:
    void SetUp() override {
        NtpTest::SetUp();
        // The callback reads the member on each call, so SetDeviceTime takes effect without
        // installing a new clock. It captures the fixture, so TearDown must remove it before the
        // fixture goes.
        Tamsel::Platform::SetUtcClock([this] { return m_DeviceTime; });
        // Offline is the default here. The network tests override it again after their peer is
        // ready, and TearDown clears the override so that it does not reach other tests.
        Engine::InternetReachability::SetOverride(NetworkReachability::NotReachable);
        NtpSettings::SetCurrent(NtpSettings::Make(""));
        SaveManager::PrewarmInstance();
    }
    void TearDown() override {
        Tamsel::Platform::SetUtcClock(nullptr);
        Engine::InternetReachability::SetOverride(std::nullopt);
        NtpTest::TearDown();
    }

    void SetDeviceTime(const DateTime& time) { m_DeviceTime = time; }
    // A value stored here is seen by the next IsTrusted call with no frame between; the table test
    // below depends on that.
    static void Store(std::string_view key, const std::string& value) { SaveManager::Instance()->Save(key, value); }
    /// Frames until the save manager's queue has stored every value.
    static void DrainSaves() {
        // Frames of zero length let the queue move without adding running time, so draining never
        // earns the counter another interval. The limit of ten ends the loop if the queue does not
        // empty, and the expectation after it then fails instead of the test hanging.
        for (int i = 0; i < 10 && SaveManager::Instance()->QueuedSaveCount() > 0; ++i) Frame(0.0f);
    }

private:
    DateTime m_DeviceTime = kDeviceTime;
};

TEST_F(ValidatedTimeTest, AnOfflineFirstLaunchIsUntrustedAndFollowsTheDeviceClock) {
    EXPECT_FALSE(ValidatedTime::IsTrusted()) << "no configuration yet";
    ValidatedTime::PrewarmInstance();
    ASSERT_NE(ValidatedTime::Configuration(), nullptr);
    // With no server time saved, the getter gives a default DateTime, not the device time that
    // UtcTime falls back to.
    EXPECT_EQ(ValidatedTime::UtcServerTime(), DateTime());
    EXPECT_FALSE(ValidatedTime::IsTrusted());
    EXPECT_EQ(ValidatedTime::UtcTime(), kDeviceTime);
    EXPECT_EQ(ValidatedTime::LocalTime(), kDeviceTime.ToLocalTime());
    EXPECT_EQ(ValidatedTime::Instance()->gameObject()->name(), "ValidatedTime");
    // The counter gains the interval at start-up (second 0).
    Frame(0.0f);
    DrainSaves();
    EXPECT_EQ(ValidatedTime::SecondsSinceServerResponse(), 300);
}

TEST_F(ValidatedTimeTest, TrustNeedsTheStoredServerTimeWithinTheMarginAndTheCounterBelowIt) {
    ValidatedTime::PrewarmInstance();
    struct Case {
        const char* name;
        std::optional<std::string> serverTime;
        std::optional<std::string> counter;
        bool trusted;
    };
    auto at = [](TimeSpan offset) { return ValidatedTime::FormatInvariant(kDeviceTime + offset); };
    // The default margin is six hours, applied on both sides of the device time of 15:09:26. A
    // server time 5:59 behind is 09:10:26 and passes; one 6:00:01 behind is 09:09:25 and fails.
    // The counter has the same bound, 6 x 3,600 = 21,600 seconds, and must stay below it, so
    // 21,599 passes and 21,600 does not. An unreadable counter does not cost trust, but an
    // unreadable server time does.
    for (const Case& c : {
             Case{"just answered", at(TimeSpan()), "0", true},
             Case{"5:59 behind", at(TimeSpan(0, -5, -59, 0)), "0", true},
             Case{"6:00:01 behind", at(TimeSpan(0, -6, 0, -1)), "0", false},
             Case{"5 hours ahead", at(TimeSpan(0, 5, 0, 0)), "0", true},
             Case{"7 hours ahead", at(TimeSpan(0, 7, 0, 0)), "0", false},
             Case{"counter 21,599", at(TimeSpan()), "21599", true},
             Case{"counter 21,600", at(TimeSpan()), "21600", false},
             Case{"counter unreadable", at(TimeSpan()), "lots", true},
             Case{"server time \"garbage\"", std::string("garbage"), "0", false},
             Case{"no server time", std::nullopt, std::nullopt, false},
             Case{"the round-trip form", std::string("2026-03-14T12:00:00Z"), "0", true},
         }) {
        SaveManager& save = *SaveManager::Instance();
        // Both keys are removed first, so a case without a value tests a missing key and not what
        // the case before it left behind.
        save.Remove(ValidatedTime::UtcServerTimeKey);
        save.Remove(ValidatedTime::SecondsSinceServerResponseKey);
        if (c.serverTime) Store(ValidatedTime::UtcServerTimeKey, *c.serverTime);
        if (c.counter) Store(ValidatedTime::SecondsSinceServerResponseKey, *c.counter);
        EXPECT_EQ(ValidatedTime::IsTrusted(), c.trusted) << c.name;
    }
    EXPECT_EQ(ValidatedTime::ParseInvariant("03/14/2026 15:09:26"), kDeviceTime);
    // A day that does not exist gives no value; it does not roll over into March.
    EXPECT_EQ(ValidatedTime::ParseInvariant("02/30/2026 00:00:00"), std::nullopt);
    // Milliseconds are cut off, not rounded: 5.6 seconds is written as 05.
    EXPECT_EQ(ValidatedTime::FormatInvariant(DateTime(2026, 1, 2, 3, 4, 5, 600, eDateTimeKind::Utc)),
              "01/02/2026 03:04:05");
}

TEST_F(ValidatedTimeTest, AnAnsweredClockIgnoresTheDeviceDateAndLosesTrustAfterTheMarginOfRunning) {
    ValidatedTime::PrewarmInstance();
    // Three days is far outside the six-hour margin, so trust here has to come from the reference
    // itself and not from a comparison with the device date.
    const DateTime answer = kDeviceTime - TimeSpan(3, 0, 0, 0);
    ValidatedTime::SetTrustedReference(answer);
    EXPECT_TRUE(ValidatedTime::IsTrusted());
    SetDeviceTime(kDeviceTime + TimeSpan(40, 0, 0, 0));
    ValidatedTime::Instance()->OnApplicationPause(false);  // a refresh does not go back to the device clock
    Frame(2.5f);
    // The clock is the answer plus the running time since, here one frame of 2.5 seconds. The
    // forty-day jump of the device date does not show.
    EXPECT_EQ(ValidatedTime::UtcTime(), answer + TimeSpan(0, 0, 0, 2, 500));
    EXPECT_TRUE(ValidatedTime::IsTrusted());

    // Six hours of running without an answer.
    for (int hour = 0; hour < 6; ++hour) Frames(60, 60.0f);
    DrainSaves();
    EXPECT_GE(ValidatedTime::SecondsSinceServerResponse(), 21'600);
    EXPECT_FALSE(ValidatedTime::IsTrusted());
    // Losing trust does not send the clock back to the device time: it keeps running from the old
    // answer.
    EXPECT_EQ(ValidatedTime::UtcTime(), answer + TimeSpan(0, 6, 0, 2, 500));
}

TEST_F(ValidatedTimeTest, TheCounterGrowsByTheIntervalForEachIntervalOfRunningTime) {
    ValidatedTime::PrewarmInstance();
    ValidatedTime::SetTrustedReference(kDeviceTime);
    // The counter gains 300 whenever the running time passes a multiple of 300, with second 0
    // included. After 299 seconds that is second 0 alone, so 300; at 301 second 300 has passed
    // too, so 600. The 900-second frame then reaches 1,201 and passes 600, 900 and 1,200, which
    // gives 1,500. The count can therefore run up to one interval ahead of the real time.
    Frames(299, 1.0f);
    DrainSaves();
    EXPECT_EQ(ValidatedTime::SecondsSinceServerResponse(), 300) << "second 0 counted";
    Frames(2, 1.0f);
    DrainSaves();
    EXPECT_EQ(ValidatedTime::SecondsSinceServerResponse(), 600);
    Frame(900.0f);  // a long frame passes three multiples
    DrainSaves();
    EXPECT_EQ(ValidatedTime::SecondsSinceServerResponse(), 1500);

    // An interval of 0 checks every frame and never counts.
    ValidatedTime::Configuration()->RefreshInterval = 0;
    Frames(30, 100.0f);
    DrainSaves();
    EXPECT_EQ(ValidatedTime::SecondsSinceServerResponse(), 1500);
}

TEST_F(ValidatedTimeTest, TheConfigurationReadsItsIntervalAndMargin) {
    struct Case {
        const char* json;
        int interval;
        TimeSpan margin;
    };
    // A missing key keeps its default, 300 seconds or six hours, and a negative interval becomes
    // 0. A margin that is given replaces the default as a whole: one day and five seconds has no
    // hours left over from the six.
    for (const Case& c :
         {Case{R"({"ErrorMargin": {"Hours": 1}})", 300, TimeSpan(0, 1, 0, 0)},
          Case{R"({"RefreshInterval": 0})", 0, TimeSpan(0, 6, 0, 0)},
          Case{R"({"RefreshInterval": 60, "ErrorMargin": {"Days": 1, "Seconds": 5}})", 60, TimeSpan(1, 0, 0, 5)},
          Case{R"({"RefreshInterval": -5})", 0, TimeSpan(0, 6, 0, 0)}}) {
        auto configuration = Tamsel::Configurations::DynamicConfiguration::Create<ValidatedTimeConfiguration>();
        configuration->LoadFromJsonString(c.json);
        EXPECT_EQ(configuration->RefreshInterval, c.interval) << c.json;
        EXPECT_EQ(configuration->ErrorMargin, c.margin) << c.json;
    }
    // A one-hour margin also bounds the counter at 3,600.
    ValidatedTime::PrewarmInstance();
    ValidatedTime::Configuration()->ErrorMargin = TimeSpan(0, 1, 0, 0);
    ValidatedTime::SetTrustedReference(kDeviceTime);
    // The saved server time equals the device time, so the counter alone decides the next two
    // checks.
    Store(ValidatedTime::SecondsSinceServerResponseKey, "3599");
    EXPECT_TRUE(ValidatedTime::IsTrusted());
    Store(ValidatedTime::SecondsSinceServerResponseKey, "3600");
    EXPECT_FALSE(ValidatedTime::IsTrusted());
}

TEST_F(ValidatedTimeTest, ANetworkAnswerIsAcceptedOnlyWhenLaterThanTheStoredServerTime) {
    const DateTime answer = kDeviceTime + TimeSpan(0, 0, 10, 0);
    // The peer gives the same time to every request, ten minutes ahead of the device clock, so an
    // accepted answer can be told apart from the device time.
    NtpTesting::NtpTestPeer peer([&](int) {
        return NtpTesting::Reply{0, 4, 3, NtpTesting::NtpSeconds(answer)}.Make();
    });
    NtpSettings::SetCurrent(NtpSettings::Make("127.0.0.1", peer.port()));
    Engine::InternetReachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    std::vector<ValidatedTime*> responses;
    std::vector<bool> trust;
    // Both handlers are added before the clock exists, so an event raised by its start-up query
    // would be recorded too.
    ValidatedTime::ResponseReceived().Add(
        Tamsel::Delegate<void(ValidatedTime*)>(&responses, [&](ValidatedTime* clock) { responses.push_back(clock); }));
    ValidatedTime::TrustChanged().Add(Tamsel::Delegate<void(bool)>(&trust, [&](bool t) { trust.push_back(t); }));
    Engine::ScopedLogCapture log;

    // A stored time at the answer: the answer is logged and ignored.
    Store(ValidatedTime::UtcServerTimeKey, ValidatedTime::FormatInvariant(answer));
    ValidatedTime::PrewarmInstance();
    ASSERT_TRUE(
        FramesUntil([&] { return log->Contains("NTP Time Received: " + ValidatedTime::FormatInvariant(answer)); }));
    EXPECT_TRUE(responses.empty());
    EXPECT_FALSE(ValidatedTime::HasTrustedReference());
    EXPECT_EQ(ValidatedTime::UtcTime(), kDeviceTime);

    // An earlier stored time: accepted, re-anchored, stored and trusted.
    Store(ValidatedTime::UtcServerTimeKey, ValidatedTime::FormatInvariant(kDeviceTime - TimeSpan(1, 0, 0, 0)));
    Store(ValidatedTime::SecondsSinceServerResponseKey, "900");
    ASSERT_FALSE(ValidatedTime::IsTrusted());
    // Coming back from a pause sends a new query; the same clock is used throughout.
    ValidatedTime::Instance()->OnApplicationPause(false);
    ASSERT_TRUE(FramesUntil([&] { return !responses.empty(); }));
    EXPECT_EQ(responses, std::vector<ValidatedTime*>{ValidatedTime::Instance()});
    EXPECT_TRUE(ValidatedTime::HasTrustedReference());
    EXPECT_EQ(ValidatedTime::UtcTime(), answer);
    DrainSaves();
    EXPECT_EQ(SaveManager::Instance()->Load(ValidatedTime::UtcServerTimeKey, std::string()),
              ValidatedTime::FormatInvariant(answer));
    EXPECT_EQ(ValidatedTime::SecondsSinceServerResponse(), 0);
    EXPECT_TRUE(ValidatedTime::IsTrusted());
    EXPECT_TRUE(trust.empty()) << "the stored values were still the old ones when the answer came";
    EXPECT_EQ(ValidatedTime::Instance()->ToString(),
              "IsTrusted=\"True\", LocalTime=\"" + ValidatedTime::FormatInvariant(answer.ToLocalTime()) +
                  "\", UtcTime=\"" + ValidatedTime::FormatInvariant(answer) + "\"");
    // This counts requests that reached the peer, not queries: the two queries together make four.
    EXPECT_EQ(peer.ReceivedCount(), 4u) << "one query at start, one on resume";
}

TEST_F(ValidatedTimeTest, AnAnswerBeforeTheSaveManagerExistsIsStoredOnceItDoes) {
    // An old count is saved before the manager is destroyed. The final count must be 300 and not
    // 7,300, which shows that the answer's reset is written before the start-up interval is added.
    Store(ValidatedTime::SecondsSinceServerResponseKey, "7000");
    SaveManager::Instance()->Save();
    Engine::Object::DestroyImmediate(SaveManager::Instance()->gameObject());
    ASSERT_TRUE(SaveManager::IsInstanceNull());
    const DateTime answer = kDeviceTime + TimeSpan(0, 0, 1, 0);
    NtpTesting::NtpTestPeer peer([&](int) {
        return NtpTesting::Reply{0, 4, 3, NtpTesting::NtpSeconds(answer)}.Make();
    });
    NtpSettings::SetCurrent(NtpSettings::Make("127.0.0.1", peer.port()));
    Engine::InternetReachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    ValidatedTime::PrewarmInstance();
    ASSERT_TRUE(FramesUntil([] { return ValidatedTime::HasTrustedReference(); }));
    Frames(3, 0.0f);  // no count without a save manager
    EXPECT_EQ(ValidatedTime::SecondsSinceServerResponse(), 0);

    // The clock took its answer with nowhere to save it. The first frame with a manager hands over
    // the held values, and the drain stores them.
    SaveManager::PrewarmInstance();
    Frame(0.0f);
    DrainSaves();
    EXPECT_EQ(SaveManager::Instance()->Load(ValidatedTime::UtcServerTimeKey, std::string()),
              ValidatedTime::FormatInvariant(answer));
    EXPECT_EQ(ValidatedTime::SecondsSinceServerResponse(), 300) << "the answer's 0, and start-up's count";
    EXPECT_TRUE(ValidatedTime::IsTrusted());
}

TEST_F(ValidatedTimeTest, TheDebugOverlayFillsTheScreenWithTheClocksTextInItsColour) {
    // The height is chosen to fall on a tie: 725 / 50 is 14.5, which rounding half up would turn
    // into 15.
    Engine::Screen::SetResolution(1280, 725);
    ValidatedTime::PrewarmInstance();
    auto* overlay =
        Engine::GameObject::Create("ValidatedTimeDebug")->AddComponent<Tamsel::Ntp::ValidatedTimeDebugGUI>();
    const Engine::GUIStyle& style = overlay->BoxStyle();
    EXPECT_EQ(style.fontSize, 14) << "725 / 50 = 14.5, rounded to even";
    EXPECT_EQ(style.alignment, Engine::TextAnchor::LowerCenter);
    EXPECT_EQ(style.fontStyle, Engine::FontStyle::Bold);
    EXPECT_TRUE(style.richText);

    Frame(0.0f);
    const Engine::GUIControlRecord* box = Engine::GUIRecording::FindKind(Engine::eGUIControlKind::Box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text, "<color=red>" + ValidatedTime::Instance()->ToString() + "</color>");
    EXPECT_EQ(box->rect.width, 1280.0f);
    EXPECT_EQ(box->rect.height, 725.0f);
    ValidatedTime::SetTrustedReference(kDeviceTime);
    Frame(0.0f);
    // The box is looked up again after the frame. The recording follows the latest frame, as the
    // null result further down shows, so a record from an earlier frame must not be reused.
    box = Engine::GUIRecording::FindKind(Engine::eGUIControlKind::Box);
    ASSERT_NE(box, nullptr);
    // A reverse search from position 0 can match at the start alone, so this is a test for the
    // prefix.
    EXPECT_EQ(box->text.rfind("<color=green>IsTrusted=\"True\"", 0), 0u) << box->text;

    // The development builds' overlay waits for its preference.
    Engine::Object::DestroyImmediate(overlay->gameObject());
    Tamsel::Ntp::RegisterNtpTypes();
    Engine::GameObject* installed = Tamsel::Ntp::ValidatedTimeDebugGUI::Install();
    ASSERT_NE(installed, nullptr);
    Frame(0.0f);
    EXPECT_EQ(Engine::GUIRecording::FindKind(Engine::eGUIControlKind::Box), nullptr);
    // The preference is read while running: setting it between two frames is enough, without a
    // second Install.
    Engine::PlayerPrefs::SetInt("ValidatedTimeDebugGUI", 1);
    Frame(0.0f);
    EXPECT_NE(Engine::GUIRecording::FindKind(Engine::eGUIControlKind::Box), nullptr);
}

}  // namespace
