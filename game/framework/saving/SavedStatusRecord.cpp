/*
 * Moves small status texts between the save manager and their records, and reads single JSON
 * fields for those records. The field readers share one rule: a missing field succeeds and leaves
 * the caller's value alone, while a field of the wrong kind fails.
 */
#include "game/framework/saving/SavedStatusRecord.h"

#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"

namespace Tamsel::Racing::SavedStatusRecord {

std::string LoadText(std::string_view key) {
    auto* saveManager = Saving::SaveManager::Instance();
    return saveManager ? saveManager->Load(key, std::string_view()) : std::string();
}

void SaveText(std::string_view key, const std::string& text) {
    // An unlock must survive a crash: it reaches disk this frame.
    if (auto* saveManager = Saving::SaveManager::Instance()) {
        saveManager->Save(key, text, true);
        saveManager->SaveSoon();
    }
}

void LogUnreadable(std::string_view tag, std::string_view id) {
    Debugging::Detamsel::LogWarningFormat(tag, "The saved status of {0} cannot be read; a new one is used.", id);
}

// The caller sets the default beforehand: with value true, an absent field keeps true and returns
// true, but the number 1 returns false.
bool ReadBool(const nlohmann::json& json, const char* key, bool& value) {
    auto it = json.find(key);
    if (it == json.end()) return true;
    if (!it->is_boolean()) return false;
    value = it->get<bool>();
    return true;
}

bool ReadDate(const nlohmann::json& json, const char* key, Platform::DateTime& value) {
    auto it = json.find(key);
    if (it == json.end()) return true;
    if (!it->is_string()) return false;
    // Parsed into a separate optional, so an unreadable date leaves value unchanged.
    auto date = Platform::DateTime::TryParse(it->get<std::string>());
    if (!date) return false;
    value = *date;
    return true;
}

bool ReadBool(const nlohmann::json& json, const char* key, const char* oldKey, bool& value) {
    // The newer key wins even when its content is bad; the old key is not tried then. With neither
    // present, value stays as it was.
    return ReadBool(json, json.contains(key) ? key : oldKey, value);
}

bool ReadDate(const nlohmann::json& json, const char* key, const char* oldKey, Platform::DateTime& value) {
    return ReadDate(json, json.contains(key) ? key : oldKey, value);
}

}  // namespace Tamsel::Racing::SavedStatusRecord
