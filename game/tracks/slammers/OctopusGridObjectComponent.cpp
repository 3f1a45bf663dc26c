/*
 * Ties the octopus to its piece and to the race. Initialize subscribes to the piece's detach event
 * and, when there is a racing context, to its status event; StopListening undoes both and is
 * reached from CleanUp and from OnDestroy. In between, race validation sets the facing, a detached
 * car has its splash vignette stopped, and a status change sets the animator's speed.
 */
#include "game/tracks/slammers/OctopusGridObjectComponent.h"

#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Vector3.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/tracks/collision/VignettesCollider.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/stations/StationPieceSupport.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

namespace {

/// The yaw of a container set, its other two angles kept.
void OctopusSetYaw(const Engine::Ref<Engine::Transform>& container, float yaw) {
    Engine::Transform* t = container.get();
    if (t == nullptr) return;
    // Read, change and write back, because only the whole set of angles is assigned.
    Engine::Vector3 angles = t->localEulerAngles();
    angles.y = yaw;
    t->setLocalEulerAngles(angles);
}

}  // namespace

}  // namespace Tamsel::Racing::Grids::SpecialPieces

namespace Tamsel::Racing::Grids::SpecialPieces {

void OctopusGridObjectComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    if (TrackPieceComponent* piece = m_TrackPiece.get()) {
        piece->OnVehicleTrackDetached().Add({this, &OctopusGridObjectComponent::OnVehicleDetached});
        // Remembered apart from m_TrackPiece, so that StopListening removes the handler from the
        // very piece it was added to.
        m_ListenedPiece = piece;
    }
    m_RacingModeContext = StationPieces::RacingContext();
    if (GameSceneContext* race = m_RacingModeContext.get())
        race->OnContextStatusUpdated().Add({this, &OctopusGridObjectComponent::OnRacingContextStatusUpdate});
}

void OctopusGridObjectComponent::OnRaceValidated() {
    GridObjectComponent::OnRaceValidated();
    // The yaw is absolute, not added to the present one: validating twice on a backwards piece
    // still gives 180, and a piece that now runs forwards goes back to 0.
    const float yaw = IsPieceConnectedBackwards(m_TrackPiece.get()) ? 180.0f : 0.0f;
    OctopusSetYaw(m_OctopusHeadContainer, yaw);
    OctopusSetYaw(m_OctopusTentaclesContainer, yaw);
}

void OctopusGridObjectComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    StopListening();
}

void OctopusGridObjectComponent::OnDestroy() {
    StopListening();
    GridObjectComponent::OnDestroy();
}

// Both references are cleared after use, so a second call, as when OnDestroy follows CleanUp,
// finds nothing to remove.
void OctopusGridObjectComponent::StopListening() {
    if (TrackPieceComponent* piece = m_ListenedPiece.get())
        piece->OnVehicleTrackDetached().Remove({this, &OctopusGridObjectComponent::OnVehicleDetached});
    m_ListenedPiece = nullptr;
    if (GameSceneContext* race = m_RacingModeContext.get())
        race->OnContextStatusUpdated().Remove({this, &OctopusGridObjectComponent::OnRacingContextStatusUpdate});
    m_RacingModeContext = nullptr;
}

void OctopusGridObjectComponent::OnVehicleDetached(VehicleComponent* vehicle) {
    if (const VignettesCollider* vignette = m_SplashVignette.get()) vignette->StopVignette(vehicle);
}

void OctopusGridObjectComponent::OnRacingContextStatusUpdate() {
    // Three outcomes: true gives speed 0, false gives speed 1, and no value leaves the animator's
    // speed as it was.
    const std::optional<bool> paused = RacePausedOrPlaying(m_RacingModeContext.get());
    if (Engine::Animator* animator = m_OctopusAnimator.get(); animator != nullptr && paused)
        animator->setSpeed(*paused ? 0.0f : 1.0f);
}

void OctopusGridObjectComponent::DescribeFields(Engine::FieldTable<OctopusGridObjectComponent>& f) {
    f.Field("m_OctopusHeadContainer", &OctopusGridObjectComponent::m_OctopusHeadContainer);
    f.Field("m_OctopusTentaclesContainer", &OctopusGridObjectComponent::m_OctopusTentaclesContainer);
    f.Field("m_TrackPiece", &OctopusGridObjectComponent::m_TrackPiece);
    f.Field("m_SplashVignette", &OctopusGridObjectComponent::m_SplashVignette);
    f.Field("m_OctopusAnimator", &OctopusGridObjectComponent::m_OctopusAnimator);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces
