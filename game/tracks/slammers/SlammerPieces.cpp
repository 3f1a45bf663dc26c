/*
 * Turns named animation messages into effects, sounds and collider changes for four creature track
 * pieces. Each listener registers its entry points in Awake, keyed by its own pointer, and drops
 * them again in OnDestroy; in between, the clips drive it by name. The octopus listener keeps its
 * parts in arrays indexed from 0 while messages count tentacles from 1, and the triceratops
 * listener carries one flag from stomp to stomp to know which foot comes next. Separately, the
 * race validation steps orient the octopus and triceratops by race direction, and the octopus
 * component follows race status and vehicle detach events until it is cleaned up or destroyed.
 */
#include "game/tracks/slammers/SlammerPieces.h"

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/MessageTable.h"
#include "engine/content/FieldCodecs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rig/ImpulseSource.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingModeStates.h"
#include "game/tracks/collision/CollisionReceivers.h"
#include "game/tracks/utility/PieceUtilityComponents.h"
#include "game/tracks/stations/StationPieceSupport.h"
#include "game/tracks/machines/GorillaCatapult.h"
#include "game/tracks/machines/SpecialPieceHelpers.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

namespace {

using eSlammerStadiumAudioEvent = Audio::StadiumAudioEvents::eEventType;

// StopColliders returns a reference, so an out-of-range tentacle needs a list that outlives the
// call. This function-local static is that shared empty list.
const OctopusSlammerAnimationListener::Colliders& OctopusNoColliders() {
    static const OctopusSlammerAnimationListener::Colliders s_None;
    return s_None;
}

/// Index 0..7 of tentacle 1..8, or -1 outside that range.
int OctopusTentacleIndex(int tentacle) {
    // Tentacle 1 gives 0 and tentacle 8 gives 7, while 0 and 9 both give -1. Callers must test for
    // a negative result before they index an array.
    return tentacle >= 1 && tentacle <= OctopusSlammerAnimationListener::TENTACLE_COUNT ? tentacle - 1 : -1;
}

// An unset reference is skipped, so the loops over the tentacles can run even when some of them
// have no collider assigned.
void SlammerSetColliderEnabled(const Engine::Ref<Engine::BoxCollider>& collider, bool enabled) {
    if (Engine::BoxCollider* box = collider.get()) box->setEnabled(enabled);
}

void SlammerShake(const Engine::Ref<Engine::Rig::ImpulseSource>& source) {
    if (Engine::Rig::ImpulseSource* shake = source.get()) shake->GenerateImpulse();
}

/// The yaw of a container set, its other two angles kept.
void OctopusSetYaw(const Engine::Ref<Engine::Transform>& container, float yaw) {
    // The setter takes all three angles at once, so the current ones are read first and only y is
    // replaced. The yaw is absolute, not added, so repeated calls with the same value leave the
    // container where it is.
    Engine::Transform* t = container.get();
    if (t == nullptr) return;
    Engine::Vector3 angles = t->localEulerAngles();
    angles.y = yaw;
    t->setLocalEulerAngles(angles);
}

/// One field per array element, named `prefix` + (index + 1) + `suffix`, as the documents spell them.
template <typename Owner, typename Element, std::size_t N>
void DescribeSlammerArray(Engine::FieldTable<Owner>& f, std::string_view prefix, std::string_view suffix,
                          std::array<Element, N> Owner::*member) {
    // With prefix "m_Tentacle" and suffix "CrushCollider", i = 0 yields "m_Tentacle1CrushCollider"
    // and i = 7 yields "m_Tentacle8CrushCollider". The lambdas capture i by value, so each getter
    // and setter pair keeps its own element after the loop has moved on.
    for (std::size_t i = 0; i < N; ++i) {
        f.Property(
            std::string(prefix) + std::to_string(i + 1) + std::string(suffix),
            [member, i](const Owner& owner) { return (owner.*member)[i]; },
            [member, i](Owner& owner, Element value) { (owner.*member)[i] = std::move(value); });
    }
}

}  // namespace

// ---- octopus ---------------------------------------------------------------------------------

