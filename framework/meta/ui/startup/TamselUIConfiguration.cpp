/*
 * Turns the "ButtonEffects" section of a JSON document into the id-to-settings map that lookups
 * read. Records are rebuilt from scratch, so nothing of an earlier document is merged into a later
 * one.
 */
#include "framework/meta/ui/startup/TamselUIConfiguration.h"

#include "framework/core/json/JsonFile.h"
#include "framework/core/json/JsonValue.h"

namespace Tamsel::UI {

using Record = ButtonEffects::JSON::ButtonEffectsSettings;

void TamselUIConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    const auto& values = jsonFile.Values();
    if (values == nullptr || values->Empty()) return;
    const Json::JsonObject* section = nullptr;
    if (const Json::JsonValue* value = values->Find(ButtonEffectsKey)) section = value->TryObject();
    // Cleared after the check for an empty document but before the section is examined: a document
    // that has other members and no usable section leaves the map empty.
    _buttonEffectsSettings.Clear();
    if (section == nullptr || section->Empty()) return;
    for (const auto& [id, member] : *section) {
        Record settings;
        if (const Json::JsonObject* fields = member.TryObject()) {
            // A field that is missing or of another type keeps the record's default, and the other
            // field is still read.
            if (const Json::JsonValue* action = fields->Find("FlowAction"))
                if (const std::string* text = action->TryString()) settings.FlowAction = *text;
            if (const Json::JsonValue* gate = fields->Find("UseAgeGate"))
                if (const bool* flag = gate->TryBool()) settings._useAgeGate = *flag;
        }
        if (!id.empty()) _buttonEffectsSettings.Set(id, std::move(settings));
    }
}

const Record* TamselUIConfiguration::FindButtonEffectsSettings(std::string_view id) const {
    return _buttonEffectsSettings.Find(std::string(id));
}

}  // namespace Tamsel::UI
