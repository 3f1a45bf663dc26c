// The main menu's onboarding states, one visit each: the very first intro
// (step 10), the second car's showcase (steps 30 to 50), the first car's
// payoff and the stadium call (steps 60 and 70), the post-race visit that
// completes the onboarding (step 90) and the forced first race (step 80).
// FTUX_INIT sends a finished onboarding past them all. Each ends at once
// when its step does not apply; the authored sequences call their signals.
#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/SequenceAsset.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/mainmenu/MainMenuState.h"

namespace Engine {
class Director;
class Transform;
}  // namespace Engine
namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class ChallengeManager;

/// The onboarding's steps the menu branches on.
struct MainMenuFtuxSteps {
    static constexpr int FIRST_MAIN_MENU_INTRO = 10;
    static constexpr int SECOND_CAR_REVEAL_MAIN_MENU = 30;
    static constexpr int CHALLENGE_SELECTION_FIRST_PUZZLE = 40;
    static constexpr int CHALLENGE_SELECTION_FIRST_CHALLENGE_RACE = 50;
    static constexpr int POST_FTUX_CAR_PAYOFF_MAIN_MENU = 60;
    static constexpr int STADIUM_TIME = 70;
    static constexpr int RACE_MODE = 80;
    static constexpr int POST_RACE_MODE_MAIN_MENU = 90;
    static constexpr int FTUX_COMPLETED = 99990;
};

/// The challenge button's onboarding look: the socket sprite behind it, moved.
struct MainMenuFtuxChallengeButton {
    static constexpr std::string_view FTUX_BACKGROUND_ID = "UI_Button_Socket_Blue_Flipped";
    static constexpr Engine::Vector3 FTUX_BACKGROUND_POSITION{-2.2f, 5.6f, 0.1f};
    /// Only the settings and challenge buttons stay; the challenge button pulses on its socket.
    static void Show(RXMainMenuContext* menu, Sprites::TamselSprite* background);
};

class MainMenuFtuxInitState : public MainMenuState {
public:
    MainMenuFtuxInitState() : MainMenuState(eMainMenuStateID::FTUX_INIT) {}

    void Initialize(MachineContext* context) override;
    /// A finished onboarding goes on to NEW_CAR_PAYOFF; else the step's action runs.
    void StartState() override;
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<MainMenuFtuxInitState>& /*f*/) {}

private:
    std::map<int, std::function<void()>> m_FtuxStepActionMap;
};

class MainMenuFtuxFirstIntroState : public MainMenuState, public Engine::INotificationReceiver {
public:
    static constexpr std::string_view WELCOME_VO = "ONBOARDING_WELCOME_ALT";
    static constexpr std::string_view ENGINE_TIMELINE_NAME = "EngineTimeline";

    Engine::Ref<Engine::Director> m_IntroSequenceTimeline;
    Engine::Ref<Engine::Transform> m_CarAnchor;
    Engine::Ref<Sprites::TamselSprite> m_ChallengeBackground;

    MainMenuFtuxFirstIntroState() : MainMenuState(eMainMenuStateID::FTUX_FIRST_MAIN_MENU_INTRO) {}

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void StartFtuxIntro();
    void PlayWelcomePrizeVO_1();
    void PlayCarPresentation_0();
    void PlayCarPresentation_1();
    void PlayEngineTimeline();
    /// The end of the intro: the car back in place, step 40, only the challenge way out.
    void ProcessIntoSequenceEnded();
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    static void DescribeFields(Engine::FieldTable<MainMenuFtuxFirstIntroState>& f);

private:
    Engine::Ref<Engine::Director> m_EngineTimelinePlayer;
    Engine::Vector3 m_AnchorPosition;
    Engine::Vector3 m_AnchorRotation;
};

class FtuxShowcaseSecondCarIntroState : public MainMenuState, public Engine::INotificationReceiver {
public:
    static constexpr float INTRO_DELAY = 1.0f;
    static constexpr std::string_view SECOND_CAR_VO = "ONBOARDING_PRESENTING_CLASSIC_QUINTREL_1";

