// The challenge zone's buttons: the race-challenge and puzzle cards (each
// with its challenge card logic), the endless runner, the monster-truck
// stadium and back. A refused card tap (at the step after the first car
// payoff) refuses the four mode buttons until the screen gains focus again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class ChallengeManager;
class ChallengeSelectionDailyProgressBar;
class ChallengeZoneComebackPanel;
class ChallengeZoneCard;
class ChallengeZoneView;
class EliteUIPanel;

class ChallengeZoneUIManager : public Engine::Behaviour {
public:
    static constexpr std::string_view LAST_CHALLENGE_TYPE_KEY = "LAST_CHALLENGE_TYPE";
    static constexpr std::string_view ENDLESS_RUNNER_ACTION = "GO_TO_ENDLESS_RUNNER_CAR_SELECTION_SCENE";
    static constexpr std::string_view MONSTER_TRUCK_ACTION = "GO_TO_MONSTER_TRUCK_CAR_SELECTION";
    static constexpr std::string_view SHOW_ONLY_MONSTER_TRUCKS = "SHOW_ONLY_MONSTER_TRUCKS";
    static constexpr int STEP_POST_FTUX_CAR_PAYOFF_MAIN_MENU = 60;

    /// Subscribes the buttons and the device's back button, sets up the cards
    /// and both challenge cards, and opens the other modes after the first car payoff.
    void Init();
    /// Drops the subscriptions and cleans up the cards and both challenge cards.
    void CleanUp();
    /// The back-button panel slides in; a refusal from a card tap is lifted.
    void Show();
    void Hide(bool immediate);
    void LockTouches() { m_TapsRefused = true; }
    void UnlockTouches() { m_TapsRefused = false; }
    bool TapsRefused() const { return m_TapsRefused; }

    UI::UIButton* ChallengeButtonRace() const { return m_ChallengeButtonRace.get(); }
    UI::UIButton* ChallengeButtonPuzzle() const { return m_ChallengeButtonPuzzle.get(); }
    ChallengeManager* RaceChallengeManager() const { return m_RaceChallengeManager.get(); }
    ChallengeManager* PuzzleChallengeManager() const { return m_PuzzleChallengeManager.get(); }

    // The buttons' handlers.
    void OnChallengeFiredRace();
    void OnChallengeFiredPuzzle();
    void OnEndlessFired();
    void OnMonsterTruckFired();
    void OnBackButtonFired();

    static void DescribeFields(Engine::FieldTable<ChallengeZoneUIManager>& fields);

    Engine::Ref<ChallengeZoneView> m_View;
    Engine::Ref<EliteUIPanel> m_BackButtonPanel;
    Engine::Ref<UI::UIButton> m_BackButton;
    Engine::Ref<UI::UIButton> m_ChallengeButtonRace;
    Engine::Ref<UI::UIButton> m_ChallengeButtonPuzzle;
    Engine::Ref<UI::UIButton> m_EndlessRunnerButton;
    Engine::Ref<UI::UIButton> m_MonsterTruckButton;
    Engine::Ref<ChallengeManager> m_RaceChallengeManager;
    Engine::Ref<ChallengeManager> m_PuzzleChallengeManager;
    /// The zone cards and, at the same places, their card buttons.
    std::vector<Engine::Ref<ChallengeZoneCard>> m_ZoneCards;
    Engine::Ref<ChallengeSelectionDailyProgressBar> m_DailyProgressBar;  // optional: the day's six cards
    Engine::Ref<ChallengeZoneComebackPanel> m_ComebackPanel;             // optional: shown once the day is done
    std::vector<Engine::Ref<UI::UIButton>> m_ZoneCardButtons;
    std::string _raceChallengeVO;  // optional voice-over when the race challenge is chosen

private:
    /// The tap on a challenge card: saves the return marker, stops touches,
    /// asks the card; a refusal refuses the mode buttons until focus returns.
    void ChooseChallenge(ChallengeManager* card, std::string_view marker, std::string_view exitPoint);
    void Unsubscribe();
    static void StopTouchInput();
    void SetExitPoint(std::string_view exitPoint);

    bool m_TapsRefused = false;         // the four mode buttons ignore taps
    bool m_RefusedFromCardTap = false;  // the refusal came from a card tap
};

}  // namespace Tamsel::Racing
