// The lap-count holograms over the start piece (or the finish line) in a
// race: the component notices when a player's car leaves the start piece and
// when it crosses the new-lap line (across the middle of the start piece, or
// the finish line's vortex trigger), and has every hologram show that
// player's laps. In the builder it tracks no cars. A piece with neither a
// start nor a finish line has no line to cross.
#pragma once

#include <map>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/grid/GridObjectComponent.h"
#include "game/tracks/finish/FinishLineIntersection.h"

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Racing {
class GridObjectManager;
class HologramVisualHandler;
class RaceConfigurationManager;
class RaceLapCompleteEvent;
class IRaceModeQueries;
class VehicleComponent;
class VehicleManager;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Grids {

class HologramLapCountComponent : public GridObjectComponent {
public:
    static constexpr float START_PIECE_NEW_LAP_TRIGGER_RATIO = 0.5f;

    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    void OnRaceModeInitialized() override;
    void UpdateComponent(float deltaTime) override;

    /// The start piece's line is one tile wide across its path at the middle;
    /// elsewhere the finish line's vortex trigger is shared.
    void UpdateNewLapTriggerPoints();
    void OnHologramHandlerUIShowAnimDone(HologramVisualHandler* handler);
    void OnReceivedLapCompletedEvent(RaceLapCompleteEvent& lapCompleteEvent);
    /// The car's last grid-anchor step crosses the start piece's line.
    bool EvaluateStartPieceCrossNewLapTriggers(VehicleComponent* vehicle) const;
    /// The finish line's vortex-trigger test; false without a finish line.
    bool EvaluateNonStartPieceCrossNewLapTriggers(VehicleComponent* vehicle) const;
    /// The car has just left the start piece: the path of its last move was a
    /// start piece's generated lane and it is on another path now.
    static bool HasJustLeftStartPiece(const VehicleComponent* vehicle);

    bool IsStartPiece() const { return m_IsStartPiece; }
    const IntersectionLineData* NewLapLine() const { return m_IntersectionLineData; }
    const std::vector<Engine::Ref<VehicleComponent>>& TrackingVehicles() const { return m_TrackingVehicles; }
    const std::vector<Engine::Ref<VehicleComponent>>& VehiclesLeftStartPiece() const {
        return m_VehiclesLeftStartPiece;
    }
    std::vector<Engine::Ref<HologramVisualHandler>>& HologramVisualHandlers() { return m_HologramVisualHandlers; }

    static void DescribeFields(Engine::FieldTable<HologramLapCountComponent>& fields);

private:
    bool HasLeft(const VehicleComponent* vehicle) const;
    int CompletedLapsOf(const VehicleComponent* vehicle) const;

    std::vector<Engine::Ref<HologramVisualHandler>> m_HologramVisualHandlers;  // one per player
    bool m_IsStartPiece = false;
    IntersectionLineData m_StartPieceLine;                   // the start piece's own line
    IntersectionLineData* m_IntersectionLineData = nullptr;  // the line in use; none on a piece without one
    std::vector<Engine::Ref<VehicleComponent>> m_TrackingVehicles;
    std::vector<Engine::Ref<VehicleComponent>> m_VehiclesLeftStartPiece;
    std::map<const VehicleComponent*, int> m_CompletedLaps;  // from the race's lap events
    VehicleManager* m_VehicleManager = nullptr;
    RaceConfigurationManager* m_RaceConfigurationManager = nullptr;
    GridObjectManager* m_GridObjectManager = nullptr;
    IRaceModeQueries* m_RacingModeContext = nullptr;
};

}  // namespace Tamsel::Racing::Grids