    Engine::Ref<Engine::Director> m_SecondCarSequence;
    Engine::Ref<Sprites::TamselSprite> m_ChallengeBackground;

    FtuxShowcaseSecondCarIntroState() : MainMenuState(eMainMenuStateID::FTUX_POST_GARAGE_INTRO) {}

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void ProcessIntroSequenceDelayTimerDone();
    void OnPostGarageTimelineDone() { ProcessShowChallengeButtonTimerDone(); }
    void ProcessShowChallengeButtonTimerDone();
    void CleanUp() override;
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    static void DescribeFields(Engine::FieldTable<FtuxShowcaseSecondCarIntroState>& f);

private:
    ManualUpdateTimer m_IntroSequenceDelayTimer{INTRO_DELAY};
};

class FtuxFirstCarEarnedPayoffState : public MainMenuState, public Engine::INotificationReceiver {
public:
    static constexpr std::string_view BUILDERZONE_CTA_VO = "ONBOARDING_MAINMENU_BUILDERZONE_CTA";

    FtuxFirstCarEarnedPayoffState() : MainMenuState(eMainMenuStateID::FTUX_POST_FIRST_VEHICLE_PAYOFF) {}

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void OnCarDrivesOff();
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    static void DescribeFields(Engine::FieldTable<FtuxFirstCarEarnedPayoffState>& /*f*/) {}

private:
    GameEnums::eVehicleID m_VehicleId = GameEnums::eVehicleID::NONE;
};

class MainMenuFtuxPostSecondVehiclePayoffState : public MainMenuState {
public:
    MainMenuFtuxPostSecondVehiclePayoffState() : MainMenuState(eMainMenuStateID::FTUX_POST_SECOND_VEHICLE_PAYOFF) {}

    void Initialize(MachineContext* context) override;
    void StartState() override;

    static void DescribeFields(Engine::FieldTable<MainMenuFtuxPostSecondVehiclePayoffState>& /*f*/) {}
};

class MainMenuFtuxPostRaceModeState : public MainMenuState, public Engine::INotificationReceiver {
public:
    static constexpr float INTRO_DELAY = 1.0f;
    static constexpr std::string_view THIRD_CAR_VO = "ONBOARDING_PRESENTING_CLASSIC_QUINTREL_1";
    static constexpr std::string_view WORLDWIDE_VO = "RX_VO_ONBOARDING_WORLDWIDE_SEQUENCE";

    Engine::Ref<Engine::Director> m_ThirdCarSequence;
    Engine::Ref<ChallengeManager> m_ChallengeManager;  // not used by the state

    MainMenuFtuxPostRaceModeState() : MainMenuState(eMainMenuStateID::FTUX_POST_RACE_MODE) {}

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    /// The third car plays; the onboarding is completed and its finish reported.
    void ProcessIntroSequenceDelayTimerDone();
    void OnTimelineDone(Engine::Director* director);
    void OnChallengeCardShow();
    void OnBannerGone();
    void CleanUp() override;
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;
    bool IsPostRaceFTUX() const { return m_IsPostRaceFTUX; }

    static void DescribeFields(Engine::FieldTable<MainMenuFtuxPostRaceModeState>& f);

private:
    void UnsubscribeFromSequence();

    ManualUpdateTimer m_IntroSequenceDelayTimer{INTRO_DELAY};
    bool m_IsPostRaceFTUX = false;
    bool m_SubscribedToSequence = false;
};

class MainMenuGoToRaceState : public MainMenuState {
public:
    static constexpr std::string_view GO_TO_CAR_SELECTION = "GO_TO_CAR_SELECTION";

    MainMenuGoToRaceState() : MainMenuState(eMainMenuStateID::FTUX_FORCE_RACE) {}

    /// At step 80 the first non-empty saved track is raced through car
    /// selection; without one the state logs and ends.
    void StartState() override;

    static void DescribeFields(Engine::FieldTable<MainMenuGoToRaceState>& /*f*/) {}
};

}  // namespace Tamsel::Racing
