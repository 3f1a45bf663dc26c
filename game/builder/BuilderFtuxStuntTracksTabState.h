// The second tab state of the builder onboarding: it reveals the stunt tab,
// owns the one reveal of the race button per visit (for the basic-tracks
// state too) and unlocks the car tab at ten connected pieces once the race
// button shows.
#pragma once

#include <string_view>

#include "game/builder/BuilderFtuxState.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Tamsel::Racing {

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
