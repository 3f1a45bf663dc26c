// The root of a stadium level asset: the level's baked navigation data, its
// world objects and the anchors where the truck may be placed. Initialize
// adds the navigation data to the world and brings the world objects up in
// list order (their score behaviours then announce their scores); CleanUp
// takes them down in list order and removes the navigation data again.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"

namespace RXN {

class MTStadiumLevel : public Engine::Behaviour {
public:
    void Initialize();
    void CleanUp();
    /// A uniformly chosen spawn anchor; null when there is none.
    Engine::Transform* GetRandomSpawnAnchor() const;

    const std::shared_ptr<Engine::NavMeshData>& NavMeshData() const { return m_NavMeshData; }
    void SetNavMeshData(std::shared_ptr<Engine::NavMeshData> data) { m_NavMeshData = std::move(data); }
    const std::vector<Engine::Ref<KOVA::WorldObjects::WorldObject>>& WorldObjects() const { return m_WorldObjects; }
    void AddWorldObject(KOVA::WorldObjects::WorldObject* worldObject) { m_WorldObjects.emplace_back(worldObject); }
    /// How many of the level's world objects stand in their machine's "BROKEN" state (the crates broken).
    int BrokenWorldObjects() const;
    const std::vector<Engine::Ref<Engine::Transform>>& SpawnAnchors() const { return m_SpawnAnchors; }
    void AddSpawnAnchor(Engine::Transform* anchor) { m_SpawnAnchors.emplace_back(anchor); }
    /// The handle of the navigation data while it is in the world.
    const Engine::NavMeshDataInstance& NavMeshDataInstance() const { return m_NavMeshDataInstance; }

    static void DescribeFields(Engine::FieldTable<MTStadiumLevel>& fields);

protected:
    void OnDestroy() override { CleanUp(); }

private:
    std::shared_ptr<Engine::NavMeshData> m_NavMeshData;                        // the level's baked navigation
    std::vector<Engine::Ref<KOVA::WorldObjects::WorldObject>> m_WorldObjects;  // brought up in this order
    std::vector<Engine::Ref<Engine::Transform>> m_SpawnAnchors;                // where the truck may stand
    Engine::NavMeshDataInstance m_NavMeshDataInstance;                         // the data in the world
    bool m_IsInitialized = false;
};

}  // namespace RXN
