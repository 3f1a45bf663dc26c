// The localisation keys of track items and cars: "ITEM_NAME_<ID>",
// "ITEM_DESC_<ID>", "CAR_NAME_<ID>" and "CAR_DESC_<ID>", with the id in
// constant case ("1x1_Jump" gives "1X1_JUMP", "Corvane3" gives "CORVANE_3").
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Racing {

class LocalizationUtility {
public:
    LocalizationUtility() = delete;

    static constexpr std::string_view ITEM_NAME_FORMAT = "ITEM_NAME_{0}";
    static constexpr std::string_view ITEM_DESC_FORMAT = "ITEM_DESC_{0}";
    static constexpr std::string_view CAR_NAME_FORMAT = "CAR_NAME_{0}";
    static constexpr std::string_view CAR_DESC_FORMAT = "CAR_DESC_{0}";

    /// The name and description keys of a track item.
    static void SetTrackLocalizationKeys(std::string_view itemId, std::string& name, std::string& desc);
    /// The name key of a car (its eVehicleID's name; an unnamed id by its number).
    static std::string GetLocalizationKey(int vehicleID);
    /// The name and description keys of a car.
    static void SetVehicleKeys(int vehicleID, std::string& name, std::string& desc);
};

}  // namespace Tamsel::Racing
