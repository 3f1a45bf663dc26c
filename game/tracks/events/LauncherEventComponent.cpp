/*
 * Throws a passing car into the air and shows whether the pad is live. CanTrigger is the single
 * test behind both: OnDirectionSet reads it to choose the visual and the spin, and Trigger reads
 * it again when a car arrives. Init subscribes OnDirectionSet to the piece's direction notice, and
 * OnDestroy or a later Init takes that subscription back. The piece, visuals and sequences need to
 * be in place before Init, since the setters only store what they are given.
 */
#include "game/tracks/events/LauncherEventComponent.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void LauncherEventComponent::DescribeFields(Engine::FieldTable<LauncherEventComponent>& f) {
    f.Field("m_TrackPiece", &LauncherEventComponent::m_TrackPiece);
    f.Field("m_Animation", &LauncherEventComponent::m_Animation);
    f.Field("m_Forward", &LauncherEventComponent::m_Forward);
    f.Field("m_Reverse", &LauncherEventComponent::m_Reverse);
    f.Field("m_SpinningVisual", &LauncherEventComponent::m_SpinningVisual);
    f.Field("m_StoppedVisual", &LauncherEventComponent::m_StoppedVisual);
    f.Field("m_TrajectoryAngle", &LauncherEventComponent::m_TrajectoryAngle);
}

void LauncherEventComponent::SetTrackPiece(TrackPieceComponent* piece) { m_TrackPiece = piece; }

void LauncherEventComponent::SetVisuals(Engine::GameObject* spinning, Engine::GameObject* stopped) {
    m_SpinningVisual = spinning;
    m_StoppedVisual = stopped;
}

void LauncherEventComponent::SetAnimation(Engine::Director* animation, std::shared_ptr<Engine::SequenceAsset> forward,
                                          std::shared_ptr<Engine::SequenceAsset> reverse) {
    m_Animation = animation;
    m_Forward = std::move(forward);
    m_Reverse = std::move(reverse);
}

void LauncherEventComponent::Init(Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent* trackAttachedEvent) {
    TrackAttachedEventComponent::Init(trackAttachedEvent);
    // Drops the old subscription first, so a second Init does not leave the handler registered
    // twice.
    Unsubscribe();
    if (TrackPieceComponent* piece = m_TrackPiece.get()) {
        piece->OnDirectionSet().Add({this, &LauncherEventComponent::OnDirectionSet});
        // Kept apart from m_TrackPiece because SetTrackPiece can swap that later; Unsubscribe must
        // go to the piece that holds the handler.
        m_SubscribedPiece = piece;
    }
    OnDirectionSet();
}

void LauncherEventComponent::OnDestroy() {
    // The piece holds a handler bound to this object, so it has to come off before the object
    // goes.
    Unsubscribe();
    TrackAttachedEventComponent::OnDestroy();
}

void LauncherEventComponent::Unsubscribe() {
    if (TrackPieceComponent* piece = m_SubscribedPiece.get())
        piece->OnDirectionSet().Remove({this, &LauncherEventComponent::OnDirectionSet});
    m_SubscribedPiece.reset();
}

bool LauncherEventComponent::CanTrigger() const {
    const auto* configuration = RacingServices::Get<RaceConfigurationManager>();
    const RacePath* path = configuration != nullptr ? configuration->ValidRacePath() : nullptr;
    if (path == nullptr) return true;
    const auto& pieces = path->TracksInPath();
    TrackPieceComponent* piece = m_TrackPiece.get();
    // An empty path ends here as well, so back() below is reached only with at least one piece. On
    // a path A, B, C a pad on B may launch and one on C may not.
    if (std::find(pieces.begin(), pieces.end(), piece) == pieces.end()) return false;
    return pieces.back() != piece;
}

void LauncherEventComponent::OnDirectionSet() {
    const bool canTrigger = CanTrigger();
    if (Engine::GameObject* spinning = m_SpinningVisual.get()) spinning->SetActive(canTrigger);
    if (Engine::GameObject* stopped = m_StoppedVisual.get()) stopped->SetActive(!canTrigger);
    Engine::Director* animation = m_Animation.get();
    // Only a sequence that is already running is switched; a stopped one is not started here.
    if (!canTrigger || animation == nullptr || !animation->isPlaying()) return;
    const TrackPieceComponent* piece = m_TrackPiece.get();
    animation->Play(piece != nullptr && piece->IsConnectedBackwards() ? m_Reverse : m_Forward);
}

void LauncherEventComponent::Trigger(VehicleBase* vehicleBase) {
    if (!CanTrigger()) return;
    auto* follower = dynamic_cast<TRVehicleBase*>(vehicleBase);
    VehicleComponent* car = follower != nullptr ? follower->GetVehicleComponent() : nullptr;
    // dynamic_cast gives null for a null or differently typed follower, so those leave before any
    // sound or launch.
    if (car == nullptr) return;
    Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::LAUNCH_PAD, car);
    TrackAttachedEventComponent::Trigger(vehicleBase);
    car->GetVehicleSimulationData().m_LastAttachedTrackPieceComponent = m_TrackPiece.get();
    car->GetVehicleSimulationData().m_LastAttachedValidTrackPieceComponent = m_TrackPiece.get();
    // The heading comes from the follower itself, not from the piece; with the default angle the
    // launch is 45 degrees over 3 tiles.
    OffGroundVehicleSimulationHandlerHelper::SetLaunchVelocity(follower, follower->transform()->forward(),
                                                               m_TrajectoryAngle,
                                                               static_cast<float>(LAUNCH_DISTANCE_TILES), false);
}

}  // namespace Tamsel::Racing
