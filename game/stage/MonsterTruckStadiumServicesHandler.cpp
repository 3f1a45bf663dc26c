/*
 * Sets up the services of the serialized list and skips the base setup; without a list it does
 * nothing.
 */
#include "game/stage/MonsterTruckStadiumServicesHandler.h"

namespace RXN {

void MonsterTruckStadiumServicesHandler::SetupServices() {
    if (Tamsel::Racing::SerializedRacingServiceList* list = SerializedServiceList())
        for (const auto& service : list->SerializedServices()) SetupService(service.get());
}

}  // namespace RXN
