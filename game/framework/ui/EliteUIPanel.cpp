/*
 * Slides a node between its default local position and that position plus an offset. Show and Hide
 * first make sure the defaults are recorded, then go through SlideTo, which sets the moving
 * status, kills the old tween and either jumps or starts a new one. Both ways finish in
 * OnAnimationComplete, where the status settles, the buttons follow it and listeners are told. A
 * listener may destroy the panel, so code that runs after a slide checks a reference to itself
 * first.
 */
#include "game/framework/ui/EliteUIPanel.h"

#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"
#include "engine/motion/TweenShortcuts.h"
#include "framework/audio/AudioManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/framework/ui/EaseField.h"

namespace Tamsel::Racing {

namespace {

void PlayElitePanelSound(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (clip == nullptr) return;
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlaySFX(clip);
}

}  // namespace

// --- Life cycle -------------------------------------------------------------

void EliteUIPanel::Start() {
    SubjectObserver::Start();
    Initialize();
}

void EliteUIPanel::OnDestroy() {
    SubjectObserver::OnDestroy();
    // Listeners are dropped before the tween is killed, so none is told about a slide that
    // destruction cuts short.
    OnCompleteCallback.Clear();
    KillTween();
}

void EliteUIPanel::Initialize() {
    if (m_IsInit) return;
    // Set before the work below, because Hide calls Initialize again and would otherwise recurse
    // without end.
    m_IsInit = true;
    m_DefaultLocalPosition = transform()->localPosition();
    m_DefaultWorldPosition = transform()->position();
    // Takes precedence over m_HideOnStart. A node placed at x = 300 with a difference of 300 gets
    // a default of 0, so a show slides it to 0 and a hide back to 300.
    if (m_HiddenAtStart) {
        // The node stays where it was placed, which is its hidden position.
        m_DefaultLocalPosition -= m_HiddenPositionDiff;
        m_DefaultWorldPosition -= m_HiddenPositionDiff;
        m_PanelStatus = ePanelStatus::HIDDEN;
    } else if (m_HideOnStart) {
        // Asks for the callback, so listeners added before initialisation are told that the panel
        // is hidden.
        Hide(0.0f, false, true);
    }
}

float EliteUIPanel::AnimationDuration() const {
    return m_PanelStatus == ePanelStatus::HIDDEN ? 0.0f : m_AnimationDuration;
}

// --- Slides ---------------------------------------------------------------------

void EliteUIPanel::Show(bool playSFX, bool triggerCallback) { Show(m_AnimationDuration, playSFX, triggerCallback); }

void EliteUIPanel::Hide(bool playSFX, bool triggerCallback) { Hide(m_AnimationDuration, playSFX, triggerCallback); }

void EliteUIPanel::HideImmediate(bool triggerCallback) { Hide(0.0f, false, triggerCallback); }

void EliteUIPanel::Show(float duration, bool playSFX, bool triggerCallback) {
    Initialize();
    // A shown or showing panel is not shown again, unless at once.
    if (duration != 0.0f && m_PanelStatus != ePanelStatus::NONE && m_PanelStatus != ePanelStatus::HIDDEN &&
        m_PanelStatus != ePanelStatus::HIDING)
        return;
    const Engine::Ref<EliteUIPanel> self = this;
    SlideTo(m_DefaultLocalPosition, duration, false, triggerCallback);
    if (self.get() == nullptr) return;  // a completion callback destroyed the panel
    if (playSFX) PlayElitePanelSound(m_SFXShow);
    // Matters for timed shows only; an instant one has already enabled the buttons in its
    // completion.
    if (m_EnableButtonsWhileMovingIn) SetButtonsEnabled(true);
}

void EliteUIPanel::Hide(float duration, bool playSFX, bool triggerCallback) {
    Initialize();
    if (duration != 0.0f && (m_PanelStatus == ePanelStatus::HIDDEN || m_PanelStatus == ePanelStatus::HIDING)) return;
    const Engine::Ref<EliteUIPanel> self = this;
    // The target is built from the default position, not the current one, so a hide that
    // interrupts a show still ends at the exact hidden position.
    SlideTo(m_DefaultLocalPosition + m_HiddenPositionDiff, duration, true, triggerCallback);
    if (self.get() == nullptr) return;
    if (playSFX) PlayElitePanelSound(m_SFXHide);
    // Off for the whole slide.
    SetButtonsEnabled(false);
}

void EliteUIPanel::SlideTo(Engine::Vector3 target, float duration, bool isHidden, bool triggerCallback) {
    m_PanelStatus = isHidden ? ePanelStatus::HIDING : ePanelStatus::SHOWING;
    // Must come before the jump or the new tween, or the old tween would go on moving the node
    // towards its own target.
    KillTween();
    if (duration == 0.0f) {
        transform()->setLocalPosition(target);
        // Runs inside the caller's Show or Hide, so listeners are told before the sound plays and
        // before that call returns.
        OnAnimationComplete(isHidden, triggerCallback);
        return;
    }
    const Engine::Ref<EliteUIPanel> self = this;
    m_Tweener = Engine::Tweening::DOLocalMove(transform(), target, duration)
                    .SetEase(m_EaseType)
                    .OnComplete([self, isHidden, triggerCallback] {
                        if (EliteUIPanel* panel = self.get()) panel->OnAnimationComplete(isHidden, triggerCallback);
                    });
}

void EliteUIPanel::KillTween() {
    // Passing false leaves the node where it is and skips the completion step; the handle is then
    // reset to an empty tween.
    if (m_Tweener.IsActive()) m_Tweener.Kill(false);
    m_Tweener = Engine::Tweening::Tween();
}

void EliteUIPanel::OnAnimationComplete(bool isHidden, bool triggerCallback) {
    // The status is settled before the buttons and listeners, so a listener reading CurrentStatus
    // sees the final value. The callback stays last because it may destroy the panel or start
    // another slide.
    m_PanelStatus = isHidden ? ePanelStatus::HIDDEN : ePanelStatus::SHOWN;
    SetButtonsEnabled(m_PanelStatus == ePanelStatus::SHOWN);
    if (triggerCallback) OnCompleteCallback.Invoke(isHidden, this);
}

void EliteUIPanel::CompleteAnimation(bool triggerCallback) {
    if (m_PanelStatus != ePanelStatus::SHOWING && m_PanelStatus != ePanelStatus::HIDING) return;
    if (!m_Tweener.IsActive()) return;
    if (triggerCallback) {
        // Runs the tween's own completion step, which uses the flag given when the slide started.
        // After a timed Show with triggerCallback false, this settles the status and buttons but
        // tells no listener.
        m_Tweener.Complete();
        return;
    }
    // The target without the completion step: the status stays as it is.
    const bool hiding = m_PanelStatus == ePanelStatus::HIDING;
    KillTween();
    transform()->setLocalPosition(hiding ? m_DefaultLocalPosition + m_HiddenPositionDiff : m_DefaultLocalPosition);
}

void EliteUIPanel::SetButtonsEnabled(bool enabled) {
    for (const Engine::Ref<UI::UIButton>& ref : m_UIButtons)
        if (UI::UIButton* button = ref.get()) button->SetEnabled(enabled);
}

// --- Fields ---------------------------------------------------------------------

void EliteUIPanel::DescribeFields(Engine::FieldTable<EliteUIPanel>& f) {
    f.Field("m_HideOnStart", &EliteUIPanel::m_HideOnStart);
    f.Field("m_HiddenAtStart", &EliteUIPanel::m_HiddenAtStart);
    f.Field("m_HiddenPositionDiff", &EliteUIPanel::m_HiddenPositionDiff);
    f.Field("m_SFXShow", &EliteUIPanel::m_SFXShow);
    f.Field("m_SFXHide", &EliteUIPanel::m_SFXHide);
    // Stored as the ease's name; a name that matches no ease throws while the field is read.
    f.Text("m_EaseType", &EliteUIPanel::m_EaseType, EaseField::ToText, EaseField::FromText);
    f.Field("m_AnimationDuration", &EliteUIPanel::m_AnimationDuration);
    f.Field("m_UIButtons", &EliteUIPanel::m_UIButtons);
    f.Field("m_EnableButtonsWhileMovingIn", &EliteUIPanel::m_EnableButtonsWhileMovingIn);
}

}  // namespace Tamsel::Racing
