/*
 * Accumulates the running time of one event frame by frame and converts it to and from a saved
 * table. Start, Stop and Reset set the state that Update checks before it adds a step; Update must
 * be called once per frame, since a second call would add the same step again. Parameters stay
 * JSON text and are decoded anew each time a dictionary or display string is asked for.
 */
#include "framework/telemetry/timedevents/TelemetryTimer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Time.h"
#include "framework/core/json/NumberText.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Analytics::TimedEvents {

TelemetryTimer::TelemetryTimer(std::string eventName, std::string parametersJson)
    : EventName(std::move(eventName)), ParametersJson(std::move(parametersJson)) {}

void TelemetryTimer::Start(bool reset) {
    // Without a reset the timer resumes: stopped at 12.5 seconds, it goes on from 12.5.
    if (reset) AccumulatedTime = 0.0f;
    IsStarted = true;
}

void TelemetryTimer::Reset() {
    AccumulatedTime = 0.0f;
    IsStarted = false;
}

void TelemetryTimer::Update() {
    if (!IsStarted) return;
    // Only timers that opted in stand still during the global pause; others go on counting.
    if (IsHandlingPauseManager && Pausing::PauseManager::Instance().IsPaused()) return;
    const float step = Engine::Time::unscaledDeltaTime();
    // A long step is dropped whole, not cut to the limit: at 10 seconds a step of 1.2 leaves 10,
    // while a step of exactly 1 gives 11.
    if (step > MAX_FRAME_STEP) {
        TamselTelemetry::LogEvent(LongFrameEventName,
                                  EventParameters{{"AccumulatedTime", NumberText::FormatGeneral(AccumulatedTime, 7)},
                                                  {"UnscaledDeltaTime", NumberText::FormatGeneral(step, 7)},
                                                  {"EventName", EventName}},
                                  false);
        return;
    }
    AccumulatedTime += step;
}

Json::JsonObjectPtr TelemetryTimer::ToHashtable() const {
    // The running and pause flags are not saved, so a default-built timer filled by FromHashtable
    // is stopped until Start.
    auto table = Json::MakeObject();
    table->Set(SerializedIdKey, EventId);
    table->Set(SerializedNameKey, EventName);
    table->Set(SerializedParametersKey, ParametersJson);
    table->Set(SerializedTimeKey, AccumulatedTime);
    return table;
}

void TelemetryTimer::FromHashtable(const Json::JsonObject& table) {
    if (const auto* id = table.Find(SerializedIdKey); id && id->IsString()) EventId = id->AsString();
    if (const auto* name = table.Find(SerializedNameKey); name && name->IsString()) EventName = name->AsString();
    if (const auto* json = table.Find(SerializedParametersKey); json && json->IsString())
        ParametersJson = json->AsString();
    if (const auto* time = table.Find(SerializedTimeKey)) {
        // A whole number may be held as an integer, so both forms are tried.
        if (const double* number = time->TryNumber())
            AccumulatedTime = static_cast<float>(*number);
        else if (const auto* integer = time->TryInteger())
            AccumulatedTime = static_cast<float>(*integer);
    }
}

EventParameters TelemetryTimer::ParametersDictionary() const {
    EventParameters parameters;
    if (ParametersJson.empty()) return parameters;
    const Json::JsonValue decoded = Json::TamselJson::JSONDecode(std::string_view(ParametersJson));
    if (const Json::JsonObject* object = decoded.TryObject()) {
        // Non-text members are left out here, whereas JsonToParametersString keeps their keys with
        // an empty value.
        for (const auto& [key, value] : *object)
            if (const std::string* text = value.TryString()) parameters.Set(key, *text);
    }
    return parameters;
}

std::string TelemetryTimer::JsonToParametersString(std::string_view json) {
    if (json.empty()) return {};
    const Json::JsonValue decoded = Json::TamselJson::JSONDecode(json);
    const Json::JsonObject* object = decoded.TryObject();
    if (!object) return {};
    // Holds pointers into the decoded object, so sorting copies no entries; {"b":"2","a":"1"}
    // comes out as "a: 1; b: 2".
    std::vector<const Json::JsonObject::Entry*> entries;
    for (const auto& entry : *object)
        if (entry.first != SerializedIdKey) entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    std::string text;
    for (const auto* entry : entries) {
        if (!text.empty()) text += ParametersStringDelimiter;
        text += entry->first;
        text += ": ";
        if (const std::string* value = entry->second.TryString()) text += *value;
    }
    return text;
}

std::string TelemetryTimer::ParametersToJson(const EventParameters& parameters) {
    Json::JsonObject object;
    object.Reserve(parameters.size());
    for (const auto& [key, value] : parameters) object.Set(key, value);
    // A failed encoding still yields a valid, empty object.
    return Json::TamselJson::JSONEncode(object).value_or("{}");
}

}  // namespace Tamsel::Analytics::TimedEvents
