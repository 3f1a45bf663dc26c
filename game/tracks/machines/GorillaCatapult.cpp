/*
 * Runs the gorilla piece as a cycle of timed states that smash the road or lift it to throw cars.
 * States reach the animator, effects and collider through the context, and open the crushing or
 * the catapult behaviour of the collider only while the matching state lasts. The collider acts on
 * casts according to those two switches. Animation messages come back through the listener, which
 * shakes the camera and plays the dust when the smash lands. Separately, the context follows track
 * pieces being placed and removed to switch its path blockers. In the builder's tray only the
 * visuals run: no sounds from the states, no collider switches and no piece events.
 */
#include "game/tracks/machines/GorillaCatapult.h"

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/MessageTable.h"
#include "engine/content/FieldCodecs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rig/ImpulseSource.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/Tile.h"
#include "game/tracks/machines/SpecialPieceHelpers.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing::Grids::SpecialPieces::GorillaCatapult {

namespace {

// These names are matched as text against the messages that animations send, so renaming one here
// without the animation breaks the link.
constexpr std::string_view kGorillaResetPhysicsEvent = "ResetPhysics";
constexpr std::string_view kGorillaSmashHitGroundEvent = "OnSmashHitGround";
constexpr std::string_view kGorillaTriggerShakeEvent = "TriggerShake";

using eGorillaStadiumAudioEvent = Audio::StadiumAudioEvents::eEventType;

}  // namespace

// ---- collider --------------------------------------------------------------------------------

void GorillaCatapultCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    // Crushing wins if both switches are on: the cast goes to the base class and no launch
    // follows.
    if (m_CanTriggerCrushingBehaviour) {
        CrushingCollider::ProcessCollsionCastReceived(casterData);
        return;
    }
    if (!m_CanTriggerCatapultBehaviour) return;
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    // The qualified call runs CrushingCollider's own test directly, bypassing virtual dispatch.
    // The null checks come first because the test and the launch both need the vehicle.
    if (car == nullptr || car->VehicleBase() == nullptr || !CrushingCollider::CanTrigger(car->VehicleBase())) return;
    // The launched car must not bounce off the lifted piece. GorillaCatapultLift::EndState makes
    // it an obstacle again for the next cycle.
    m_IsPhysicsObstacle = false;
    SpecialPieceHelpers::LaunchFromPiece(*car, m_TriggerTrackPiece.get(), CatapultForward(), m_TrajectoryAngle,
                                         LAUNCH_DISTANCE_TILES);
}

Engine::Vector3 GorillaCatapultCollider::CatapultForward() const {
    return m_CatapultForward ? m_CatapultForward->forward() : transform()->forward();
}

void GorillaCatapultCollider::Awake() {
    // The handler captures this object, so OnDestroy has to unregister it before the object goes.
    Engine::MessageTable::Register(this, kGorillaResetPhysicsEvent, [this] { ResetPhysics(); });
}

void GorillaCatapultCollider::OnDestroy() {
    Engine::MessageTable::UnregisterAll(this);
    CrushingCollider::OnDestroy();
}

void GorillaCatapultCollider::DescribeFields(Engine::FieldTable<GorillaCatapultCollider>& f) {
    f.Field("m_TrajectoryAngle", &GorillaCatapultCollider::m_TrajectoryAngle);
    f.Field("m_CatapultForward", &GorillaCatapultCollider::m_CatapultForward);
}

// ---- context ---------------------------------------------------------------------------------

const std::map<eTerrainType, Engine::Color>& GorillaCatapultContext::TERRAIN_TO_ROCK_COLOR() {
    // Channels are given as bytes over 255, so 40 becomes about 0.157 and 220 about 0.863. Built
    // on first use and then shared.
    static const std::map<eTerrainType, Engine::Color> s_Colors{
        {eTerrainType::ASPHALT, {40.0f / 255.0f, 0.0f, 0.0f, 1.0f}},
        {eTerrainType::PAVEMENT, {220.0f / 255.0f, 0.0f, 0.0f, 1.0f}},
        {eTerrainType::ROCKY, DEFAULT_ROCK_COLOR},
    };
    return s_Colors;
}

Engine::Color GorillaCatapultContext::GetRockColor(const Tile* tile) {
    if (tile == nullptr) return DEFAULT_ROCK_COLOR;
    const auto& colors = TERRAIN_TO_ROCK_COLOR();
    const auto found = colors.find(tile->TerrainType());
    // Terrain that is not in the table gets the default colour, as does a missing tile.
    return found != colors.end() ? found->second : DEFAULT_ROCK_COLOR;
}

