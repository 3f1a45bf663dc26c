/*
 * Runs a loop of hints from a timer and a tween sequence. StartIdleHint plays a hint and starts
 * the timer, Update advances it, and its OnDone callback plays the next hint and starts it again.
 * Button events break into that loop: a press ends the hint and pauses the timer, and a release
 * restarts it. Awake must have run first, since it connects the callback.
 */
#include "game/framework/effects/HintUIButtonEffect.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Vector3.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/framework/effects/TweenUtility.h"

namespace Tamsel::Racing {

namespace {
// The punch: (1, 1, 1) − (0, 1, 0), times 2.5, over a second.
const Engine::Vector3 kHintPunch = (Engine::Vector3(1, 1, 1) - Engine::Vector3(0, 1, 0)) * 2.5f;
constexpr float kHintPunchDuration = 1.0f;
constexpr int kHintPunchVibrato = 10;
constexpr float kHintPunchElasticity = 1.0f;
}  // namespace

void HintUIButtonEffect::DescribeFields(Engine::FieldTable<HintUIButtonEffect>& f) {
    f.Field("m_IdleHintTimeInterval", &HintUIButtonEffect::m_IdleHintTimeInterval);
    f.Field("m_CustomEffectObject", &HintUIButtonEffect::m_CustomEffectObject);
    f.Field("m_Repeating", &HintUIButtonEffect::m_Repeating);
}

void HintUIButtonEffect::Awake() {
    UIButtonEffect::Awake();
    m_UIButton = GetComponent<UI::UIButton>();
    m_IdleHintTimer.SetIsHandlingPauseManager(true);
    // The callback captures this, so OnDestroy has to clear it before the object goes.
    m_IdleHintTimer.OnDone = [this] { ProcessIdleTimerDone(); };
}

void HintUIButtonEffect::Update() { m_IdleHintTimer.Update(); }

// The callback is cleared before the timer is stopped, so that stopping cannot call back into an
// object being destroyed.
void HintUIButtonEffect::OnDestroy() {
    UIButtonEffect::OnDestroy();
    m_UIButton = nullptr;
    TweenUtility::Destroy(m_IdleHintSequence, false);
    m_IdleHintTimer.OnDone = nullptr;
    m_IdleHintTimer.Stop();
}

// The repeat flag is tested here, when the interval first starts; StopIdleHint is what ends a
// running loop.
void HintUIButtonEffect::StartIdleHint() {
    PlayIdleHintEffect();
    if (m_Repeating) m_IdleHintTimer.Start(m_IdleHintTimeInterval);
}

// Turns repeating back on, so a caller that wants a single hint calls SetRepeating(false) again
// before the next StartIdleHint.
void HintUIButtonEffect::StopIdleHint() {
    StopIdleHintEffect();
    m_Repeating = true;
    m_IdleHintTimer.Stop();
}

void HintUIButtonEffect::ProcessIdleTimerDone() {
    PlayIdleHintEffect();
    m_IdleHintTimer.Start(m_IdleHintTimeInterval);
}

void HintUIButtonEffect::OnButtonDown() {
    StopIdleHintEffect();
    m_IdleHintTimer.Pause();
}

void HintUIButtonEffect::OnButtonUp() { TryRestartIdleHintTimerInProgress(); }

void HintUIButtonEffect::OnButtonCancel() { TryRestartIdleHintTimerInProgress(); }

// The test keeps a release from starting hints that were never asked for. With 8 seconds, a press
// at 5 and a release at 7 put the next hint at 15.
void HintUIButtonEffect::TryRestartIdleHintTimerInProgress() {
    if (m_IdleHintTimer.IsStarted()) m_IdleHintTimer.Start(m_IdleHintTimeInterval);
}

Engine::GameObject* HintUIButtonEffect::EffectTarget() const {
    if (Engine::GameObject* custom = m_CustomEffectObject.get()) return custom;
    return SceneNodeToEffect.get();
}

void HintUIButtonEffect::PlayIdleHintEffect() {
    // The old punch is completed first, which returns the target to its rest scale; otherwise the
    // new punch would start from a stretched scale and leave the target there. The punch is (2.5,
    // 0, 2.5), so height is not changed.
    TweenUtility::Destroy(m_IdleHintSequence, true);
    m_IdleHintSequence = Engine::Tweening::Tweens::NewSequence().SetTarget(static_cast<const Engine::Object*>(this));
    if (Engine::GameObject* target = EffectTarget())
        m_IdleHintSequence.Append(Engine::Tweening::DOPunchScale(target->transform(), kHintPunch, kHintPunchDuration,
                                                                 kHintPunchVibrato, kHintPunchElasticity));
}

// This is the virtual step that subclasses replace; the method it calls is not virtual and remains
// available to them.
void HintUIButtonEffect::StopIdleHintEffect() { KillCompleteIdleHintTweener(); }

void HintUIButtonEffect::KillCompleteIdleHintTweener() {
    TweenUtility::Destroy(m_IdleHintSequence, true);
    m_IdleHintSequence = {};
}

// A handler comes back only when a touch manager exists, so Instance() does not create one here.
void HintUIButtonEffect::AddToAllowableTouches() {
    if (Input::TouchHandler* handler = AllowableTouchHandler())
        Input::TouchManager::Instance()->AddToAllowableTouches(handler);
}

void HintUIButtonEffect::RemoveFromAllowableTouches() {
    if (Input::TouchHandler* handler = AllowableTouchHandler())
        Input::TouchManager::Instance()->RemoveFromAllowableTouches(handler);
}

Input::TouchHandler* HintUIButtonEffect::AllowableTouchHandler() const {
    // Asking for the manager would create one; only an existing one is used.
    if (Input::TouchManager::IsInstanceNull()) return nullptr;
    UI::UIButton* button = m_UIButton.get();
    return button != nullptr ? button->TouchHandler() : nullptr;
}

}  // namespace Tamsel::Racing
