// A launch pad: a car passing it flies off along the road at the pad's
// angle over three tiles. It works only on the valid race path and never on
// its last piece, where it shows its stopped visual instead of the spinning
// one; once the race direction is set, its sequence plays the forward or
// the reverse spin to match.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/tracks/events/TrackAttachedEventComponent.h"

namespace Engine {
class Director;
class GameObject;
class SequenceAsset;
}  // namespace Engine

namespace Tamsel::Racing {

class TrackPieceComponent;

class LauncherEventComponent : public Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent {
public:
    static constexpr int LAUNCH_DISTANCE_TILES = 3;

    /// Stores the event, follows the piece's race direction and sets the look at once.
    void Init(Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent* trackAttachedEvent) override;
    void Trigger(VehicleBase* vehicleBase) override;
    void OnDestroy() override;

    /// Without a race configuration or a valid race path: yes; off the valid
    /// race path: no; on it: unless the piece is its last piece.
    bool CanTrigger() const;
    float TrajectoryAngle() const { return m_TrajectoryAngle; }
    void SetTrajectoryAngle(float degrees) { m_TrajectoryAngle = degrees; }
    TrackPieceComponent* TrackPiece() const { return m_TrackPiece.get(); }
    void SetTrackPiece(TrackPieceComponent* piece);
    void SetVisuals(Engine::GameObject* spinning, Engine::GameObject* stopped);
    void SetAnimation(Engine::Director* animation, std::shared_ptr<Engine::SequenceAsset> forward,
                      std::shared_ptr<Engine::SequenceAsset> reverse);

    static void DescribeFields(Engine::FieldTable<LauncherEventComponent>& f);

private:
    void OnDirectionSet();
    void Unsubscribe();

    Engine::Ref<TrackPieceComponent> m_TrackPiece;
    Engine::Ref<Engine::Director> m_Animation;
    std::shared_ptr<Engine::SequenceAsset> m_Forward, m_Reverse;
    Engine::Ref<Engine::GameObject> m_SpinningVisual, m_StoppedVisual;
    float m_TrajectoryAngle = 45.0f;
    Engine::Ref<TrackPieceComponent> m_SubscribedPiece;
};

}  // namespace Tamsel::Racing
