// The analytics back end of an app test, pointed at a server of the test's
// own: an HTTP server on an ephemeral port of 127.0.0.1 answers the
// analytics client's batches, a copy of the shipped resources whose
// "Configs/Tellwave.json" posts there is the run's resources folder, and a
// recording handler on the telemetry facade hears every event the run sends.
// The fixture outlives the run it serves. Once the road is done, the driver lets the client send what it still
// holds before the run ends (FlushThenQuit), so the server has every event.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/HeadlessRunner.h"
#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/analytics/AnalyticsSdk.h"
#include "engine/net/WebRequest.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"
#include "framework/telemetry/sdk/TellwaveTelemetryService.h"
#include "tests/framework/core/support/ResourcesTestFixture.h"
#include "tests/support/TestHttpServer.h"

namespace AnalyticsBackEnd {

/// The properties of one event, key to value.
using Properties = std::map<std::string, std::string>;

/// One event as the analytics server received it.
struct PostedEvent {
    std::string name;
    Properties properties;
};

class TestAnalyticsServer {
public:
    static constexpr const char* kPath = "/batch";

    explicit TestAnalyticsServer(std::string_view apiKey) {
        m_Server.ServeStatus(kPath, 200);
        const auto shipped =
            Engine::FileUtil::ReadAll(std::filesystem::path(m_Resources.root()) / "Configs/Tellwave.json");
        EXPECT_TRUE(shipped.has_value()) << "the shipped analytics configuration";
        if (!shipped) return;
        nlohmann::ordered_json document = nlohmann::ordered_json::parse(*shipped);
        document["ApiKey"] = std::string(apiKey);
        document["ServerUrlOverride"] = m_Server.Url(kPath);
        m_Resources.Write("Configs/Tellwave.json", document.dump(2));
    }

    /// The run's resources folder (RunnerOptions::resourcesDir).
    std::string ResourcesRoot() const { return m_Resources.root(); }
    /// Replaces a document of the run's resources (the path includes its extension).
    void WriteResource(std::string_view relativePath, std::string_view text) { m_Resources.Write(relativePath, text); }

    /// The step that records every event the facade sends, from before the
    /// first frame to the end of the run.
    Tamsel::Racing::RunnerStep RecordingStep() {
        Tamsel::Racing::RunnerStep step;
        step.beforeFrames = [this] {
            m_Recorder = Tamsel::Analytics::RecordingEventHandler::Install();
            return Tamsel::Racing::RunExitCode::Ok;
        };
        step.afterRun = [this] {
            if (m_Recorder == nullptr) return Tamsel::Racing::RunExitCode::Ok;
            m_Events = m_Recorder->Events();
            Tamsel::Analytics::TamselTelemetry::RemoveEventHandler(m_Recorder);
            m_Recorder = nullptr;
            return Tamsel::Racing::RunExitCode::Ok;
        };
        return step;
    }
    /// The events the facade sent: so far during the run, all of them after it.
    std::vector<Tamsel::Analytics::TelemetryRecord> Events() const {
        return m_Recorder != nullptr ? m_Recorder->Events() : m_Events;
    }
    /// Whether the facade sent an event with that name.
    bool Sent(std::string_view name) const {
        for (const auto& event : Events())
            if (event.Name == name) return true;
        return false;
    }

    /// Called each frame once the road is done: the client sends what it
    /// still holds (waiting a little for the server's answer), and when
    /// nothing is left the run quits.
    void FlushThenQuit() {
        auto tellwave = Tamsel::Analytics::TelemetryServiceManager::GetService<
            Tamsel::Analytics::Tellwave::TellwaveTelemetryService>();
        if (tellwave != nullptr && m_Flushes < kMostFlushes &&
            (tellwave->Sdk().PendingCount() > 0 || tellwave->Sdk().IsUploading())) {
            ++m_Flushes;
            tellwave->Sdk().Flush();
            Engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
            return;
        }
        Engine::Application::Quit();
    }

