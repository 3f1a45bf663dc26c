// The first visit of a day starts with the onboarding level: ONBOARDING_POPUP
// darkens the arena around the breakable, points at it with the tap hint and
// a voice-over every 8 seconds until the truck drives there, fills the
// counter halfway with an arrow to it while a second voice-over plays
// (skippable), flashes to white, records the day as done and reloads the
// mode with the next real level. Closing the screen midway records nothing.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/stadium_mode/MonsterTruckStadiumState.h"

namespace Engine {
class GameObject;
class Material;
class Renderer;
}  // namespace Engine

namespace Tamsel::UI {
class UIButton;
class UIPanel;
}  // namespace Tamsel::UI

namespace RXN {

class FtuxMTStadiumLevel;
class MTStadiumLevel;

class MonsterTruckStadiumOnboardingState : public MonsterTruckStadiumState {
public:
    static constexpr std::string_view LAST_FTUX_DATE_KEY = "MTStadiumLastFtuxDate";
    static constexpr float HINT_REPEAT_TIME = 8.0f;
    static constexpr std::string_view TAP_VO = "RX_VO_MONSTER_STADIUM_FTUX_SEQUENCE_1";
    static constexpr std::string_view COUNTER_VO = "RX_VO_MONSTER_STADIUM_FTUX_SEQUENCE_2";

    MonsterTruckStadiumOnboardingState();
    ~MonsterTruckStadiumOnboardingState() override;
    void Initialize(Tamsel::Racing::MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CleanUp() override;

    /// The skip button during the second voice-over.
    void OnInterrupt();
    const Tamsel::Racing::ManualUpdateTimer& HintTimer() const { return m_HintTimer; }

    static void DescribeFields(Engine::FieldTable<MonsterTruckStadiumOnboardingState>& fields);

private:
    void OnLoadingScreenGone();
    void OnFirstTapHint();
    void OnMovingToTap();
    void OnArrived();
    void PrepareEnd();
    void Finish();
    void OnNextLevelLoaded(MTStadiumLevel* level);
    void Unhook();
    void UnhookLoadingScreen();
    static std::string TodayDateString(const MonsterTruckStadiumContext* context);
    static Engine::Tweening::Tween FadeAlpha(Engine::Material* material, float alpha, float duration);

    Engine::Ref<Engine::Renderer> m_CameraOverlay;
    Engine::Ref<Engine::Renderer> m_InterfaceOverlay;
    Engine::Ref<Engine::Renderer> m_WhiteOverlay;
    Engine::Ref<Engine::GameObject> m_ScoreArrow;
    Engine::Ref<Engine::GameObject> m_ScoreMask;
    Engine::Ref<Tamsel::UI::UIButton> m_SkipButton;
    Engine::Ref<Tamsel::UI::UIPanel> m_SkipButtonPanel;

    // Run time.
    std::shared_ptr<Engine::Material> m_CameraOverlayMaterial;     // this state's copy
    std::shared_ptr<Engine::Material> m_InterfaceOverlayMaterial;  // this state's copy
    std::shared_ptr<Engine::Material> m_WhiteOverlayMaterial;      // this state's copy
    Engine::Tweening::TweenHandle m_FadeTween;
    Engine::Tweening::TweenHandle m_InterfaceFadeTween;
    Engine::Tweening::TweenHandle m_WhiteFadeTween;
    Tamsel::Racing::ManualUpdateTimer m_HintTimer{HINT_REPEAT_TIME};
    Engine::Ref<FtuxMTStadiumLevel> m_FtuxLevel;
    bool m_WaitsForLoadingScreen = false;
    bool m_HasFinished = false;  // the finish steps ran for this entry
};

}  // namespace RXN
