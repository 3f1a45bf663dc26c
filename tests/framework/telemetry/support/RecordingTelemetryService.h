// A test-only telemetry back end that records what it is given: events (sent
// or queued), timed events, the last value of every user property and how
// often it was asked to send them. It can start (stop queueing), filter by a
// whitelist, and throw on its events.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/telemetry/core/TelemetryService.h"

namespace TelemetryTesting {

using Tamsel::Analytics::EventParameters;

class RecordingTelemetryService : public Tamsel::Analytics::Services::TelemetryService {
public:
    static constexpr std::string_view TypeName = "TelemetryTesting.RecordingTelemetryService";

    explicit RecordingTelemetryService(std::string name = "Recording") : m_Name(std::move(name)) {}

    struct Sent {
        std::string Name;
        EventParameters Parameters;
    };

    std::vector<Sent> sent;
    std::vector<std::string> timed;
    std::map<std::string, std::optional<std::string>> properties;
    std::vector<std::string> removed;
    int pushes = 0;
    bool started = false;
    bool throws = false;
    /// Empty: every name passes.
    std::vector<std::string> whitelist;

    std::string Name() const override { return m_Name; }
    bool CanQueueEvents() const override { return !started; }
    /// Starts sending: the early queue and the saving telemetry go out.
    void Start() {
        started = true;
        LogInitEvents();
    }
    void EndTimedEvent(std::string_view name, const EventParameters&) override {
        timed.push_back("end " + std::string(name));
    }
    void StartTimedEvent(std::string_view name, const EventParameters&) override {
        timed.push_back("start " + std::string(name));
    }
    void RemoveUserProperty(std::string_view key) override { removed.emplace_back(key); }
    void SetUserProperty(std::string_view key, const std::optional<std::string>& value) override {
        properties[std::string(key)] = value;
    }
    void AddUserProperty(std::string_view key, const EventParameters&) override {
        timed.push_back("add " + std::string(key));
    }
    void AppendUserProperty(std::string_view key, const EventParameters&) override {
        timed.push_back("append " + std::string(key));
    }
    void UpdateUserProperties() override { ++pushes; }
    bool CanLogEvent(std::string_view name) const override {
        return whitelist.empty() || IsEventListed(name, whitelist);
    }
    void LogEvent(std::string_view name, const EventParameters& parameters) override {
        if (throws) throw std::runtime_error("the test back end fails");
        sent.push_back({std::string(name), parameters});
    }
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const Sent& event : sent) names.push_back(event.Name);
        return names;
    }

private:
    std::string m_Name;
};

/// A second registration key for the same recorder class.
class OtherRecordingTelemetryService : public RecordingTelemetryService {
public:
    static constexpr std::string_view TypeName = "TelemetryTesting.Tellwave.TellwaveTelemetryService";
    OtherRecordingTelemetryService() : RecordingTelemetryService("Tellwave") {}
};

/// A third one, to stand between two others.
class ThirdRecordingTelemetryService : public RecordingTelemetryService {
public:
    static constexpr std::string_view TypeName = "TelemetryTesting.ThirdTelemetryService";
    ThirdRecordingTelemetryService() : RecordingTelemetryService("Third") {}
};

}  // namespace TelemetryTesting
