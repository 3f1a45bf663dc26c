// The stadium states that bring a level up and run it: INITIALIZE (the level
// chosen, loaded and placed, the truck spawned, the loading screen let go, the
// onboarding branch and the challenge attempt), INTRO (the truck on its
// display anchor while the intro sequence plays, once per opening, skipped
// with two presses), COUNTDOWN (3-2-1 with touch navigation off), START (the
// truck's spotlight), PLAY (scoring to the target, the pause button, the
// hint, voice-over and crowd timers, the play duration) and PAUSE (the pause
// popup: resume through the countdown, restart in place, home).
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/motion/SequenceAsset.h"
#include "framework/core/utilities/Timer.h"
#include "game/framework/states/IPauseState.h"
#include "game/stadium_mode/MonsterTruckStadiumState.h"

namespace Engine {
class Director;
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Input {
struct TouchEvent;
}

namespace Tamsel::UI {
class UIButton;
class UIPanel;
}  // namespace Tamsel::UI

namespace Tamsel::Racing {
class RacingCountdown;
}

namespace KOVA::Characters {
class WheelsController;
}

namespace RXN {

class MTStadiumLevel;
class MTStadiumScoreEvent;
class MonsterTruckStadiumIntroState;

class MonsterTruckStadiumInitializationState : public MonsterTruckStadiumState {
public:
    MonsterTruckStadiumInitializationState();
    void StartState() override;
    void CancelState() override;
    void CleanUp() override;
    /// The loader's callback: the level is in the scene.
    void OnLevelLoaded(MTStadiumLevel* level);

    static void DescribeFields(Engine::FieldTable<MonsterTruckStadiumInitializationState>& fields);

private:
    void OnReady();
    void UnhookLoadingScreen();

    Engine::Ref<Tamsel::Racing::RacingCountdown> m_Countdown;
    Engine::Ref<MonsterTruckStadiumIntroState> m_IntroState;
    bool m_WaitsForLoadingScreen = false;
};

/// The intro sequence calls PlayIntroSFX by a marker of its signal track.
class MonsterTruckStadiumIntroState : public MonsterTruckStadiumState, public Engine::INotificationReceiver {
public:
    MonsterTruckStadiumIntroState();
    void Initialize(Tamsel::Racing::MachineContext* context) override;
    void StartState() override;
    void CleanUp() override;

    /// The first press shows the skip panel; a press while it shows skips.
    void OnSkipButtonPressed();
    /// Plays the intro sound once (a step of the sequence).
    void PlayIntroSFX();
    /// The onboarding level: the truck is set up and the intro's end runs at once.
    void SkipIntroForFtux();
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    bool HasPlayedIntro() const { return m_HasPlayedIntro; }
    Tamsel::UI::UIButton* SkipButton() const { return m_SkipButton.get(); }
    Tamsel::UI::UIPanel* SkipPanel() const { return m_SkipPanel.get(); }

    static void DescribeFields(Engine::FieldTable<MonsterTruckStadiumIntroState>& fields);

private:
    void SetUpCharacter();
    void EndIntroSteps();
    void OnSequenceStopped(Engine::Director* director);
    void OnSequenceEnded();
    void HookSkipButton(bool hook);
    void ShowIntroElements(bool show);

    Engine::Ref<Engine::Transform> m_CharacterDisplayAnchor;
    Engine::Ref<Engine::GameObject> m_IntroElements;
    std::vector<Engine::Ref<Engine::GameObject>> m_HideDuringIntro;
    Engine::Ref<Engine::Director> m_IntroSequence;
    Engine::Ref<Tamsel::UI::UIPanel> m_SkipPanel;
    Engine::Ref<Tamsel::UI::UIButton> m_SkipButton;
    std::string m_IntroSFX;

