// The close-up popup's hold-to-delete bomb. Holding the delete button runs
// the bomb's front and back animators through "In", "CountDown" and
// "Releasing", each phase as long as its clip, and then "Explosion", which
// empties the track's slot and closes the popup. Letting go during "In" or
// "CountDown" puts the popup back; from "Releasing" on the deletion goes
// through; a tap (let go within "In") asks with the delete-track popup
// instead, and a yes deletes the track as the explosion does. While the bomb runs it sits under the flow manager's object, so it
// outlives the popup it came from and destroys itself after the explosion.
// Both timers hold still while the game is paused.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "framework/core/utilities/Timer.h"

namespace Engine {
class Animator;
class Director;
class Renderer;
class Transform;
}  // namespace Engine

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class EliteUIPanel;
class StadiumCloseUpPopupView;

class TrackDeletion : public Engine::Behaviour {
public:
    static constexpr std::string_view IN_PHASE = "In";
    static constexpr std::string_view COUNTDOWN_PHASE = "CountDown";
    static constexpr std::string_view RELEASING_PHASE = "Releasing";
    static constexpr std::string_view EXPLOSION_PHASE = "Explosion";
    static constexpr float UNDERLAY_ALPHA = 0.5f;
    static constexpr float BUTTON_SCALE_DURATION = 0.5f;
    static constexpr std::string_view HOLD_VO = "TRACKBUILDERZONE_HOLD_TO_DELETE";
    static constexpr std::string_view DELETED_VO = "TRACKBUILDERZONE_TRACK_DELETED_RANDOM";
    static constexpr std::string_view DELETE_TRACK_POPUP_ACTION = "GO_TO_DELETE_TRACK_POPUP";

    Engine::Ref<UI::UIButton> m_DeleteButton;
    Engine::Ref<Engine::Animator> m_FrontAnimator;
    Engine::Ref<Engine::Animator> m_BackAnimator;
    Engine::Ref<Engine::Director> m_SceneShake;
    Engine::Ref<Engine::Transform> m_DeletionVisual;
    Engine::Ref<Engine::Transform> m_SceneVisual;
    Engine::Ref<Engine::Renderer> m_Underlay;
    Engine::Ref<EliteUIPanel> m_PlayButtonsPanel;
    Engine::Ref<EliteUIPanel> m_EditButtonPanel;
    Engine::Ref<EliteUIPanel> m_TimeBannerPanel;

    void Initialize();
    void CleanUp();
    void Update() override;

    void OnDeleteButtonDown();
    void OnDeleteButtonRelease();
    /// A tap (let go within the first clip) opens the delete-track popup.
    void OnDeleteButtonFired();

    const std::string& CurrentPhase() const { return m_CurrentPhase; }
    bool CountdownStarted() const { return m_CountdownStarted; }
    float PhaseDuration() const { return m_PhaseDuration; }
    float ExplosionDuration() const { return m_ExplosionDuration; }

    static void DescribeFields(Engine::FieldTable<TrackDeletion>& f);

private:
    void TriggerCountdown();
    void TriggerExplosion();
    void OnExplosionDone();
    void ListenToButton(bool listen);
    void SetAnimatorsTrigger(std::string_view trigger);
    void StopAnimators();
    void SetUnderlayAlpha(float alpha);

    Tamsel::Utilities::Timer m_CountdownTimer;
    Tamsel::Utilities::Timer m_ExplosionTimer;
    bool m_CountdownStarted = false;
    bool m_LetGoDuringIn = false;  // the last let-go came while the first clip played
    std::string m_CurrentPhase{IN_PHASE};
    float m_PhaseDuration = 0.0f;
    float m_ExplosionDuration = 0.0f;
    Engine::Ref<StadiumCloseUpPopupView> m_PopupView;
    Engine::Tweening::Tween m_FadeTween;
    Engine::Tweening::Tween m_ScaleTween;
};

}  // namespace Tamsel::Racing
