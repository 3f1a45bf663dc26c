// The localised display name of a car: its model's name ("CAR_NAME_<MODEL>_BASE")
// and its skin's name ("CAR_NAME_<SKIN>"), the ids written as asset-name
// keys with an underscore after numbers ("Corvane3Red" gives "CORVANE_3_RED").
// Car cards, the showroom, the garage, the main menu, the loading and the
// payoff screens name cars with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"

namespace Tamsel::Racing {

class VehiclesUtility : public Engine::Behaviour {
public:
    static constexpr std::string_view BASE_SUFFIX_LOC_KEY_FORMAT = "CAR_NAME_{0}_BASE";
    static constexpr std::string_view LOC_CAR_NAME_FORMAT = "CAR_NAME_";

    /// The model's name, and in `skinName` the skin's. Without a localisation
    /// service both are their keys; with one, a skin without text is empty
    /// and a model without text gives none.
    static std::optional<std::string> GetLocalizedVehicleName(int vehicleID, std::string& skinName);
    /// The number of car models: the largest eVehicleID / 100.
    static int GetNumUniqueCars();
};

}  // namespace Tamsel::Racing
