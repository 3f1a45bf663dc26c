// The challenge zone's state machine and the base of its states: the states
// set up the screen, lead through the challenge onboarding's last visit,
// and then rest while the player acts through the buttons. The context
// holds the zone's buttons and, for the states, the player's onboarding.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "game/framework/states/FlowMachineContext.h"
#include "game/framework/states/FlowMachineState.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Tamsel::UI {
class UIButton;
}
namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class ChallengeZoneUIManager;
class HintUIButtonEffect;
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

    Engine::Color m_GrayOutColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    std::vector<Engine::Ref<UI::UIButton>> m_ButtonsToDisable;
    std::vector<Engine::Ref<Sprites::TamselSprite>> m_SpritesToGrayOut;
    Engine::Ref<HintUIButtonEffect> m_BackButtonHintEffect;  // hints the way out

private:
    void OnVoiceOverEnded();

    bool m_ShownLastStep = false;  // read when initialised
};

/// The challenge onboarding's choice of the first puzzle (step 40) or the
/// first race challenge (step 50): the other buttons off, the step's button
/// pulsing, and a hint voice-over every five seconds at the puzzle step. At
/// those steps the state stays until the player chooses; at any other it
/// ends at once.
class ChallengeZoneFirstFTUXState : public ChallengeZoneState {
public:
    static constexpr std::string_view INTRO_VO = "ONBOARDING_CHALLENGEZONE_INTRO_1";
    static constexpr std::string_view RETURN_VO = "ONBOARDING_CHALLENGEZONE_RETURN1_1";
    static constexpr std::string_view HINT_VO = "ONBOARDING_FREEBUILDER_STUNT_TAB_CTA";
    static constexpr float HINT_TIME = 5.0f;
    static constexpr int STEP_FIRST_PUZZLE = 40;
    static constexpr int STEP_FIRST_CHALLENGE_RACE = 50;

    ChallengeZoneFirstFTUXState();
    ~ChallengeZoneFirstFTUXState() override;

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void GainFocus(const ParameterDictionary& parameters) override;
    void CleanUp() override;

    /// The hint voice-overs played since the state started.
    int HintCount() const { return m_HintCount; }

    static void DescribeFields(Engine::FieldTable<ChallengeZoneFirstFTUXState>& fields);

    Engine::Color m_GrayOutColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    std::vector<Engine::Ref<Engine::GameObject>> m_ObjectsToHide;
    std::vector<Engine::Ref<UI::UIButton>> m_PuzzleStepButtonsToDisable;
    std::vector<Engine::Ref<Sprites::TamselSprite>> m_PuzzleStepSpritesToGrayOut;
    Engine::Ref<HintUIButtonEffect> m_PuzzleStepButtonEffect;
    std::vector<Engine::Ref<UI::UIButton>> m_RaceStepButtonsToDisable;
    std::vector<Engine::Ref<Sprites::TamselSprite>> m_RaceStepSpritesToGrayOut;
    Engine::Ref<HintUIButtonEffect> m_RaceStepButtonEffect;

private:
    int Step() const;
    void OnHintTimerDone();
    void OnChallengeButtonFired();
    void StopListening();

    ManualUpdateTimer m_HintTimer;   // the pause between two hints
    bool m_WaitingForFocus = false;  // the return voice-over waits for the rate prompt to close
    int m_HintCount = 0;
};

/// After a challenge, the house ad of the challenge exit: the state ends when
/// the ad ends, or at once when none shows.
class ChallengeZoneMarketing : public ChallengeZoneState {
public:
    void StartState() override;
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<ChallengeZoneMarketing>& /*fields*/) {}

private:
    void OnAdEnded();
};

/// Starts and stays: the player acts through the buttons.
class ChallengeZoneIdleState : public ChallengeZoneState {
public:
    static void DescribeFields(Engine::FieldTable<ChallengeZoneIdleState>& /*fields*/) {}
};

}  // namespace Tamsel::Racing