void OctopusSlammerAnimationListener::Awake() {
    // Puts the tentacles in a known state before a clip can call in: nothing blocks the road and
    // no vignette is active until a slam switches it on.
    for (int i = 0; i < TENTACLE_COUNT; ++i) {
        EnableColliders(m_StopColliders[i], false);
        SlammerSetColliderEnabled(m_VignetteCollider[i], false);
    }
    Engine::MessageTable::Register(this, "OnOctopusResurface", [this] { OnOctopusResurface(); });
    Engine::MessageTable::Register(this, "TentacleSlamWarning", [this] { TentacleSlamWarning(); });
    // Builds "TentacleSlamStart1" to "TentacleSlamStart8" and "TentacleSlam1" to "TentacleSlam8".
    // Each lambda holds its own copy of n, still counted from 1; the handlers convert it to an
    // array index themselves.
    for (int n = 1; n <= TENTACLE_COUNT; ++n) {
        const std::string number = std::to_string(n);
        Engine::MessageTable::Register(this, "TentacleSlamStart" + number, [this, n] { TentacleSlamStart(n); });
        Engine::MessageTable::Register(this, "TentacleSlam" + number, [this, n] { TentacleSlam(n); });
    }
    Engine::MessageTable::Register(this, "TentacleLift1234", [this] { TentacleLift1234(); });
    Engine::MessageTable::Register(this, "TentacleLift5678", [this] { TentacleLift5678(); });
}

// The registered lambdas hold a raw this pointer, so they must be gone before the listener is.
void OctopusSlammerAnimationListener::OnDestroy() { Engine::MessageTable::UnregisterAll(this); }

void OctopusSlammerAnimationListener::OnOctopusResurface() {
    StationPieces::Play(m_ResurfaceDroplets.get());
    Audio::StadiumAudioEvents::TriggerEvent(eSlammerStadiumAudioEvent::OCTOPUS_RESURFACE, gameObject());
}

void OctopusSlammerAnimationListener::TentacleSlamWarning() { StationPieces::Play(m_StarBlink.get()); }

// First half of a slam, followed by TentacleSlam at the impact. The crush collider is not switched
// here: it keeps the state left by the last LiftGroup or, before the first lift, the one it was
// loaded with.
void OctopusSlammerAnimationListener::TentacleSlamStart(int tentacle) {
    const int i = OctopusTentacleIndex(tentacle);
    if (i < 0) return;
    StationPieces::Play(m_SlamSplash[i].get());
    SlammerSetColliderEnabled(m_VignetteCollider[i], true);
    // The slam sound is attached to the crush collider's object, so it belongs to the tentacle
    // that is falling and not to the octopus as a whole. Without a collider the event is still
    // triggered, with a null object.
    Engine::BoxCollider* crush = m_CrushCollider[i].get();
    Audio::StadiumAudioEvents::TriggerEvent(eSlammerStadiumAudioEvent::OCTOPUS_SLAM,
                                            crush != nullptr ? crush->gameObject() : nullptr);
}

// Swaps the tentacle from a falling hazard to an obstacle at rest. LiftGroup undoes the stop and
// crush changes, while the vignette collider stays off until the next TentacleSlamStart.
void OctopusSlammerAnimationListener::TentacleSlam(int tentacle) {
    const int i = OctopusTentacleIndex(tentacle);
    if (i < 0) return;
    EnableColliders(m_StopColliders[i], true);
    SlammerSetColliderEnabled(m_CrushCollider[i], false);
    SlammerSetColliderEnabled(m_VignetteCollider[i], false);
}

void OctopusSlammerAnimationListener::TentacleLift1234() { LiftGroup(0); }

void OctopusSlammerAnimationListener::TentacleLift5678() { LiftGroup(TENTACLE_COUNT / 2); }

// Takes an array index, not a tentacle number. With eight tentacles a group is four long: first =
// 0 covers indices 0 to 3 (tentacles 1 to 4) and first = 4 covers indices 4 to 7 (tentacles 5 to
// 8). Any other start above 4 would run past the arrays.
void OctopusSlammerAnimationListener::LiftGroup(int first) {
    for (int i = first; i < first + TENTACLE_COUNT / 2; ++i) {
        EnableColliders(m_StopColliders[i], false);
        SlammerSetColliderEnabled(m_CrushCollider[i], true);
    }
}

