// A panel that slides its node between a displayed position and a hidden
// one (the displayed position plus a fixed offset), with a sound for each
// direction and a callback when a slide ends or is cut short. Each slide is
// an interpolation animation of the node, which can follow the global pause
// and run on unscaled time. Positions are the node's local or world
// position, or, for a UI rectangle, its anchored position, so one panel
// serves world-space and canvas screens. IsHidden changes when a slide
// begins, not when it ends.
#pragma once

#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "framework/core/patterns/observer/SubjectObserver.h"
#include "framework/flow_ui/animations/interpolation/InterpolationEaseInOutType.h"

namespace Engine {
class AudioClip;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Animations::Interpolation {
class InterpolationAnimation;
}

namespace Tamsel::UI {

class UIPanel : public Patterns::Observer::Observer {
public:
    /// Told whether the panel is (now going) hidden.
    using PanelAnimationCompleteCallback = std::function<void(bool isHidden)>;

    Engine::Vector3 HiddenPositionDiff;          // hidden position = displayed position + this
    float AnimationDuration = 0.3f;              // seconds of a show or hide
    bool IsLocal = true;                         // positions in the parent's space; false: world space
    bool ShouldHideOnStart = false;              // hide at once when it initialises
    std::shared_ptr<Engine::AudioClip> SfxShow;  // sound of showing
    std::shared_ptr<Engine::AudioClip> SfxHide;  // sound of hiding
    bool IsHiddenAtStart = false;                // placed at its hidden position in the scene
    Engine::Vector3 DisplayedPosition;           // the shown position, set at initialisation
    bool IsInitialized = false;                  // initialisation done

    /// The running slide, or null.
    Animations::Interpolation::InterpolationAnimation* CurrentAnimation() const;

    /// Hidden or hiding.
    bool IsHidden() const { return m_IsHidden; }
    void SetIsHidden(bool value) { m_IsHidden = value; }
    const PanelAnimationCompleteCallback& PanelAnimationComplete() const { return m_PanelAnimationComplete; }
    /// Replaces the callback.
    void SetPanelAnimationComplete(PanelAnimationCompleteCallback callback) {
        m_PanelAnimationComplete = std::move(callback);
    }

    bool IsAnchored() const { return _isAnchored; }
    void SetIsAnchored(bool value) { _isAnchored = value; }
    Animations::Interpolation::InterpolationEaseInOutType EaseType() const { return _easeType; }
    void SetEaseType(Animations::Interpolation::InterpolationEaseInOutType value) { _easeType = value; }

    /// The node's position as the panel reads it (anchored, local or world).
    Engine::Vector3 Position();
    void SetPosition(Engine::Vector3 value);
    /// The node's local rotation angles when IsLocal, else its world angles.
    Engine::Vector3 EulerAngles();

    /// The anchored position of the node's UI rectangle when `isAnchored` and
    /// it has one, else its world (Space::World) or local (Space::Self)
    /// position. A null `transform` is looked up on the node and kept by the
    /// caller; a missing node throws ArgumentNullException "node".
    static Engine::Vector3 GetPosition(Engine::GameObject* node, Engine::Ref<Engine::Transform>& transform,
                                       bool isAnchored, Engine::Space space);
    static void SetPosition(Engine::GameObject* node, Engine::Ref<Engine::Transform>& transform, bool isAnchored,
                            Engine::Space space, Engine::Vector3 value);

    /// Initialises, then shows or hides with sound, pausable, on scaled time.
    void Toggle(bool display);
    virtual void Show(bool playSFX = true, bool canPause = true, bool useUnscaledTime = false);
    virtual void Hide(bool playSFX = true, bool canPause = true, bool useUnscaledTime = false);
    /// Puts the panel at its hidden position now. With `stopAnimation` a
    /// running slide is stopped first (its completion reported); without, it
    /// goes on and moves the panel afterwards.
    virtual void HideImmediate(bool stopAnimation);
    /// A hide over `duration` seconds; 0 jumps there and reports nothing.
    virtual void Hide(float duration, bool playSFX, bool canPause, bool useUnscaledTime);
    /// Runs once: takes the displayed position from where the node is.
    virtual void Initialize();
    /// The slide's completion: forgets it, then calls PanelAnimationComplete(IsHidden).
    virtual void InterpolationCompleteDelegate(Engine::GameObject* animatedObject);

    void Start() override;

    static void DescribeFields(Engine::FieldTable<UIPanel>& f);

protected:
    bool _isAnchored = false;  // a UI rectangle is placed by its anchored position
    Animations::Interpolation::InterpolationEaseInOutType _easeType =
        Animations::Interpolation::InterpolationEaseInOutType::Quad;  // easing of the slides

private:
    /// Stops the running slide with its completion reported, then starts one
    /// to `target` (or jumps there for a duration of 0 or less).
    void AnimateTo(Engine::Vector3 target, float duration, bool canPause, bool useUnscaledTime);
    /// Stops the running slide, reporting its completion.
    void StopCurrentAnimation();
    Engine::Space PositionSpace() const { return IsLocal ? Engine::Space::Self : Engine::Space::World; }

    Engine::Ref<Engine::Transform> _transform;                                          // looked up on first use
    Engine::Ref<Animations::Interpolation::InterpolationAnimation> m_CurrentAnimation;  // the running slide
    bool m_IsHidden = false;                                                            // hidden or hiding
    PanelAnimationCompleteCallback m_PanelAnimationComplete;  // told when a slide ends or is stopped
};

}  // namespace Tamsel::UI
