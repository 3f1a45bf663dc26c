// A stadium world object's score on the game event bus: an announcement
// (IsInitializeScore) adds to the level's target when the object comes up,
// any other event is points scored. A new event is made for every dispatch.
#pragma once

#include "game/framework/events/GameEvent.h"

namespace RXN {

class MTStadiumScoreEvent final : public Tamsel::Racing::Utilities::BaseGameEvent {
public:
    MTStadiumScoreEvent(bool isInitializeScore, float score)
        : m_IsInitializeScore(isInitializeScore), m_ScoreChange(score) {}

    bool IsInitializeScore() const { return m_IsInitializeScore; }
    float ScoreChange() const { return m_ScoreChange; }

private:
    bool m_IsInitializeScore = false;  // an announcement of the object's score, not points scored
    float m_ScoreChange = 0.0f;        // the points
};

}  // namespace RXN
