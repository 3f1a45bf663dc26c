// A stadium object's score: it announces its value to the level's target
// when its object comes up and scores that value every time it triggers.
// Both go out as MTStadiumScoreEvent on the game event bus. An object whose
// states share the behaviour initialises it once per state; the value is
// announced once per level load all the same.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace RXN {

class StadiumScoreBehaviour : public KOVA::WorldObjects::WorldObjectBehavior {
public:
    void Initialize(KOVA::WorldObjects::WorldObjectContext* context) override;
    void TriggerBehavior() override;
    void CleanUp() override;

    float Score() const { return m_Score; }
    void SetScore(float score) { m_Score = score; }

    static void DescribeFields(Engine::FieldTable<StadiumScoreBehaviour>& fields);

private:
    float m_Score = 5.0f;      // the object's value
    bool m_Announced = false;  // announced since the last clean-up
};

}  // namespace RXN
