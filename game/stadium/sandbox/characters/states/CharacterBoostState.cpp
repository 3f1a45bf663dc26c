/*
 * Runs a boost from start to finish. The pad is stored with SetCurrentBoostPad before
 * TriggerBoost, which either asks the context for BOOST, whose OnBegin calls it again, or starts
 * the timer, turns the truck and sets off. UpdateMachineState then renews the forward target,
 * casts for collisions and advances the timer, whose end releases the pad and asks for MOVING.
 * OnEnd and OnCancel also stop the timer and release the pad, so an early exit leaves no pad held.
 */
#include "game/stadium/sandbox/characters/states/CharacterBoostState.h"

#include "engine/Transform.h"
#include "game/stadium/sandbox/behaviours/BoostPadBehaviour.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/characters/CharacterSpeedController.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/characters/StatsModifiers.h"
#include "game/stadium/sandbox/characters/states/CharacterStateHelpers.h"
#include "game/stadium/sandbox/collisions/CollisionController.h"

namespace KOVA::Characters {

void CharacterBoostState::SetCurrentBoostPad(WorldObjects::BoostPadBehaviour* pad) {
    // The old pad is enabled before it is replaced, since the reference to it is lost on the next
    // line.
    if (WorldObjects::BoostPadBehaviour* previous = m_CurrentBoostPad.get()) previous->EnableBoostPad();
    m_CurrentBoostPad = pad;
}

void CharacterBoostState::OnDoneWithBoostCurrentPad() {
    if (WorldObjects::BoostPadBehaviour* pad = m_CurrentBoostPad.get()) pad->EnableBoostPad();
    m_CurrentBoostPad.reset();
}

void CharacterBoostState::Initialize(StateMachine::MachineContext* machineContext) {
    CharacterState::Initialize(machineContext);
    Character* character = CurrentCharacter();
    if (character != nullptr) {
        m_CharacterSpeedController = character->GetCharacterController<CharacterSpeedController>();
        m_CollisionController = character->GetCharacterController<CollisionController>();
        m_NavigationController = character->GetCharacterController<NavigationController>();
    }
    const CharacterSpeedController* speed = m_CharacterSpeedController.get();
    const StatsModifiers* stats = speed != nullptr ? speed->GetStatsModifiers() : nullptr;
    // Assigning a new timer replaces the old one whole, so the pause setting and OnDone must be
    // set after it. The duration is read once, here, and is 0 when there are no stats.
    m_BoostTimer = Utilities::ManualUpdateTimer(stats != nullptr ? stats->BoostDuration() : 0.0f);
    m_BoostTimer.SetIsHandlingPauseManager(true);
    m_BoostTimer.OnDone = [this] { OnBoostTimerDone(); };
}

void CharacterBoostState::OnBegin() {
    CharacterState::OnBegin();
    ClearCachedBehaviours();
    TriggerBoost();
}

void CharacterBoostState::TriggerBoost() {
    CharacterContext* context = CurrentCharacterContext();
    Character* character = CurrentCharacter();
    if (context == nullptr || character == nullptr) return;
    // From another state this only asks for the change. OnBegin comes back here, and this state
    // must be current by then for the boost to start.
    if (context->CurrentCharacterState() != this) {
        context->SetState(eCharacterStateID::BOOST.Value());
        return;
    }
    m_BoostTimer.Start();
    CharacterStateHelpers::HideDestinationMarker();
    Engine::Transform* truck = character->transform();
    if (WorldObjects::BoostPadBehaviour* pad = m_CurrentBoostPad.get()) {
        if (pad->UseExactDirection()) {
            if (const Engine::Transform* exact = pad->ExactDestination()) truck->setEulerAngles(exact->eulerAngles());
        } else if (Engine::Vector3::Dot(truck->forward(), pad->transform()->forward()) < 0.0f &&
                   pad->IsBidirectional()) {
            // A negative dot product means more than 90 degrees apart: a truck facing (0, 0, 1) on
            // a pad facing (0, 0, -1) gives -1. At exactly 90 degrees, and on one-way pads, the
            // pad's own direction applies.
            if (Engine::Transform* opposite = pad->OppositionDestination()) {
                BoostToward(opposite);
                return;
            }
            if (const Engine::Transform* turned = pad->OppositeDirectionEulerAngle())
                truck->setEulerAngles(turned->eulerAngles());
        } else {
            if (Engine::Transform* destination = pad->Destination()) {
                BoostToward(destination);
                return;
            }
            truck->setEulerAngles(pad->transform()->eulerAngles());
        }
    }
    // Reached when there is no destination to face, hence false where BoostToward passes true.
    // Turning comes first because DriveForward follows the truck's forward axis.
    if (CharacterSpeedController* speed = m_CharacterSpeedController.get()) speed->TriggerBoost(false);
    DriveForward();
}

// Needs a character and a non-null destination; TriggerBoost has checked both.
void CharacterBoostState::BoostToward(Engine::Transform* destination) {
    CurrentCharacter()->transform()->LookAt(destination->position());
    if (CharacterSpeedController* speed = m_CharacterSpeedController.get()) speed->TriggerBoost(true);
    DriveForward();
}

void CharacterBoostState::DriveForward() {
    NavigationController* navigation = m_NavigationController.get();
    const Character* character = CurrentCharacter();
    if (navigation == nullptr || character == nullptr) return;
    const Engine::Transform* truck = character->transform();
    bool isMovingSuccessful = false;
    navigation->MoveTo(truck->position() + truck->forward() * FORWARD_DISTANCE_TO_RESET_EACH_FRAME, isMovingSuccessful,
                       false, true);
}

void CharacterBoostState::UpdateMachineState(float deltaTime) {
    CharacterState::UpdateMachineState(deltaTime);
    DriveForward();
    if (CollisionController* collisions = m_CollisionController.get()) collisions->DoCollisionCast();
    // Last, because the timer's end can leave this state, and no boost step should follow that.
    m_BoostTimer.UpdateTimer(deltaTime);
}

void CharacterBoostState::OnBoostTimerDone() {
    OnDoneWithBoostCurrentPad();
    if (Character* character = CurrentCharacter()) {
        const Engine::Transform* truck = character->transform();
        // Gives MOVING a point straight ahead, so the truck rolls on in its boost direction.
        character->SetManualMoveDestination(truck->position() +
                                            truck->forward() * FORWARD_DISTANCE_TO_RESET_EACH_FRAME);
    }
    GoToState(eCharacterStateID::MOVING.Value());
}

// After a normal finish the timer's callback has already cleared the pad, and the release here
// does nothing.
void CharacterBoostState::OnEnd() {
    CharacterState::OnEnd();
    m_BoostTimer.Stop();
    OnDoneWithBoostCurrentPad();
}

void CharacterBoostState::OnCancel() {
    CharacterState::OnCancel();
    m_BoostTimer.Stop();
    OnDoneWithBoostCurrentPad();
}

void CharacterBoostState::CleanUp() {
    CharacterState::CleanUp();
    m_BoostTimer.Stop();
    // The callback captures this, so it is dropped along with the references.
    m_BoostTimer.OnDone = nullptr;
    m_CurrentBoostPad.reset();
    m_CollisionController.reset();
    m_NavigationController.reset();
    m_CharacterSpeedController.reset();
}

}  // namespace KOVA::Characters
