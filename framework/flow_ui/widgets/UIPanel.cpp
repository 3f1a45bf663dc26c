/*
 * Slides a node between DisplayedPosition and that point plus HiddenPositionDiff. The show and
 * hide methods first make sure Initialize has run, since it fixes DisplayedPosition, then set
 * m_IsHidden and pass a target to AnimateTo. That stops the slide in progress and either jumps or
 * starts an animation kept in m_CurrentAnimation. Completion comes back through
 * InterpolationCompleteDelegate, which clears that reference before calling the callback.
 */
#include "framework/flow_ui/widgets/UIPanel.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/animations/interpolation/InterpolationAnimation.h"

namespace Tamsel::UI {

using Animations::Interpolation::InterpolationAnimation;

namespace {

// Fills the caller's reference on first use and returns it from then on. It is not compared with
// the node, so a reference filled from one node must not be passed with another.
Engine::Transform* PanelTransform(Engine::GameObject* node, Engine::Ref<Engine::Transform>& transform) {
    if (node == nullptr) throw ArgumentNullException("node");
    if (transform.get() == nullptr) transform = node->transform();
    return transform.get();
}

// Null means "use the transform instead", either because the panel is not anchored or because the
// node has no rectangle. The node is not checked here, so PanelTransform has to run first.
Engine::RectTransform* AnchoredRect(Engine::GameObject* node, bool isAnchored) {
    return isAnchored ? node->GetComponent<Engine::RectTransform>() : nullptr;
}

void PlayPanelSound(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (clip == nullptr) return;
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlaySFX(clip);
}

}  // namespace

// --- Positions ----------------------------------------------------------------

Engine::Vector3 UIPanel::GetPosition(Engine::GameObject* node, Engine::Ref<Engine::Transform>& transform,
                                     bool isAnchored, Engine::Space space) {
    // Called before the anchored branch although that branch does not use the result, because this
    // is where a null node throws.
    Engine::Transform* t = PanelTransform(node, transform);
    if (const Engine::RectTransform* rect = AnchoredRect(node, isAnchored)) return rect->anchoredPosition3D();
    switch (space) {
        case Engine::Space::World:
            return t->position();
        case Engine::Space::Self:
            return t->localPosition();
    }
    return {};
}

void UIPanel::SetPosition(Engine::GameObject* node, Engine::Ref<Engine::Transform>& transform, bool isAnchored,
                          Engine::Space space, Engine::Vector3 value) {
    Engine::Transform* t = PanelTransform(node, transform);
    if (Engine::RectTransform* rect = AnchoredRect(node, isAnchored)) {
        rect->setAnchoredPosition3D(value);
        return;
    }
    switch (space) {
        case Engine::Space::World:
            t->setPosition(value);
            break;
        case Engine::Space::Self:
            t->setLocalPosition(value);
            break;
    }
}

Engine::Vector3 UIPanel::Position() { return GetPosition(gameObject(), _transform, _isAnchored, PositionSpace()); }

void UIPanel::SetPosition(Engine::Vector3 value) {
    SetPosition(gameObject(), _transform, _isAnchored, PositionSpace(), value);
}

Engine::Vector3 UIPanel::EulerAngles() {
    // Only IsLocal decides here; _isAnchored affects positions, not angles.
    Engine::Transform* t = PanelTransform(gameObject(), _transform);
    return IsLocal ? t->localEulerAngles() : t->eulerAngles();
}

InterpolationAnimation* UIPanel::CurrentAnimation() const { return m_CurrentAnimation.get(); }

// --- Life cycle -----------------------------------------------------------------

void UIPanel::Start() {
    Observer::Start();
    Initialize();
}

void UIPanel::Initialize() {
    if (IsInitialized) return;
    // Set before the Hide call below, which calls Initialize again and would otherwise recurse
    // without end.
    IsInitialized = true;
    const Engine::Vector3 current = Position();
    if (IsHiddenAtStart) {
        m_IsHidden = true;
        // The node already sits at its hidden place, so the offset is taken off: at y -300 with an
        // offset of -300 the displayed y is 0, and a later Hide leads back to -300.
        // ShouldHideOnStart is not consulted in this case.
        DisplayedPosition = current - HiddenPositionDiff;
        return;
    }
    DisplayedPosition = current;
    // The zero duration makes AnimateTo jump, so no animation starts and the callback is not
    // called.
    if (ShouldHideOnStart) Hide(0.0f, false, true, false);
}

// --- Slides ---------------------------------------------------------------------

void UIPanel::Toggle(bool display) {
    Initialize();
    if (display) {
        Show(true, true, false);
    } else {
        Hide(true, true, false);
    }
}

void UIPanel::Show(bool playSFX, bool canPause, bool useUnscaledTime) {
    Initialize();
    if (playSFX) PlayPanelSound(SfxShow);
    // Changed before AnimateTo, because stopping the old slide reports m_IsHidden. A hide cut
    // short by this call therefore reports false, the new direction.
    m_IsHidden = false;
    AnimateTo(DisplayedPosition, AnimationDuration, canPause, useUnscaledTime);
}

void UIPanel::Hide(bool playSFX, bool canPause, bool useUnscaledTime) {
    Initialize();
    Hide(AnimationDuration, playSFX, canPause, useUnscaledTime);
}

void UIPanel::Hide(float duration, bool playSFX, bool canPause, bool useUnscaledTime) {
    Initialize();
    if (playSFX) PlayPanelSound(SfxHide);
    m_IsHidden = true;
    AnimateTo(DisplayedPosition + HiddenPositionDiff, duration, canPause, useUnscaledTime);
}

void UIPanel::HideImmediate(bool stopAnimation) {
    Initialize();
    // The stop comes before the flag changes, so a show cut short here reports false, whereas one
    // cut short by the timed Hide reports true.
    if (stopAnimation) StopCurrentAnimation();
    SetPosition(DisplayedPosition + HiddenPositionDiff);
    m_IsHidden = true;
}

void UIPanel::StopCurrentAnimation() {
    InterpolationAnimation* running = m_CurrentAnimation.get();
    if (running == nullptr) return;
    // The report runs InterpolationCompleteDelegate, which forgets the slide.
    running->StopAnimation(true);
    m_CurrentAnimation = nullptr;
}

void UIPanel::AnimateTo(Engine::Vector3 target, float duration, bool canPause, bool useUnscaledTime) {
    // Taken before the stop, because the completion callback may destroy the panel and its members
    // must not be touched after that. The completion lambda below captures the same reference for
    // the same reason.
    const Engine::Ref<UIPanel> self = this;
    StopCurrentAnimation();
    if (self.get() == nullptr) return;  // the report destroyed the panel
    // Written as a negation so that a duration that is not a number also jumps; a plain "<= 0"
    // test would let it through.
    if (!(duration > 0.0f)) {
        SetPosition(target);
        return;
    }
    Engine::Transform* t = PanelTransform(gameObject(), _transform);
    // The node's present angles and scale are passed along with the target position.
    InterpolationAnimation* animation = InterpolationAnimation::InterpolateObject(
        gameObject(), target, EulerAngles(), t->localScale(), duration, _easeType,
        [self](Engine::GameObject* animated) {
            if (UIPanel* panel = self.get()) panel->InterpolationCompleteDelegate(animated);
        },
        canPause, useUnscaledTime);
    if (animation == nullptr) return;
    animation->IsLocal = IsLocal;
    // The animation places a node without a rectangle by its local position
    // when anchored; the panel reads such a node by IsLocal, so it asks for
    // the anchored position only when there is a rectangle to place.
    animation->IsAnchored = AnchoredRect(gameObject(), _isAnchored) != nullptr;
    // Recorded before the start, so that if the animation completed during StartAnimation the
    // delegate would clear a reference already set, not have it overwritten afterwards.
    m_CurrentAnimation = animation;
    animation->StartAnimation();
}

void UIPanel::InterpolationCompleteDelegate(Engine::GameObject*) {
    // Cleared before the callback, so a callback that calls Show or Hide finds no finished slide
    // to stop.
    m_CurrentAnimation = nullptr;
    if (m_PanelAnimationComplete) {
        // A copy: the callback may replace itself.
        const PanelAnimationCompleteCallback callback = m_PanelAnimationComplete;
        callback(m_IsHidden);
    }
}

// --- Fields -----------------------------------------------------------------------

void UIPanel::DescribeFields(Engine::FieldTable<UIPanel>& f) {
    // DisplayedPosition and IsInitialized are not listed, as Initialize works them out at run
    // time.
    f.Field("HiddenPositionDiff", &UIPanel::HiddenPositionDiff);
    f.Field("AnimationDuration", &UIPanel::AnimationDuration);
    f.Field("IsLocal", &UIPanel::IsLocal);
    f.Field("ShouldHideOnStart", &UIPanel::ShouldHideOnStart);
    f.Field("SfxShow", &UIPanel::SfxShow);
    f.Field("SfxHide", &UIPanel::SfxHide);
    f.Field("IsHiddenAtStart", &UIPanel::IsHiddenAtStart);
    f.Field("_isAnchored", &UIPanel::_isAnchored);
    f.Field("_easeType", &UIPanel::_easeType);
}

}  // namespace Tamsel::UI
