// The car tab's onboarding state: it introduces the car tab once the stunt
// state has unlocked it, leads the player to open it, demonstrates putting a
// car on the track (a drag-and-tap hint from the screen's middle to the first
// car, then, after 3 seconds without a touch on a cell, a tap on that car made
// by the game itself) and unlocks the props tab at 15 connected pieces, or
// after 5 race updates in a visit once the onboarding is complete.
#pragma once

#include <string_view>

#include "game/builder/BuilderFtuxState.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Tamsel::Racing {

class GridDraggableItemContainer;

class BuilderFtuxCarTabState : public BuilderFtuxState {
public:
    static constexpr int MINIMUM_TRACK_PIECES_CONNECTED_IN_LATER_SESSION = 5;
    static constexpr int MINIMUM_TRACK_PIECES_CONNECTED_TO_UNLOCK_NEXT_TAB = 15;
    static constexpr float DRAG_TAP_HINT_DURATION = 3.0f;
    static constexpr std::string_view HAS_UNLOCKED_CAR_TAB_SAVE_KEY = "HasUnlockedCarTabSaveKey";
    static constexpr std::string_view HAS_OPENED_CAR_TAB_SAVE_KEY = "HasOpenedCarTabSaveKey";
    static constexpr std::string_view INTRO_VO = "ONBOARDING_FREEBUILDER_CAR_TAB_INTRO";
    static constexpr std::string_view CTA_VO = "ONBOARDING_FREEBUILDER_CAR_TAB_CTA";
    static constexpr std::string_view REACTION_VO = "ONBOARDING_FREEBUILDER_CAR_TAB_REACTION";

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void EndState() override;
    void CancelState() override;
    void ProcessEndState() override;
    void SetupTimers() override;
    void CleanUpTimers() override;
    void UpdateTimers(float deltaTime) override { m_DragTapHintDurationTimer.UpdateTimer(deltaTime); }
    bool CanShowBackButton() const override { return IsFtuxCompleted(); }
    bool CanShowRaceButton() const override { return true; }
    void OnRaceConfigurationUpdated() override;
    void OnTapIntroVODone() override;
    void OnTrayTabTapped(eGridTrayType oldTrayType, eGridTrayType newTrayType) override;

    void OnAutoScrollDone();
    void OnTrayScrollFinished() override { OnAutoScrollDone(); }
    void TriggerDragTapHint();
    /// The 3 seconds ran out: the first car is tapped as the player would (once a visit).
    void FakeTapLeftMostCar();
    void StopDragTapHint();

    bool HasUnlockedCarTab() const { return m_HasUnlockedCarTab.Get(); }
    void SetHasUnlockedCarTab(bool value) { m_HasUnlockedCarTab.Set(value); }
    bool HasOpenedCarTab() const { return m_HasOpenedCarTab.Get(); }
    void SetHasOpenedCarTab(bool value) { m_HasOpenedCarTab.Set(value); }
    int NumberValidTrackUpdate() const { return m_NumberValidTrackUpdate; }
    const ManualUpdateTimer& DragTapHintDurationTimer() const { return m_DragTapHintDurationTimer; }

private:
    void OnItemContainerTouched(GridDraggableItemContainer* container);

    ManualUpdateTimer m_DragTapHintDurationTimer{0.0f};
    bool m_PlayCTAOnTab = true;
    SavedOnboardingFlag m_HasUnlockedCarTab{HAS_UNLOCKED_CAR_TAB_SAVE_KEY};
    SavedOnboardingFlag m_HasOpenedCarTab{HAS_OPENED_CAR_TAB_SAVE_KEY};
    int m_NumberValidTrackUpdate = 0;  // race updates counted in this visit after the onboarding
};

}  // namespace Tamsel::Racing
