/*
 * Runs the normal camera for a limited time: starting the state starts a timer and a camera shake,
 * each update advances the timer, and its callback asks the context for the normal mode.
 * Initialize has to come before the first start, since it installs that callback. Ending,
 * cancelling or cleaning up stops the timer, so a state left early does not force a mode change
 * later.
 */
#include "game/rendering/JumpLandingRacingCameraState.h"

#include <cmath>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/rendering/RacingCameraContext.h"
#include "game/rendering/eRacingCameraMode.h"

namespace Tamsel::Racing {

void JumpLandingRacingCameraState::Initialize(MachineContext* context) {
    NormalRacingCameraState::Initialize(context);
    m_StateDurationTimer.SetIsHandlingPauseManager(true);
    // The lambda holds a bare pointer to this state, which is why CleanUp drops it again.
    m_StateDurationTimer.OnDone = [this] { OnStateDurationTimerDone(); };
}

void JumpLandingRacingCameraState::StartState() {
    NormalRacingCameraState::StartState();
    m_StateDurationTimer.Start(m_StateDuration);
    if (RacingCameraContext* context = CurrentRacingCameraContext())
        context->TriggerCameraShake(m_LandingCameraShakeVelocity, m_LandingCameraShakeDuration);
}

void JumpLandingRacingCameraState::UpdateState(float deltaTime) {
    NormalRacingCameraState::UpdateState(deltaTime);
    // The callback may switch the context's state from inside this call, so code added below it
    // could run after this state has ended.
    m_StateDurationTimer.UpdateTimer(deltaTime);
}

void JumpLandingRacingCameraState::OnStateDurationTimerDone() {
    if (RacingCameraContext* context = CurrentRacingCameraContext())
        context->SetState(std::string_view(eRacingCameraMode::NORMAL_RACING.Value()));
}

void JumpLandingRacingCameraState::EndState() {
    NormalRacingCameraState::EndState();
    m_StateDurationTimer.Stop();
}

void JumpLandingRacingCameraState::CancelState() {
    NormalRacingCameraState::CancelState();
    m_StateDurationTimer.Stop();
}

void JumpLandingRacingCameraState::CleanUp() {
    NormalRacingCameraState::CleanUp();
    // Cleared before the stop, so that stopping the timer cannot lead to a mode change during
    // clean-up.
    m_StateDurationTimer.OnDone = nullptr;
    m_StateDurationTimer.Stop();
}

void JumpLandingRacingCameraState::UpdateLookAtPosition(float deltaTime) {
    const Engine::Vector3 p = GetLookAtPosition();
    const RacingCameraContext* context = CurrentRacingCameraContext();
    const MachineState* current = context != nullptr ? context->CurrentState() : nullptr;
    const bool blendingIntoNormal =
        current != nullptr && current->StateID() == eRacingCameraMode::NORMAL_RACING.Value();
    // A single NaN component makes the whole position unusable. Passing it on would put NaN into
    // the look point, so the glide takes over even while the state is active.
    const bool invalid = std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z);
    if (invalid || (!IsStateActive() && !blendingIntoNormal))
        GlideLookAt(deltaTime);
    else
        MoveLookAtTo(p);
}

void JumpLandingRacingCameraState::DescribeFields(Engine::FieldTable<JumpLandingRacingCameraState>& fields) {
    using S = JumpLandingRacingCameraState;
    fields.Field("m_StateDuration", &S::m_StateDuration);
    fields.Field("m_LandingCameraShakeVelocity", &S::m_LandingCameraShakeVelocity);
    fields.Field("m_LandingCameraShakeDuration", &S::m_LandingCameraShakeDuration);
}

}  // namespace Tamsel::Racing
