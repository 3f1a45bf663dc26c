/*
 * Copies the tray's scroll settings out of a parsed JSON document, leaving a field as it was when
 * its key is absent or holds a value of another type.
 */
#include "game/builder/BuilderModeConfiguration.h"

#include "framework/core/json/JsonFile.h"
#include "framework/core/json/JsonValue.h"

namespace Tamsel::Racing {

namespace {

void ReadNumber(Json::JsonFile& jsonFile, std::string_view key, float& field) {
    const Json::JsonValue* value = jsonFile.Values()->Find(key);
    if (value == nullptr) return;
    // A JSON number may be held as a double or as an integer, so both are tried: 5.0 and 5 each
    // give 5.0f.
    if (const double* number = value->TryNumber()) {
        field = static_cast<float>(*number);
    } else if (const std::int64_t* integer = value->TryInteger()) {
        field = static_cast<float>(*integer);
    }
}

}  // namespace

void BuilderModeConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    if (jsonFile.Values() == nullptr) return;
    if (const Json::JsonValue* value = jsonFile.Values()->Find("UseAutoScroll"))
        if (const bool* flag = value->TryBool()) UseAutoScroll = *flag;
    ReadNumber(jsonFile, "AutoScrollTime", AutoScrollTime);
    ReadNumber(jsonFile, "AutoScrollSpeed", AutoScrollSpeed);
}

}  // namespace Tamsel::Racing