void OctopusSlammerAnimationListener::EnableColliders(const Colliders& colliders, bool enabled) {
    for (const auto& collider : colliders) SlammerSetColliderEnabled(collider, enabled);
}

Engine::BoxCollider* OctopusSlammerAnimationListener::CrushCollider(int tentacle) const {
    const int i = OctopusTentacleIndex(tentacle);
    return i < 0 ? nullptr : m_CrushCollider[i].get();
}

Engine::BoxCollider* OctopusSlammerAnimationListener::VignetteCollider(int tentacle) const {
    const int i = OctopusTentacleIndex(tentacle);
    return i < 0 ? nullptr : m_VignetteCollider[i].get();
}

// The returned reference points into this listener or at the shared empty list, so a caller can
// iterate over it without a null check but must not keep it beyond the listener's life.
const OctopusSlammerAnimationListener::Colliders& OctopusSlammerAnimationListener::StopColliders(int tentacle) const {
    const int i = OctopusTentacleIndex(tentacle);
    return i < 0 ? OctopusNoColliders() : m_StopColliders[i];
}

Engine::ParticleSystem* OctopusSlammerAnimationListener::SlamSplash(int tentacle) const {
    const int i = OctopusTentacleIndex(tentacle);
    return i < 0 ? nullptr : m_SlamSplash[i].get();
}

void OctopusSlammerAnimationListener::DescribeFields(Engine::FieldTable<OctopusSlammerAnimationListener>& f) {
    using L = OctopusSlammerAnimationListener;
    f.Field("m_StarBlink", &L::m_StarBlink);
    f.Field("m_ResurfaceDroplets", &L::m_ResurfaceDroplets);
    // An empty suffix gives the names "m_SlamSplash1" to "m_SlamSplash8"; the three calls below
    // put the number in the middle of the name instead.
    DescribeSlammerArray(f, "m_SlamSplash", "", &L::m_SlamSplash);
    DescribeSlammerArray(f, "m_Tentacle", "CrushCollider", &L::m_CrushCollider);
    DescribeSlammerArray(f, "m_Tentacle", "VignetteCollider", &L::m_VignetteCollider);
    DescribeSlammerArray(f, "m_Tentacle", "StopColliders", &L::m_StopColliders);
}

void OctopusSlammerAnimationListenerBuilderMode::TentacleSlamWarning() { StationPieces::Play(m_StarBlink.get()); }

// Registers a single message. The slam, lift and resurface handlers of the full listener have no
// counterpart here, so this copy never switches a collider.
void OctopusSlammerAnimationListenerBuilderMode::Awake() {
    Engine::MessageTable::Register(this, "TentacleSlamWarning", [this] { TentacleSlamWarning(); });
}

void OctopusSlammerAnimationListenerBuilderMode::OnDestroy() { Engine::MessageTable::UnregisterAll(this); }

void OctopusSlammerAnimationListenerBuilderMode::DescribeFields(
    Engine::FieldTable<OctopusSlammerAnimationListenerBuilderMode>& f) {
    f.Field("m_StarBlink", &OctopusSlammerAnimationListenerBuilderMode::m_StarBlink);
}

// Pairs with StopListening, which removes both handlers added here. The piece and the race context
// are each optional, and a missing one just leaves its event unfollowed.
void OctopusGridObjectComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    if (TrackPieceComponent* piece = m_TrackPiece.get()) {
        piece->OnVehicleTrackDetached().Add({this, &OctopusGridObjectComponent::OnVehicleDetached});
        // Remembers the piece that was actually subscribed to, so the removal goes to that same
        // object even if m_TrackPiece has changed by then.
        m_ListenedPiece = piece;
    }
    m_RacingModeContext = StationPieces::RacingContext();
    if (RacingModeContext* race = m_RacingModeContext.get())
        race->OnContextStatusUpdated().Add({this, &OctopusGridObjectComponent::OnRacingContextStatusUpdate});
}

