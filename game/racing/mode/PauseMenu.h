// The pause popup's panel of buttons: resume, restart (after a
// confirmation), the track builder, the race-control settings and home.
// `PauseMenu` serves races; `RaceChallengePauseMenu` serves the challenge
// modes (race challenges, and the endless runner and the monster-truck
// stadium, which pause through the same popup): it never offers the builder,
// cancels the challenge on leaving and restarts the other modes in place.
//
// Every button acts only while the main panel is SHOWN, so one press leads
// to one action: a press while the panel slides or is away does nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/telemetry/EndlessRunnerTelemetry.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class EliteUIPanel;
class IPauseState;
class PausePopupView;
class RacingModePauseState;

class PauseMenu : public Engine::Behaviour {
public:
    static constexpr std::string_view RESTART_RACE_CONFIRMATION = "RESTART_RACE_CONFIRMATION";

    // --- Set with the scene
    Engine::Ref<UI::UIButton> m_HomeButton;
    Engine::Ref<EliteUIPanel> m_HomeButtonPanel;
    Engine::Ref<EliteUIPanel> m_MainUIPanel;
    Engine::Ref<Engine::GameObject> m_MainVisualContainer;
    Engine::Ref<Engine::GameObject> m_BackgroundContainer;
    Engine::Ref<Engine::Transform> m_Title;
    Engine::Ref<UI::UIButton> m_PlayButton;
    Engine::Ref<UI::UIButton> m_RestartButton;
    Engine::Ref<UI::UIButton> m_GoToBuildButton;
    Engine::Ref<UI::UIButton> m_GoToRaceControlsMenuButton;
    // The world-track layout.
    Engine::Ref<Engine::GameObject> m_BackgroundContainerWorldwide;
    Engine::Ref<Engine::Transform> m_TitleWorldwideAnchor;
    Engine::Ref<Engine::Transform> m_RaceControlsWorldwideAnchor;
    Engine::Ref<Engine::Transform> m_RestartWorldwideAnchor;
    Engine::Ref<Engine::Transform> m_PlayWorldwideAnchor;

    PauseMenu();
    ~PauseMenu() override;

    virtual void Init(RacingModePauseState* pauseState, bool isMultiplayer);
    virtual void Init(IPauseState* pauseState, bool isMultiplayer);
    virtual void CleanUp();

    /// Activates the main visual container and slides the main panel in.
    void ShowPausePanel();
    /// The home-button panel slides out / in while another popup covers this one.
    void OnFocusLost();
    void OnFocusGain();
    void FireBackButton() { OnBackButtonFired(); }
    /// Counts a restarted race, then car selection.
    void OnRestartConfirmed();
    void OnYesButtonFired() { OnCarSelectionButtonFired(); }
    void OnNoButtonFired() { ShowPausePanel(); }
    /// With an audio manager: sounds unpaused, looping sounds and the music resumed.
    static void ResumeAudio();

    RacingModePauseState* RacePauseState() const { return m_PauseState.get(); }
    IPauseState* OtherPauseState() const { return m_EndlessPauseState; }
    bool IsMultiplayer() const { return m_IsMultiplayer; }
    const std::string& BackButtonFlowAction() const { return m_BackButtonFlowAction; }

    static void DescribeFields(Engine::FieldTable<PauseMenu>& f);

protected:
    virtual void DoInit(bool isMultiplayer);
    virtual void OnBackButtonFired();
    virtual void TriggerCarSelectAction();
    virtual void OnCarSelectionButtonFired();
    virtual void TryRepositionPauseButtons();
    virtual void RepositionPauseButtons(bool showDefaultRacePauseMenu);

    void OnDestroy() override;

    bool IsMainPanelShown() const;
    /// The main panel slides out; once hidden the pause state resumes and the popup closes.
    void ResumeWhenHidden();
    void SetMainVisualContainerActive(bool active) const;

    std::string m_BackButtonFlowAction = "CLOSE";

private:
    void OnPlayButtonFired();
    void OnRestartButtonFired();
    void OnGoToBuildButtonFired();
    void OnRaceControlsMenuButtonFired();
    void OnHomeButtonFired() { OnBackButtonFired(); }
    void OnMainPanelComplete(bool isHidden, EliteUIPanel* panel);
    void AttachButtons();
    void DetachButtons();

    Engine::Ref<RacingModePauseState> m_PauseState;  // the race's pause, or none
    IPauseState* m_EndlessPauseState = nullptr;      // another mode's pause, or none
    bool m_IsMultiplayer = false;
};

class RaceChallengePauseMenu : public PauseMenu {
public:
    // --- Set with the scene
    Engine::Ref<PausePopupView> m_PauseView;

    static void DescribeFields(Engine::FieldTable<RaceChallengePauseMenu>& f);

protected:
    /// Sends the endless run's report now (a pause view with telemetry only).
    void SendEndlessRunnerTelemetry();
    void DoInit(bool isMultiplayer) override;
    void OnBackButtonFired() override;
    void TriggerCarSelectAction() override;
    void OnCarSelectionButtonFired() override;
    void TryRepositionPauseButtons() override;
    /// Tells the challenge progression that the race challenge was cancelled.
    virtual void SendChallengeCancelledEvent();

private:
    bool m_HasTelemetry = false;                                               // set when the pause view is set
    std::unique_ptr<Events::EndlessRunnerTelemetry> m_EndlessRunnerTelemetry;  // the run's report, for the pause view
};

}  // namespace Tamsel::Racing
