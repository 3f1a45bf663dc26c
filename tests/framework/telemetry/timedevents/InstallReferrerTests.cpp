/*
 * Checks how install details travel from a scripted Java client into one recorded telemetry event
 * and into PlayerPrefs, and what happens when the store gives no connection. ScriptClient plays
 * the Java side, the telemetry object asks it for the details, and Referrals counts and checks
 * what reached the recorder. Each test sets the platform and scripts the client before it creates
 * the telemetry object, then runs a few frames before it looks at the results.
 */
#include <memory>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/platform/JavaBridge.h"
#include "framework/telemetry/android/GooglePlayTelemetry.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Analytics::RecordingEventHandler;
using Tamsel::Analytics::TamselTelemetry;
using Tamsel::Analytics::GooglePlay::GooglePlayInstallReferrerClient;
using Tamsel::Analytics::GooglePlay::GooglePlayTelemetry;
using Tamsel::Analytics::GooglePlay::InstallReferrerJavaSide;

// The first test compares the stored preference with this text character for character, so spacing
// and key order matter here. The values Referrals expects come from it too and must change with
// it.
constexpr const char* kDetails = R"({"GooglePlayInstant":false, "InstallBeginTimestampSeconds":1767000000, )"
                                 R"("InstallReferrer":"utm_source=store", "ReferrerClickTimestampSeconds":1766999990})";

class InstallReferrerTest : public EngineTesting::EngineTest {
protected:
    // The app's Java client: connecting answers with `answer` on the Java side's behalf.
    std::shared_ptr<Engine::ScriptedJavaClass> ScriptClient(std::string answer) {
        auto client = Engine::JavaBridge::Script(std::string(InstallReferrerJavaSide::ClientClass));
        // The factory names its class rather than holding it: the class keeps the factory.
        client->OnNew([className = client->className(), answer](const Engine::JavaArgs& args) {
            auto instance = std::make_shared<Engine::ScriptedJavaObject>(className);
            // get_if gives null when the argument holds some other type, so the callback then ends
            // up null instead of the variant access throwing.
            const auto* proxy = std::get_if<std::shared_ptr<Engine::JavaProxy>>(&args.at(0).storage());
            std::shared_ptr<Engine::JavaProxy> callback = proxy ? *proxy : nullptr;
            // One flag per created object, shared by its three handlers, so connect and disconnect
            // change what isConnected answers. A second client object starts unconnected whatever
            // the first one did.
            auto connected = std::make_shared<bool>(false);
            instance->On("isConnected", [connected] { return *connected; });
            // The flag is set before the callback is called, so code run by the answer already
            // reads the new state. Any answer other than OnServiceConnected leaves the client
            // unconnected.
            instance->On("connect", [callback, connected, answer] {
                *connected = answer == "OnServiceConnected";
                Engine::JavaBridge::CallProxy(callback, answer, {});
            });
            instance->On("disconnect", [connected] { *connected = false; });
            instance->Returns("getReferrerDetailsJSON", std::string(kDetails));
            return instance;
        });
        return client;
    }
    // Uses EXPECT rather than ASSERT because googletest's ASSERT macros need a function returning
    // void. A wrong parameter therefore fails the test while the counting goes on.
    static int Referrals(const RecordingEventHandler& recorder) {
        int count = 0;
        for (const auto& event : recorder.Events()) {
            if (event.Name != GooglePlayTelemetry::InstallReferralEventName) continue;
            ++count;
            EXPECT_EQ(event.Parameters.at("InstallBeginTimestampSeconds"), "1767000000");
            // The details spell this key with capitals; finding it in lower case shows that
            // parameter lookup ignores case.
            EXPECT_EQ(event.Parameters.at("referrerclicktimestampseconds"), "1766999990");
            EXPECT_EQ(event.Parameters.at("InstallReferrer"), "utm_source=store");
            EXPECT_FALSE(event.Parameters.contains("GooglePlayInstant"));
        }
        return count;
    }
};

TEST_F(InstallReferrerTest, TheFirstRunAsksTheStoreOnceAndLaterRunsReportTheKeptDetails) {
    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    auto client = ScriptClient("OnServiceConnected");
    const auto recorder = RecordingEventHandler::Install();
    {
        // The inner scope ends the first run: the telemetry object and its client are gone before
        // the facade starts the second one.
        GooglePlayTelemetry telemetry;
        telemetry.LogInstallReferrerDetails();
        telemetry.Client().RequestDetails();  // again while connecting
        EXPECT_TRUE(telemetry.Client().IsConnecting());
        Frames(3);
        // An ASSERT, since front() on an empty list is undefined.
        ASSERT_EQ(client->Instances().size(), 1u);
        const auto& java = *client->Instances().front();
        EXPECT_EQ(java.CallCount("connect"), 1) << "one connection for both requests";
        EXPECT_EQ(java.CallCount("disconnect"), 1) << "the connection is closed after the fetch";
        EXPECT_EQ(Referrals(*recorder), 1);
        EXPECT_EQ(Engine::PlayerPrefs::GetString(GooglePlayInstallReferrerClient::ReferrerDetailsJsonKey), kDetails);
    }
    // The next run's facade reports the kept details during its start-up, without a connection.
    TamselTelemetry::Initialize();
    // The recorder stays installed over both runs, so this is one event from the fetch plus one
    // from the start-up.
    EXPECT_EQ(Referrals(*recorder), 2);
    // The second run does create a Java object of its own; it just never connects it.
    ASSERT_EQ(client->Instances().size(), 2u);
    EXPECT_EQ(client->Instances().back()->CallCount("connect"), 0);
}

TEST_F(InstallReferrerTest, AConnectionWithoutAServiceOnlyLogs) {
    struct Case {
        Engine::RuntimePlatform platform;
        const char* answer;
        Engine::LogType type;
        const char* line;
    };
    // The two Android cases differ in the answer and expect a warning and an error. The third
    // leaves Android and expects a plain log line.
    for (const Case& c : {Case{Engine::RuntimePlatform::Android, "OnServiceUnavailable", Engine::LogType::Warning,
                               "InstallReferrerClient.InstallReferrerResponse.SERVICE_UNAVAILABLE"},
                          Case{Engine::RuntimePlatform::Android, "OnDeveloperError", Engine::LogType::Error,
                               "InstallReferrerClient.InstallReferrerResponse.DEVELOPER_ERROR"},
                          Case{Engine::RuntimePlatform::LinuxPlayer, "", Engine::LogType::Log,
                               "InstallReferrerClient.InstallReferrerResponse.FEATURE_NOT_SUPPORTED"}}) {
        SCOPED_TRACE(c.line);
        Engine::Application::setPlatform(c.platform);
        ScriptClient(c.answer);
        const auto recorder = RecordingEventHandler::Install();
        // Capturing starts before the telemetry object exists, so lines logged during its
        // construction count as well.
        Engine::ScopedLogCapture log;
        GooglePlayTelemetry telemetry;
        telemetry.LogInstallReferrerDetails();
        Frames(2);
        EXPECT_TRUE(log->Contains(c.type, c.line));
        EXPECT_FALSE(telemetry.Client().IsConnecting()) << "the next request may try again";
        EXPECT_EQ(Referrals(*recorder), 0);
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey(GooglePlayInstallReferrerClient::ReferrerDetailsJsonKey));
        // Takes this round's recorder out again, so handlers do not pile up over the cases.
        TamselTelemetry::RemoveEventHandler(recorder);
    }
}

}  // namespace