void GorillaCatapultContext::ApplyRockColor(Engine::ParticleSystem* rocks, const Tile* tile) {
    if (rocks == nullptr) return;
    Engine::Color color = GetRockColor(tile);
    // Only red, green and blue come from the table; the alpha is carried over from the effect.
    // With an alpha of 0.5, asphalt rocks become about (0.157, 0, 0, 0.5) and not fully opaque. It
    // has to be read before the start colour is overwritten on the next line.
    color.a = rocks->main().startColor.colorMax.a;
    rocks->main().startColor = color;
}

void GorillaCatapultContext::Initialize(const ParameterDictionary& parameters) {
    // A second call would subscribe to the piece events again, so it returns before doing
    // anything.
    if (IsInitialized()) return;
    MachineContext::Initialize(parameters);
    // Done before the tray check, so that the effects start stopped and cleared in the tray as
    // well.
    for (const auto& effect : {m_DustFX, m_RockFX})
        if (effect) effect->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // Only the presence of the key counts; its value is not read.
    if (parameters.find(INITIALIZE_FOR_TRAY_PARAM) != parameters.end()) {
        // Shown in the builder's tray: it only animates.
        m_IsInTray = true;
        return;
    }
    // These events are static and report pieces from the whole track, not just this one. Cleanup
    // must remove both handlers, as they would otherwise point at a context that is gone.
    TrackPieceComponent::OnTrackPiecePlaced().Add({this, &GorillaCatapultContext::OnTrackPiecePlaced});
    TrackPieceComponent::OnTrackPieceRemoved().Add({this, &GorillaCatapultContext::OnTrackPieceRemoved});
    m_IsFollowingPieces = true;
    m_DelayCallTimer.SetIsHandlingPauseManager(true);
    m_DelayCallTimer.OnDone = [this] { TriggerDelayedFunctionCall(); };
    m_GridObjectManager = RacingServices::Get<GridObjectManager>();
    // This may be null when no finish line has been placed yet; OnTrackPieceRemoved asks again in
    // that case.
    m_FinishLineGridObject = m_GridObjectManager != nullptr ? m_GridObjectManager->GetFinishLine() : nullptr;
}

void GorillaCatapultContext::UpdateContext(float deltaTime) {
    MachineContext::UpdateContext(deltaTime);
    m_DelayCallTimer.UpdateTimer(deltaTime);
}

void GorillaCatapultContext::Cleanup() {
    MachineContext::Cleanup();
    // False in the tray, before initialisation and after an earlier clean-up, so the handlers are
    // removed only when they were added, and just once.
    if (!m_IsFollowingPieces) return;
    m_IsFollowingPieces = false;
    TrackPieceComponent::OnTrackPiecePlaced().Remove({this, &GorillaCatapultContext::OnTrackPiecePlaced});
    TrackPieceComponent::OnTrackPieceRemoved().Remove({this, &GorillaCatapultContext::OnTrackPieceRemoved});
    m_DelayCallTimer.Stop();
    m_DelayCallTimer.OnDone = nullptr;
    m_GridObjectManager = nullptr;
}

void GorillaCatapultContext::PlayDustParticles() {
    if (Engine::ParticleSystem* dust = m_DustFX.get()) dust->Play(true);
    const GridHandler* grid = RacingServices::Get<GridHandler>();
    // The colour is looked up on every play from the tile under the anchor. With no grid or no
    // anchor the tile is null and the rocks take the default colour, but they still play.
    const Tile* tile = grid != nullptr && m_LiftedTrackTileAnchor
                           ? grid->GetTileFromWorldPosition(m_LiftedTrackTileAnchor->position())
                           : nullptr;
    if (Engine::ParticleSystem* rocks = m_RockFX.get()) {
        ApplyRockColor(rocks, tile);
        rocks->Play(true);
    }
}

void GorillaCatapultContext::OnTrackPiecePlaced(TrackPieceComponent* /*piece*/) {
    // Opening the blockers waits for the timer, while closing them in OnTrackPieceRemoved is
    // immediate. The timer reads this flag only when it fires: if a piece is placed and another
    // removed before then, the flag is true again and the blockers stay on.
    m_EnablePathBlockerColliders = false;
    m_DelayCallTimer.Start(DELAY_DURATION);
}

void GorillaCatapultContext::OnTrackPieceRemoved(TrackPieceComponent* piece) {
    // Taking the finish line off to move it along the road leaves the blockers as they are. A finish
    // line placed after this gorilla started is asked of the manager.
    if (!m_FinishLineGridObject && m_GridObjectManager != nullptr)
        m_FinishLineGridObject = m_GridObjectManager->GetFinishLine();
    const GridObject* finishLine = m_FinishLineGridObject.get();
    // Returns before touching the flag, so a pending delayed call keeps the outcome it already
    // had.
    if (piece != nullptr && finishLine != nullptr && piece->OwnerGridObject() == finishLine) return;
    m_EnablePathBlockerColliders = true;
    EnablePathBlockerCollider(true);
}

