/*
 * Builds localisation keys by putting an id in constant case into fixed formats. For cars the id
 * starts as a number and is turned into its enumeration name. The content patterns start from a
 * name instead, turn it into the number and then go through SetVehicleKeys, so both routes give
 * the same key.
 */
#include "game/framework/text/LocalizationUtility.h"

#include "engine/Format.h"
#include "framework/core/extensions/StringExtensions.h"
#include "framework/core/naming/ContentNames.h"
#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

namespace {
std::string VehicleConstantName(int vehicleID) {
    return Extensions::StringExtensions::ToConstantCaseInvariant(
        Engine::EnumToString(static_cast<GameEnums::eVehicleID>(vehicleID)));
}

// The name and description keys of a car of the car data, named by its id.
int CarNumber(std::string_view car) {
    // A name that the enumeration lacks becomes -1 and is still passed on, so the key builders do
    // not stop at an unknown car.
    const auto id = Engine::EnumFromName<GameEnums::eVehicleID>(car);
    return id ? static_cast<int>(*id) : -1;
}

// A pattern takes a builder for a single key, so the description that SetVehicleKeys also fills in
// is dropped here.
std::string CarNameKey(std::string_view car) {
    std::string name, desc;
    LocalizationUtility::SetVehicleKeys(CarNumber(car), name, desc);
    return name;
}

std::string CarDescriptionKey(std::string_view car) {
    std::string name, desc;
    LocalizationUtility::SetVehicleKeys(CarNumber(car), name, desc);
    return desc;
}
}  // namespace

// The pattern text is a literal apart from CAR_NAME_FORMAT and CAR_DESC_FORMAT, so a change to
// either format has to be made here too.
RALLUX_CONTENT_PATTERN_BUILT(Text, "CAR_NAME_<CAR>", CarId, &CarNameKey);
RALLUX_CONTENT_PATTERN_BUILT(Text, "CAR_DESC_<CAR>", CarId, &CarDescriptionKey);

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
