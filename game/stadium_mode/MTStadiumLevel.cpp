/*
 * Brings a stadium level up and down and answers questions about it while it stands. Initialize
 * and CleanUp form a pair guarded by m_IsInitialized, so the CleanUp that OnDestroy runs after an
 * explicit one returns at once. The lists hold references that may yield null, so each loop tests
 * an entry before using it.
 */
#include "game/stadium_mode/MTStadiumLevel.h"

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/states/MachineState.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectContext.h"
#include "game/stadium_mode/FtuxMTStadiumLevel.h"

namespace RXN {

void MTStadiumLevel::DescribeFields(Engine::FieldTable<MTStadiumLevel>& f) {
    f.Field("m_NavMeshData", &MTStadiumLevel::m_NavMeshData);
    f.Field("m_WorldObjects", &MTStadiumLevel::m_WorldObjects);
    f.Field("m_SpawnAnchors", &MTStadiumLevel::m_SpawnAnchors);
}

void FtuxMTStadiumLevel::DescribeFields(Engine::FieldTable<FtuxMTStadiumLevel>& f) {
    f.Field("BreakableWO", &FtuxMTStadiumLevel::m_BreakableWO);
    f.Field("CamZoneTap", &FtuxMTStadiumLevel::m_CamZoneTap);
    f.Field("MonsterTruckMask", &FtuxMTStadiumLevel::m_MonsterTruckMask);
}

void MTStadiumLevel::Initialize() {
    if (m_IsInitialized) return;
    // Set before the world objects come up, so that a call back into Initialize from one of them
    // returns instead of adding the mesh a second time.
    m_IsInitialized = true;
    m_NavMeshDataInstance = Engine::NavMesh::AddNavMeshData(m_NavMeshData.get());
    for (const auto& worldObject : m_WorldObjects)
        if (KOVA::WorldObjects::WorldObject* object = worldObject.get()) object->TryInitialize();
}

void MTStadiumLevel::CleanUp() {
    if (!m_IsInitialized) return;
    m_IsInitialized = false;
    for (const auto& worldObject : m_WorldObjects)
        if (KOVA::WorldObjects::WorldObject* object = worldObject.get()) object->CleanUp();
    // The truck drives on this level's mesh: it leaves it before it goes, and waits with its agent
    // off for the next level to place it (instead of being dropped by the mesh).
    const auto* characters = KOVA::Services::Locator::Get<KOVA::Characters::CharacterService>();
    if (KOVA::Characters::Character* truck = characters != nullptr ? characters->CurrentCharacter() : nullptr)
        if (auto* navigation = truck->GetCharacterController<KOVA::Characters::NavigationController>())
            navigation->LeaveNavMesh();
    // The mesh goes last, after the world objects are taken down and the truck is told to leave
    // it. The handle is then emptied, so NavMeshDataInstance no longer hands out a removed entry.
    Engine::NavMesh::RemoveNavMeshData(m_NavMeshDataInstance);
    m_NavMeshDataInstance = {};
}

Engine::Transform* MTStadiumLevel::GetRandomSpawnAnchor() const {
    // Null anchors are dropped before the draw, so the choice stays even among the rest: with A,
    // null and C the index is drawn for two entries, not three.
    std::vector<Engine::Transform*> anchors;
    for (const auto& anchor : m_SpawnAnchors)
        if (Engine::Transform* transform = anchor.get()) anchors.push_back(transform);
    if (anchors.empty()) return nullptr;
    return anchors[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(anchors.size())))];
}

int MTStadiumLevel::BrokenWorldObjects() const {
    int broken = 0;
    for (const auto& entry : m_WorldObjects) {
        const KOVA::WorldObjects::WorldObject* object = entry.get();
        // A missing object, one without a machine, or a current state that is not a MachineState
        // counts as not broken. With one object in "BROKEN", one in another state and one null
        // entry, the result is 1.
        const KOVA::WorldObjects::WorldObjectContext* machine = object != nullptr ? object->Context() : nullptr;
        const auto* state = machine != nullptr
                                ? dynamic_cast<const KOVA::StateMachine::MachineState*>(machine->CurrentState())
                                : nullptr;
        if (state != nullptr && state->MachineStateID() == "BROKEN") ++broken;
    }
    return broken;
}

}  // namespace RXN
