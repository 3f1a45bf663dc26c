// The race's power-up pickups.
// Stand-in: the pickups' placement, spawning, collisions and respawns.
// Their anchors along the race path, spawning and their per-frame update;
// an optional part of a race scene.
#pragma once

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class PickupManager : public Engine::Behaviour {
public:
    void Initialize() { ++m_Initializations; }
    void CleanUp() { m_IsSpawned = false; }
    /// Places the anchors along the race path (a race challenge keeps its map's).
    void PlaceAnchors() { ++m_AnchorPlacements; }
    void SpawnPickups() {
        m_IsSpawned = true;
        ++m_Spawns;
    }
    void UpdatePickupManager(float deltaTime) { m_UpdatedTime += deltaTime; }

    int Initializations() const { return m_Initializations; }
    int AnchorPlacements() const { return m_AnchorPlacements; }
    int Spawns() const { return m_Spawns; }
    bool IsSpawned() const { return m_IsSpawned; }
    float UpdatedTime() const { return m_UpdatedTime; }

    static void DescribeFields(Engine::FieldTable<PickupManager>& /*f*/) {}

private:
    int m_Initializations = 0;
    int m_AnchorPlacements = 0;
    int m_Spawns = 0;
    bool m_IsSpawned = false;
    float m_UpdatedTime = 0.0f;  // seconds of updates, for the tests
};

}  // namespace Tamsel::Racing
