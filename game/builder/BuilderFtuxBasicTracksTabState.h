// The first tab state of the builder onboarding (step 71): it greets the
// player, shows hand hints from the tray to the tile past the race path's
// open end, points at the finish arch once two pieces are connected, starts
// the race button's 30-second wait and moves the step to 72 at five
// connected pieces. The race button's reveal is the stunt-tracks state's.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/builder/BuilderFtuxState.h"
#include "game/builder/FinishArchArrow.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class DragHintEndedGameEvent;
class EliteUIPanel;
class GridObject;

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

}  // namespace Tamsel::Racing
