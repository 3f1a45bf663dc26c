// The idle hint of a button: a punch of the target's scale now and again
// while the player leaves the button alone. StartIdleHint plays a hint at
// once and, when repeating, every interval after it; a press stops the hint
// and holds the interval, and the release (or a cancel) waits the whole
// interval again. Subclasses replace the hint itself.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/motion/Tween.h"
#include "framework/core/utilities/Timer.h"
#include "framework/flow_ui/buttons/UIButtonEffect.h"

namespace Tamsel::UI {
class UIButton;
}
namespace Tamsel::Input {
class TouchHandler;
}

namespace Tamsel::Racing {

class HintUIButtonEffect : public UI::UIButtonEffect {
public:
    float m_IdleHintTimeInterval = 8.0f;                   // seconds between hints
    Engine::Ref<Engine::GameObject> m_CustomEffectObject;  // punched instead of SceneNodeToEffect when set
    bool m_Repeating = true;                               // hint again after each interval

    bool Repeating() const { return m_Repeating; }
    void SetRepeating(bool value) { m_Repeating = value; }

    /// A hint now; the interval starts when repeating.
    void StartIdleHint();
    /// Stops the hint and the interval; repeating again afterwards.
    void StopIdleHint();
    /// A hint plays, or the interval to the next one runs.
    bool IsHinting() const {
        return m_IdleHintSequence.IsActive() || (m_IdleHintTimer.IsStarted() && !m_IdleHintTimer.IsDone());
    }
    /// Puts the button's touch handler on (or takes it off) the touch
    /// manager's allowed list; nothing without a manager, button or handler.
    void AddToAllowableTouches();
    void RemoveFromAllowableTouches();
    /// Completes the running hint (the target ends at rest) and drops it.
    void KillCompleteIdleHintTweener();
    /// While the interval is started, starts it again from its full length.
    void TryRestartIdleHintTimerInProgress();
    /// The interval ended: a hint, and the interval starts again.
    void ProcessIdleTimerDone();

    virtual void PlayIdleHintEffect();
    virtual void StopIdleHintEffect();

    void OnButtonCancel() override;
    void OnButtonDown() override;
    void OnButtonFire() override {}
    void OnButtonUp() override;

    const Tamsel::Utilities::Timer& IdleHintTimer() const { return m_IdleHintTimer; }
    const Engine::Tweening::Sequence& IdleHintSequence() const { return m_IdleHintSequence; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<HintUIButtonEffect>& fields);

protected:
    Engine::GameObject* EffectTarget() const;
    /// The button's touch handler while a touch manager exists, else null.
    Input::TouchHandler* AllowableTouchHandler() const;

    Tamsel::Utilities::Timer m_IdleHintTimer{0.0f, false};  // the interval, in scaled time
    Engine::Ref<UI::UIButton> m_UIButton;                   // the button on the node
    Engine::Tweening::Sequence m_IdleHintSequence;          // the hint playing (or held)
};

}  // namespace Tamsel::Racing
