// The challenge zone's state machine and the base of its states: the states
// set up the screen, lead through the challenge onboarding's last visit,
// and then rest while the player acts through the buttons. The context
// holds the zone's buttons and, for the states, the player's onboarding.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/FlowMachineContext.h"
#include "game/framework/states/FlowMachineState.h"

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class ChallengeZoneUIManager;
class IFtuxProgress;

class ChallengeZoneContext : public FlowMachineContext {
public:
    /// Takes the onboarding, then initialises every state.
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;

    ChallengeZoneUIManager* UIManager() const { return m_UIManager.get(); }
    /// The onboarding; may be absent.
    IFtuxProgress* Ftux() const { return m_Ftux; }

    static void DescribeFields(Engine::FieldTable<ChallengeZoneContext>& fields);

    Engine::Ref<ChallengeZoneUIManager> m_UIManager;

private:
    IFtuxProgress* m_Ftux = nullptr;  // taken when initialised
};

/// A state of the zone: it keeps its context, dropped when destroyed.
class ChallengeZoneState : public FlowMachineState {
public:
    void Initialize(MachineContext* context) override;
    ChallengeZoneContext* ZoneContext() const { return m_ZoneContext.get(); }

    static void DescribeFields(Engine::FieldTable<ChallengeZoneState>& /*fields*/) {}

protected:
    void OnDestroy() override;

    Engine::Ref<ChallengeZoneContext> m_ZoneContext;  // the owner
};

/// Sets up the buttons when initialised; updates both cards and ends when started.
class ChallengeZoneInitializationState : public ChallengeZoneState {
public:
    void Initialize(MachineContext* context) override;
    void StartState() override;

    static void DescribeFields(Engine::FieldTable<ChallengeZoneInitializationState>& /*fields*/) {}
};

/// The first visit after the first car payoff (once): every button but back
/// off, back hinted, and the onboarding's closing voice-over. Touches stay
/// off only while that voice-over really plays.
class ChallengeZoneLastFtuxState : public ChallengeZoneState {
public:
    static constexpr std::string_view CHALLENGE_ZONE_SHOWN_LAST_STEP = "CHALLENGE_ZONE_SHOWN_LAST_STEP";
    static constexpr std::string_view COMPLETE_SEQUENCE_VO = "RX_VO_ONBOARDING_CHALLENGE_COMPLETE_SEQUENCE";
    static constexpr int STEP_POST_FTUX_CAR_PAYOFF_MAIN_MENU = 60;

    void Initialize(MachineContext* context) override;
    void StartState() override;

    static void DescribeFields(Engine::FieldTable<ChallengeZoneLastFtuxState>& fields);

    std::vector<Engine::Ref<UI::UIButton>> m_ButtonsToDisable;
    // Seam: the sprites grayed out and the back button's idle hint; the UI toolkit's sprites and hint effects (subsystem 2).

private:
    void OnVoiceOverEnded();

    bool m_ShownLastStep = false;  // read when initialised
};

/// Starts and stays: the player acts through the buttons.
class ChallengeZoneIdleState : public ChallengeZoneState {
public:
    static void DescribeFields(Engine::FieldTable<ChallengeZoneIdleState>& /*fields*/) {}
};

}  // namespace Tamsel::Racing
