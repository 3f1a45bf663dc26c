// The race's breakable obstacles.
// Stand-in: the breakables' placement, loading, breaking and respawns.
// Spawned along the track at a race's start and updated while the race
// runs; an optional part of a race scene.
#pragma once

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class BreakableManager : public Engine::Behaviour {
public:
    void Initialize() { ++m_Initializations; }
    void CleanUp() {}
    void SpawnBreakables() { ++m_Spawns; }
    void UpdateBreakableManager(float deltaTime) { m_UpdatedTime += deltaTime; }

    int Initializations() const { return m_Initializations; }
    int Spawns() const { return m_Spawns; }
    float UpdatedTime() const { return m_UpdatedTime; }

    static void DescribeFields(Engine::FieldTable<BreakableManager>& /*f*/) {}

private:
    int m_Initializations = 0;
    int m_Spawns = 0;
    float m_UpdatedTime = 0.0f;  // seconds of updates, for the tests
};

}  // namespace Tamsel::Racing
