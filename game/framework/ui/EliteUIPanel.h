// The game's sliding panel: moves its node between its default local
// position and a hidden one (default plus a fixed offset) with a tween,
// tracks whether it is shown, showing, hidden or hiding, keeps a list of its
// buttons disabled while it is away, plays a sound for each direction and
// tells its users when a slide finishes. The builder's piece tray and tab
// panels and the race's steering overlays derive from it or listen to it.
//
// A timed show is accepted only from NONE, HIDDEN and HIDING and a timed
// hide only from NONE, SHOWN and SHOWING; an instant one (duration 0) from
// any status. A new slide kills the running tween without completing it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "framework/core/patterns/observer/SubjectObserver.h"

namespace Engine {
class AudioClip;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class EliteUIPanel : public Patterns::Observer::SubjectObserver {
public:
    enum class ePanelStatus { NONE = 0, SHOWN = 1, SHOWING = 2, HIDDEN = 3, HIDING = 4 };

    /// The field names the editor shows one at a time.
    static constexpr std::string_view HIDDEN_AT_START = "m_HiddenAtStart";
    static constexpr std::string_view HIDE_ON_START = "m_HideOnStart";

    /// Told (isHidden, panel) when a slide completes and its call asked for it.
    /// Adding a callback removes an equal one first.
    Tamsel::Event<bool, EliteUIPanel*> OnCompleteCallback;

    /// 0 while hidden, else the slide duration.
    float AnimationDuration() const;
    void SetAnimationDuration(float value) { m_AnimationDuration = value; }
    ePanelStatus CurrentStatus() const { return m_PanelStatus; }
    Engine::Vector3 DefaultLocalPosition() const { return m_DefaultLocalPosition; }
    void SetDefaultLocalPosition(Engine::Vector3 value) { m_DefaultLocalPosition = value; }
    Engine::Vector3 DefaultWorldPosition() const { return m_DefaultWorldPosition; }
    void SetDefaultWorldPosition(Engine::Vector3 value) { m_DefaultWorldPosition = value; }
    Engine::Vector3 HiddenPositionDiff() const { return m_HiddenPositionDiff; }
    void SetHiddenPositionDiff(Engine::Vector3 value) { m_HiddenPositionDiff = value; }
    const Engine::Tweening::Tween& Tweener() const { return m_Tweener; }

    /// Runs once: records the default positions from where the node is.
    virtual void Initialize();
    /// The timed forms with the panel's own duration.
    virtual void Show(bool playSFX = true, bool triggerCallback = true);
    virtual void Hide(bool playSFX = true, bool triggerCallback = true);
    /// An instant hide without sound.
    virtual void HideImmediate(bool triggerCallback = true);
    virtual void Show(float duration, bool playSFX, bool triggerCallback);
    virtual void Hide(float duration, bool playSFX, bool triggerCallback);
    /// Brings a running slide to its target at once; its completion (status,
    /// buttons, callback) runs only with `triggerCallback`, so without it the
    /// panel stays SHOWING or HIDING.
    virtual void CompleteAnimation(bool triggerCallback);
    /// Status NONE: both a timed show and a timed hide are accepted next.
    virtual void ResetPanelStatus() { m_PanelStatus = ePanelStatus::NONE; }
    virtual void OnAnimationComplete(bool isHidden, bool triggerCallback);

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<EliteUIPanel>& f);

protected:
    bool m_HideOnStart = false;                    // hide at once when initialised
    bool m_HiddenAtStart = false;                  // placed at its hidden position in the scene
    Engine::Vector3 m_HiddenPositionDiff;          // hidden position = default local position + this
    std::shared_ptr<Engine::AudioClip> m_SFXShow;  // sound of showing
    std::shared_ptr<Engine::AudioClip> m_SFXHide;  // sound of hiding
    Engine::Tweening::Ease m_EaseType = Engine::Tweening::Ease::Linear;  // easing of the slides
    float m_AnimationDuration = 0.3f;                                    // seconds of a slide
    std::vector<Engine::Ref<UI::UIButton>> m_UIButtons;                  // disabled while the panel is away
    bool m_EnableButtonsWhileMovingIn = false;  // enable them when a show starts, not when it ends
    bool m_IsInit = false;                      // initialisation done
    ePanelStatus m_PanelStatus = ePanelStatus::SHOWN;
    Engine::Tweening::Tween m_Tweener;       // the running slide
    Engine::Vector3 m_DefaultLocalPosition;  // the shown local position
    Engine::Vector3 m_DefaultWorldPosition;  // the shown world position

private:
    /// Kills the running tween without completing it, then slides (or jumps) to the target.
    void SlideTo(Engine::Vector3 target, float duration, bool isHidden, bool triggerCallback);
    void SetButtonsEnabled(bool enabled);
    void KillTween();
};

}  // namespace Tamsel::Racing
