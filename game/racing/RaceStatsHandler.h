// One racer's race clock: started at the launch, advanced by the race while
// active, stopped when the racer finishes (the elapsed time stays). A clock
// still active at the race's end belongs to a racer who has not finished.
#pragma once

#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

class RaceStatsHandler {
public:
    explicit RaceStatsHandler(GameEnums::ePlayerID playerID) : m_PlayerID(playerID) {}

    bool IsActive() const { return m_IsActive; }
    float ElapsedTime() const { return m_ElapsedTime; }
    GameEnums::ePlayerID PlayerID() const { return m_PlayerID; }

    void StartRaceTimer() {
        m_ElapsedTime = 0.0f;
        m_IsActive = true;
    }
    void StopRaceTimer() { m_IsActive = false; }
    void UpdateTime(float deltaTime) {
        if (m_IsActive) m_ElapsedTime += deltaTime;
    }

private:
    bool m_IsActive = false;
    float m_ElapsedTime = 0.0f;
    GameEnums::ePlayerID m_PlayerID;
};

}  // namespace Tamsel::Racing
