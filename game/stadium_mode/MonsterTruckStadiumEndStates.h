// The stadium states that close a won level: SLOW_DOWN (the truck stopped,
// the game eased to half speed, the score bar leaving and a finish banner
// with a buzzer, all timed in real seconds), OUTRO (the level gone, the
// truck on its display anchor while the outro sequence plays, skipped with
// two presses) and GAME_OVER (the completion recorded and the red-wheel
// payoff opened with one wheel).
#pragma once

#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/motion/Tween.h"
#include "framework/core/utilities/Timer.h"
#include "game/stadium_mode/MonsterTruckStadiumState.h"

namespace Engine {
class Director;
class GameObject;
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Tamsel::UI {
class UIButton;
class UIPanel;
}  // namespace Tamsel::UI

namespace KOVA::Characters {
class WheelsController;
}

namespace KOVA::Services {
class TimescaleService;
}

namespace RXN {

class MonsterTruckStadiumSlowDownState : public MonsterTruckStadiumState {
public:
    static constexpr float SCREEN_FADE_TIME = 0.2f;
    static constexpr float SCREEN_FADE_ALPHA = 0.6f;
    /// The state's length when the scene gives none (or none above 0).
    static constexpr float DEFAULT_STATE_DURATION = 3.0f;

    MonsterTruckStadiumSlowDownState();
    void StartState() override;
    void CleanUp() override;

    /// The state's length in real seconds (the scene's, else the default).
    float StateDuration() const;
    bool HasStateTimer() const { return m_StateTimer != nullptr; }

    static void DescribeFields(Engine::FieldTable<MonsterTruckStadiumSlowDownState>& fields);

protected:
    void Update() override;

private:
    void OnHideBar();
    void OnStateDone();
    void DisposeTimers();

    float m_StateDuration = 0.0f;  // set in the scene
    float m_TimeScaleTarget = 0.5f;
    float m_TimeScaleEaseDuration = 1.0f;
    float m_BarHideTime = 2.0f;
    Engine::Ref<Engine::ParticleSystem> m_BarParticles;
    Engine::Ref<Engine::GameObject> m_CompletedFlag;
    Engine::Ref<Engine::GameObject> m_CompletedCounter;
    Engine::Ref<Engine::MeshRenderer> m_ScreenFade;
    Engine::Ref<Engine::Transform> m_FinishText;

    // Run time.
    std::unique_ptr<Tamsel::Utilities::Timer> m_StateTimer;    // real time
    std::unique_ptr<Tamsel::Utilities::Timer> m_BarHideTimer;  // real time
    Engine::Ref<KOVA::Services::TimescaleService> m_TimescaleService;
    bool m_HasFetchedTimescaleService = false;
    Engine::Tweening::TweenHandle m_ScreenFadeTween;
    Engine::Tweening::TweenHandle m_FinishTextTween;
};

/// The outro sequence calls StartWheelRotation and StopWheelRotation by markers of its signal track.
class MonsterTruckStadiumOutroState : public MonsterTruckStadiumState, public Engine::INotificationReceiver {
public:
    MonsterTruckStadiumOutroState();
    void StartState() override;
    void CleanUp() override;

    void OnSkipButtonPressed();
    void StartWheelRotation();
    void StopWheelRotation();
    /// The sequence's own end step (also reached when the director stops).
    void OnOutroDone();
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    Tamsel::UI::UIButton* SkipButton() const { return m_SkipButton.get(); }
    Tamsel::UI::UIPanel* SkipPanel() const { return m_SkipPanel.get(); }

    static void DescribeFields(Engine::FieldTable<MonsterTruckStadiumOutroState>& fields);

private:
    void OnSequenceStopped(Engine::Director* director);
    void Unhook();

    Engine::Ref<Engine::GameObject> m_OutroElements;
    Engine::Ref<Engine::Transform> m_CharacterDisplayAnchor;
    Engine::Ref<Engine::Director> m_OutroSequence;
    Engine::Ref<Tamsel::UI::UIButton> m_SkipButton;
    Engine::Ref<Tamsel::UI::UIPanel> m_SkipPanel;

    // Run time.
    Engine::Ref<KOVA::Characters::WheelsController> m_Wheels;
};

class MonsterTruckStadiumGameOverState : public MonsterTruckStadiumState {
public:
    static constexpr std::string_view CROWD_LOOP_TAG = "CrowdAmbientLoop";

    MonsterTruckStadiumGameOverState();
    void StartState() override;

    static void DescribeFields(Engine::FieldTable<MonsterTruckStadiumGameOverState>&) {}
};

}  // namespace RXN
