/*
 * Runs a shark that waits, warns, bites and reopens its mouth, as machine states working on one
 * shared context. The context owns the duplicate road material and gives access to the animator,
 * the stars and the collision receivers; the states skip their effects when it is missing. Timers
 * started by a state advance in its UpdateState and lead to EndState through a callback or a
 * check, while the reopening waits for an animator event. The road tint outlives a single state:
 * the warning raises it and the reopening, or a cancel, lowers it.
 */
#include "game/tracks/machines/SharkUTurn.h"

#include <exception>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/math/Vector4.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/animation/AnimatorStateMachineBehavior.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/stations/StationPieceSupport.h"

namespace Tamsel::Racing::Grids::SpecialPieces::SharkUTurn {

namespace {

Engine::Vector4 SharkWaveDirection(const Engine::Transform& direction) {
    const Engine::Vector3 forward = direction.forward();
    return {forward.x, forward.y, forward.z, 0.0f};
}

/// Every renderer draws one duplicate of the first renderer's material, made under the group, so that
/// values set on it change these renderers only; none without the duplicator.
std::shared_ptr<Engine::Material> SharkShareOneDuplicate(
    const std::vector<Engine::Ref<Engine::MeshRenderer>>& renderers, const std::string& groupId) {
    auto* duplicator = RacingServices::Get<MaterialDuplicator>();
    std::shared_ptr<Engine::Material> duplicate;
    for (const auto& ref : renderers) {
        Engine::MeshRenderer* renderer = ref.get();
        if (renderer == nullptr) continue;
        // The first renderer that has a material supplies the duplicate, and those after it
        // receive it whatever they had. For renderers holding none, A and B, the first is left
        // alone and the other two draw the duplicate of A.
        if (!duplicate && duplicator != nullptr && renderer->sharedMaterial())
            duplicate = duplicator->DuplicateMaterial(renderer->sharedMaterial(), groupId);
        if (duplicate) renderer->setSharedMaterial(duplicate);
    }
    return duplicate;
}

}  // namespace

// ---- waves -----------------------------------------------------------------------------------

std::string SharkUTurnIdleAnimation::GroupID() const { return std::to_string(GetInstanceID()); }

void SharkUTurnIdleAnimation::Initialize() {
    if (!m_WaveMaterial) m_WaveMaterial = SharkShareOneDuplicate(m_WaveRenderers, GroupID());
    // Kept aside because UpdateAnimation writes its scaled result into this same property.
    if (m_WaveMaterial) m_WaveAmplitude = m_WaveMaterial->GetFloat(WAVE_AMPLITUDE_PROPERTY_NAME);
}

void SharkUTurnIdleAnimation::UpdateAnimation(float /*deltaTime*/) {
    Engine::Material* material = m_WaveMaterial.get();
    const Engine::Transform* right = m_RightWaveDirection.get();
    const Engine::Transform* left = m_LeftWaveDirection.get();
    // One missing direction stops the whole update, so the material never gets a new direction for
    // one side only.
    if (material == nullptr || right == nullptr || left == nullptr) return;
    material->SetVector(RIGHT_WAVE_DIRECTION_PROPERTY_NAME, SharkWaveDirection(*right));
    material->SetVector(LEFT_WAVE_DIRECTION_PROPERTY_NAME, SharkWaveDirection(*left));
    // Scaled from the kept amplitude, so the result does not build up: 0.5 at a scale of 2 gives 1
    // on each update, where scaling the material's own value would give 1, 2, 4.
    material->SetFloat(WAVE_AMPLITUDE_PROPERTY_NAME, m_WaveAmplitude * transform()->lossyScale().x);
}

void SharkUTurnIdleAnimation::CleanUp() {
    if (auto* duplicator = RacingServices::Get<MaterialDuplicator>()) duplicator->DeleteGroupMaterial(GroupID());
    m_WaveMaterial = nullptr;
}

// ---- context ---------------------------------------------------------------------------------

std::string SharkUTurnContext::TrackGroupID() const {
    // The suffix keeps the road's group apart from groups named by a bare instance id, as the
    // waves' group is, so deleting one leaves the other in place.
    return std::to_string(GetInstanceID()) + std::string(TRACK_GROUP_ID);
}

void SharkUTurnContext::Initialize(const ParameterDictionary& parameters) {
    // A second call would otherwise add the race handler twice.
    if (IsInitialized()) return;
    // The presence of the key is enough; its value is not read.
    if (parameters.find(INITIALIZE_FOR_TRAY_PARAM) != parameters.end()) m_IsInTray = true;

    if (const Engine::Animator* animator = m_SharkAnimator.get()) {
        const std::vector<AnimatorStateMachineBehavior*> behaviours =
            animator->GetBehaviours<AnimatorStateMachineBehavior>();
        // The first behaviour found is the one whose exit ends the reopening state. With none,
        // that state ends as soon as it starts.
        if (!behaviours.empty()) m_ReopenMouthAnimState = behaviours.front();
    }

    // Every renderer of the road under this shark draws one duplicate, so the tint changes this road only.
    if (!m_TrackMaterial) m_TrackMaterial = SharkShareOneDuplicate(m_TrackRenderers, TrackGroupID());

    if (SharkUTurnIdleAnimation* idle = m_IdleAnimation.get()) idle->Initialize();
    // The receivers start closed, so the mouth catches no car before the first chomp opens them.
    SetCollisionReceiversEnabled(false);

    m_RacingModeContext = StationPieces::RacingContext();
    if (GameSceneContext* race = m_RacingModeContext.get())
        race->OnContextStatusUpdated().Add({this, &SharkUTurnContext::OnRacingContextStatusUpdate});

    // The base comes last because the states depend on what is prepared above: the start delay,
    // for one, asks whether the shark is in the tray.
    MachineContext::Initialize(parameters);
}

void SharkUTurnContext::UpdateContext(float deltaTime) {
    MachineContext::UpdateContext(deltaTime);
    SetWaveProperties(deltaTime);
}

void SharkUTurnContext::Update() {
    MachineContext::Update();
    // In this mode the time step comes from the engine's clock, not from a caller. The wave values
    // do not depend on the step, so setting them twice in a frame changes nothing.
    if (UseEngineUpdate()) SetWaveProperties(Engine::Time::deltaTime());
}

void SharkUTurnContext::Cleanup() {
    MachineContext::Cleanup();
    // A standard exception from the shark's own parts is logged and goes no further, so the
    // caller's clean-up continues. The base clean-up stands outside the try, and its exceptions do
    // reach the caller.
    try {
        CleanUpOwnParts();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(
            Tamsel::Format("[SharkUTurnContext] Exception caught on clean up: \n Message: {0}", e.what()),
            gameObject());
    }
}

void SharkUTurnContext::CleanUpOwnParts() {
    if (GameSceneContext* race = m_RacingModeContext.get())
        race->OnContextStatusUpdated().Remove({this, &SharkUTurnContext::OnRacingContextStatusUpdate});
    m_RacingModeContext = nullptr;
    // The tween holds a bare pointer to the material, so it must end before the material is
    // released below.
    if (m_TrackMaterial) Engine::Tweening::DOKill(m_TrackMaterial.get());
    m_TrackMaterial = nullptr;
    if (auto* duplicator = RacingServices::Get<MaterialDuplicator>()) duplicator->DeleteGroupMaterial(TrackGroupID());
    m_ReopenMouthAnimState = nullptr;
    if (SharkUTurnIdleAnimation* idle = m_IdleAnimation.get()) idle->CleanUp();
}

void SharkUTurnContext::SetCollisionReceiversEnabled(bool enabled) {
    for (const auto& ref : m_CollisionCastReceivers) {
        const CollisionCastReceiver* receiver = ref.get();
        if (Engine::Collider* collider = receiver != nullptr ? receiver->AssociatedCollider() : nullptr)
            collider->setEnabled(enabled);
    }
}

void SharkUTurnContext::TweenTrackWarning(float ratio) {
    Engine::Material* material = m_TrackMaterial.get();
    if (material == nullptr) return;
    // The warning and its release animate the same property, so the earlier tween is ended first;
    // two at once would pull the tint in both directions.
    Engine::Tweening::DOKill(material);
    Engine::Tweening::DOFloat(material, ratio, TRACK_WARNING_RATIO_PROPERTY_NAME, TRACK_COLOUR_LERP_TIME);
}

void SharkUTurnContext::SetWaveProperties(float deltaTime) {
    if (SharkUTurnIdleAnimation* idle = m_IdleAnimation.get()) idle->UpdateAnimation(deltaTime);
}

void SharkUTurnContext::OnRacingContextStatusUpdate() {
    const std::optional<bool> paused = RacePausedOrPlaying(m_RacingModeContext.get());
    // A status that is neither pause nor play changes nothing.
    if (!paused) return;
    const bool pause = *paused;
    if (Engine::Animator* animator = m_SharkAnimator.get()) animator->setSpeed(pause ? 0.0f : 1.0f);
    if (Engine::ParticleSystem* stars = m_StarBlinkFX.get()) {
        // Only stars that are playing are paused, and only paused ones resume. Playing them on
        // every resume would set off a blink that no warning had asked for.
        if (pause && stars->isPlaying())
            stars->Pause(true);
        else if (!pause && stars->isPaused())
            stars->Play(true);
    }
    // The tint's tween is found by its material, so it stops half way in a pause and goes on from
    // there.
    if (const Engine::Material* material = m_TrackMaterial.get()) {
        if (pause)
            Engine::Tweening::Tweens::Pause(material);
        else
            Engine::Tweening::Tweens::Play(material);
    }
}

// ---- states ----------------------------------------------------------------------------------

SharkUTurnContext* SharkUTurnState::CurrentSharkUTurnContext() const {
    // Gives null for no context as well as for a context of another type, so callers test the
    // result.
    return dynamic_cast<SharkUTurnContext*>(Context());
}

void SharkUTurnState::OnValidate() { RefuseEditorStateId("SharkUTurnState", "Shark U-turn"); }

void SharkUTurnState::SetTrigger(std::string_view trigger, bool set) const {
    const SharkUTurnContext* context = CurrentSharkUTurnContext();
    Engine::Animator* animator = context != nullptr ? context->SharkAnimator() : nullptr;
    if (animator == nullptr) return;
    // A trigger stays set until a transition uses it. The states reset their own on leaving, so
    // that an unused one cannot fire a transition later.
    if (set)
        animator->SetTrigger(trigger);
    else
        animator->ResetTrigger(trigger);
}

void SharkUTurnState::TweenTrackWarning(float ratio) const {
    if (SharkUTurnContext* context = CurrentSharkUTurnContext()) context->TweenTrackWarning(ratio);
}

// The start delay.

void SharkUTurnInitialization::SetTrackPieceComponent(TrackPieceComponent* piece) {
    // Must come before the piece is replaced: the handler can only be removed from the old piece
    // while the reference still points to it.
    FollowPiece(false);
    m_TrackPieceComponent = piece;
}

void SharkUTurnInitialization::FollowPiece(bool follow) {
    TrackPieceComponent* piece = m_TrackPieceComponent.get();
    // The flag lets this be called repeatedly without a second handler. When the piece is gone
    // there is nothing to remove, but the flag is still cleared.
    if (follow && piece != nullptr && !m_IsFollowingPiece) {
        piece->OnDirectionSet().Add({this, &SharkUTurnInitialization::StartDelayTimer});
        m_IsFollowingPiece = true;
    } else if (!follow && m_IsFollowingPiece) {
        if (piece != nullptr) piece->OnDirectionSet().Remove({this, &SharkUTurnInitialization::StartDelayTimer});
        m_IsFollowingPiece = false;
    }
}

void SharkUTurnInitialization::Initialize(MachineContext* context) {
    SharkUTurnState::Initialize(context);
    m_StartDelayTimer.SetIsHandlingPauseManager(true);
    m_StartDelayTimer.OnDone = [this] { EndState(); };
    // The tray's preview is never validated, so a shark there starts its delay at once, as one without a
    // piece does.
    const SharkUTurnContext* shark = CurrentSharkUTurnContext();
    // With a piece on the grid the delay waits for the direction to be set, because an outer
    // shark's delay depends on it.
    if (m_TrackPieceComponent && (shark == nullptr || !shark->IsInTray()))
        FollowPiece(true);
    else
        StartDelayTimer();
    SetVertexColorShaderProperty();
}

void SharkUTurnInitialization::StartState() {
    SharkUTurnState::StartState();
    // Covers a direction that was known before the state started: the delay then runs from its
    // beginning. Otherwise the timer waits for the direction event.
    if (m_IsDirectionSet) StartDelayTimer();
}

void SharkUTurnInitialization::UpdateState(float deltaTime) {
    SharkUTurnState::UpdateState(deltaTime);
    m_StartDelayTimer.UpdateTimer(deltaTime);
}

void SharkUTurnInitialization::CleanUp() {
    SharkUTurnState::CleanUp();
    m_StartDelayTimer.Stop();
    m_StartDelayTimer.OnDone = nullptr;
    FollowPiece(false);
    if (m_WaterTrackMaterial) m_WaterTrackMaterial->SetFloat(IS_BUILDER_MODE_SHADER_PROPERTY, 0.0f);
}

void SharkUTurnInitialization::StartDelayTimer() {
    m_IsDirectionSet = true;
    // Worked out again on each start, so a direction set anew gives the delay that fits it and
    // restarts the timer.
    SetupDelayDuration();
    m_StartDelayTimer.Start(m_StartDelayDuration);
}

// The outer sharks swap delays with the direction, so the row goes off in race order. On a
// backward piece left, middle and right take the first, second and third delay; on a forward piece
// they take the third, second and first.
void SharkUTurnInitialization::SetupDelayDuration() {
    const bool backwards = IsPieceConnectedBackwards(m_TrackPieceComponent.get());
    switch (m_SharkPosition) {
        case eSharkPosition::LEFT:
            m_StartDelayDuration = backwards ? FIRST_DELAY_DURATION : THIRD_DELAY_DURATION;
            break;
        case eSharkPosition::MIDDLE:
            m_StartDelayDuration = SECOND_DELAY_DURATION;
            break;
        case eSharkPosition::RIGHT:
            m_StartDelayDuration = backwards ? THIRD_DELAY_DURATION : FIRST_DELAY_DURATION;
            break;
    }
}

void SharkUTurnInitialization::SetVertexColorShaderProperty() {
    // A global shader value, so each shark writes the same one: 1 in the builder scene and 0
    // elsewhere.
    Engine::Shader::SetGlobalFloat(IS_BUILDER_MODE_SHADER_PROPERTY,
                                   TrackPieceComponent::IsBuilderScene() ? 1.0f : 0.0f);
}

// Idle.

void SharkUTurnIdle::Initialize(MachineContext* context) {
    SharkUTurnState::Initialize(context);
    m_IdleTimer.OnDone = [this] { EndState(); };
}

void SharkUTurnIdle::StartState() {
    SharkUTurnState::StartState();
    // Started afresh on each entry, so every idle lasts the full duration.
    m_IdleTimer.Start(m_IdleDuration);
}

void SharkUTurnIdle::UpdateState(float deltaTime) {
    SharkUTurnState::UpdateState(deltaTime);
    m_IdleTimer.UpdateTimer(deltaTime);
}

void SharkUTurnIdle::CleanUp() {
    SharkUTurnState::CleanUp();
    // The callback captures this state, so it is dropped here and a later tick of the timer can no
    // longer end a state that was cleaned up.
    m_IdleTimer.OnDone = nullptr;
}

// Warning.

void SharkUTurnWarning::Initialize(MachineContext* context) {
    SharkUTurnState::Initialize(context);
    // This timer does not end the state: it sets off the stars, and UpdateState ends the warning
    // once they have gone.
    m_WarningTimer.OnDone = [this] { TriggerStarBlinkParticles(); };
}

void SharkUTurnWarning::StartState() {
    SharkUTurnState::StartState();
    const SharkUTurnContext* context = CurrentSharkUTurnContext();
    if (context != nullptr && !context->IsInTray())
        Audio::StadiumAudioEvents::TriggerEvent(Audio::StadiumAudioEvents::eEventType::SHARK_BITE, gameObject());
    TweenTrackWarning(1.0f);
    SetTrigger(WARNING_ANIM_TRIGGER, true);
    m_WarningTimer.Start(m_WarningDuration);
}

void SharkUTurnWarning::UpdateState(float deltaTime) {
    SharkUTurnState::UpdateState(deltaTime);
    m_WarningTimer.UpdateTimer(deltaTime);
    if (!m_WarningTimer.IsDone() || !IsStateActive()) return;
    const SharkUTurnContext* context = CurrentSharkUTurnContext();
    const Engine::ParticleSystem* stars = context != nullptr ? context->StarBlinkParticles() : nullptr;
    // Waiting on the particle count as well keeps the state alive while the last stars fade or the
    // effect is paused. With a warning of 2 seconds and stars lasting 1, the state takes about 3;
    // without stars it ends as soon as the timer is done.
    if (stars != nullptr && (stars->isPlaying() || stars->particleCount() > 0)) return;
    EndState();
}

// The tint is left on here, so the road stays marked through the chomp.
void SharkUTurnWarning::EndState() {
    SharkUTurnState::EndState();
    SetTrigger(WARNING_ANIM_TRIGGER, false);
}

void SharkUTurnWarning::CancelState() {
    SharkUTurnState::CancelState();
    SetTrigger(WARNING_ANIM_TRIGGER, false);
    // A cancelled warning takes the tint off itself, since the reopening state that normally does
    // so may not be reached.
    TweenTrackWarning(0.0f);
}

void SharkUTurnWarning::CleanUp() {
    SharkUTurnState::CleanUp();
    m_WarningTimer.OnDone = nullptr;
}

void SharkUTurnWarning::TriggerStarBlinkParticles() {
    const SharkUTurnContext* context = CurrentSharkUTurnContext();
    if (Engine::ParticleSystem* stars = context != nullptr ? context->StarBlinkParticles() : nullptr) stars->Play(true);
}

// Chomp.

void SharkUTurnChomp::Initialize(MachineContext* context) {
    SharkUTurnState::Initialize(context);
    m_ChompAndHoldTimer.OnDone = [this] { EndState(); };
}

void SharkUTurnChomp::StartState() {
    SharkUTurnState::StartState();
    // From here until CloseReceivers the mouth can catch cars; the timer started next covers both
    // the bite and the hold.
    if (SharkUTurnContext* context = CurrentSharkUTurnContext()) context->SetCollisionReceiversEnabled(true);
    m_ChompAndHoldTimer.Start(m_StateDuration);
    SetTrigger(CHOMP_ANIM_TRIGGER, true);
}

void SharkUTurnChomp::UpdateState(float deltaTime) {
    SharkUTurnState::UpdateState(deltaTime);
    m_ChompAndHoldTimer.UpdateTimer(deltaTime);
}

// Shared by the normal end and the cancel, so neither way out leaves the receivers on.
void SharkUTurnChomp::CloseReceivers() {
    if (SharkUTurnContext* context = CurrentSharkUTurnContext()) context->SetCollisionReceiversEnabled(false);
    SetTrigger(CHOMP_ANIM_TRIGGER, false);
}

void SharkUTurnChomp::EndState() {
    SharkUTurnState::EndState();
    CloseReceivers();
}

void SharkUTurnChomp::CancelState() {
    SharkUTurnState::CancelState();
    CloseReceivers();
    TweenTrackWarning(0.0f);
}

void SharkUTurnChomp::CleanUp() {
    SharkUTurnState::CleanUp();
    m_ChompAndHoldTimer.OnDone = nullptr;
}

// Reopening the mouth.

void SharkUTurnReopenMouth::StartState() {
    SharkUTurnState::StartState();
    SetTrigger(OPEN_MOUTH_ANIM_TRIGGER, true);
    // The tint begins to fade as the mouth starts to open, not when it has finished.
    TweenTrackWarning(0.0f);
    const SharkUTurnContext* context = CurrentSharkUTurnContext();
    AnimatorStateMachineBehavior* reopen = context != nullptr ? context->ReopenMouthAnimState() : nullptr;
    // Without the behaviour no exit event could arrive, and the machine would stay in this state.
    if (reopen == nullptr) {
        EndState();
        return;
    }
    // Remembered here so that the handler is later removed from the very object it was added to,
    // even after the context has cleared its own reference.
    m_FollowedBehaviour = reopen;
    reopen->OnStateExitAction.Add({this, &SharkUTurnReopenMouth::OnReopenMouthStateExited});
}

void SharkUTurnReopenMouth::OnReopenMouthStateExited() {
    // The animator can leave its state when this one is not running; such an exit is ignored.
    if (IsStateActive()) EndState();
}

void SharkUTurnReopenMouth::StopFollowingExit() {
    if (AnimatorStateMachineBehavior* followed = m_FollowedBehaviour.get())
        followed->OnStateExitAction.Remove({this, &SharkUTurnReopenMouth::OnReopenMouthStateExited});
    m_FollowedBehaviour = nullptr;
}

void SharkUTurnReopenMouth::EndState() {
    SharkUTurnState::EndState();
    // When the exit event itself led here, the handler is removed during its own call. When
    // StartState ended at once, nothing was followed and this does nothing.
    StopFollowingExit();
    SetTrigger(OPEN_MOUTH_ANIM_TRIGGER, false);
}

// The tint needs no attention here, as StartState has already sent it back to 0.
void SharkUTurnReopenMouth::CancelState() {
    SharkUTurnState::CancelState();
    StopFollowingExit();
    SetTrigger(OPEN_MOUTH_ANIM_TRIGGER, false);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces::SharkUTurn
