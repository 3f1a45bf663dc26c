/*
 * Turns a truck's state, speed and turning into animator parameters and triggers. Initialize
 * stores the character and, for leaning, its controllers; UpdateAnimation reads them on each call,
 * and CleanUp drops them. The current state decides what happens: the idle timer advances only in
 * IDLE, leaning is computed only in a moving state, and the run parameter is reset outside the
 * moving states and MOVE_BY_OTHER.
 */
#include "game/stadium/sandbox/characters/CharacterAnimationUpdaters.h"

#include <cmath>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/characters/CharacterSpeedController.h"
#include "game/stadium/sandbox/characters/LocalTransformController.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/characters/eCharacterStateID.h"

namespace KOVA::Characters {

namespace {

// The tests run left to right, so a later pointer is not touched while an earlier one is null.
// CurrentCharacterState also yields null when the machine's state is not a CharacterState, and the
// truck then counts as having no state.
bool HasState(const Character* character) {
    return character != nullptr && character->GetCharacterContext() != nullptr &&
           character->GetCharacterContext()->CurrentCharacterState() != nullptr;
}

bool IsInState(const Character* character, const eCharacterStateID& id) {
    return HasState(character) && character->CurrentStateID() == id;
}

// A truck without a state counts as not moving, so its run parameter is reset and its leaning is
// not updated.
bool IsMoving(const Character* character) {
    return HasState(character) && eCharacterStateID::IsCharacterMoving(character->CurrentStateID());
}

}  // namespace

// ---- run speed -------------------------------------------------------------------------------------------------

void CharacterRunAnimUpdater::Initialize(Character* character) {
    CharacterAnimationUpdater::Initialize(character);
    // The running updater works from the transform and not from the character, so it is set up
    // separately and only when both exist.
    if (auto* running = m_RunAnimUpdater.get(); running != nullptr && character != nullptr)
        running->Initialize(character->transform());
}

// The inner updater is cleaned up before the base forgets the character. m_RunAnimUpdater itself
// stays set, so a later Initialize reaches the same updater.
void CharacterRunAnimUpdater::CleanUp() {
    if (auto* running = m_RunAnimUpdater.get()) running->CleanUp();
    CharacterAnimationUpdater::CleanUp();
}

void CharacterRunAnimUpdater::Reset() {
    if (auto* running = m_RunAnimUpdater.get()) running->ResetParameter();
}

void CharacterRunAnimUpdater::UpdateAnimation(float deltaTime) {
    auto* running = m_RunAnimUpdater.get();
    if (running == nullptr) return;
    running->UpdateAnimation(deltaTime);
    const Character* character = m_Character.get();
    // The reset follows the running updater's own update so that it has the last word this frame;
    // in the other order a standing truck could get a fresh ratio. MOVE_BY_OTHER is tested
    // separately so that a truck moved by another keeps its ratio.
    if (character != nullptr && !IsMoving(character) && !IsInState(character, eCharacterStateID::MOVE_BY_OTHER))
        running->ResetParameter();
}

void CharacterRunAnimUpdater::ReassignAnimator(Engine::Animator* oldAnimator, Engine::Animator* newAnimator) {
    CharacterAnimationUpdater::ReassignAnimator(oldAnimator, newAnimator);
    if (auto* running = m_RunAnimUpdater.get()) running->ReassignAnimator(oldAnimator, newAnimator);
}

// ---- special idle ----------------------------------------------------------------------------------------------

void IdleAnimUpdater::Initialize(Character* character) {
    CharacterAnimationUpdater::Initialize(character);
    // The timer is built from the m_AnimTriggerTimer value held at this call. OnDone is set after
    // the assignment, which replaces the timer object. The callback captures this, so the updater
    // must stay at its address while the timer can fire.
    m_SpecialIdleTimer = Utilities::ManualUpdateTimer(m_AnimTriggerTimer);
    m_SpecialIdleTimer.OnDone = [this] { TriggerSpecialIdle(); };
}

void IdleAnimUpdater::UpdateAnimation(float deltaTime) {
    // Returning here leaves the elapsed time alone: with 10 seconds set, 6 idle seconds, a drive
    // and 4 more idle seconds complete the wait.
    if (!IsInState(m_Character.get(), eCharacterStateID::IDLE)) return;
    if (!m_SpecialIdleTimer.IsStarted()) m_SpecialIdleTimer.Start();
    m_SpecialIdleTimer.UpdateTimer(deltaTime);
}

// Runs as the timer's OnDone. Restart begins the next wait and is reached only with an animator
// and a trigger name.
void IdleAnimUpdater::TriggerSpecialIdle() {
    Engine::Animator* animator = m_Animator.get();
    if (animator == nullptr || m_SpecialIdleTriggerName.empty()) return;
    animator->SetTrigger(m_SpecialIdleTriggerName);
    m_SpecialIdleTimer.Restart();
}

// ---- leaning ---------------------------------------------------------------------------------------------------

void LeaningAnimUpdater::Initialize(Character* character) {
    CharacterAnimationUpdater::Initialize(character);
    if (character == nullptr) return;
    m_NavigationController = character->GetCharacterController<NavigationController>();
    m_LocalTransformController = character->GetCharacterController<LocalTransformController>();
    m_CharacterSpeedController = character->GetCharacterController<CharacterSpeedController>();
}

void LeaningAnimUpdater::CleanUp() {
    m_NavigationController.reset();
    m_LocalTransformController.reset();
    m_CharacterSpeedController.reset();
    CharacterAnimationUpdater::CleanUp();
}

float LeaningAnimUpdater::CalculateNormalizedSpeed() const {
    const CharacterSpeedController* speed = m_CharacterSpeedController.get();
    // Stretches the range from m_MinSpeedForTurning to 1 over 0 to 1: with a minimum of 0.5, a
    // speed of 0.75 gives 0.25 / 0.5 = 0.5, and 0.4 clamps to 0. A minimum of exactly 1 would
    // divide by zero, so it returns 0.
    if (speed == nullptr || m_MinSpeedForTurning == 1.0f) return 0.0f;
    return Engine::Mathf::Clamp01((speed->NormalizedSpeed() - m_MinSpeedForTurning) / (1.0f - m_MinSpeedForTurning));
}

void LeaningAnimUpdater::UpdateAnimation(float /*deltaTime*/) {
    if (!IsMoving(m_Character.get())) return;
    Engine::Animator* animator = m_Animator.get();
    const NavigationController* navigation = m_NavigationController.get();
    const CharacterSpeedController* speed = m_CharacterSpeedController.get();
    const bool reversing = navigation != nullptr &&
                           navigation->CurrentMovingDirection() == NavigationController::eMovingDirection::BACKWARD;

    if (!m_SideLeanParameter.ParameterName.empty() && navigation != nullptr && speed != nullptr) {
        const LocalTransformController* body = m_LocalTransformController.get();
        const float turningSpeed = body != nullptr ? body->TurningSpeed() : 0.0f;
        // Only the size of the turn is clamped here; its sign is put back in the target. A zero
        // maximum means no side lean and avoids the division.
        const float amount =
            m_MaxTurningSpeed == 0.0f ? 0.0f : Engine::Mathf::Clamp01(std::fabs(turningSpeed) / m_MaxTurningSpeed);
        // At -40 of 80 degrees per second and a speed share of 0.5, the target is 0.5 * 0.5 * -1 =
        // -0.25. Reversing flips it to 0.25.
        float target = amount * CalculateNormalizedSpeed() * (turningSpeed < 0.0f ? -1.0f : 1.0f);
        if (reversing) target = -target;
        const float value = m_SideLeanParameter.GetSmoothDampedValue(target);
        if (animator != nullptr) animator->SetFloat(m_SideLeanParameter.ParameterName, value);
    }

    if (!m_ForwardLeanParameter.ParameterName.empty() && speed != nullptr) {
        // The direction flag is sent only inside this branch, so it also needs a named forward
        // lean parameter and a speed controller.
        if (!m_DirectionParam.empty() && navigation != nullptr && animator != nullptr)
            animator->SetFloat(m_DirectionParam, reversing ? 1.0f : 0.0f);
        // The forward lean reads the unclamped normalised speed: 1 at the
        // default speed, above it under a boost, so that 1 … m_MaxBoost maps
        // to no lean … a full lean. (The side lean's clamped speed never
        // exceeds 1 and would keep the forward lean at rest.)
        const float x = speed->NormalizedSpeed();
        // With m_MaxBoost at 2, a speed of 1.5 gives 0.5, 2 or more gives 1, and 1 or less gives
        // 0. A maximum of exactly 1 would divide by zero, so it gives no lean.
        const float target = m_MaxBoost == 1.0f ? 0.0f : Engine::Mathf::Clamp01((x - 1.0f) / (m_MaxBoost - 1.0f));
        const float value = m_ForwardLeanParameter.GetSmoothDampedValue(target);
        // A target of exactly 0 sends -0.1 at once in place of the damped value, though the
        // damping call above is made either way.
        if (animator != nullptr)
            animator->SetFloat(m_ForwardLeanParameter.ParameterName, target == 0.0f ? -0.1f : value);
    }
}

// ---- fields ----------------------------------------------------------------------------------------------------

void CharacterAnimationUpdater::DescribeFields(Engine::FieldTable<CharacterAnimationUpdater>&) {}

void CharacterRunAnimUpdater::DescribeFields(Engine::FieldTable<CharacterRunAnimUpdater>& f) {
    f.Field("m_RunAnimUpdater", &CharacterRunAnimUpdater::m_RunAnimUpdater);
}

// m_SpecialIdleTimer is not registered, since Initialize builds it from m_AnimTriggerTimer.
void IdleAnimUpdater::DescribeFields(Engine::FieldTable<IdleAnimUpdater>& f) {
    f.Field("m_SpecialIdleTriggerName", &IdleAnimUpdater::m_SpecialIdleTriggerName);
    f.Field("m_AnimTriggerTimer", &IdleAnimUpdater::m_AnimTriggerTimer);
}

// Only the settings are registered; the controller references are looked up in Initialize.
void LeaningAnimUpdater::DescribeFields(Engine::FieldTable<LeaningAnimUpdater>& f) {
    f.Field("m_SideLeanParameter", &LeaningAnimUpdater::m_SideLeanParameter);
    f.Field("m_ForwardLeanParameter", &LeaningAnimUpdater::m_ForwardLeanParameter);
    f.Field("m_MaxTurningSpeed", &LeaningAnimUpdater::m_MaxTurningSpeed);
    f.Field("m_MinSpeedForTurning", &LeaningAnimUpdater::m_MinSpeedForTurning);
    f.Field("m_MaxBoost", &LeaningAnimUpdater::m_MaxBoost);
    f.Field("m_DirectionParam", &LeaningAnimUpdater::m_DirectionParam);
}

}  // namespace KOVA::Characters