void OctopusGridObjectComponent::OnRaceValidated() {
    GridObjectComponent::OnRaceValidated();
    // The yaw is written in both cases, so a piece first validated backwards (180) and later
    // forwards returns to 0. Head and tentacles sit in separate containers and must get the same
    // angle to stay lined up.
    const float yaw = IsPieceConnectedBackwards(m_TrackPiece.get()) ? 180.0f : 0.0f;
    OctopusSetYaw(m_OctopusHeadContainer, yaw);
    OctopusSetYaw(m_OctopusTentaclesContainer, yaw);
}

void OctopusGridObjectComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    StopListening();
}

// Unsubscribes before the base class tears down, so neither event can call into a component that
// is partly destroyed.
void OctopusGridObjectComponent::OnDestroy() {
    StopListening();
    GridObjectComponent::OnDestroy();
}

// May run twice, from CleanUp and then from OnDestroy. Both references are cleared after their
// handler is removed, so the second pass finds nothing and does nothing. Clearing the race context
// also makes IsInRace return false.
void OctopusGridObjectComponent::StopListening() {
    if (TrackPieceComponent* piece = m_ListenedPiece.get())
        piece->OnVehicleTrackDetached().Remove({this, &OctopusGridObjectComponent::OnVehicleDetached});
    m_ListenedPiece = nullptr;
    if (RacingModeContext* race = m_RacingModeContext.get())
        race->OnContextStatusUpdated().Remove({this, &OctopusGridObjectComponent::OnRacingContextStatusUpdate});
    m_RacingModeContext = nullptr;
}

// Leaving the track this way may not involve leaving the collider, so the vignette is ended
// explicitly for the vehicle that detached.
void OctopusGridObjectComponent::OnVehicleDetached(VehicleComponent* vehicle) {
    if (const VignettesCollider* vignette = m_SplashVignette.get()) vignette->StopVignette(vehicle);
}

