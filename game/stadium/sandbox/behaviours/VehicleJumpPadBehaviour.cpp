/*
 * Carries the truck through a jump in a chain of callbacks. TriggerBehavior records how the truck
 * arrived and takes it off navigation, MoveToAnchor tweens it onto the anchor, and
 * OnMoveToCompleted starts the director. The director's stopped event then leads through
 * OnTimelineStopped and OnAllTimelineDone to EndBehaviour, which gives the truck back. The
 * recorded speed and boost flag link the two ends of the chain, and both the tween and the event
 * subscription point back to this object, so CleanUp has to cut them.
 */
#include "game/stadium/sandbox/behaviours/VehicleJumpPadBehaviour.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/navigation/NavMeshAgent.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/logging/Detamsel.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/characters/LocalTransformController.h"
#include "game/stadium/sandbox/characters/VehicleSFXController.h"
#include "game/stadium/sandbox/characters/WheelsController.h"
#include "game/stadium/sandbox/characters/states/CharacterStateHelpers.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"

namespace KOVA::WorldObjects {

namespace {
constexpr std::string_view kJumpPadLogTag = "WorldObjects";
}  // namespace

void VehicleJumpPadBehaviour::DescribeFields(Engine::FieldTable<VehicleJumpPadBehaviour>& fields) {
    using B = VehicleJumpPadBehaviour;
    fields.Field("m_ForceEndCurrentState", &B::m_ForceEndCurrentState);
    fields.Field("m_EnableNavigationOnEnd", &B::m_EnableNavigationOnEnd);
    fields.Field("m_ResetParentAnchorOnEnd", &B::m_ResetParentAnchorOnEnd);
    fields.Field("m_EndCharacterState", &B::m_EndCharacterState);
    fields.Field("m_EntranceCollider", &B::m_EntranceCollider);
    fields.Field("m_CharacterAnchor", &B::m_CharacterAnchor);
    fields.Field("m_Timeline", &B::m_Timeline);
    fields.Field("m_NormalTimeline", &B::m_NormalTimeline);
    fields.Field("m_BoostTimeline", &B::m_BoostTimeline);
    fields.Field("m_BehaviourToTriggerOnTimelineDone", &B::m_BehaviourToTriggerOnTimelineDone);
    fields.Field("m_CharacterJumpRampSFX", &B::m_CharacterJumpRampSFX);
    fields.Field("m_CharacterJumpEndSFX", &B::m_CharacterJumpEndSFX);
    fields.Field("m_SmokeLandingParticles", &B::m_SmokeLandingParticles);
}

void VehicleJumpPadBehaviour::AuthoringProblems(std::vector<std::string>& problems) const {
    const Characters::eCharacterStateID* id = nullptr;
    if (!Characters::eCharacterStateID::TryCast(m_EndCharacterState, id))
        problems.push_back(Tamsel::Format("the end truck state \"{0}\" of {1} names no truck state.",
                                          m_EndCharacterState, gameObject()->name()));
    if (m_CharacterAnchor.get() == nullptr)
        problems.push_back(Tamsel::Format("the jump pad {0} has no truck anchor.", gameObject()->name()));
    // With neither a director nor a forced end, OnMoveToCompleted has no branch that reaches
    // EndBehaviour, so the truck would stay on the anchor with its agent off.
    if (m_Timeline.get() == nullptr && !m_ForceEndCurrentState)
        problems.push_back(
            Tamsel::Format("the jump pad {0} has no director and never hands the truck back.", gameObject()->name()));
}

void VehicleJumpPadBehaviour::Initialize(WorldObjectContext* context) {
    NavigateToBehaviour::Initialize(context);
    m_JumpCharacterService = Services::Locator::Get<Characters::CharacterService>();
}

void VehicleJumpPadBehaviour::CleanUp() {
    NavigateToBehaviour::CleanUp();
    // Both the stopped handler and the tween's completion call into this object, so they are
    // removed before the service reference goes.
    StopListening();
    KillMoveToSequence();
    m_JumpCharacterService.reset();
}

// Falls back to the locator while the cached reference is empty, as it is before Initialize and
// after CleanUp.
Characters::CharacterService* VehicleJumpPadBehaviour::CharacterService() const {
    Characters::CharacterService* service = m_JumpCharacterService.get();
    return service != nullptr ? service : Services::Locator::Get<Characters::CharacterService>();
}

Characters::Character* VehicleJumpPadBehaviour::CurrentCharacter() const {
    const Characters::CharacterService* service = CharacterService();
    return service != nullptr ? service->CurrentCharacter() : nullptr;
}

void VehicleJumpPadBehaviour::SetEntranceActive(bool active) {
    // Switches the collider's whole game object, not just the collider.
    if (Engine::Collider* entrance = m_EntranceCollider.get()) entrance->gameObject()->SetActive(active);
}

void VehicleJumpPadBehaviour::OnWithinZone(Caster* caster) {
    NavigateToBehaviour::OnWithinZone(caster);
    SetEntranceActive(false);
    TriggerBehavior();
}

void VehicleJumpPadBehaviour::TriggerBehavior() {
    using namespace Characters;
    Character* character = CurrentCharacter();
    if (character == nullptr) return;
    // The boost state and the speed must be read first: the change to MOVING below replaces the
    // state, and the agent that supplies the velocity is then switched off.
    m_IsInBoost = character->CurrentStateID() == eCharacterStateID::BOOST;
    auto* navigation = character->GetCharacterController<NavigationController>();
    m_PreSpeed = navigation != nullptr ? navigation->Velocity().magnitude() : 0.0f;

    NavigateToBehaviour::TriggerBehavior();
    if (CharacterContext* context = character->GetCharacterContext())
        if (context->GetState(eCharacterStateID::MOVING.Value()) != nullptr)
            context->SetState(eCharacterStateID::MOVING.Value());
    CharacterStateHelpers::HideDestinationMarker();
    if (navigation != nullptr) navigation->EnableNavAgent(false);
    if (auto* wheels = character->GetCharacterController<WheelsController>()) wheels->ResetWheelsDirection();
    MoveToAnchor(character);
}

void VehicleJumpPadBehaviour::MoveToAnchor(Characters::Character* character) {
    // The sequence is chosen before the pull, so the director already holds the right asset when
    // OnMoveToCompleted plays it.
    if (Engine::Director* director = m_Timeline.get())
        director->setPlayableAsset(m_IsInBoost ? m_BoostTimeline : m_NormalTimeline);
    KillMoveToSequence();
    Engine::Transform* anchor = m_CharacterAnchor.get();
    // Without an anchor there is nothing to pull towards, so the jump goes straight to its next
    // stage.
    if (anchor == nullptr) {
        OnMoveToCompleted();
        return;
    }
    const auto* body = character->GetCharacterController<Characters::LocalTransformController>();
    // This is the body's own local speed, used just to time the pull; m_PreSpeed, taken from
    // navigation, is kept for the exit.
    const float speed = body != nullptr ? body->LocalVelocity().magnitude() : 0.0f;
    Engine::Transform* truck = character->transform();
    truck->SetParent(anchor, true);
    // Once the truck is a child of the anchor, its local position is its offset from the anchor,
    // so the length of that offset is the distance left to cover.
    const float distance = truck->localPosition().magnitude();
    // The pull keeps the truck's pace up to the limit: 3 units at speed 6 take 0.5 seconds, while
    // 10 units at speed 5 would take 2 and are cut to 1. A standing truck gets the full second,
    // which also avoids dividing by zero.
    m_MoveToDuration = speed == 0.0f ? MAX_TWEEN_DURATION : std::min(distance / speed, MAX_TWEEN_DURATION);

    using namespace Engine::Tweening;
    m_MoveToSequence = Tweens::NewSequence();
    // Position and rotation run side by side for the same time, so the truck reaches the anchor
    // already aligned with it.
    m_MoveToSequence.Append(DOLocalMove(truck, Engine::Vector3::zero, m_MoveToDuration).SetEase(Ease::Linear))
        .Join(DOLocalRotateQuaternion(truck, Engine::Quaternion(), m_MoveToDuration).SetEase(Ease::Linear))
        .OnComplete([this] { OnMoveToCompleted(); });
}

// Also called when a new pull begins and when one completes, so an inactive sequence is simply
// dropped.
void VehicleJumpPadBehaviour::KillMoveToSequence() {
    if (m_MoveToSequence.IsActive()) m_MoveToSequence.Kill();
    m_MoveToSequence = {};
}

void VehicleJumpPadBehaviour::OnMoveToCompleted() {
    KillMoveToSequence();
    if (Engine::Director* director = m_Timeline.get()) {
        director->Play();
        // Removing an earlier subscription first keeps the handler registered once, even if a new
        // jump starts before the last one has stopped.
        StopListening();
        director->stopped.Add({this, &VehicleJumpPadBehaviour::OnTimelineStopped});
        m_ListeningToTimeline = true;
        director->setSpeed(m_IsInBoost ? BOOST_TIMELINE_SPEED : NORMAL_TIMELINE_SPEED);
        return;
    }
    // Without a director the truck is handed back at once, and m_BehaviourToTriggerOnTimelineDone
    // is not triggered on this path.
    if (m_ForceEndCurrentState) {
        EndBehaviour();
        if (WorldObject* worldObject = CurrentWorldObject()) worldObject->ForceEndCurrentState();
    }
}

void VehicleJumpPadBehaviour::StopListening() {
    // The flag records whether a handler was added, which makes repeated calls harmless.
    if (!m_ListeningToTimeline) return;
    m_ListeningToTimeline = false;
    if (Engine::Director* director = m_Timeline.get())
        director->stopped.Remove({this, &VehicleJumpPadBehaviour::OnTimelineStopped});
}

void VehicleJumpPadBehaviour::OnTimelineStopped(Engine::Director* /*director*/) {
    Characters::Character* character = CurrentCharacter();
    Engine::Vector3 velocity;
    if (character != nullptr) {
        // Taken while the truck still has its pose from the end of the jump. The destination lies
        // one second of travel ahead: at an arrival speed of 8 it is 8 units in front of the
        // truck.
        velocity = character->transform()->forward() * m_PreSpeed;
        character->SetManualMoveDestination(character->transform()->position() + velocity);
    }
    StopListening();
    OnAllTimelineDone();
    if (character == nullptr) return;
    // The velocity has to wait until after OnAllTimelineDone, because EndBehaviour in there is
    // what switches the agent back on.
    if (auto* navigation = character->GetCharacterController<Characters::NavigationController>())
        if (Engine::NavMeshAgent* agent = navigation->Agent()) agent->setVelocity(velocity);
}

void VehicleJumpPadBehaviour::OnAllTimelineDone() {
    EndBehaviour();
    // Rewinds the sequence to its start pose for the next jump. EndBehaviour comes first because a
    // truck still under the anchor would follow it if the sequence moves it.
    if (Engine::Director* director = m_Timeline.get()) director->Evaluate(0.0);
    if (WorldObjectBehavior* behaviour = m_BehaviourToTriggerOnTimelineDone.get()) behaviour->TriggerBehavior();
    if (m_ForceEndCurrentState)
        if (WorldObject* worldObject = CurrentWorldObject()) worldObject->ForceEndCurrentState();
}

// Reparenting and the agent each depend on their own flag, while the end state is set whenever the
// truck has a context. The entrance comes back on even if there is no truck any more.
void VehicleJumpPadBehaviour::EndBehaviour() {
    using namespace Characters;
    if (Character* character = CurrentCharacter()) {
        const Characters::CharacterService* service = CharacterService();
        if (m_ResetParentAnchorOnEnd && service != nullptr)
            character->transform()->SetParent(service->CharactersAnchor(), true);
        if (m_EnableNavigationOnEnd)
            if (auto* navigation = character->GetCharacterController<NavigationController>())
                navigation->EnableNavAgent(true);
        if (CharacterContext* context = character->GetCharacterContext()) {
            // The end state is scene text, so it is looked up first; an unknown name is logged and
            // the truck stays in its current state.
            if (context->GetState(m_EndCharacterState) != nullptr)
                context->SetState(m_EndCharacterState);
            else
                Tamsel::Debugging::Detamsel::LogErrorFormat(
                    kJumpPadLogTag, this,
                    "[VehicleJumpPadBehaviour] {0}: no truck state \"{1}\"; the truck keeps its own.",
                    gameObject()->name(), m_EndCharacterState);
        }
    }
    SetEntranceActive(true);
}

void VehicleJumpPadBehaviour::PlayJumpRampSFX() {
    // With no take-off sound set, the engine sounds are left running too.
    if (m_CharacterJumpRampSFX.empty()) return;
    if (Characters::Character* character = CurrentCharacter())
        if (auto* sounds = character->GetCharacterController<Characters::VehicleSFXController>())
            sounds->StopAllSFX(true);
    if (!Tamsel::Audio::AudioManager::IsInstanceNull())
        Tamsel::Audio::AudioManager::Instance()->PlaySFX(m_CharacterJumpRampSFX, false, 0.0f, 1.0f);
}

void VehicleJumpPadBehaviour::TriggerRampEndFX() {
    TriggerSmokeLandingVFX();
    if (!m_CharacterJumpEndSFX.empty() && !Tamsel::Audio::AudioManager::IsInstanceNull())
        Tamsel::Audio::AudioManager::Instance()->PlaySFX(m_CharacterJumpEndSFX, false, 0.0f, 1.0f);
    // The engine sounds resume even when no landing sound is set, since PlayJumpRampSFX may have
    // stopped them.
    if (Characters::Character* character = CurrentCharacter())
        if (auto* sounds = character->GetCharacterController<Characters::VehicleSFXController>()) sounds->Play();
}

void VehicleJumpPadBehaviour::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                       const Engine::Marker& marker) {
    // Names are matched exactly and other markers are ignored. TriggerRampEndFX already includes
    // the smoke, so the third name serves for smoke without sound.
    if (marker.name == "PlayJumpRampSFX")
        PlayJumpRampSFX();
    else if (marker.name == "TriggerRampEndFX")
        TriggerRampEndFX();
    else if (marker.name == "TriggerSmokeLandingVFX")
        TriggerSmokeLandingVFX();
}

void VehicleJumpPadBehaviour::TriggerSmokeLandingVFX() {
    for (const auto& smoke : m_SmokeLandingParticles)
        if (Engine::ParticleSystem* system = smoke.get()) system->Play();
}

}  // namespace KOVA::WorldObjects
