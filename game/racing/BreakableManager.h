// The race's breakable props. At every race initialisation it rolls, for
// every spot of every breakable-capable piece on the race path, whether a
// breakable stands there (the spot's chance), and loads a prop drawn from
// the piece's list from the asset catalog; each load completes in a later
// frame, when the prop is put on the piece and ticked while the race plays.
// A load that completes after the next roll or after the clean-up is not
// wanted any more: its instance is destroyed. An optional part of a race
// scene, held by the racing mode context.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/assets/AssetReference.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/grid/components/TrackBreakables.h"

namespace Tamsel::Racing {

class BreakableCollider;
class TrackPieceComponent;

class BreakableManager : public Engine::Behaviour {
public:
    using TrackBreakables = Rallux::GameModes::RaceMode::Breakables::TrackBreakables;
    using AssetReference = Engine::AssetCatalog::AssetReference;
    static constexpr const char* LOG_TAG = "BreakableManager";

    /// The empty list (the racing mode context's initialisation).
    void Initialize();
    /// The spawned breakables go; every spot of the race path is rolled again.
    void SpawnBreakables();
    /// Ticks every spawned breakable.
    void UpdateBreakableManager(float deltaTime);
    /// Cleans up and destroys every spawned breakable; loads still running are no longer wanted.
    void ClearPickups();
    /// As ClearPickups.
    void CleanUp();
    /// Starts loading a breakable for the spot of the piece; returns at once.
    void SpawnBreakable(TrackPieceComponent* trackPiece, const TrackBreakables::BreakableData& breakableData,
                        const AssetReference& assetReference);
    /// Loads and makes the asset at the pose (no parent); `onDone` gets the instance's breakable, or
    /// null when the load failed or the asset holds none (its instance destroyed).
    static void InstantiateBreakable(const AssetReference& assetReference, Engine::Vector3 position,
                                     Engine::Quaternion rotation, std::function<void(BreakableCollider*)> onDone);

    const std::vector<Engine::Ref<BreakableCollider>>& SpawnedBreakables() const { return m_SpawnedBreakables; }

    static void DescribeFields(Engine::FieldTable<BreakableManager>& /*f*/) {}

private:
    std::vector<Engine::Ref<BreakableCollider>> m_SpawnedBreakables;  // the breakables standing, in load order
    /// Counts the rolls and clean-ups: a load started under another count is no longer wanted.
    std::uint64_t m_SpawnRound = 0;
};

}  // namespace Tamsel::Racing
