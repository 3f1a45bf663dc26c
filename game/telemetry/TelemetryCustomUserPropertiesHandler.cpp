/*
 * Keeps a property in two places: the save store holds its lasting value, and a pending map holds
 * the text still to be sent. The setters write both, the getters read only the save store, and
 * sending empties the map without touching the saved values.
 */
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"

#include "engine/Application.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace {

std::map<std::string, std::string>& Pending() {
    static std::map<std::string, std::string> s_Pending;
    // The static flag's initialiser runs once, on the first call, so the reset hook is not added
    // again by later calls.
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("TelemetryCustomUserPropertiesHandler", [] { s_Pending.clear(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Pending;
}

// Renaming an enumerator changes this text, so values saved under the old name would no longer be
// found.
std::string KeyOf(TelemetryCustomUserPropertiesHandler::eCustomUserProperties property) {
    return Engine::EnumToString(property);
}

}  // namespace

void TelemetryCustomUserPropertiesHandler::SetPropertyValue(eCustomUserProperties property, int value) {
    const std::string key = KeyOf(property);
    Tamsel::Saving::SaveManager::Instance()->Save(key, value, true);
    Pending()[key] = std::to_string(value);
}

void TelemetryCustomUserPropertiesHandler::IncrementProperty(eCustomUserProperties property, int byAmount) {
    // Starting from the saved value lets increments add up within a frame: with 4 saved, two calls
    // by 1 leave a single pending entry, "6".
    SetPropertyValue(property, GetIntPropertyValue(property) + byAmount);
}

void TelemetryCustomUserPropertiesHandler::SetPropertyValue(eCustomUserProperties property, bool value) {
    const std::string key = KeyOf(property);
    Tamsel::Saving::SaveManager::Instance()->Save(key, value);
    Pending()[key] = value ? "True" : "False";
}

void TelemetryCustomUserPropertiesHandler::SetPropertyValue(eCustomUserProperties property, std::string_view value) {
    const std::string key = KeyOf(property);
    Tamsel::Saving::SaveManager::Instance()->Save(key, value, true);
    Pending()[key] = std::string(value);
}

int TelemetryCustomUserPropertiesHandler::GetIntPropertyValue(eCustomUserProperties property) {
    return Tamsel::Saving::SaveManager::Instance()->Load(KeyOf(property), 0);
}

std::string TelemetryCustomUserPropertiesHandler::GetStringPropertyValue(eCustomUserProperties property) {
    return Tamsel::Saving::SaveManager::Instance()->Load(KeyOf(property), std::string_view());
}

const std::map<std::string, std::string>& TelemetryCustomUserPropertiesHandler::PendingProperties() {
    return Pending();
}

void TelemetryCustomUserPropertiesHandler::SendPendingProperties() {
    auto& pending = Pending();
    if (pending.empty()) return;
    // The queue is emptied before the hand-over, so a property set during that call waits for the
    // next batch instead of being lost. The clear is needed because a moved-from map is not
    // guaranteed to be empty.
    const std::map<std::string, std::string> batch = std::move(pending);
    pending.clear();
    std::vector<std::pair<std::string, std::optional<std::string>>> properties(batch.begin(), batch.end());
    Tamsel::Analytics::TamselTelemetry::SetUserProperties(properties);
}
