/*
 * Turns a car's record into JSON text and back, and leaves the storing of that text to
 * SavedStatusRecord. Reading is all or nothing: FromJson gives a complete record or none.
 */
#include "game/framework/definitions/VehicleStatus.h"

#include <nlohmann/json.hpp>

#include "engine/Format.h"
#include "framework/core/Exceptions.h"
#include "game/framework/saving/SavedStatusRecord.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kLogTag = "VehicleStatus";

}  // namespace

std::string VehicleStatus::SaveKey(std::string_view id) { return Tamsel::Format(SAVE_KEY_FORMAT, id); }

std::string VehicleStatus::ToJson() const {
    // The keys are the properties' names, in their order (older saves used the fields' names).
    nlohmann::ordered_json json;
    // An ordered_json keeps the order of insertion; the plain json type would sort the keys and
    // put "ShownInGarage" first.
    json["Unlocked"] = m_Unlocked;
    json["ShownInGarage"] = m_ShownInGarage;
    json["UnlockedDateTime"] = m_UnlockedDateTime.ToString();
    return json.dump();
}

std::optional<VehicleStatus> VehicleStatus::FromJson(std::string_view text) {
    // With exceptions turned off, bad text parses to a discarded value. That is not an object, so
    // the next test rejects it together with valid JSON of another kind, such as an array.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    VehicleStatus status;
    // The first read that fails ends the chain, and the partly filled local record is dropped.
    if (!SavedStatusRecord::ReadBool(json, "Unlocked", "m_Unlocked", status.m_Unlocked) ||
        !SavedStatusRecord::ReadBool(json, "ShownInGarage", "m_ShownInGarage", status.m_ShownInGarage) ||
        !SavedStatusRecord::ReadDate(json, "UnlockedDateTime", "m_UnlockedDateTime", status.m_UnlockedDateTime))
        return std::nullopt;
    return status;
}

std::shared_ptr<VehicleStatus> VehicleStatus::Load(std::string_view id) {
    return SavedStatusRecord::Load<VehicleStatus>(id, kLogTag);
}

void VehicleStatus::Save(std::string_view id, const std::shared_ptr<VehicleStatus>& record) {
    if (!record) throw ArgumentNullException("record");
    record->Save(id);
}

void VehicleStatus::Save(std::string_view id) const { SavedStatusRecord::SaveText(SaveKey(id), ToJson()); }

}  // namespace Tamsel::Racing
