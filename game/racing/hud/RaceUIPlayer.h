// One human player's race HUD: the control widgets (acceleration and boost
// buttons, steering input, steering wheel), the sliding panel that holds the
// race buttons, and the time, lap, wrong-way, position-bar and countdown
// widgets. Four sit in the race scene (one-player controls on the left or the
// right, and the two halves of a split screen); the HUD root binds the ones in
// use to the human cars and advances them every frame. Every widget but the
// control widgets is optional; a use skips a missing one.
#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/events/PowerUpEvents.h"
#include "game/racing/hud/RaceControlWidgets.h"

namespace Tamsel::Racing {

class BoostEvent;
class EliteUIPanel;
class HintUIButtonEffect;
class RaceModeUI;
class RaceStatsHandler;
class RacingCountdown;
class RacingLapsUIHandler;
class RacingPositionProgressBarUIHandler;
class RacingTimeUIHandler;
class VehicleComponent;
class VehicleContext;
class VehicleCrashEvent;
class VehicleRespawnEvent;
class WrongWayUIHandler;

class RaceUIPlayer : public Engine::Behaviour {
public:
    static constexpr std::string_view BOTH_BUTTONS_ERROR =
        "[Race UI Player] With the new controls scheme, only one of the two buttons can be visible at a time";
    /// How far the tap hint sits in front of the boost button's hint.
    static constexpr float TAP_HINT_Z_OFFSET = -5.0f;

    RaceUIPlayer();
    ~RaceUIPlayer() override;

    /// Binds the HUD to a car: its widgets, the car's game events, the bar for this race.
    void SetVehicleContext(VehicleContext* context, RaceStatsHandler* raceStatsHandler, RaceModeUI* raceModeUI);
    /// Forgets the car and stops hearing its events.
    void ReleaseVehicleContext();
    /// Activates the HUD, then shows the boost button.
    void Show();
    /// Hides the boost button, tells the lap counter, deactivates the HUD.
    void Hide();
    void SetEnabled(bool enabled);
    void SetButtonsStatus(bool isAccelerationVisible, bool isBoostVisible, bool forceSteeringWheelShow);
    void UpdateUIElements(float deltaTime);
    void UpdateProgressionBar(float leftSideRatio, float rightSideRatio);
    void PowerupPickedUp(eVehiclePowerupPickupType pickupType);
    void ShowRaceButtonsPanel();
    void HideRaceButtonsPanel(std::function<void()> onRaceButtonPanelHidden);
    void TriggerCTAOnAccelerationButton();
    void StopCTAOnAccelerationButton();
    void TriggerCTAOnBoostButton(bool triggerHandHint);
    void StopCTAOnBoostButton();
    void CleanUp();

    /// A car is bound.
    bool IsInUse() const { return m_VehicleContext != nullptr; }
    /// The player id of the bound car (NONE without one).
    GameEnums::ePlayerID PlayerID() const;
    VehicleContext* GetVehicleContext() const { return m_VehicleContext; }
    /// Activates or deactivates the HUD object.
    void SetActive(bool active);

    IBoostUIController* BoostUIController() const;
    IRaceButtonUI* AccelerationUIController() const;
    IRaceInputDirectionController* RaceInputDirectionController() const;
    ISteeringWheelUI* SteeringWheelUI() const;
    RacingPositionProgressBarUIHandler* ProgressionBarHandler() const { return m_RaceProgressBar.get(); }
    RacingTimeUIHandler* GetRacingTimeUIHandler() const { return m_RacingTimeUIHandler.get(); }
    RacingCountdown* RaceCountdown() const { return m_RaceCountdown.get(); }
    RacingLapsUIHandler* GetRacingLapsUIHandler() const { return m_RacingLapsUIHandler.get(); }
    WrongWayUIHandler* GetWrongWayUIHandler() const { return m_WrongWayUIHandler.get(); }
    EliteUIPanel* RaceButtonsPanel() const { return m_RaceButtonsPanel.get(); }

    // --- Attach points: the race controls put their widgets here (each a component that
    // implements its interface).
    void AttachControls(Engine::Behaviour* boost, Engine::Behaviour* acceleration, Engine::Behaviour* inputDirection,
                        Engine::Behaviour* steeringWheel);
    // --- Scene references of the other widgets.
    void SetWidgets(RacingTimeUIHandler* time, RacingLapsUIHandler* laps, WrongWayUIHandler* wrongWay,
                    RacingCountdown* countdown);
    void SetProgressBars(RacingPositionProgressBarUIHandler* withoutLaps, RacingPositionProgressBarUIHandler* withLaps);
    void SetRaceButtonsPanel(EliteUIPanel* panel);

    static void DescribeFields(Engine::FieldTable<RaceUIPlayer>& f);

protected:
    void OnDestroy() override { CleanUp(); }

private:
    void OnBoostEvent(BoostEvent& boost);
    void OnVehicleCrash(VehicleCrashEvent& crash);
    void OnVehicleRespawn(VehicleRespawnEvent& respawn);
    void OnRaceButtonsPanelCompleted(bool isHidden, EliteUIPanel* panel);
    void RemoveGameEventHandlers();

    Engine::Ref<Engine::Behaviour> m_BoostUIController;             // an IBoostUIController
    Engine::Ref<Engine::Behaviour> m_AccelerationUIController;      // an IRaceButtonUI
    Engine::Ref<Engine::Behaviour> m_RaceInputDirectionController;  // an IRaceInputDirectionController
    Engine::Ref<Engine::Behaviour> m_SteeringWheelUI;               // an ISteeringWheelUI (optional)
    Engine::Ref<RacingTimeUIHandler> m_RacingTimeUIHandler;
    Engine::Ref<RacingLapsUIHandler> m_RacingLapsUIHandler;
    Engine::Ref<WrongWayUIHandler> m_WrongWayUIHandler;
    Engine::Ref<RacingPositionProgressBarUIHandler> m_RaceProgressBarWithoutLapsUI;
    Engine::Ref<RacingPositionProgressBarUIHandler> m_RaceProgressBarWithLapsUI;
    Engine::Ref<RacingCountdown> m_RaceCountdown;
    Engine::Ref<EliteUIPanel> m_RaceButtonsPanel;  // slides the race buttons in and out
    Engine::Ref<HintUIButtonEffect> m_AccelerationHintUIButtonEffect;
    Engine::Ref<HintUIButtonEffect> m_BoostHintUIButtonEffect;

    VehicleContext* m_VehicleContext = nullptr;  // the car this HUD drives (the vehicle manager's)
    Engine::Ref<RaceModeUI> m_RaceModeUI;
    Engine::Ref<RacingPositionProgressBarUIHandler> m_RaceProgressBar;  // the bar chosen for this race
    std::function<void()> m_OnRaceButtonPanelHidden;                    // runs once when the panel is hidden
};

}  // namespace Tamsel::Racing
