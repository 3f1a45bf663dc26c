/*
 * Builds the localisation keys of a car's skin and model from its id and looks up their texts.
 * Both keys start from the asset-name key of an id: the skin's uses the id itself, the model's the
 * base id, so cars with one base id share a model name. The content patterns get builders that end
 * in the same two key functions, so a key they build for a known car is the key the lookup asks
 * for.
 */
#include "game/framework/text/VehiclesUtility.h"

#include "engine/Format.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/utilities/TRUtilities.h"

namespace Tamsel::Racing {

namespace {
std::string VehicleAssetKey(GameEnums::eVehicleID id) {
    return Utilities::TRUtilities::AssetNameToEnum(Engine::EnumToString(id), true);
}

std::string SkinNameKey(GameEnums::eVehicleID id) {
    return std::string(VehiclesUtility::LOC_CAR_NAME_FORMAT) + VehicleAssetKey(id);
}

std::string BaseNameKey(GameEnums::eVehicleID id) {
    return Tamsel::Format(VehiclesUtility::BASE_SUFFIX_LOC_KEY_FORMAT,
                          VehicleAssetKey(GameEnums::GetBaseVehicleId(id)));
}

// The keys of a car of the car data, named by its id; an id that names no
// car gives a key no locale holds, so the check reports it.
std::string CarSkinNameKey(std::string_view car) {
    const auto id = Engine::EnumFromName<GameEnums::eVehicleID>(car);
    return id ? SkinNameKey(*id) : std::string(VehiclesUtility::LOC_CAR_NAME_FORMAT) + std::string(car) + "?";
}

std::string CarBaseNameKey(std::string_view car) {
    const auto id = Engine::EnumFromName<GameEnums::eVehicleID>(car);
    return id ? BaseNameKey(*id) : std::string(VehiclesUtility::LOC_CAR_NAME_FORMAT) + std::string(car) + "?";
}
}  // namespace

RALLUX_CONTENT_PATTERN_BUILT(Text, "CAR_NAME_<CAR>", CarId, &CarSkinNameKey);
RALLUX_CONTENT_PATTERN_BUILT(Text, "CAR_NAME_<MODEL>_BASE", CarId, &CarBaseNameKey);

std::optional<std::string> VehiclesUtility::GetLocalizedVehicleName(int vehicleID, std::string& skinName) {
    const auto id = static_cast<GameEnums::eVehicleID>(vehicleID);
    const std::string skinKey = SkinNameKey(id);
    const std::string baseKey = BaseNameKey(id);
    auto service = Core::CoreServices::Get<Localization::ILocalizationService>();
    if (!service) {
        skinName = skinKey;
        return baseKey;
    }
    // The skin text is written before the model text is checked, so a caller that gets no model
    // name still finds `skinName` overwritten.
    skinName = service->GetText(skinKey, "");
    std::string name = service->GetText(baseKey, "");
    if (name.empty()) return std::nullopt;
    return name;
}

int VehiclesUtility::GetNumUniqueCars() {
    // The integer division drops the part of the id below the increment: with an increment of 100,
    // a largest id of 1203 gives 12.
    return static_cast<int>(Engine::EnumMaxValue<GameEnums::eVehicleID>()) / GameEnums::UNIQUE_VEHICLE_INCREMENT;
}

}  // namespace Tamsel::Racing
