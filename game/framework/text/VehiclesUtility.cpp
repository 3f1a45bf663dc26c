#include "game/framework/text/VehiclesUtility.h"

#include "engine/Format.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/utilities/TRUtilities.h"

namespace Tamsel::Racing {

namespace {
std::string VehicleAssetKey(GameEnums::eVehicleID id) {
    return Utilities::TRUtilities::AssetNameToEnum(Engine::EnumToString(id), true);
}
}  // namespace

std::optional<std::string> VehiclesUtility::GetLocalizedVehicleName(int vehicleID, std::string& skinName) {
    const auto id = static_cast<GameEnums::eVehicleID>(vehicleID);
    const std::string skinKey = std::string(LOC_CAR_NAME_FORMAT) + VehicleAssetKey(id);
    const std::string baseKey =
        Tamsel::Format(BASE_SUFFIX_LOC_KEY_FORMAT, VehicleAssetKey(GameEnums::GetBaseVehicleId(id)));
    auto service = Core::CoreServices::Get<Localization::ILocalizationService>();
    if (!service) {
        skinName = skinKey;
        return baseKey;
    }
    skinName = service->GetText(skinKey, "");
    std::string name = service->GetText(baseKey, "");
    if (name.empty()) return std::nullopt;
    return name;
}

int VehiclesUtility::GetNumUniqueCars() {
    return static_cast<int>(Engine::EnumMaxValue<GameEnums::eVehicleID>()) / GameEnums::UNIQUE_VEHICLE_INCREMENT;
}

}  // namespace Tamsel::Racing