void GorillaCatapultContext::EnablePathBlockerCollider(bool enabled) {
    // Switches the whole game object of each blocker, not just its collider; empty entries are
    // skipped.
    for (const auto& blocker : m_PathBlockerColliders)
        if (blocker) blocker->gameObject()->SetActive(enabled);
}

void GorillaCatapultContext::TriggerDelayedFunctionCall() { EnablePathBlockerCollider(m_EnablePathBlockerColliders); }

void GorillaCatapultContext::DescribeFields(Engine::FieldTable<GorillaCatapultContext>& f) {
    // Content supplies these references; the tray flag, the finish line and the timer's state are
    // settled in Initialize and later events.
    f.Field("m_GorillaAnimator", &GorillaCatapultContext::m_GorillaAnimator);
    f.Field("m_StarBlinkFX", &GorillaCatapultContext::m_StarBlinkFX);
    f.Field("m_DustFX", &GorillaCatapultContext::m_DustFX);
    f.Field("m_RockFX", &GorillaCatapultContext::m_RockFX);
    f.Field("m_LiftedTrackTileAnchor", &GorillaCatapultContext::m_LiftedTrackTileAnchor);
    f.Field("m_GorillaCatapultCollider", &GorillaCatapultContext::m_GorillaCatapultCollider);
    f.Field("m_PathBlockerColliders", &GorillaCatapultContext::m_PathBlockerColliders);
}

// ---- states ----------------------------------------------------------------------------------

GorillaCatapultContext* GorillaCatapultState::CurrentGorillaCatapultContext() const {
    // Null under any other kind of machine, and each caller checks for that, so such a state still
    // runs its timing.
    return dynamic_cast<GorillaCatapultContext*>(Context());
}

// Tray pieces give null here. States use this for sounds and collider switches, and
// CurrentGorillaCatapultContext for what the tray should show too.
GorillaCatapultContext* GorillaCatapultState::ContextOnGrid() const {
    GorillaCatapultContext* context = CurrentGorillaCatapultContext();
    return context != nullptr && !context->IsInTray() ? context : nullptr;
}

void GorillaCatapultState::SetTrigger(std::string_view trigger, bool set) const {
    const GorillaCatapultContext* context = CurrentGorillaCatapultContext();
    Engine::Animator* animator = context != nullptr ? context->GorillaAnimator() : nullptr;
    if (animator == nullptr) return;
    // States set their trigger on start and reset it on end, so one the animator has not consumed
    // does not linger into a later step.
    if (set)
        animator->SetTrigger(trigger);
    else
        animator->ResetTrigger(trigger);
}

void GorillaCatapultState::PlayStarBlink() const {
    const GorillaCatapultContext* context = CurrentGorillaCatapultContext();
    if (Engine::ParticleSystem* stars = context != nullptr ? context->StarBlinkParticles() : nullptr) stars->Play(true);
}

void GorillaCatapultState::OnValidate() { RefuseEditorStateId("GorillaCatapultState", "Gorilla catapult"); }

void GorillaCatapultState::DescribeFields(Engine::FieldTable<GorillaCatapultState>& f) {
    f.Field("m_GorillaCatapultStateID", &GorillaCatapultState::m_GorillaCatapultStateID);
}

void GorillaCatapultInitialization::Initialize(MachineContext* context) {
    GorillaCatapultTimerState::Initialize(context);
    // Set after the base initialisation so the random length is the one that stands. Each gorilla
    // draws its own wait from zero up to the maximum, so several set up together can begin their
    // cycles at different moments.
    m_StateDuration = Engine::Random::Range(0.0f, MAXIMUM_GORILLA_ANIMATION_DELAY);
}

void GorillaCatapultSmashAnticipation::StartState() {
    GorillaCatapultTimerState::StartState();
    // The sound is for pieces on the grid; the trigger and the star blink below also run in the
    // tray.
    if (ContextOnGrid() != nullptr)
        Audio::StadiumAudioEvents::TriggerEvent(eGorillaStadiumAudioEvent::GORILLA_SMASH, gameObject());
    SetTrigger(SMASH_ANTICIPATION_ANIM_TRIGGER, true);
    PlayStarBlink();
}

void GorillaCatapultSmashAnticipation::EndState() {
    GorillaCatapultTimerState::EndState();
    SetTrigger(SMASH_ANTICIPATION_ANIM_TRIGGER, false);
}

