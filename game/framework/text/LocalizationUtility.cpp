#include "game/framework/text/LocalizationUtility.h"

#include "engine/Format.h"
#include "framework/core/extensions/StringExtensions.h"
#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

namespace {
std::string VehicleConstantName(int vehicleID) {
    return Extensions::StringExtensions::ToConstantCaseInvariant(
        Engine::EnumToString(static_cast<GameEnums::eVehicleID>(vehicleID)));
}
}  // namespace

void LocalizationUtility::SetTrackLocalizationKeys(std::string_view itemId, std::string& name, std::string& desc) {
    const std::string id = Extensions::StringExtensions::ToConstantCaseInvariant(itemId);
    name = Tamsel::Format(ITEM_NAME_FORMAT, id);
    desc = Tamsel::Format(ITEM_DESC_FORMAT, id);
}

std::string LocalizationUtility::GetLocalizationKey(int vehicleID) {
    return Tamsel::Format(CAR_NAME_FORMAT, VehicleConstantName(vehicleID));
}

void LocalizationUtility::SetVehicleKeys(int vehicleID, std::string& name, std::string& desc) {
    const std::string id = VehicleConstantName(vehicleID);
    name = Tamsel::Format(CAR_NAME_FORMAT, id);
    desc = Tamsel::Format(CAR_DESC_FORMAT, id);
}

}  // namespace Tamsel::Racing
