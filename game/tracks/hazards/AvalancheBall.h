// The avalanche's snowball: it rolls down the middle of its piece, rumbling
// and spinning, until a car hits it (the snow bursts and the ball is gone) or
// it reaches the end of the road.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/tracks/hazards/HazardSupport.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}  // namespace Tamsel::Gameplay::Tracks::Track

namespace Tamsel::Racing {
class GridObject;
}  // namespace Tamsel::Racing

namespace Tamsel::Rallux {

/// The rolling snowball: a track follower carries it along its piece's centre
/// lane; a car that hits it, or the end of the lane, ends it.
class AvalancheBall : public Engine::Behaviour {
public:
    /// Seconds a detached impact effect lives on after the ball is gone.
    static constexpr float IMPACT_PARTICLE_LIFETIME = 3.0f;

    /// Activates the ball, starts its rumble, registers its receiver and puts
    /// it on the centre lane where it stands (the direction argument is unused).
    void Launch(Racing::GridObject* associatedGridObject, bool isConnectedBackwards);
    /// Rolls by the ball's speed over `deltaTime` seconds and spins its visual.
    void Roll(float deltaTime);
    /// A car's cast reached the ball: the impact, then the ball is gone.
    void OnCollision();
    /// Off the centre lane (its end, or no path): the rumble stops and the ball is gone.
    void OnTrackChanged();
    void OnDestroy() override;

    bool IsMoving() const { return _moving; }
    float Speed() const { return _speed; }
    HazardVehicle* Follower() const { return _vehicleBase.get(); }
    Racing::CollisionCastReceiver* Receiver() const { return _collisionCastReceiver.get(); }
    void SetParts(Racing::CollisionCastReceiver* receiver, Gameplay::Tracks::Track::TrackPath* centerPath,
                  HazardVehicle* follower, float speed);

    static void DescribeFields(Engine::FieldTable<AvalancheBall>& f);

private:
    void Unsubscribe();
    void Finish();

    float _speed = 0.0f;         // distance a second along the road
    float _rotateSpeed = 50.0f;  // degrees a second of the visual's spin
    Engine::Ref<Racing::CollisionCastReceiver> _collisionCastReceiver;
    Engine::Ref<Gameplay::Tracks::Track::TrackPath> _centerPath;
    Engine::Ref<HazardVehicle> _vehicleBase;
    Engine::Ref<Engine::ParticleSystem> _impactParticle;
    Engine::Ref<Engine::Transform> _rotateAnchor;
    bool _moving = false;
};

}  // namespace Tamsel::Rallux
