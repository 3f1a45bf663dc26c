// The race's power-up pickups. It chooses the race-path pieces that carry
// pickups (the anchors: the pickup-capable pieces about 45, 135, 225 ...
// units along the path, at most one a piece, none on the last 25 units nor
// where a jump lands), spawns the "AcrossHalf" pattern on every anchor from
// its pickup template (on lower device tiers a copy without particle
// trails), ticks the pickups while the race plays, and tells the AI drivers
// where the pickups lie. An optional part of a race scene, held by the
// racing mode context.
#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/grid/components/TrackPickups.h"
#include "game/racing/mode/ai/IAIPickupTargets.h"

namespace Tamsel::Racing {

class PickupCollider;
class RacePath;
class TrackPieceComponent;

class PickupManager : public Engine::Behaviour, public Rallux::GameScene::AI::IAIPickupTargets {
public:
    using TrackPickups = Rallux::GameModes::RaceMode::Pickups::TrackPickups;

    static constexpr float FIRST_PICKUP_DISTANCE = 45.0f;  // units along the pickup-capable pieces
    static constexpr float NEXT_PICKUP_DISTANCE = 90.0f;   // units between two anchors
    static constexpr float LAST_PICKUP_DISTANCE = 25.0f;   // units at the path's end that carry none
    /// The pattern spawned on every anchor.
    static const TrackPickups::SaveData ONLY_LINEAR_PATTERN;
    static constexpr const char* LOG_TAG = "PickupManager";

    /// The template the pickups are made from (a trail-less copy on lower tiers); the manager
    /// answers the AI drivers from now on.
    void Initialize();
    /// The anchors along the valid race path (a race challenge keeps its map's).
    void PlaceAnchors();
    /// The spawned pickups go; the pattern of every anchor on the race path is spawned.
    void SpawnPickups();
    /// Ticks every spawned pickup.
    void UpdatePickupManager(float deltaTime);
    /// Cleans up and destroys every spawned pickup.
    void ClearPickups();
    /// The pickups and the template copy go; the AI drivers are no longer answered.
    void CleanUp();
    /// The index lies on the path, its piece may carry pickups and no jump of the path lands on it.
    bool CanPlaceAnchors(int trackIndex, const RacePath& validRacePath) const;

    std::span<const PickupSpot> PickupsOnPiece(const TrackPieceComponent* piece) const override;

    const std::vector<Engine::Ref<PickupCollider>>& SpawnedPickups() const { return m_SpawnedPickups; }
    PickupCollider* PickupTemplate() const { return m_Pickup.get(); }
    bool PrefabInstantiated() const { return m_PrefabInstantiated; }

    static void DescribeFields(Engine::FieldTable<PickupManager>& f);

    // --- Scene data.
    Engine::Ref<PickupCollider> m_Pickup;          // the pickup template
    std::shared_ptr<TrackPickups> m_TrackPickups;  // the patterns of pieces without their own

private:
    PickupCollider* SpawnPickup(TrackPieceComponent* piece, const TrackPickups::PickupData& data);
    const TrackPickups* PatternsOf(const TrackPieceComponent* piece) const;
    static RacePath* ValidRacePath();

    std::vector<Engine::Ref<PickupCollider>> m_SpawnedPickups;  // every pickup spawned, in spawn order
    bool m_PrefabInstantiated = false;                          // m_Pickup is the manager's trail-less copy
    /// Per anchor piece spawned on, its pickups as the AI drivers see them.
    std::vector<std::pair<const TrackPieceComponent*, std::vector<PickupSpot>>> m_PickupSpots;
};

}  // namespace Tamsel::Racing
