// The puzzle help button itself: a world-space button whose fill rises over
// 15 seconds while it is shown. Full, it is ready (a sound, "Ready" on both
// animators) and calls for a tap every 15 seconds; the first time it fills,
// an onboarding lifts it out of a dark overlay with a voice-over and a
// tapping hand every 5 seconds, pausing the puzzle's timer and sliding the
// race button away until the overlay goes. Pressed, it empties (the deplete
// sequence) and fills again once that sequence ends. The fill level is kept
// while the button is hidden: its timers advance only while it is shown.
//
// The fill sequence's time follows the fill level (0 to 1, in seconds); the
// sequences may call PlayCallToAction and OnDepleted through their signals
// ("PlayCallToAction", "OnDepleted").
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/SequenceAsset.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Engine {
class Animator;
class Director;
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class ChallengeTimer;
class EliteUIPanel;
class FTUXButtonFocuser;

class PuzzleHelpButtonVisual : public UI::UIButton, public Engine::INotificationReceiver {
public:
    static constexpr std::string_view HAS_TRIGGERED_FTUX_VO = "HasTriggeredPuzzleHelpFTUXVO";
    static constexpr std::string_view HIDDEN_ANIM_NAME = "IdleEmpty";
    static constexpr std::string_view FILL_READY_ANIM_NAME = "Ready";
    static constexpr std::string_view PRESSED_ANIM_NAME = "Pressed";
    static constexpr std::string_view CALL_TO_ACTION_VO = "ONBOARDING_HELPBTN_CTA";
    static constexpr std::string_view REACTION_VO = "ONBOARDING_HELPBTN_REACTION";
    static constexpr std::string_view PLAY_CALL_TO_ACTION_SIGNAL = "PlayCallToAction";
    static constexpr std::string_view DEPLETED_SIGNAL = "OnDepleted";
    static constexpr std::string_view WAVE_CENTER_PROPERTY = "_WaveCenter";
    /// The fill's shader the puzzle types register.
    static constexpr std::string_view FILL_SHADER = "Rallux/RXHelpButtonFill";
    static constexpr float FILL_TIME = 15.0f;            // seconds from empty to full
    static constexpr float TAP_HINT_TIME = 5.0f;         // seconds between the onboarding's tapping hands
    static constexpr float CALL_TO_ACTION_TIME = 15.0f;  // seconds between calls to action
    static constexpr float TAP_HINT_Z_OFFSET = 5.0f;     // the hand stands this much nearer in z
    static constexpr float FTUX_VO_DELAY = 0.5f;

    PuzzleHelpButtonVisual();
    ~PuzzleHelpButtonVisual() override;

    /// Empty: an own copy of the fill material, the button disabled, both animators "IdleEmpty".
    void Initialize();
    void CleanUp();
    /// Every frame: the timers and the call to action advance only while `isShown`.
    void UpdateVisual(float deltaTime, bool isShown);
    /// Fills from the level it has (ready at once when already full).
    void StartTimer();
    /// Hides the fill, pauses the fill and stops the other timers; the button is disabled.
    void DisableButton();
    /// Sequence hooks.
    void PlayCallToAction();
    void OnDepleted();
    /// The puzzle UI's refresh of the help button's visibility: a ready button whose onboarding
    /// waited for a drag to end starts it now when the button is shown.
    void OnHelpButtonVisibilityRefreshed(bool isShown);
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    /// True while the onboarding waits for the first tap (the builder's idle voice-overs keep quiet).
    bool FTUXWatingForUserTap() const { return m_FTUXWaitingForUserTap; }
    /// The fill level last shown, 0 to 1.
    float LastHintRatio() const { return m_LastHintRatio; }
    /// Full and waiting for a tap.
    bool IsReady() const { return m_IsReady; }
    /// Ready, the onboarding was to start, but a piece was being dragged.
    bool IsWaitingForDragEnd() const { return m_WaitingForDragEnd; }
    const ManualUpdateTimer& FillTimer() const { return m_FillTimer; }
    const ManualUpdateTimer& TapHintTimer() const { return m_TapHintTimer; }
    const ManualUpdateTimer& CallToActionTimer() const { return m_CallToActionTimer; }

    /// What the onboarding pauses and slides away; the puzzle scene gives them (none by default).
    void SetPuzzleTimer(ChallengeTimer* timer) { m_PuzzleTimer = timer; }
    void SetRaceButtonPanel(EliteUIPanel* panel);

    static void DescribeFields(Engine::FieldTable<PuzzleHelpButtonVisual>& fields);

    Engine::Ref<Engine::MeshRenderer> m_Fill;                // the fill mesh ("_WaveCenter")
    Engine::Ref<Engine::Director> m_FillTimeline;            // plays fill or deplete
    std::shared_ptr<Engine::SequenceAsset> m_FillAnimation;  // its time is the fill level
    std::shared_ptr<Engine::SequenceAsset> m_DepleteAnimation;
    Engine::Ref<Engine::Director> m_CallToActionTimeline;
    Engine::Ref<Engine::Transform> m_VisualAnchor;  // what the onboarding frames
    Engine::Ref<Engine::Animator> m_ButtonBackAnimator;
    Engine::Ref<Engine::Animator> m_ButtonFrontAnimator;

private:
    void SetTriggers(std::string_view trigger);
    void SetFillLevel(float level);
    void OnFillTimerDone();
    void OnPressed();
    void StartCallToAction();
    void TriggerFTUX();
    void OnFocuserHidden();
    void OnTapHintTimerDone();
    void OnCallToActionTimerDone();
    bool IsDepleting() const;

    ManualUpdateTimer m_FillTimer{FILL_TIME};
    ManualUpdateTimer m_TapHintTimer{TAP_HINT_TIME};
    ManualUpdateTimer m_CallToActionTimer{CALL_TO_ACTION_TIME};
    Engine::Ref<FTUXButtonFocuser> m_ButtonFocuser;  // while the onboarding shows
    bool m_FTUXWaitingForUserTap = false;
    float m_LastHintRatio = 0.0f;
    bool m_IsReady = false;
    bool m_WaitingForDragEnd = false;
    std::shared_ptr<Engine::Material> m_FillSourceMaterial;  // the fill's material before its copy
    ChallengeTimer* m_PuzzleTimer = nullptr;
    Engine::Ref<EliteUIPanel> m_RaceButtonPanel;  // given, else the builder interface's
};

}  // namespace Tamsel::Racing
