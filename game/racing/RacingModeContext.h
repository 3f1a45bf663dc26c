// The mode context of every race scene (free race, race challenge, puzzle
// race): the race's state machine, driven by the scene's stage with its frame
// time, and what lives for the whole race scene around it: the HUD, one race
// camera per human car, one race clock per racer, the optional pickup and
// breakable managers, the race's sound player, the player evaluation and a
// full-screen overlay. It decides what a finished lap means: lap counting,
// the winner, the end of the race for a human, and the winner's margin that
// the AI's difficulty follows. The code below the racing mode asks it
// through IRaceModeQueries.
#pragma once

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/IRaceCountdown.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/framework/stage/IRacePlayerEvaluation.h"
#include "game/racing/CarDistanceProgressBars.h"
#include "game/racing/RaceStatsHandler.h"
#include "game/rendering/IRaceCameraHost.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tamsel::Racing::Audio {
class IRacingSFXPlayer;
}

namespace Tamsel::Racing {

class BreakableManager;
class PickupManager;
class PlayerEvaluationHandler;
class RaceEndGameEvent;
class RaceModeUI;
class RacingModeCountdownState;
class RacingModeCameraController;
class VehicleComponent;

class RacingModeContext : public GameSceneContext,
                          public IRaceModeQueries,
                          public IRacePlayerEvaluation,
                          public IRaceCountdown,
                          public IRaceCameraHost {
public:
    /// The built-in template of a race camera.
    /// The end-of-race badge each race camera gets when its template has none.
    static constexpr std::string_view RACE_RESULT_BADGE_PATH = "RacingMode/CameraController/Prefabs/RaceResultBadge";
    static constexpr std::string_view RACING_MODE_CAMERA_CONTROLLER_PATH =
        "RacingMode/CameraController/Prefabs/RacingModeCameraController";
    /// Every seat, in player order.
    static constexpr GameEnums::ePlayerID RACER_IDS[] = {
        GameEnums::ePlayerID::PLAYER_ONE,  GameEnums::ePlayerID::PLAYER_TWO,  GameEnums::ePlayerID::PLAYER_THREE,
        GameEnums::ePlayerID::PLAYER_FOUR, GameEnums::ePlayerID::PLAYER_FIVE, GameEnums::ePlayerID::PLAYER_SIX};
    /// The overlay material's colour property.
    static constexpr std::string_view OVERLAY_COLOR_KEY = "_Color";

    RacingModeContext();
    ~RacingModeContext() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::RacingModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::RacingModeContext; }
    /// A puzzle race keeps the puzzle's own finish piece.
    bool SpawnFinishLine() const override { return !m_IsFromPuzzleMode; }

    /// Once: the race clocks of the racers with a car, the overlay's own material (hidden),
    /// the HUD, the player evaluation, the pickups and breakables, then the machine.
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    /// The state, the cameras, the clocks, the HUD's time, the sounds, the evaluation.
    void UpdateContext(float deltaTime) override;
    void LateUpdateContext(float deltaTime) override;
    /// The machine, the HUD, the cameras, the clocks, the sounds, the evaluation, the
    /// pickups and breakables, in that order.
    void Cleanup() override;
    /// Takes "HasAIOpponent" (a bool) when the dictionary holds it.
    void ProcessFlowParameters(const ParameterDictionary& parameters);

    // --- What the race asks (IRaceModeQueries)
    bool IsFromPuzzleMode() const override { return m_IsFromPuzzleMode; }
    void SetIsFromPuzzleMode(bool value) { m_IsFromPuzzleMode = value; }
    /// Two people race on one device (the game status's seats, copied when the race scene starts).
    bool IsMultiplayer() const override { return m_IsMultiplayer; }
    void SetIsMultiplayer(bool value) { m_IsMultiplayer = value; }
    bool IsRaceChallenge() const override { return false; }
    /// The finish line's requests: the race's state of that id when it has one; a context
    /// without states only records the name.
    void SwitchRaceState(std::string_view stateId) override;
    /// The current state's id (the recorded name without a current state).
    const std::string& RaceStateId() const override;
    bool IsMarketingCameraActive() const override { return IsInMarketingMode(); }
    float GetRatioFromEnd(float distance) const override { return m_ProgressBars.GetRatioFromEnd(distance); }
    IRaceHUD* RaceHUD() const override;
    void StopRaceSFX() override;

