// The first two tab states of the builder onboarding. The basic-tracks state
// (step 71) greets the player, shows hand hints from the tray to the tile
// past the race path's open end, points at the finish arch once two pieces
// are connected, starts the race button's 30-second wait and moves the step
// to 72 at five connected pieces. The stunt-tracks state reveals the stunt
// tab, owns the one reveal of the race button per visit and unlocks the car
// tab at ten connected pieces once the race button shows.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "game/builder/BuilderFtuxState.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class DragHintEndedGameEvent;
class EliteUIPanel;
class GridObject;

/// The arrow above the finish arch that bounces while a line speaks of it.
class FinishArchArrow {
public:
    /// On the next frame: the arrow at the finish line, shown and bouncing.
    void ShowNextFrame(Engine::GameObject* arrow, Engine::Transform* bounce);
    void Hide(Engine::GameObject* arrow, Engine::Transform* bounce);
    bool IsShowing() const { return m_Showing; }

private:
    Engine::Tweening::Tween m_Bounce;
    bool m_Showing = false;
    int m_Generation = 0;  // a hide before the next frame cancels the pending show
};

class BuilderFtuxBasicTracksTabState : public BuilderFtuxState {
public:
    static constexpr float SHOW_RACE_BUTTON_WAIT_DURATION = 30.0f;
    static constexpr int MINIMUM_TRACK_PIECES_CONNECTED_TO_UNLOCK_NEXT_TAB = 5;
    static constexpr int MINIMUM_TRACK_PIECES_CONNECTED_TO_TRIGGER_FINISH_LINE_VO = 2;
    static constexpr std::string_view INTRO_VO = "ONBOARDING_FREEBUILDER_INTRO";
    static constexpr std::string_view CONNECTING_TRACK_VO = "ONBOARDING_FREEBUILDER_CONNECTING_TRACK";

    void StartState() override;
    void EndState() override;
    void CancelState() override;
    void ProcessEndState() override;
    void SetupTimers() override;
    void CleanUpTimers() override;
    void UpdateTimers(float deltaTime) override { m_ShowRaceButtonTimer.UpdateTimer(deltaTime); }
    void OnRaceConfigurationUpdated() override;
    void OnTrayScrollFinished() override { TriggerDragHint(); }

    /// The hint from the tray to the tile past the race path's open end.
    void TriggerDragHint();
    void AttachCallbacks();
    void DetachCallbacks();
    void HideEndArchArrow();
    void TryShowRaceButton();

    bool FinishLineHintPlayed() const { return m_FinishLineHintPlayed; }
    bool AllowToShowRaceButton() const { return m_AllowToShowRaceButton; }
    const ManualUpdateTimer& ShowRaceButtonTimer() const { return m_ShowRaceButtonTimer; }
    bool IsArrowShowing() const { return m_Arrow.IsShowing(); }

    static void DescribeFields(Engine::FieldTable<BuilderFtuxBasicTracksTabState>& fields);

private:
    void StopHint(GridObject* gridObject);
    void OnHintCompleted(DragHintEndedGameEvent& gameEvent);
    void OnGridTrayAnimationComplete(bool isHidden, EliteUIPanel* panel);
    void Trigger360Scroll(bool isHidden, EliteUIPanel* panel);
    void OnShowRaceButtonTimerDone();

    Engine::Ref<Engine::GameObject> m_EndArchArrowHint;           // the arrow above the finish arch
    Engine::Ref<Engine::Transform> m_ArchEndArrowTweenTransform;  // the part that bounces
    bool m_FinishLineHintPlayed = false;
    ManualUpdateTimer m_ShowRaceButtonTimer{SHOW_RACE_BUTTON_WAIT_DURATION};
    bool m_AllowToShowRaceButton = false;  // the wait ran out on an invalid race
    FinishArchArrow m_Arrow;
    bool m_CallbacksAttached = false;
};

class BuilderFtuxStuntTracksTabState : public BuilderFtuxState {
public:
    static constexpr int MINIMUM_TRACK_PIECES_CONNECTED_TO_UNLOCK_NEXT_TAB = 10;
    static constexpr float RACE_BUTTON_VO_PLAY_DELAY = 1.0f;
    static constexpr std::string_view HAS_OPENED_STUNT_TAB_SAVE_KEY = "HasOpenedStuntTabSaveKey";
    static constexpr std::string_view RACE_BUTTON_INTRO_VO = "ONBOARDING_FREEBUILDER_RACE_BUTTON_INTRO";
    static constexpr std::string_view INTRO_VO = "ONBOARDING_FREEBUILDER_STUNT_TAB_INTRO";
    static constexpr std::string_view CTA_VO = "ONBOARDING_FREEBUILDER_STUNT_TAB_CTA";
    static constexpr std::string_view REACTION_VO = "ONBOARDING_FREEBUILDER_STUNT_TAB_REACTION_SEQUENCE";

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;
    void ProcessEndState() override;
    void SetupTimers() override;
    void CleanUpTimers() override;
    void UpdateTimers(float deltaTime) override { m_ShowRaceButtonTimer.UpdateTimer(deltaTime); }
    bool CanShowBackButton() const override { return IsFtuxCompleted(); }
    bool CanShowRaceButton() const override;
    void OnRaceConfigurationUpdated() override;
    void OnTapIntroVODone() override;
    void OnTrayTabTapped(eGridTrayType oldTrayType, eGridTrayType newTrayType) override;

    /// Once per visit: the race button slides in, its intro line while the
    /// builder part of the onboarding runs, and the call to action starts.
    void TryShowRaceButton();

    bool HasOpenedStuntTab() const { return m_HasOpenedStuntTab.Get(); }
    void SetHasOpenedStuntTab(bool value) { m_HasOpenedStuntTab.Set(value); }
    bool HasShownRaceButton() const { return m_HasShownRaceButton; }
    const ManualUpdateTimer& ShowRaceButtonTimer() const { return m_ShowRaceButtonTimer; }

private:
    ManualUpdateTimer m_ShowRaceButtonTimer{0.0f};
    bool m_HasShownRaceButton = false;
    SavedOnboardingFlag m_HasOpenedStuntTab{HAS_OPENED_STUNT_TAB_SAVE_KEY};
    bool m_PlayCTAOnTab = true;
};

}  // namespace Tamsel::Racing
