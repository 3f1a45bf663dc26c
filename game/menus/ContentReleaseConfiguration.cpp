/*
 * Copies the popup's settings from a parsed JSON document into the configuration's fields, one key
 * at a time, through helpers that write only on a match.
 */
#include "game/menus/ContentReleaseConfiguration.h"

#include "framework/core/json/JsonFile.h"
#include "framework/core/json/JsonValue.h"

namespace Tamsel::Racing {

namespace {

// The field is passed by reference and left alone on a mismatch, so its initial value acts as the
// default.
void ReadBool(const Json::JsonObject& values, std::string_view key, bool& field) {
    if (const Json::JsonValue* value = values.Find(key))
        if (const bool* read = value->TryBool()) field = *read;
}

// Each step down (key, object, delay) may be missing; the trigger then keeps its delay, initially
// -1.
void ReadTrigger(const Json::JsonObject& values, std::string_view key,
                 ContentReleaseConfiguration::TriggerData& trigger) {
    const Json::JsonValue* value = values.Find(key);
    const Json::JsonObject* data = value != nullptr ? value->TryObject() : nullptr;
    const Json::JsonValue* delay = data != nullptr ? data->Find("ShowBackButtonAfterTimeInSeconds") : nullptr;
    if (delay == nullptr) return;
    // The parser's value offers floating and integer numbers separately, so both are tried and a
    // delay written as 3 is accepted like 3.5.
    if (const double* number = delay->TryNumber())
        trigger.ShowBackButtonAfterTimeInSeconds = static_cast<float>(*number);
    else if (const std::int64_t* integer = delay->TryInteger())
        trigger.ShowBackButtonAfterTimeInSeconds = static_cast<float>(*integer);
}

}  // namespace

// Nothing is reset first: a second document overrides only the keys it holds, and the rest keep
// what an earlier one set.
void ContentReleaseConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    const Json::JsonObject& values = *jsonFile.Values();
    ReadBool(values, "EnableContentRelease", EnableContentRelease);
    if (const Json::JsonValue* value = values.Find("ContentShown"))
        if (const std::string* shown = value->TryString()) ContentShown = *shown;
    ReadBool(values, "ShowNewTag", ShowNewTag);
    ReadBool(values, "ShowNewTagVideoPlayer", ShowNewTagVideoPlayer);
    ReadTrigger(values, "AutomaticTriggerData", AutomaticTriggerData);
    ReadTrigger(values, "ManualTriggerData", ManualTriggerData);
}

}  // namespace Tamsel::Racing