    // --- The scene's parts
    RaceModeUI* GetRaceModeUI() const;
    void SetRaceModeUI(RaceModeUI* ui);
    PickupManager* GetPickupManager() const;
    void SetPickupManager(PickupManager* manager);
    BreakableManager* GetBreakableManager() const;
    void SetBreakableManager(BreakableManager* manager);
    /// The race's sound player, or null.
    Audio::IRacingSFXPlayer* SFXPlayer() const;
    void SetSFXPlayer(Engine::Behaviour* player) { m_SFXPlayer = player; }
    void SetOverlay(Engine::Renderer* overlay);
    Engine::Material* OverlayMaterial() const { return m_OverlayMaterial.get(); }
    PlayerEvaluationHandler* GetPlayerEvaluationHandler() const { return m_PlayerEvaluationHandler.get(); }
    /// The player evaluation's sampling of accelerate taps (the racing cars resume and pause it)
    /// and the launch levers' initial boost percentages, kept by the evaluation handler.
    void ResumeTapSampling() override;
    void PauseTapSampling() override;
    bool IsSamplingTaps() const override;
    void SetInitialBoostPercentage(GameEnums::ePlayerID playerID, float percentage) override;
    float InitialBoostPercentage(GameEnums::ePlayerID playerID) const;

    /// The countdown state's clock, its setting of running on in the race, and its end (0, 0,
    /// false and nothing without a countdown state).
    float CountdownElapsedTime() const override;
    float CountdownDuration() const override;
    bool IsCountdownEnabledDuringRace() const override;
    void EndCountdown() override;
    /// The progress bars of the play state.
    CarDistanceProgressBars* ProgressBars() { return &m_ProgressBars; }

    // --- The race's status
    /// A human car has finished the last lap.
    bool IsRaceOver() const { return m_IsRaceOver; }
    void ResetRaceStatus() { m_IsRaceOver = false; }
    bool HasAIOpponent() const { return m_HasAIOpponent; }
    /// The first racer to finish the last lap; NONE before the first finish.
    GameEnums::ePlayerID SPWinnerId() const { return m_SPWinnerId; }
    GameEnums::ePlayerID SinglePlayerWinnerId() const override { return m_SPWinnerId; }
    void SetSPWinnerId(GameEnums::ePlayerID id) { m_SPWinnerId = id; }
    /// The winner's distance margin: zero or more when a human won (how far the nearest AI
    /// car was), zero or less when an AI car won; 0 after a reset.
    float RaceWinnerMargin() const { return m_RaceWinnerMargin; }

    // --- Race clocks
    /// One race clock per racer, in seat order.
    const std::vector<std::unique_ptr<RaceStatsHandler>>& RaceStatsHandlers() const { return m_RaceStatsHandlers; }
    /// Adds a race clock for the player and returns it.
    RaceStatsHandler& AddRaceStatsHandler(GameEnums::ePlayerID playerID);
    /// The first race clock of that player, or null.
    RaceStatsHandler* GetRaceStatsHandlerForPlayer(GameEnums::ePlayerID playerID) const;
    /// Drops every race clock of that player (a racer whose car never came into the race).
    void RemoveRaceStatsHandler(GameEnums::ePlayerID playerID);