    // Run time.
    Engine::Ref<KOVA::Characters::Character> m_Character;
    Engine::Ref<KOVA::Characters::WheelsController> m_Wheels;
    Engine::Ref<Engine::Transform> m_FormerParent;
    Engine::Vector3 m_FormerLocalPosition;
    Engine::Quaternion m_FormerLocalRotation;
    bool m_HasCharacterSetUp = false;
    bool m_HasPlayedIntro = false;  // once per opening of the screen
};

class MonsterTruckStadiumCountdownState : public MonsterTruckStadiumState {
public:
    MonsterTruckStadiumCountdownState();
    void StartState() override;
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<MonsterTruckStadiumCountdownState>& fields);

private:
    void OnCountdownDone();
    void Unhook();

    Engine::Ref<Tamsel::Racing::RacingCountdown> m_Countdown;
};

class MonsterTruckStadiumStartState : public MonsterTruckStadiumState {
public:
    MonsterTruckStadiumStartState();
    void StartState() override;

    static void DescribeFields(Engine::FieldTable<MonsterTruckStadiumStartState>&) {}
};

class MonsterTruckStadiumPlayState : public MonsterTruckStadiumState {
public:
    static constexpr float CROWD_SFX_INTERVAL = 10.0f;
    static constexpr float INACTIVITY_VO_INTERVAL = 8.0f;
    static constexpr float HINT_INACTIVITY_DURATION = 10.0f;
    static constexpr float VO_DELAY = 0.5f;

    MonsterTruckStadiumPlayState();
    void Initialize(Tamsel::Racing::MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;

    /// The level restarts: the score goes back to 0 and the counter empties.
    void OnRestart();
    void SetPauseButtonsActive(bool active);

    float Score() const { return m_Score; }
    /// What the truck did on the level since PLAY began: boosts started, jumps taken and the statuses it took
    /// (one bit per car status).
    int Boosts() const { return m_Boosts; }
    int Jumps() const { return m_Jumps; }
    unsigned StatusesTaken() const { return m_StatusesTaken; }
    const Tamsel::Utilities::Timer& CrowdTimer() const { return m_CrowdTimer; }
    const Tamsel::Utilities::Timer& InactivityTimer() const { return m_InactivityTimer; }

    static void DescribeFields(Engine::FieldTable<MonsterTruckStadiumPlayState>& fields);

private:
    void OnScoreEvent(MTStadiumScoreEvent& scoreEvent);
    void OnPausePressed();
    void OnHintTouch(Tamsel::Input::TouchEvent touchEvent);
    void OnVOTouchBegan(Tamsel::Input::TouchEvent touchEvent);
    void OnVOTouchEnded(Tamsel::Input::TouchEvent touchEvent);
    void HookTouches(bool hook);
    void StopTimers();
    void Unhook();
    /// Counts what the current truck starts this frame: a boost, a jump (it rides a ramp's anchor, away from
    /// the characters' anchor) or a car status.
    void WatchTheTruck();

    Engine::Ref<Tamsel::UI::UIButton> m_PauseButton;
    Engine::Ref<Engine::Transform> m_PauseButtonRightScreenAnchor;
    std::string m_InactivityVO;
    std::vector<std::string> m_CrowdSFXs;

    // Run time.
    Tamsel::Utilities::Timer m_InactivityTimer;
    Tamsel::Utilities::Timer m_CrowdTimer;
    float m_Score = 0.0f;
    float m_PlayStartTime = 0.0f;
    int m_Boosts = 0;
    int m_Jumps = 0;
    unsigned m_StatusesTaken = 0;
    bool m_WasBoosting = false;
    bool m_WasJumping = false;
    int m_LastStatus = 0;
};

class MonsterTruckStadiumPauseState : public MonsterTruckStadiumState, public Tamsel::Racing::IPauseState {
public:
    MonsterTruckStadiumPauseState();
    void StartState() override;

    void ResumePressed() override;
    void OnHomeButtonPressed() override;
    void UnPauseStage();
    const std::string& BackButtonFlowAction() const override { return m_BackButtonFlowAction; }
    bool ShowHomeButton() const override { return m_ShowHomeButton; }
    Tamsel::Racing::GameSceneContext* Context() const override;

    static void DescribeFields(Engine::FieldTable<MonsterTruckStadiumPauseState>& fields);

private:
    static void ResumeAudio();

    std::string m_BackButtonFlowAction = "CLOSE";
    bool m_ShowHomeButton = true;
};

}  // namespace RXN
