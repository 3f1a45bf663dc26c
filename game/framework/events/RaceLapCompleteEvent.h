// A racer completed a lap: the car, its completed laps, the race's laps and
// its player id. One shared instance, refilled by each trigger.
#pragma once

#include "game/framework/enums/GameEnums.h"
#include "game/framework/events/GameEvent.h"
#include "game/framework/events/GameEventDispatcher.h"

namespace Tamsel::Racing {

class VehicleComponent;

class RaceLapCompleteEvent final : public Utilities::BaseGameEvent {
public:
    VehicleComponent* Vehicle = nullptr;
    int LapsComplete = 0;
    int TotalTrackLaps = 0;
    GameEnums::ePlayerID PlayerID = GameEnums::ePlayerID::NONE;

    static void TriggerEvent(VehicleComponent* vehicle, int lapsComplete, int totalTrackLaps,
                             GameEnums::ePlayerID playerID) {
        static RaceLapCompleteEvent s_RaceLapCompleteEvent;
        s_RaceLapCompleteEvent.Vehicle = vehicle;
        s_RaceLapCompleteEvent.LapsComplete = lapsComplete;
        s_RaceLapCompleteEvent.TotalTrackLaps = totalTrackLaps;
        s_RaceLapCompleteEvent.PlayerID = playerID;
        Utilities::GameEventDispatcher::DispatchEvent(s_RaceLapCompleteEvent);
    }
    void CleanUp() override {
        BaseGameEvent::CleanUp();
        Vehicle = nullptr;
        LapsComplete = 0;
        TotalTrackLaps = 0;
        PlayerID = GameEnums::ePlayerID::NONE;
    }
};

}  // namespace Tamsel::Racing
