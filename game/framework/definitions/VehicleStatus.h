// The saved status of one car: unlocked, already shown in the garage, and
// when it was unlocked. Each car's record is a JSON text in the save
// manager under "VehicleDataStatus_{id}", the id being the name of the car's
// vehicle id, with the keys "Unlocked", "ShownInGarage" and
// "UnlockedDateTime" (ISO 8601 text); records saved with the fields' names
// ("m_Unlocked", ...) still read.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/platform/DateTime.h"

namespace Tamsel::Racing {

class VehicleStatus {
public:
    static constexpr std::string_view SAVE_KEY_FORMAT = "VehicleDataStatus_{0}";

    bool m_Unlocked = false;                // the player owns the car
    bool m_ShownInGarage = false;           // the garage has revealed it
    Platform::DateTime m_UnlockedDateTime;  // when it was unlocked (minimum when never)

    bool Unlocked() const { return m_Unlocked; }
    bool ShownInGarage() const { return m_ShownInGarage; }
    Platform::DateTime UnlockedDateTime() const { return m_UnlockedDateTime; }

    /// The save key of a car's record.
    static std::string SaveKey(std::string_view id);
    /// The record saved for the id, or a new (locked) record when nothing is
    /// saved or the text cannot be read; never null.
    static std::shared_ptr<VehicleStatus> Load(std::string_view id);
    /// Saves the record under the id (cloud mirroring allowed); a null
    /// record is an ArgumentNullException.
    static void Save(std::string_view id, const std::shared_ptr<VehicleStatus>& record);
    /// Saves this record under the id.
    void Save(std::string_view id) const;

    /// The record as its JSON text.
    std::string ToJson() const;
    /// The record of a JSON text; nothing when the text is not one.
    static std::optional<VehicleStatus> FromJson(std::string_view text);
};

}  // namespace Tamsel::Racing
