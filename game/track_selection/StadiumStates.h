// The states of the stadium of the player's own tracks, in chain order:
// INITIALIZATION (the UI manager), FTUX (the first visit's guided tap on a
// card), POST_RACE_FTUX (holds the screen after the first free race),
// MARKETING (the rating prompt or the house advertisement), IDLE (the
// resting state with its idle voice-over).
#pragma once

#include <memory>
#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "game/track_selection/StadiumState.h"

namespace Tamsel::Racing {

class IdleVOPlayer;

/// Sets up the UI manager and ends at once.
class StadiumInitializationState : public StadiumState {
public:
    void Initialize(MachineContext* context) override;
    void StartState() override;
    static void DescribeFields(Engine::FieldTable<StadiumInitializationState>& /*f*/) {}
};

/// The stadium onboarding: the cards slide back to the first, its hint
/// plays, only the cards take touches and the guide speaks.
class StadiumFtuxState : public StadiumState {
public:
    static constexpr int INITIAL_SCROLL_TO_OFFSET_INDEX = 3;
    static constexpr int STADIUM_TIME_STEP = 70;
    static constexpr std::string_view FTUX_VO = "ONBOARDING_BUILDER_GOTORACE_INTRO_1";

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void CleanUp() override;
    /// With the configuration's skip flag, until "DID_FIRST_STADIUM" is
    /// done; else at onboarding step 70.
    bool IsStadiumFtuxDue();
    static void DescribeFields(Engine::FieldTable<StadiumFtuxState>& /*f*/) {}

private:
    void SetCardsAllowed(bool allowed);
};

/// Holds the screen at onboarding step 90 (the track choice after the first free race).
class StadiumPostRaceFtuxState : public StadiumState {
public:
    static constexpr int POST_RACE_MODE_MAIN_MENU_STEP = 90;
    void StartState() override;
    static void DescribeFields(Engine::FieldTable<StadiumPostRaceFtuxState>& /*f*/) {}
};

/// The rating prompt after a race, else the stadium's house advertisement
/// (none when the stadium was entered from the main menu).
class StadiumMarketingState : public StadiumState {
public:
    static constexpr std::string_view MAIN_MENU_VIEW = "RX_MAIN_MENU";
    /// Set by the race payoff when it loads; taken by the next stadium visit.
    static inline bool HasTriggeredRacePayoff = false;

    void StartState() override;
    void EndState() override;
    void CancelState() override;
    void OnAdEnded() { EndState(); }
    static void DescribeFields(Engine::FieldTable<StadiumMarketingState>& /*f*/) {}

private:
    void StopListening();
    bool m_Listening = false;
};

/// The resting state: the back button, and a line every 15 s while the screen is left alone.
class StadiumIdleState : public StadiumState {
public:
    static constexpr std::string_view IDLE_VO = "TRACKBUILDERZONE_IDLE_RANDOM";
    static constexpr float TIME_BETWEEN_VOS = 15.0f;

    StadiumIdleState();
    ~StadiumIdleState() override;

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CancelState() override;
    void OnFocusLost() override;
    void OnFocusGain() override;
    void CleanUp() override;
    void StopTimer();
    IdleVOPlayer* IdlePlayer() const { return m_IdleVOPlayer.get(); }
    static void DescribeFields(Engine::FieldTable<StadiumIdleState>& /*f*/) {}

private:
    std::unique_ptr<IdleVOPlayer> m_IdleVOPlayer;
    bool m_HasIdleLine = false;  // armed only once the onboarding is completed
};

}  // namespace Tamsel::Racing
