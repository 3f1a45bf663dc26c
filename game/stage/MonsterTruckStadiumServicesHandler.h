// The stadium scene's game-side services: only those of the scene's list, in
// list order (the context wrapper and what the telemetry and the pause popup
// need). None of the race services that the stage's handler adds exists in
// the stadium, and the stadium validates no race.
#pragma once

#include "game/stage/StageServicesHandler.h"

namespace RXN {

class MonsterTruckStadiumServicesHandler : public Tamsel::Racing::StageServicesHandler {
public:
    void SetupServices() override;
};

}  // namespace RXN
