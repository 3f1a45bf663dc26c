// A launch pad on a piece: cars driving over it are thrown along its trajectory angle.
// Stand-in: the launch itself, its sequences and visuals (only the fields the jump queries read).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

class TrackPieceComponent;

class LauncherEventComponent : public Engine::Behaviour {
public:
    static constexpr int LAUNCH_DISTANCE_TILES = 3;

    TrackPieceComponent* TrackPiece() const { return m_TrackPiece.get(); }
    void SetTrackPiece(TrackPieceComponent* piece) { m_TrackPiece = piece; }
    /// The launch angle above the horizontal, in degrees.
    float TrajectoryAngle() const { return m_TrajectoryAngle; }
    void SetTrajectoryAngle(float degrees) { m_TrajectoryAngle = degrees; }

    static void DescribeFields(Engine::FieldTable<LauncherEventComponent>& f) {
        f.Field("m_TrackPiece", &LauncherEventComponent::m_TrackPiece);
        f.Field("m_TrajectoryAngle", &LauncherEventComponent::m_TrajectoryAngle);
    }

private:
    Engine::Ref<TrackPieceComponent> m_TrackPiece;
    float m_TrajectoryAngle = 45.0f;
};

}  // namespace Tamsel::Racing
