/*
 * Drives the jaw's animator by setting one of three triggers whose names are fields, so content
 * can rename them without a code change. Each access first checks the animator reference, so
 * without one the calls do nothing. Initialize passes the multiplier on once; the trigger methods
 * do not read it.
 */
#include "game/endless/TrundaxJawUIController.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"

namespace Tamsel::Racing {

void TrundaxJawUIController::DescribeFields(Engine::FieldTable<TrundaxJawUIController>& f) {
    f.Field("m_JawAnimator", &TrundaxJawUIController::m_JawAnimator);
    f.Field("m_JawFullyOpenTrigger", &TrundaxJawUIController::m_JawFullyOpenTrigger);
    f.Field("m_JawHalfwayTrigger", &TrundaxJawUIController::m_JawHalfwayTrigger);
    f.Field("m_JawClosedTrigger", &TrundaxJawUIController::m_JawClosedTrigger);
}

void TrundaxJawUIController::Initialize() {
    const auto* context = GameSceneContextWrapperService::SceneContextAs<EndlessRunnerContext>();
    // Without an endless scene context the float keeps the value the animator already has.
    if (Engine::Animator* jaw = m_JawAnimator.get(); jaw != nullptr && context != nullptr)
        jaw->SetFloat(OPEN_MULTIPLIER, context->Configuration().CloseCallExitTime);
}

void TrundaxJawUIController::Trigger(const std::string& name) {
    if (Engine::Animator* jaw = m_JawAnimator.get()) jaw->SetTrigger(name);
}

void TrundaxJawUIController::TriggerJawOpen() { Trigger(m_JawFullyOpenTrigger); }
void TrundaxJawUIController::TriggerJawHalfway() { Trigger(m_JawHalfwayTrigger); }
void TrundaxJawUIController::TriggerJawClosed() { Trigger(m_JawClosedTrigger); }

// Clears all three, so a request set earlier and not yet taken up does not start an animation
// after the reset.
void TrundaxJawUIController::ResetAllTriggers() {
    Engine::Animator* jaw = m_JawAnimator.get();
    if (jaw == nullptr) return;
    jaw->ResetTrigger(m_JawFullyOpenTrigger);
    jaw->ResetTrigger(m_JawClosedTrigger);
    jaw->ResetTrigger(m_JawHalfwayTrigger);
}

}  // namespace Tamsel::Racing