    // --- Race cameras
    /// One race camera per human car from the built-in template, each given "VehicleComponent",
    /// "PlayerIndex" and "TotalPlayers"; the device tier's resolution follows their number.
    void CreateCameraControllers();
    /// Destroys the race cameras (also at clean-up and the end of a puzzle race); the resolution
    /// goes back to none.
    void ReleaseCameraControllers();
    /// Gives the camera the end-of-race badge from RACE_RESULT_BADGE_PATH, under its screen-effects camera.
    static void AddRaceResultBadge(RacingModeCameraController& camera);
    const std::vector<Engine::Ref<RacingModeCameraController>>& RacingModeCameraControllers() const {
        return m_RacingModeCameraControllers;
    }
    int NumCameraControllers() const { return static_cast<int>(m_RacingModeCameraControllers.size()); }
    /// The first race camera that follows the car, or null.
    RacingModeCameraController* GetRacingCameraControllerByVehicle(const VehicleComponent* vehicle) const;
    void SetCamerasActive(bool active);
    void ResetRacingCameraControllersOnInitialize();
    /// The marketing (free) camera runs: there is a race camera and the first one is in its
    /// marketing mode.
    bool IsInMarketingMode() const;
    void SetIsMarketingCameraActive(bool value) { m_IsMarketingCameraActive = value; }
    /// Asks the HUD to fade in once per race camera.
    void FadeCameras(bool snap, Engine::Color colour) override;
    /// The HUD's screen-space effect renderer that the race intro's reveal draws through.
    Engine::Renderer* IntroScaleMask() const override;
    /// Every race camera shows its result badge; the last one's duration, -1 without a camera.
    float ShowRaceResultBadge();
    /// The overlay's alpha (its colour kept); shown only above 0.
    void SetOverlayAlpha(float alpha);

    // --- Laps and the finish
    /// A car reached the end of a lap (PLAY, VORTEX_END and PAYOFF listen).
    void OnRaceEndTriggered(RaceEndGameEvent& raceEnd);
    /// True when the car has finished the race: the first finisher is the winner, its clock
    /// stops, a human's finish sets PAYOFF, and the car warps into the finish portal.
    bool TryEndRaceBehavior(VehicleComponent* vehicle, const RaceEndGameEvent& raceEnd);
    void CacheWinnerMargin(VehicleComponent* winner);
    /// Every car's laps, boosts and power-ups to 0 (each announces 0 laps); the margin to 0.
    void ResetPlayerProgress();
    /// The pause menu's restart: the cameras, the cars, the sounds, the HUD, the evaluation,
    /// then the race music.
    void OnRaceRestarted();

    /// The scene's context is a race and its marketing camera runs.
    static bool IsSceneMarketingCameraActive();
    /// The scene's context is a race (free race, race challenge or puzzle race).
    static bool IsRaceMode();

    static void DescribeFields(Engine::FieldTable<RacingModeContext>& f);

protected:
    Engine::Ref<RaceModeUI> m_RaceUI;                 // the race HUD of the scene
    Engine::Ref<PickupManager> m_PickupManager;       // optional
    Engine::Ref<BreakableManager> _breakableManager;  // optional
    Engine::Ref<Engine::Renderer> m_Overlay;          // the full-screen overlay quad
    Engine::Ref<Engine::Behaviour> m_SFXPlayer;       // the race's sound player (an IRacingSFXPlayer)

private:
    RacingModeCountdownState* CountdownState() const;
    /// The race clocks are built once per scene.
    bool m_HasBuiltRaceStatsHandlers = false;
    std::vector<Engine::Ref<RacingModeCameraController>> m_RacingModeCameraControllers;  // one per human car
    bool m_IsRaceOver = false;
    bool m_HasAIOpponent = true;
    float m_RaceWinnerMargin = 0.0f;
    std::vector<std::unique_ptr<RaceStatsHandler>> m_RaceStatsHandlers;  // one per racer with a car
    bool m_IsFromPuzzleMode = false;
    GameEnums::ePlayerID m_SPWinnerId = GameEnums::ePlayerID::NONE;
    std::shared_ptr<Engine::Material> m_OverlayMaterial;  // the context's own copy of the overlay's
    std::unique_ptr<PlayerEvaluationHandler> m_PlayerEvaluationHandler;
    bool m_IsSamplingTaps = false;                                        // the racing cars' tap sampling
    std::array<float, std::size(RACER_IDS)> m_InitialBoostPercentages{};  // by player index
    bool m_IsMultiplayer = false;
    std::string m_RaceStateId{PLAY_STATE};  // the phase recorded without a current state
    CarDistanceProgressBars m_ProgressBars;
    bool m_IsMarketingCameraActive = false;  // the marketing camera's switch
    ParameterDictionary m_CameraParameters;  // refilled for each camera
};

}  // namespace Tamsel::Racing
