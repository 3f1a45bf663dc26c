/*
 * Sends tagged messages through the static Detamsel calls and checks what reaches the engine's log
 * and the preference store. With a ConsoleLogger installed, its tag filter and the build type
 * decide what passes; the first test shows the route taken without one. Known and disabled tags
 * are stored as text in PlayerPrefs, which is how they outlive a logger. A log capture has to be
 * open before the messages it is meant to see. The last two tests cover the debug-buttons
 * preference and the frame-rate text, which need no logger.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/ConsoleLogger.h"
#include "framework/core/logging/ConsoleLoggerInitializer.h"
#include "framework/core/logging/DefaultLogger.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/logging/DisplayDebugButtons.h"
#include "framework/core/logging/ShowFPS.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Debugging;
using Engine::LogType;

class TaggedLoggingTest : public EngineTesting::EngineTest {
protected:
    // The empty fallback makes a missing key and a stored empty string look the same, so a check
    // against "" accepts either.
    static std::string Pref(std::string_view key) { return Engine::PlayerPrefs::GetString(key, ""); }
};

TEST_F(TaggedLoggingTest, WithoutTheConsoleLoggerMessagesGoToTheEngineAndExceptionsAreDropped) {
    Engine::ScopedLogCapture log;
    Detamsel::Log("SaveManager", "loaded");
    // With a single argument there is no tag, and DEFAULT is put in its place.
    Detamsel::LogWarning("plain warning");
    Detamsel::LogErrorFormat("FlowManager", "[Flow Error] {0} views", 3);
    Detamsel::LogException("SaveManager", std::runtime_error("boom"));
    EXPECT_TRUE(log->Contains(LogType::Log, "SaveManager: loaded"));
    EXPECT_TRUE(log->Contains(LogType::Warning, "DEFAULT: plain warning"));
    EXPECT_TRUE(log->Contains(LogType::Error, "FlowManager: [Flow Error] 3 views"));
    EXPECT_EQ(log->Count(LogType::Exception), 0u);
}

TEST_F(TaggedLoggingTest, NewTagsArePersistedOnceIgnoringLetterCase) {
    auto logger = ConsoleLoggerInitializer::Install();
    int added = 0;
    logger->TagAdded.Add(Tamsel::Delegate<void(ConsoleLogger*, const std::string&)>(
        &added, [&](ConsoleLogger*, const std::string&) { ++added; }));
    Engine::ScopedLogCapture log;
    Detamsel::Log("SaveManager", "one");
    // The tag matches "SaveManager" despite its case, so it is neither stored nor announced again,
    // yet the message is still logged: three messages, two tags. The first spelling is the one
    // kept.
    Detamsel::Log("savemanager", "two");
    Detamsel::Log("Flow", "three");
    EXPECT_EQ(Pref(ConsoleLoggerInitializer::TagsKey), "SaveManager;Flow");
    EXPECT_EQ(added, 2);
    EXPECT_EQ(log->Count(LogType::Log), 3u);
}

TEST_F(TaggedLoggingTest, DisabledTagStaysSilentInAnyCaseAndAcrossRestarts) {
    auto logger = ConsoleLoggerInitializer::Install();
    // Disabling a tag that was never logged also makes it known, which is why "Grid" comes before
    // "Tiers" in the list read after the restart.
    logger->SetTagEnabled("Grid", false);
    EXPECT_EQ(Pref(ConsoleLoggerInitializer::DisabledTagsKey), "Grid");
    {
        Engine::ScopedLogCapture log;
        Detamsel::Log("grid", "hidden");
        Detamsel::LogError("GRID", "hidden");
        Detamsel::LogException("Grid", "hidden");
        Detamsel::Log("Tiers", "shown");
        EXPECT_FALSE(log->Contains("hidden"));
        EXPECT_TRUE(log->Contains("Tiers: shown"));
    }
    // A restart: the store is saved, forgotten and read again.
    ASSERT_TRUE(Engine::PlayerPrefs::Save());
    // Reset must come after Save: the new logger then sees only what was written out, not values
    // left in memory.
    Engine::PlayerPrefs::Reset();
    auto restarted = ConsoleLoggerInitializer::Install();
    EXPECT_FALSE(restarted->IsTagEnabled("gRiD"));
    EXPECT_EQ(restarted->Tags(), (std::vector<std::string>{"Grid", "Tiers"}));
    restarted->SetTagEnabled("Grid", true);
    EXPECT_EQ(Pref(ConsoleLoggerInitializer::DisabledTagsKey), "");
}

TEST_F(TaggedLoggingTest, SwitchingToTheCurrentStateRaisesNothing) {
    auto logger = ConsoleLoggerInitializer::Install();
    int events = 0;
    // One delegate goes on both events, so the counter rises whichever way a tag is switched.
    Tamsel::Delegate<void(ConsoleLogger*, const std::string&)> count(
        &events, [&](ConsoleLogger*, const std::string&) { ++events; });
    logger->TagEnabled.Add(count);
    logger->TagDisabled.Add(count);
    logger->SetTagEnabled("Audio", true);  // already enabled
    EXPECT_EQ(events, 0);
    logger->SetTagEnabled("Audio", false);
    // The case differs but the tag is the same and already off, so the count stays at 1.
    logger->SetTagEnabled("AUDIO", false);
    EXPECT_EQ(events, 1);
    // Removal clears the tag from both stored lists, the disabled one included; otherwise a
    // forgotten tag would still be kept as disabled.
    logger->RemoveTag("audio");
    EXPECT_TRUE(logger->Tags().empty());
    EXPECT_EQ(Pref(ConsoleLoggerInitializer::TagsKey), "");
    EXPECT_EQ(Pref(ConsoleLoggerInitializer::DisabledTagsKey), "");
}

TEST_F(TaggedLoggingTest, ReleaseBuildKeepsOnlyExceptionsOfEnabledTags) {
    Engine::Application::setIsDevelopmentBuild(false);
    auto logger = ConsoleLoggerInitializer::Install();
    logger->SetTagEnabled("Off", false);
    Engine::ScopedLogCapture log;
    Detamsel::Log("Save", "info");
    Detamsel::LogWarning("Save", "warning");
    Detamsel::LogError("Save", "error");
    Detamsel::LogException("Save", std::runtime_error("kept"));
    Detamsel::LogException("Off", std::runtime_error("dropped"));
    Detamsel::LogExceptionFormat("Save", "formatted {0}", 7);
    // Of six calls two remain. The build type drops the info, warning and error, and the tag
    // filter drops the exception of "Off". Exception texts arrive without a tag in front: "kept",
    // not "Save: kept".
    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, LogType::Exception);
    EXPECT_EQ(entries[0].message, "kept");
    EXPECT_EQ(entries[1].message, "formatted 7");
    // The overload with a log type obeys only the tag filter.
    logger->Log(LogType::Warning, "Save", "typed");
    EXPECT_TRUE(log->Contains(LogType::Warning, "Save: typed"));
}

TEST_F(TaggedLoggingTest, NullTagsAndLoggersAreRefused) {
    auto logger = ConsoleLoggerInitializer::Install();
    // A default-built string_view has a null data pointer, which is what sets it apart from an
    // empty string such as "".
    EXPECT_THROW(logger->IsTagEnabled(std::string_view{}), Tamsel::ArgumentNullException);
    EXPECT_THROW(logger->SetTagEnabled(std::string_view{}, true), Tamsel::ArgumentNullException);
    EXPECT_THROW(logger->RemoveTag(std::string_view{}), Tamsel::ArgumentNullException);
    EXPECT_THROW(ConsoleLogger::SetEngineLogger(nullptr), Tamsel::ArgumentNullException);
    EXPECT_THROW(ConsoleLoggerInitializer::OnTagAdded(nullptr, "x"), Tamsel::ArgumentNullException);
    ConsoleLogger::ResetEngineLogger();
    EXPECT_EQ(EngineLogger::Current(), EngineLogger::Default());
}

TEST_F(TaggedLoggingTest, TagsNotedOnOtherThreadsArePersistedByTheMainThread) {
    ConsoleLoggerInitializer::Install();
    Engine::ScopedLogCapture log;
    std::vector<std::thread> workers;
    // Each thread logs under one tag of its own, Worker0 to Worker3, so 4 x 50 = 200 messages
    // bring in just four tags.
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < 50; ++i) Detamsel::Log("Worker" + std::to_string(t), "tick");
        });
    for (auto& w : workers) w.join();
    EXPECT_EQ(log->Count(LogType::Log), 200u);
    // This message from the main thread gets the workers' tags written out. It also adds its own
    // tag, hence 4 + 1 = 5.
    Detamsel::Log("Main", "flush");
    const auto tags = ConsoleLoggerInitializer::ReadSet(ConsoleLoggerInitializer::TagsKey);
    EXPECT_EQ(tags.size(), 5u);
}

TEST_F(TaggedLoggingTest, DebugButtonsPreferenceDefaultsToOn) {
    EXPECT_TRUE(DisplayDebugButtons::DisplayDebugButton());
    EXPECT_EQ(DisplayDebugButtons::ButtonLabel(), "Debug Buttons: ON");
    // Press works on the stored preference alone, so neither a component nor a frame is needed for
    // the label to change.
    DisplayDebugButtons::Press();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(DisplayDebugButtons::SaveKey, 1), 0);
    EXPECT_EQ(DisplayDebugButtons::ButtonLabel(), "Debug Buttons: OFF");
}

TEST_F(TaggedLoggingTest, FrameRateReadoutKeepsTheLatestReading) {
    auto* fps = Engine::GameObject::Create("FPS")->AddComponent<ShowFPS>();
    EXPECT_EQ(fps->OutputText(), "");
    // 32 frames of 1/60 s make about 0.53 s, just past the first half-second reading; before it
    // the text is empty.
    Frames(32, 1.0f / 60.0f);  // one reading after half a second
    EXPECT_EQ(fps->OutputText(), "60.00 fps 60.00 avg fps");
    // 20 frames of 1/20 s last a whole second. The first reading in it may still include a few
    // fast frames, but the one after it covers slow frames only.
    Frames(20, 1.0f / 20.0f);  // a full interval at 20 frames a second
    // rfind with position 0 is a prefix test. The average is left out of the comparison because it
    // can mix both rates.
    EXPECT_EQ(fps->OutputText().rfind("20.00 fps ", 0), 0u) << fps->OutputText();
}

}  // namespace