    /// Every request the server saw, in order.
    std::vector<EngineTesting::TestHttpServer::SeenRequest> Requests() const { return m_Server.Requests(); }

    /// Every event of the batches the server received, in order.
    std::vector<PostedEvent> Posted() const {
        std::vector<PostedEvent> posted;
        for (const auto& request : m_Server.Requests()) {
            const auto body = nlohmann::json::parse(request.body, nullptr, false);
            if (body.is_discarded() || !body.contains("events")) continue;
            for (const auto& event : body["events"]) {
                if (!event.contains("event_type")) continue;
                PostedEvent one{event["event_type"].get<std::string>(), {}};
                if (event.contains("event_properties"))
                    for (const auto& [key, value] : event["event_properties"].items())
                        one.properties[key] = value.is_string() ? value.get<std::string>() : value.dump();
                posted.push_back(std::move(one));
            }
        }
        return posted;
    }
    /// The received events with that name, in order.
    std::vector<Properties> PostedNamed(std::string_view name) const {
        std::vector<Properties> found;
        for (PostedEvent& event : Posted())
            if (event.name == name) found.push_back(std::move(event.properties));
        return found;
    }

private:
    static constexpr int kMostFlushes = 600;

    EngineTesting::TestHttpServer m_Server;
    CoreSpineTesting::ShippedResourcesCopy m_Resources;
    std::shared_ptr<Tamsel::Analytics::RecordingEventHandler> m_Recorder;
    std::vector<Tamsel::Analytics::TelemetryRecord> m_Events;
    int m_Flushes = 0;
};

/// The recorded events with that name, oldest first.
inline std::vector<Properties> Named(const std::vector<Tamsel::Analytics::TelemetryRecord>& events,
                                     std::string_view name) {
    std::vector<Properties> found;
    for (const auto& event : events)
        if (event.Name == name) found.emplace_back(event.Parameters.begin(), event.Parameters.end());
    return found;
}

/// The keys of an event as the facade sent them, in their order.
inline std::vector<std::string> KeysOf(const Tamsel::Analytics::TelemetryRecord& event) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : event.Parameters) keys.push_back(key);
    return keys;
}

/// The first recorded event with that name, or null.
inline const Tamsel::Analytics::TelemetryRecord* FirstNamed(
    const std::vector<Tamsel::Analytics::TelemetryRecord>& events, std::string_view name) {
    for (const auto& event : events)
        if (event.Name == name) return &event;
    return nullptr;
}

/// The events, one a line with their values, for a failure's message.
inline std::string Describe(const std::vector<Tamsel::Analytics::TelemetryRecord>& events) {
    std::string text;
    for (const auto& event : events) {
        text += event.Name;
        for (const auto& [key, value] : event.Parameters) text += " " + key + "=" + value;
        text += "\n";
    }
    return text;
}

/// Each of the named events was sent and reached the server as it was sent:
/// as many times, with the same keys and values.
inline void ExpectPostedAsSent(std::initializer_list<std::string_view> names,
                               const std::vector<Tamsel::Analytics::TelemetryRecord>& events,
                               const TestAnalyticsServer& server) {
    for (std::string_view name : names) {
        const std::vector<Properties> sent = Named(events, name);
        EXPECT_FALSE(sent.empty()) << name << " sent";
        EXPECT_EQ(server.PostedNamed(name), sent) << name << " posted as sent";
    }
}

/// No recorded event value and no request the server received carries the text.
inline void ExpectNowhere(std::string_view text, const std::vector<Tamsel::Analytics::TelemetryRecord>& events,
                          const TestAnalyticsServer& server) {
    ASSERT_FALSE(text.empty());
    for (const auto& event : events)
        for (const auto& [key, value] : event.Parameters)
            EXPECT_EQ(value.find(text), std::string::npos) << text << " in " << event.Name << " " << key;
    for (const auto& request : server.Requests())
        EXPECT_EQ(request.body.find(text), std::string::npos) << text << " in a request to " << request.path;
}

}  // namespace AnalyticsBackEnd