void OctopusGridObjectComponent::OnRacingContextStatusUpdate() {
    // Three outcomes: true sets the speed to 0, false sets it to 1, and an empty optional leaves
    // the animator as it was. The condition below tests whether there is a value at all, and only
    // then does *paused read the flag itself.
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

// ---- triceratops -----------------------------------------------------------------------------

void TriceratopsAnimationListener::Awake() {
    Engine::MessageTable::Register(this, "OnLeftStomp", [this] { OnLeftStomp(); });
    Engine::MessageTable::Register(this, "OnLeftStompDone", [this] { OnLeftStompDone(); });
    Engine::MessageTable::Register(this, "OnRightStomp", [this] { OnRightStomp(); });
    Engine::MessageTable::Register(this, "OnRightStompDone", [this] { OnRightStompDone(); });
    Engine::MessageTable::Register(this, "OnRoar", [this] { OnRoar(); });
}

void TriceratopsAnimationListener::OnDestroy() { Engine::MessageTable::UnregisterAll(this); }

// Shake and debris do not depend on each other: a missing impulse source still leaves the
// particles, and an empty location list still leaves the shake.
void TriceratopsAnimationListener::OnLeftStomp() {
    TriggerShake();
    TriggerParticles(m_LeftParticleTriggerLocations);
}

void TriceratopsAnimationListener::OnRightStomp() {
    TriggerShake();
    TriggerParticles(m_RightParticleTriggerLocations);
}

void TriceratopsAnimationListener::TriggerShake() { SlammerShake(m_ShakeImpulseSource); }

// Each particle system is shared by all the locations: it is moved to one, told to emit, then
// moved to the next, and it stays at the last one used. With 2 systems, 3 set locations and the
// default count of 30, that makes 6 Emit calls asking for 180 particles.
void TriceratopsAnimationListener::TriggerParticles(const std::vector<Engine::Ref<Engine::Transform>>& locations) {
    // The tile stays null when tile colouring is switched off or there is no grid, and
    // ApplyRockColor is called with that null all the same.
    const Tile* tile = nullptr;
    if (m_SetRockColorUsingTileType) {
        const GridHandler* grid = RacingServices::Get<GridHandler>();
        tile = grid != nullptr ? grid->GetTileFromWorldPosition(transform()->position()) : nullptr;
    }
    // The colour is applied before the first Emit, so that it is in place when the burst begins.
    GorillaCatapult::GorillaCatapultContext::ApplyRockColor(m_RockFX.get(), tile);
    for (const auto& system : m_ParticleSystems) {
        Engine::ParticleSystem* particles = system.get();
        if (particles == nullptr) continue;
        for (const auto& location : locations) {
            const Engine::Transform* at = location.get();
            if (at == nullptr) continue;
            particles->transform()->setPosition(at->position());
            particles->transform()->setLocalRotation(at->localRotation());
            particles->Emit(m_ParticleEmitCount);
        }
    }
}

// Hands over the address of this listener's own setup, not a copy, so the setup lives only as long
// as the listener. The flag flips even without a path generator, which keeps the roar sounds
// alternating.
void TriceratopsAnimationListener::OnLeftStompDone() {
    if (DoublePathGenerator* lanes = m_TriceratopsDoublePathGenerator.get())
        lanes->SetOverrideTrackWidthSetup(&m_LeftStompTrackWidthSetup);
    m_StompingLeft = false;
}

void TriceratopsAnimationListener::OnRightStompDone() {
    if (DoublePathGenerator* lanes = m_TriceratopsDoublePathGenerator.get())
        lanes->SetOverrideTrackWidthSetup(&m_RightStompTrackWidthSetup);
    m_StompingLeft = true;
}

// Announces the coming stomp, so it reads the flag that the previous stomp's Done handler set.
// After OnLeftStompDone the flag is false and TRICERATOP_STOMP_R plays; after OnRightStompDone it
// is true and TRICERATOP_STOMP_L plays.
void TriceratopsAnimationListener::OnRoar() {
    StationPieces::Play(m_StarBlinkFX.get());
    Audio::StadiumAudioEvents::TriggerEvent(
        m_StompingLeft ? eSlammerStadiumAudioEvent::TRICERATOP_STOMP_L : eSlammerStadiumAudioEvent::TRICERATOP_STOMP_R,
        gameObject());
}

void TriceratopsAnimationListener::DescribeFields(Engine::FieldTable<TriceratopsAnimationListener>& f) {
    using L = TriceratopsAnimationListener;
    f.Field("m_ShakeImpulseSource", &L::m_ShakeImpulseSource);
    f.Field("m_StarBlinkFX", &L::m_StarBlinkFX);
    f.Field("m_RockFX", &L::m_RockFX);
    f.Field("m_LeftParticleTriggerLocations", &L::m_LeftParticleTriggerLocations);
    f.Field("m_RightParticleTriggerLocations", &L::m_RightParticleTriggerLocations);
    f.Field("m_ParticleSystems", &L::m_ParticleSystems);
    f.Field("m_ParticleEmitCount", &L::m_ParticleEmitCount);
    f.Field("m_TriceratopsDoublePathGenerator", &L::m_TriceratopsDoublePathGenerator);
    f.Field("m_LeftStompTrackWidthSetup", &L::m_LeftStompTrackWidthSetup);
    f.Field("m_RightStompTrackWidthSetup", &L::m_RightStompTrackWidthSetup);
    f.Field("m_SetRockColorUsingTileType", &L::m_SetRockColorUsingTileType);
    // Runtime state that is also a loadable field, so content can choose which side the first roar
    // announces. Without a value it starts as false, the right.
    f.Field("m_StompingLeft", &L::m_StompingLeft);
}

// The sense is opposite to the octopus: here the half turn belongs to the forward direction, with
// yaw 180 forwards and 0 backwards. The creature's x and z angles are overwritten too.
void TriceratopsTrackPiece::OnRaceValidated() {
    TrackPieceComponent::OnRaceValidated();
    if (Engine::Transform* creature = m_TriceratopsTransform.get())
        creature->setLocalEulerAngles(IsConnectedBackwards() ? Engine::Vector3::zero : ROTATE_ORIENTATION);
}

void TriceratopsTrackPiece::DescribeFields(Engine::FieldTable<TriceratopsTrackPiece>& f) {
    f.Field("m_TriceratopsTransform", &TriceratopsTrackPiece::m_TriceratopsTransform);
}

// ---- scorpion and abominable snowman ---------------------------------------------------------

void ScorpionSpinAnimationListener::Awake() {
    Engine::MessageTable::Register(this, "OnLegStompDone", [this] { OnLegStompDone(); });
    Engine::MessageTable::Register(this, "PlaySFXForStomp", [this] { PlaySFXForStomp(); });
}

void ScorpionSpinAnimationListener::OnDestroy() { Engine::MessageTable::UnregisterAll(this); }

void ScorpionSpinAnimationListener::OnLegStompDone() { SlammerShake(_impulseSource); }

void ScorpionSpinAnimationListener::PlaySFXForStomp() {
    // Without an anchor the sound comes from the listener's own position, so the pointer used on
    // the next line comes from whichever transform is available.
    const Engine::Transform* anchor = _sfxAnchor ? _sfxAnchor.get() : transform();
    SpecialPieceHelpers::PlayRandom3DSFX(_sfxOnStomp, gameObject(), anchor->position(), _sfxDistance);
}

void ScorpionSpinAnimationListener::DescribeFields(Engine::FieldTable<ScorpionSpinAnimationListener>& f) {
    f.Field("_impulseSource", &ScorpionSpinAnimationListener::_impulseSource);
    f.Field("_sfxOnStomp", &ScorpionSpinAnimationListener::_sfxOnStomp);
    f.Field("_sfxDistance", &ScorpionSpinAnimationListener::_sfxDistance);
    f.Field("_sfxAnchor", &ScorpionSpinAnimationListener::_sfxAnchor);
}

void AbominableSnowmanAnimationListener::Awake() {
    Engine::MessageTable::Register(this, "TriggerImpactParticles1", [this] { TriggerImpactParticles1(); });
    Engine::MessageTable::Register(this, "TriggerImpactParticles2", [this] { TriggerImpactParticles2(); });
}

void AbominableSnowmanAnimationListener::OnDestroy() { Engine::MessageTable::UnregisterAll(this); }

void AbominableSnowmanAnimationListener::TriggerImpactParticles1() { PlayPair(1); }

void AbominableSnowmanAnimationListener::TriggerImpactParticles2() { PlayPair(3); }

// Expects 1 or 3, the first number of a pair. Backwards, 4 - 1 = 3 selects particles 3 and 4, and
// 4 - 3 = 1 selects particles 1 and 2. Each of the two systems is checked on its own, so one
// missing reference does not silence the other.
void AbominableSnowmanAnimationListener::PlayPair(int forwardFirst) {
    // Run backwards, the creature's sides swap: the other pair plays.
    const int first = IsPieceConnectedBackwards(_trackPiece.get()) ? 4 - forwardFirst : forwardFirst;
    for (int n : {first, first + 1})
        if (Engine::ParticleSystem* particles = ImpactParticles(n)) particles->Play(true);
}

// Null means either a number outside 1 to 4 or a reference that was not assigned; callers handle
// both with the same check.
Engine::ParticleSystem* AbominableSnowmanAnimationListener::ImpactParticles(int n) const {
    switch (n) {
        case 1:
            return _impactParticles1.get();
        case 2:
            return _impactParticles2.get();
        case 3:
            return _impactParticles3.get();
        case 4:
            return _impactParticles4.get();
        default:
            return nullptr;
    }
}

void AbominableSnowmanAnimationListener::DescribeFields(Engine::FieldTable<AbominableSnowmanAnimationListener>& f) {
    f.Field("_impactParticles1", &AbominableSnowmanAnimationListener::_impactParticles1);
    f.Field("_impactParticles2", &AbominableSnowmanAnimationListener::_impactParticles2);
    f.Field("_impactParticles3", &AbominableSnowmanAnimationListener::_impactParticles3);
    f.Field("_impactParticles4", &AbominableSnowmanAnimationListener::_impactParticles4);
    // Supplies the race direction to PlayPair, which looks it up at every hit instead of storing
    // it.
    f.Field("_trackPiece", &AbominableSnowmanAnimationListener::_trackPiece);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces
