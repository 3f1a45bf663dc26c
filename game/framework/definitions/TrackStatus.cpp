/*
 * Turns a track's unlock flag and time into JSON text and back, and stores it under a key made
 * from the track's id. SavedStatusRecord does the reading and writing of saves; this class
 * supplies the key and the text.
 */
#include "game/framework/definitions/TrackStatus.h"

#include <nlohmann/json.hpp>

#include "engine/Format.h"
#include "framework/core/Exceptions.h"
#include "game/framework/saving/SavedStatusRecord.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kTrackStatusLogTag = "TrackStatus";

}  // namespace

std::string TrackStatus::SaveKey(std::string_view id) { return Tamsel::Format(SAVE_KEY_FORMAT, id); }

std::string TrackStatus::ToJson() const {
    nlohmann::ordered_json json;
    json["m_Unlocked"] = m_Unlocked;
    json["m_UnlockedDateTime"] = m_UnlockedDateTime.ToString();
    return json.dump();
}

std::optional<TrackStatus> TrackStatus::FromJson(std::string_view text) {
    // With exceptions switched off, bad text yields a discarded value, which is no object and so
    // ends in nullopt below.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    TrackStatus status;
    // Both fields must be read, so a half-filled status is never returned.
    if (!SavedStatusRecord::ReadBool(json, "m_Unlocked", status.m_Unlocked) ||
        !SavedStatusRecord::ReadDate(json, "m_UnlockedDateTime", status.m_UnlockedDateTime))
        return std::nullopt;
    return status;
}

std::shared_ptr<TrackStatus> TrackStatus::Load(std::string_view id) {
    return SavedStatusRecord::Load<TrackStatus>(id, kTrackStatusLogTag);
}

void TrackStatus::Save(std::string_view id, const std::shared_ptr<TrackStatus>& record) {
    // Checked here because the next line dereferences the record.
    if (!record) throw ArgumentNullException("record");
    record->Save(id);
}

void TrackStatus::Save(std::string_view id) const { SavedStatusRecord::SaveText(SaveKey(id), ToJson()); }

}  // namespace Tamsel::Racing
