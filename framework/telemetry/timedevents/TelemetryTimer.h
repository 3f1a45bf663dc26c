// One timed event while it runs: its name, id, parameters (kept as the text
// of a JSON object) and the unscaled seconds it has been running. A frame
// longer than a second is not counted: it is reported as a debug event, as a
// stall of the app rather than time spent in what is measured.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/json/JsonValue.h"
#include "framework/telemetry/core/EventParameters.h"

namespace Tamsel::Analytics::TimedEvents {

class TelemetryTimer {
public:
    static constexpr std::string_view SerializedIdKey = "EVENT_ID";
    static constexpr std::string_view SerializedNameKey = "EVENT_NAME";
    static constexpr std::string_view SerializedTimeKey = "ACCUMULATED_TIME";
    static constexpr std::string_view SerializedParametersKey = "PARAMETERS_JSON";
    static constexpr std::string_view ParametersStringDelimiter = "; ";
    /// The event logged in place of a frame step above MAX_FRAME_STEP.
    static constexpr std::string_view LongFrameEventName = "DEBUG.Timer.DeltaTime";
    static constexpr float MAX_FRAME_STEP = 1.0f;

    TelemetryTimer() = default;
    TelemetryTimer(std::string eventName, std::string parametersJson);

    bool IsHandlingPauseManager = false;
    bool IsStarted = false;
    float AccumulatedTime = 0.0f;
    std::string EventId;
    std::string EventName;
    std::string ParametersJson;

    /// Starts the timer; `reset` zeroes its time first.
    void Start(bool reset);
    void Stop() { IsStarted = false; }
    /// Zero time, stopped.
    void Reset();
    /// Adds this frame's unscaled step while started (and not held by the global pause).
    void Update();

    /// The saved form: the four serialized keys.
    Json::JsonObjectPtr ToHashtable() const;
    /// Overwrites the fields whose keys the table holds (texts only for the
    /// three text keys; the time from any number).
    void FromHashtable(const Json::JsonObject& table);

    /// The string members of the parameters.
    EventParameters ParametersDictionary() const;
    /// The parameters as "key: value; key: value", sorted by key, without "EVENT_ID".
    std::string ParametersString() const { return JsonToParametersString(ParametersJson); }

    /// The text of ParametersString for any JSON text: empty for a text that
    /// is not an object; a value that is not a text is written empty.
    static std::string JsonToParametersString(std::string_view json);
    /// The parameters as a JSON object text, in their order.
    static std::string ParametersToJson(const EventParameters& parameters);
};

}  // namespace Tamsel::Analytics::TimedEvents
