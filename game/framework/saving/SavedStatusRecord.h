// The shared handling of small status records kept as JSON texts in the save
// manager under a key made from an id (a car's or a track's status): loading
// falls back to a new record when nothing readable is saved, saving allows
// cloud mirroring, and without a save manager both do nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/core/platform/DateTime.h"

namespace Tamsel::Racing::SavedStatusRecord {

/// The text saved under the key; empty when nothing is saved or there is no
/// save manager.
std::string LoadText(std::string_view key);
/// Saves the text under the key (cloud mirroring allowed); nothing without a
/// save manager.
void SaveText(std::string_view key, const std::string& text);
/// Logs that the record saved for the id cannot be read.
void LogUnreadable(std::string_view tag, std::string_view id);

/// Reads an optional bool field; false when it is there but not a bool.
bool ReadBool(const nlohmann::json& json, const char* key, bool& value);
/// Reads an optional date field in the invariant round-trip form; false when
/// it is there but not such a date.
bool ReadDate(const nlohmann::json& json, const char* key, Platform::DateTime& value);
/// The same for a field that older saves wrote under another key: the key is
/// read when it is there, else the old key.
bool ReadBool(const nlohmann::json& json, const char* key, const char* oldKey, bool& value);
bool ReadDate(const nlohmann::json& json, const char* key, const char* oldKey, Platform::DateTime& value);

/// The record T saved under T::SaveKey(id) (read with T::FromJson), or a new
/// record when nothing readable is saved; never null.
template <typename T>
std::shared_ptr<T> Load(std::string_view id, std::string_view logTag) {
    std::string text = LoadText(T::SaveKey(id));
    if (text.empty()) return std::make_shared<T>();
    std::optional<T> record = T::FromJson(text);
    if (!record) {
        LogUnreadable(logTag, id);
        return std::make_shared<T>();
    }
    return std::make_shared<T>(std::move(*record));
}

}  // namespace Tamsel::Racing::SavedStatusRecord