void GorillaCatapultSmash::StartState() {
    GorillaCatapultTimerState::StartState();
    SetTrigger(SMASH_ANIM_TRIGGER, true);
    // Opens the crushing window, which lasts exactly as long as this state: EndState closes it,
    // and casts outside it do not crush.
    if (const GorillaCatapultContext* context = ContextOnGrid())
        if (GorillaCatapultCollider* collider = context->GetGorillaCatapultCollider())
            collider->SetCanTriggerCrushingBehaviour(true);
}

void GorillaCatapultSmash::EndState() {
    // The base end runs before the switch is turned off, so anything it starts still finds
    // crushing enabled.
    GorillaCatapultTimerState::EndState();
    if (const GorillaCatapultContext* context = ContextOnGrid())
        if (GorillaCatapultCollider* collider = context->GetGorillaCatapultCollider())
            collider->SetCanTriggerCrushingBehaviour(false);
    SetTrigger(SMASH_ANIM_TRIGGER, false);
}

void GorillaCatapultLiftAnticipation::StartState() {
    GorillaCatapultTimerState::StartState();
    // The lift is only announced here: the collider's catapult switch stays untouched until
    // GorillaCatapultLift starts.
    SetTrigger(LIFT_ANTICIPATION_ANIM_TRIGGER, true);
    PlayStarBlink();
}

void GorillaCatapultLiftAnticipation::EndState() {
    GorillaCatapultTimerState::EndState();
    SetTrigger(LIFT_ANTICIPATION_ANIM_TRIGGER, false);
}

void GorillaCatapultLift::StartState() {
    GorillaCatapultTimerState::StartState();
    GorillaCatapultContext* context = ContextOnGrid();
    if (context != nullptr) {
        Audio::StadiumAudioEvents::TriggerEvent(eGorillaStadiumAudioEvent::GORILLA_LIFT_UP, gameObject());
        // From here a cast throws the car, unless crushing is also on, which the collider checks
        // first.
        if (GorillaCatapultCollider* collider = context->GetGorillaCatapultCollider())
            collider->SetCanTriggerCatapultBehaviour(true);
    }
    SetTrigger(LIFT_ANIM_TRIGGER, true);
    // Asks for the context without the tray check, so dust and rocks show in the tray as well.
    if (GorillaCatapultContext* any = CurrentGorillaCatapultContext()) any->PlayDustParticles();
}

void GorillaCatapultLift::EndState() {
    GorillaCatapultTimerState::EndState();
    if (const GorillaCatapultContext* context = ContextOnGrid()) {
        if (GorillaCatapultCollider* collider = context->GetGorillaCatapultCollider()) {
            collider->SetCanTriggerCatapultBehaviour(false);
            // Undoes what a launch cleared during the lift. It is set whether or not a car was
            // thrown, which is harmless when the piece was still an obstacle.
            collider->SetIsPhysicsObstacle(true);
        }
    }
    SetTrigger(LIFT_ANIM_TRIGGER, false);
}

// ---- animation events ------------------------------------------------------------------------

void GorillaCatapultAnimationListener::OnSmashHitGround() {
    GorillaCatapultContext* context = m_GorillaCatapultContext.get();
    // A missing context counts as being on the grid, so the shake still happens; only a tray piece
    // is kept from shaking the camera. The dust needs a context, but plays in the tray too.
    if (context == nullptr || !context->IsInTray()) TriggerShake();
    if (context != nullptr) context->PlayDustParticles();
}

void GorillaCatapultAnimationListener::TriggerShake() {
    if (Engine::Rig::ImpulseSource* shake = m_ShakeImpulseSource.get()) shake->GenerateImpulse();
}

void GorillaCatapultAnimationListener::Awake() {
    // Two messages lead to the shake: the smash landing, which also plays the dust, and a plain
    // shake that an animation can send by itself.
    Engine::MessageTable::Register(this, kGorillaSmashHitGroundEvent, [this] { OnSmashHitGround(); });
    Engine::MessageTable::Register(this, kGorillaTriggerShakeEvent, [this] { TriggerShake(); });
}

// Both handlers capture this listener, so they are dropped together when it is destroyed.
void GorillaCatapultAnimationListener::OnDestroy() { Engine::MessageTable::UnregisterAll(this); }

void GorillaCatapultAnimationListener::DescribeFields(Engine::FieldTable<GorillaCatapultAnimationListener>& f) {
    f.Field("m_GorillaCatapultContext", &GorillaCatapultAnimationListener::m_GorillaCatapultContext);
    f.Field("m_ShakeImpulseSource", &GorillaCatapultAnimationListener::m_ShakeImpulseSource);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces::GorillaCatapult
