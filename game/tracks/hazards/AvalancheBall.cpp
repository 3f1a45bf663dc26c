/*
 * Takes one snowball from launch to destruction. Launch wires the ball to its collision receiver
 * and its track follower, and Roll then moves that follower step by step. Two handlers can end the
 * ball: OnCollision on a hit and OnTrackChanged on leaving the centre lane, and both go through
 * Finish. The _moving flag links them, because the ball may end in the middle of Roll and the
 * spawner reads the flag to drop finished balls.
 */
#include "game/tracks/hazards/AvalancheBall.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "framework/tracks/track/TrackPath.h"
#include "framework/tracks/vehicle/VehicleBase.h"
#include "game/audio/GameAudioEvents.h"
#include "game/grid/GridObject.h"
#include "game/tracks/road/DoublePathGenerator.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Rallux {

using StadiumAudio = Racing::Audio::StadiumAudioEvents;

// Belongs before Launch: Unsubscribe works on the parts held at that moment, so swapping them
// later would leave the handlers on the old receiver and follower.
void AvalancheBall::SetParts(Racing::CollisionCastReceiver* receiver, Gameplay::Tracks::Track::TrackPath* centerPath,
                             HazardVehicle* follower, float speed) {
    _collisionCastReceiver = receiver;
    _centerPath = centerPath;
    _vehicleBase = follower;
    _speed = speed;
}

void AvalancheBall::Launch(Racing::GridObject* associatedGridObject, bool /*isConnectedBackwards*/) {
    gameObject()->SetActive(true);
    StadiumAudio::TriggerEvent(StadiumAudio::eEventType::START_AVALANCHE_MOUNTAIN_LOOP, gameObject());
    if (_collisionCastReceiver) {
        _collisionCastReceiver->Initialize(associatedGridObject);
        _collisionCastReceiver->OnCollision.Add({this, &AvalancheBall::OnCollision});
    }
    if (!_centerPath) {
        // A template cannot name the lanes its piece generates: the centre lane of the piece it rolls on.
        const auto* piece = GetComponentInParent<Racing::TrackPieceComponent>(true);
        const Racing::DoublePathGenerator* lanes = piece != nullptr ? piece->PathGenerator() : nullptr;
        if (lanes != nullptr) _centerPath = lanes->CenterPath();
    }
    // Without both parts _moving stays false, so Roll does nothing and the spawner drops the ball
    // when it next filters its list.
    if (!_vehicleBase || !_centerPath) {
        Engine::Debug::LogWarning("[AvalancheBall] A ball without its follower or centre lane stays put.", this);
        return;
    }
    // The follower is placed before the handler is added, so a track update raised by the placing
    // itself cannot end the ball.
    _vehicleBase->InitPosition(_centerPath.get(), transform()->position());
    _vehicleBase->OnCurrentTrackUpdated.Add({this, &AvalancheBall::OnTrackChanged});
    _moving = true;
}

void AvalancheBall::Roll(float deltaTime) {
    if (!_moving) return;
    _vehicleBase->MoveBy(_speed * deltaTime);
    if (!_moving) return;  // it left its lane during the move
    // A negative angle about left equals a positive one about right: at 50 degrees a second, a
    // 0.02 second step turns the visual by 1 degree.
    if (_rotateAnchor) _rotateAnchor->Rotate(Engine::Vector3::left, -_rotateSpeed * deltaTime);
}

void AvalancheBall::OnTrackChanged() {
    const Gameplay::Tracks::Track::TrackPath* path = _vehicleBase ? _vehicleBase->CurrentTrackPath() : nullptr;
    // Updates that keep the ball on its centre lane are ignored; the null test makes a follower
    // without a path count as off the lane.
    if (path != nullptr && path == _centerPath.get()) return;
    StadiumAudio::TriggerEvent(StadiumAudio::eEventType::STOP_AVALANCHE_MOUNTAIN_LOOP, gameObject());
    Finish();
}

void AvalancheBall::OnCollision() {
    Unsubscribe();
    StadiumAudio::TriggerEvent(StadiumAudio::eEventType::STOP_AVALANCHE_MOUNTAIN_LOOP, gameObject());
    StadiumAudio::TriggerEvent(StadiumAudio::eEventType::SNOWBALL_IMPACT, gameObject());
    if (Engine::ParticleSystem* impact = _impactParticle.get()) {
        // The effect outlives the ball: it leaves the ball's tree before the ball goes.
        if (impact->transform()->IsChildOf(transform())) {
            impact->transform()->SetParent(transform()->parent(), true);
            Engine::Object::Destroy(impact->gameObject(), IMPACT_PARTICLE_LIFETIME);
        }
        // An effect that does not sit under the ball is just played, with no detaching and no
        // timed destruction.
        impact->Play(true);
    }
    Finish();
}

void AvalancheBall::Finish() {
    Unsubscribe();
    // Roll checks this flag right after moving, so a ball that ends during the move is not spun
    // any more.
    _moving = false;
    Engine::Object::Destroy(gameObject());
}

void AvalancheBall::Unsubscribe() {
    if (_collisionCastReceiver) _collisionCastReceiver->OnCollision.Remove({this, &AvalancheBall::OnCollision});
    if (_vehicleBase) _vehicleBase->OnCurrentTrackUpdated.Remove({this, &AvalancheBall::OnTrackChanged});
}

void AvalancheBall::OnDestroy() {
    Unsubscribe();
    _moving = false;
}

void AvalancheBall::DescribeFields(Engine::FieldTable<AvalancheBall>& f) {
    f.Field("_speed", &AvalancheBall::_speed);
    f.Field("_rotateSpeed", &AvalancheBall::_rotateSpeed);
    f.Field("_collisionCastReceiver", &AvalancheBall::_collisionCastReceiver);
    f.Field("_centerPath", &AvalancheBall::_centerPath);
    f.Field("_vehicleBase", &AvalancheBall::_vehicleBase);
    f.Field("_impactParticle", &AvalancheBall::_impactParticle);
    f.Field("_rotateAnchor", &AvalancheBall::_rotateAnchor);
}

}  // namespace Tamsel::Rallux
