/*
 * Drives the telemetry console window, its e-mail and a small test panel, then checks what they
 * draw, store, send and log. Each test starts with the telemetry module initialized from a startup
 * object the fixture owns, so a test can change the configuration while the module is running.
 * Events go in through TamselTelemetry and frames are stepped. Results are read back from the GUI
 * recording, the preferences, a scripted Java class or the captured log. A click is followed by
 * three frames before its effect is checked.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "engine/gui/GUIRecording.h"
#include "engine/platform/JavaBridge.h"
#include "framework/core/CoreTypes.h"
#include "framework/telemetry/core/ITelemetryConfiguration.h"
#include "framework/telemetry/core/ITelemetryStartup.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "framework/telemetry/debug/TelemetryConsole.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Analytics;
using Tamsel::Analytics::Debugging::GuiTelemetryTest;
using Tamsel::Analytics::Debugging::TelemetryConsole;

// The getters read the public fields on every call, so a test can flip a field after
// initialization and the next query sees it. Three of them return references into this object,
// which therefore has to outlive their users.
struct ConsoleConfiguration final : ITelemetryConfiguration {
    bool console = true;
    std::string key = "APP_TITLE", mail = "qa@example.invalid";
    std::vector<std::string> packages;
    bool IsConsoleEnabled() const override { return console; }
    bool IsEventNameCollectionEnabled() const override { return true; }
    const std::string& AppNameLocalizationKey() const override { return key; }
    const std::string& EmailRecipient() const override { return mail; }
    int TimerCutoff() const override { return 60; }
    const std::vector<std::string>& PackagesUserProperties() const override { return packages; }
};

struct ConsoleStartup final : ITelemetryStartup {
    // CreateConfiguration hands out this same object on every call. That is what lets a test write
    // through startup->configuration and reach the running module.
    std::shared_ptr<ConsoleConfiguration> configuration = std::make_shared<ConsoleConfiguration>();
    std::shared_ptr<ITelemetryConfiguration> CreateConfiguration() override { return configuration; }
    void Connect() override { TamselTelemetry::Configuration(); }
    // The key is ignored and every lookup gets the same name, the one expected in the subject that
    // SendEmail passes on below.
    std::optional<std::string> LocalizedText(std::string_view) override { return "Rallux"; }
};

class TelemetryConsoleTest : public EngineTesting::EngineTest {
protected:
    // The startup is installed before Initialize so that the module comes up with this fixture's
    // configuration. GoogleTest builds a new fixture for each test, so a field changed in one test
    // starts at its default in the next.
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::RegisterCoreTypes();
        TamselTelemetry::SetStartup(startup);
        TamselTelemetry::Initialize();
    }
    std::shared_ptr<ConsoleStartup> startup = std::make_shared<ConsoleStartup>();
};

TEST_F(TelemetryConsoleTest, TheWindowListsEventsAndPropertiesWithItsCountsAndToggles) {
    // The console is created before the events are logged: as the end of this test shows, the
    // contents stop growing once the console is gone.
    auto* console = Engine::GameObject::Create("Console")->AddComponent<TelemetryConsole>();
    TamselTelemetry::LogEvent("OpenGarage", EventParameters{{"Floor", "2"}});
    TamselTelemetry::LogEvent("OpenGarage");
    TamselTelemetry::SetUserProperty("DEVICE_TYPE", "Handheld");
    Frame();

    // Two events were logged under one name; the session count is of distinct names, so it is 1
    // and not 2.
    EXPECT_EQ(console->SessionEventCount(), 1u) << "one name this run";
    const std::string title = console->Title();
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means the
    // title starts with the prefix.
    EXPECT_EQ(title.rfind(TelemetryConsole::TitlePrefix, 0), 0u);
    EXPECT_NE(title.find("Event count for Current Session: 1"), std::string::npos) << title;
    EXPECT_NE(Engine::GUIRecording::Find(title), nullptr) << "the window is drawn under its title";
    // The second argument picks a later match: index 1 is found only if the name was drawn at
    // least twice.
    EXPECT_NE(Engine::GUIRecording::Find("OpenGarage", 1), nullptr) << "both events listed";
    EXPECT_NE(Engine::GUIRecording::Find("DEVICE_TYPE=Handheld"), nullptr);
    EXPECT_EQ(Engine::GUIRecording::Find("   Floor=2"), nullptr) << "parameters start hidden";

    // The button's label carries the current state, so this text can be clicked only while
    // parameters are hidden. The click flips the state and stores it as 1 in the preferences.
    ASSERT_TRUE(Engine::GUITestInput::Click("Parameters: False"));
    Frames(3);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(TelemetryConsole::ShowParametersKey), 1);
    EXPECT_NE(Engine::GUIRecording::Find("   Floor=2"), nullptr);
    // User properties start out shown, hence True in the label; this click goes the other way and
    // hides them.
    ASSERT_TRUE(Engine::GUITestInput::Click("User Properties: True"));
    Frames(3);
    EXPECT_EQ(Engine::GUIRecording::Find("DEVICE_TYPE=Handheld"), nullptr);

    // A disabled console draws nothing; a destroyed one hears nothing more.
    startup->configuration->console = false;
    Frame();
    EXPECT_EQ(Engine::GUIRecording::Find(console->Title()), nullptr);
    // Contents is static and can still be read after the console is destroyed. Its size is taken
    // first, so that the comparison shows whether the later event was added.
    const std::size_t entries = TelemetryConsole::Contents().size();
    Engine::Object::DestroyImmediate(console->gameObject());
    TamselTelemetry::LogEvent("AfterConsole");
    EXPECT_EQ(TelemetryConsole::Contents().size(), entries);
}

TEST_F(TelemetryConsoleTest, TheEmailListsTheCollectedNamesAndTheQaOneTheirCounts) {
    TamselTelemetry::LogEvent("OpenGarage");
    // The third argument separates the two events in the QA body: DEBUG, logged with true, shows
    // (1), while OpenGarage, logged without it, shows (0). Both names are listed either way, in
    // the order they were logged.
    TamselTelemetry::LogEvent("DEBUG", std::nullopt, true);
    EXPECT_EQ(TelemetryConsole::EmailSubject("Rallux"), "Telemetry Event Names - Rallux - GooglePlay");
    EXPECT_EQ(TelemetryConsole::EmailBody(false), "OpenGarage\nDEBUG\n");
    EXPECT_EQ(TelemetryConsole::EmailBody(true), "OpenGarage (0)\nDEBUG (1)\n");

    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    // The Java class is scripted before SendEmail runs, with an empty value as its answer. The
    // recorded call then gives recipient, subject and body in that order.
    auto sharing = Engine::JavaBridge::Script("com.tamsel.email.SharingManager");
    sharing->Returns("SendEmail", Engine::JavaValue());
    auto* console = Engine::GameObject::Create("Console")->AddComponent<TelemetryConsole>();
    console->SendEmail(true);
    ASSERT_EQ(sharing->CallCount("SendEmail"), 1);
    const auto call = sharing->Calls().back();
    EXPECT_EQ(call.args.at(0).As<std::string>("SendEmail"), "qa@example.invalid");
    EXPECT_EQ(call.args.at(1).As<std::string>("SendEmail"), "Telemetry Event Names - Rallux - GooglePlay");
    EXPECT_EQ(call.args.at(2).As<std::string>("SendEmail"), "OpenGarage (0)\nDEBUG (1)\n");
}

TEST_F(TelemetryConsoleTest, TheTestPanelOpensContextsAndLogsThroughThem) {
    Engine::GameObject::Create("Panel")->AddComponent<GuiTelemetryTest>();
    Frame();
    ASSERT_TRUE(Engine::GUITestInput::Click("Add Strawberry event")) << "nothing without a context";
    Frames(3);
    ASSERT_TRUE(Engine::GUITestInput::Click("Start Context"));
    Frames(3);
    ASSERT_EQ(TamselTelemetry::ContextCount(), 1u);
    const std::string name = TamselTelemetry::CurrentContext()->ContextName();
    EXPECT_EQ(name.rfind(GuiTelemetryTest::ContextNamePrefix, 0), 0u);
    ASSERT_TRUE(Engine::GUITestInput::Click("Add Strawberry event"));
    Frames(3);
    const auto& events = TamselTelemetry::CurrentContext()->Events();
    // One event, not two: the click made before a context was open must not turn up in the context
    // opened later.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].EventName(), "Strawberry");
    EXPECT_EQ(events[0].GetParameters().at("StrawberryName").rfind("Blueberry", 0), 0u);
    // Capture starts just before the click, so an earlier log line cannot satisfy the check below.
    Engine::ScopedLogCapture log;
    ASSERT_TRUE(Engine::GUITestInput::Click("Get full Context"));
    Frames(3);
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "Full Context = " + name + "."));
}

}  // namespace
