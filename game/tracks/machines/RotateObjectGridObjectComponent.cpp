/*
 * Drives two things from two separate signals: the race's validation picks one of two local
 * placements for the object, and the race context's status event sets the animator's speed.
 * Initialize subscribes to the context and CleanUp removes the same handler, so the two calls
 * belong in pairs. Without a context nothing is subscribed, and the pose is still set.
 */
#include "game/tracks/machines/RotateObjectGridObjectComponent.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/grid/GridObject.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/stations/StationPieceSupport.h"

namespace Tamsel::Racing {

void RotateObjectGridObjectComponent::SetPiece(TrackPieceComponent* piece, Engine::Animator* animator,
                                               Engine::GameObject* objectToRotate) {
    _trackPiece = piece;
    _animator = animator;
    _objectToRotate = objectToRotate;
}

void RotateObjectGridObjectComponent::SetPlacements(Engine::Vector3 forwardAngle, Engine::Vector3 forwardPosition,
                                                    Engine::Vector3 reverseAngle, Engine::Vector3 reversePosition) {
    _forwardLocalAngle = forwardAngle;
    _forwardLocalPosition = forwardPosition;
    _reverseLocalAngle = reverseAngle;
    _reverseLocalPositon = reversePosition;
}

void RotateObjectGridObjectComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    _racingModeContext = StationPieces::RacingContext();
    if (GameSceneContext* race = _racingModeContext.get())
        race->OnContextStatusUpdated().Add({this, &RotateObjectGridObjectComponent::OnRacingContextStatusUpdate});
}

void RotateObjectGridObjectComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    if (GameSceneContext* race = _racingModeContext.get())
        race->OnContextStatusUpdated().Remove({this, &RotateObjectGridObjectComponent::OnRacingContextStatusUpdate});
    // Clearing the reference makes IsInRacingMode false and leaves a second CleanUp with no
    // handler to remove.
    _racingModeContext = nullptr;
}

void RotateObjectGridObjectComponent::OnRaceValidated() {
    GridObjectComponent::OnRaceValidated();
    Engine::GameObject* object = _objectToRotate.get();
    if (object == nullptr) return;
    // The pose is set, not added to the present one, so validating again after the piece was
    // turned round gives the right result. With a reverse angle of (0, 180, 0) a backward piece
    // ends at 180 degrees however it stood before.
    const bool backwards = IsPieceConnectedBackwards(_trackPiece.get());
    object->transform()->setLocalEulerAngles(backwards ? _reverseLocalAngle : _forwardLocalAngle);
    object->transform()->setLocalPosition(backwards ? _reverseLocalPositon : _forwardLocalPosition);
}

void RotateObjectGridObjectComponent::OnRacingContextStatusUpdate() {
    const std::optional<bool> paused = RacePausedOrPlaying(_racingModeContext.get());
    // An empty result, for a status that is neither pause nor play, leaves the speed as it is.
    // Resuming sets 1, not the speed from before the pause.
    if (Engine::Animator* animator = _animator.get(); animator != nullptr && paused)
        animator->setSpeed(*paused ? 0.0f : 1.0f);
}

// The race context is left out because Initialize finds it at run time.
void RotateObjectGridObjectComponent::DescribeFields(Engine::FieldTable<RotateObjectGridObjectComponent>& fields) {
    fields.Field("_trackPiece", &RotateObjectGridObjectComponent::_trackPiece);
    fields.Field("_animator", &RotateObjectGridObjectComponent::_animator);
    fields.Field("_objectToRotate", &RotateObjectGridObjectComponent::_objectToRotate);
    fields.Field("_forwardLocalAngle", &RotateObjectGridObjectComponent::_forwardLocalAngle);
    fields.Field("_forwardLocalPosition", &RotateObjectGridObjectComponent::_forwardLocalPosition);
    fields.Field("_reverseLocalAngle", &RotateObjectGridObjectComponent::_reverseLocalAngle);
    fields.Field("_reverseLocalPositon", &RotateObjectGridObjectComponent::_reverseLocalPositon);
}

}  // namespace Tamsel::Racing
