// The ends of the main menu's state chain: the initialization that wires the
// menu's pieces and meets a new day, the new-challenge hint that pulses one
// button, and the idle state in which the player chooses (it never ends).
#pragma once

#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/mainmenu/MainMenuState.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class ChallengeManager;
class IdleVOPlayer;
class SeasonalVOPlayer;
class ValidatedTimeService;

class RXMainMenuInitializationState : public MainMenuState {
public:
    static constexpr std::string_view RELOAD_MAIN_MENU = "RELOAD_MAIN_MENU";
    static constexpr std::string_view WELCOME_BACK_VO = "WELCOME_BACK_RANDOM";

    RXMainMenuInitializationState() : MainMenuState(eMainMenuStateID::INITIALIZATION) {}

    /// Wires the menu's pieces, in their order.
    void Initialize(MachineContext* context) override;
    /// A reload of the menu counts as a new day.
    void OnViewLoaded() override;
    /// Ends at once.
    void StartState() override;
    /// On to the chain; the menu music unless a car payoff or the first car's payoff follows.
    void EndState() override;
    void OnPayoffClosed() { EndState(); }
    /// After the onboarding: a presented reward only greets; else the platform
    /// and the buttons go so that the new car can be shown.
    void OnNewDay();
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<RXMainMenuInitializationState>& /*f*/) {}

private:
    void Unsubscribe();

    Engine::Ref<ValidatedTimeService> m_ValidatedTimeService;
    bool m_IsSubscribed = false;
};

class RXMainMenuIdleState : public MainMenuState {
public:
    static constexpr float VEHICLE_PLATFORM_TURN_SPEED = 6.0f;  // degrees per second
    static constexpr float TIME_BETWEEN_VOS = 30.0f;
    static constexpr std::string_view IDLE_VO = "MAINMENU_IDLE_RANDOM";

    Engine::Ref<ChallengeManager> m_ChallengeManager;
    Engine::Ref<SeasonalVOPlayer> m_SeasonalVOPlayer;

    RXMainMenuIdleState();
    ~RXMainMenuIdleState() override;

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    void OnFocusLost() override;
    void OnFocusGain() override;
    void CleanUp() override;

    bool ButtonsActive() const { return m_ButtonsIsActive; }
    IdleVOPlayer* GetIdleVOPlayer() const { return m_IdleVOPlayer.get(); }

    static void DescribeFields(Engine::FieldTable<RXMainMenuIdleState>& f);

private:
    void ActivateButtons();
    bool IsAdShowing() const;

    std::unique_ptr<IdleVOPlayer> m_IdleVOPlayer;
    Engine::Ref<Engine::Transform> m_VehiclePlatformAnchor;
    bool m_ButtonsIsActive = false;
};

class RXMainMenuNewChallengeHintState : public MainMenuState {
public:
    static constexpr std::string_view CHALLENGE_CTA_VO = "CHALLENGEZONE_CTA_RANDOM";

    RXMainMenuNewChallengeHintState() : MainMenuState(eMainMenuStateID::NEW_CHALLENGE_HINT) {}

    void StartState() override;
    void SetHint();

    static void DescribeFields(Engine::FieldTable<RXMainMenuNewChallengeHintState>& /*f*/) {}
};

}  // namespace Tamsel::Racing
