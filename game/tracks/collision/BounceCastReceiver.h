// A trampoline on the road: a car falling onto it is thrown onto the piece
// after the trampoline on the race path, along its trajectory angle.
#pragma once

#include <optional>
#include <vector>

#include "game/tracks/collision/CollisionCastReceiver.h"

namespace Tamsel::Racing {

class BounceCastReceiver : public CollisionCastReceiver {
public:
    using PieceList = std::vector<Engine::Ref<TrackPieceComponent>>;

    BounceCastReceiver() { m_IsPhysicsObstacle = true; }

    /// The pieces this trampoline belongs to.
    const std::vector<Engine::Ref<TrackPieceComponent>>& TrackPieceComponents() const { return m_TrackPieceComponents; }
    void SetTrackPieceComponents(std::vector<Engine::Ref<TrackPieceComponent>> pieces) {
        m_TrackPieceComponents = std::move(pieces);
    }
    /// The launch angle above the horizontal, in degrees.
    float TrajectoryAngle() const { return m_TrajectoryAngle; }
    void SetTrajectoryAngle(float degrees) { m_TrajectoryAngle = degrees; }
    /// The jump length, in tiles, the off-ground flight plans for a bounce off this receiver.
    float BounceOffDistanceTileLength() const { return m_BounceOffDistanceTileLength; }

    /// Only a falling car bounces: always-collide and a downward vertical velocity.
    bool CanCollide(Engine::Vector3 vehicleVelocity) const override {
        return m_AlwaysCollide && vehicleVelocity.y < 0.0f;
    }
    /// The launch velocity toward the landing anchor of the piece after this trampoline on the
    /// race path; false (a plain bounce) without a race path, a previous path or a landing piece.
    bool CalculatePostCollisionBounceVelocityVector(Engine::Vector3& currentVelocity, Engine::Vector3 collisionNormal,
                                                    VehicleBase* vehicleBase, float gravity) override;

    /// The piece after the first of this trampoline's pieces found after `jumpPieceIndex`;
    /// none when that piece ends the list or none is found.
    TrackPieceComponent* GetLandingPiece(const PieceList& tracksInPath, int jumpPieceIndex) const;
    /// The anchor a car lands on: the end of lane B (left car) or A on a piece connected
    /// backwards, the start of lane A (left car) or B on one connected forwards. None when the
    /// piece lacks that lane or anchor.
    static std::optional<Engine::Vector3> GetLandingAnchorPosition(const TrackPieceComponent* landingPiece,
                                                                   bool isLeftLane);

    static void DescribeFields(Engine::FieldTable<BounceCastReceiver>& f);

private:
    std::vector<Engine::Ref<TrackPieceComponent>> m_TrackPieceComponents;
    float m_TrajectoryAngle = 45.0f;
    float m_BounceOffDistanceTileLength = 2.0f;
};

}  // namespace Tamsel::Racing
