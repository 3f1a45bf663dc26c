// A piece with alternative routes meeting at its anchors: a few seconds
// after the last car has left it, every anchor switches to its next route,
// and the connections of the old route move over to the new one. The snake
// tower also turns its tail to the route chosen.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Engine {
class Director;
}

namespace Tamsel::Racing {

#define RACING_SWITCHING_LEFT_RIGHT_BEHAVIOUR_LIST(X) \
    X(IN_SYNC, 0)                                     \
    X(EXCLUSIVE, 1)

class SwitchingTrackPiece : public TrackPieceComponent {
public:
    ENGINE_NESTED_ENUM(eLeftRightBehaviour, int, RACING_SWITCHING_LEFT_RIGHT_BEHAVIOUR_LIST)

    SwitchingTrackPiece();

    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    void UpdateComponent(float deltaTime) override;
    void TriggerVehicleAttachedEvents(VehicleComponent* vehicle) override;
    void OnObjectPlacedOnGrid() override;
    void OnObjectRemovedFromGrid() override;
    /// Generates the alternative routes' lanes and joins each to the anchors
    /// of the piece's lane of the same side, so every anchor offers its routes.
    void OnLanesGenerated() override;
    /// Moves every anchor to its next route, carrying the old route's
    /// connections over, then counts the delay again.
    void AutoSwitchTrack();
    virtual void OnTrackSwitched(TrackPath* oldPath, TrackPath* newPath);

    const std::vector<Engine::Ref<DoublePathGenerator>>& AlternateTrackPaths() const { return m_AlternateTrackPaths; }
    eLeftRightBehaviour LeftRightBehaviour() const { return m_LeftRightBehaviour; }
    void SetLeftRightBehaviour(eLeftRightBehaviour value) { m_LeftRightBehaviour = value; }
    float AutoSwitchDelay() const { return m_AutoSwitchDelay; }
    const ManualUpdateTimer& AutoSwitchTimer() const { return m_AutoSwitchTimer; }
    std::size_t AttachedVehicleCount() const { return m_AttachedVehicles.size(); }

    static void DescribeFields(Engine::FieldTable<SwitchingTrackPiece>& fields);

private:
    bool IsOnThisPiece(const VehicleComponent* vehicle) const;

    std::vector<Engine::Ref<DoublePathGenerator>> m_AlternateTrackPaths;
    eLeftRightBehaviour m_LeftRightBehaviour = eLeftRightBehaviour::EXCLUSIVE;
    float m_AutoSwitchDelay = 3.0f;
    ManualUpdateTimer m_AutoSwitchTimer{0.0f};
    std::vector<Engine::Ref<VehicleComponent>> m_AttachedVehicles;  // a car may be listed more than once
};

/// The snake tower: its tail's sequence runs to 0 or 1 with the route chosen.
class SnakeTowerTrackPiece : public SwitchingTrackPiece {
public:
    static constexpr float TAIL_SWITCH_SECONDS = 0.2f;

    void CleanUp() override;
    void OnTrackSwitched(TrackPath* oldPath, TrackPath* newPath) override;
    /// A sequence path authored as a route's base path stands for that
    /// route's left lane once the lanes exist.
    void OnLanesGenerated() override;

    void SetTail(Engine::Director* tail, TrackPath* zeroPath, TrackPath* onePath);
    const Engine::Tweening::Tween& SwitchTween() const { return m_SwitchTween; }
    Engine::Director* TailTimeline() const { return m_TailTimeline.get(); }
    TrackPath* TimelineZeroPath() const { return m_TimelineZeroPath.get(); }
    TrackPath* TimelineOnePath() const { return m_TimelineOnePath.get(); }

    static void DescribeFields(Engine::FieldTable<SnakeTowerTrackPiece>& fields);

private:
    Engine::Ref<Engine::Director> m_TailTimeline;
    Engine::Ref<TrackPath> m_TimelineZeroPath;
    Engine::Ref<TrackPath> m_TimelineOnePath;
    Engine::Tweening::Tween m_SwitchTween;
};

}  // namespace Tamsel::Racing
