// The endless runner's mode context: the scene's state machine (INACTIVE
// until the scene view sets INITIALIZE), the run's configuration, the score
// and the best score with their counters, the red-wheel meter (one wheel
// each time the score passes the next configured increment, at most one a
// frame, none after the last), the coin-fed boost meter that starts the
// car's endless boost, the chase camera, the restart in place and the run's
// figures the telemetry reads. The stage updates it every frame.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "framework/flow_ui/views/View.h"
#include "game/endless/EndlessRunnerCamera.h"
#include "game/endless/EndlessRunnerConfiguration.h"
#include "game/endless/EndlessRunnerState.h"
#include "game/endless/TileObject.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/vehicles/IEndlessBoostConfiguration.h"

namespace Engine {
class Camera;
class Director;
class GameObject;
class ParticleSystem;
class Renderer;
class TextMesh;
class Transform;
}  // namespace Engine

namespace Tamsel::Sprites {
class TamselSprite;
}
namespace Tamsel::UI {
class UIPanel;
}
namespace Tamsel::Racing::Audio {
class IEndlessSFXPlayer;
}

namespace Tamsel::Racing {

class EndlessRunner3LaneController;
class EndlessRunnerPlayState;
class EndlessRunnerTrackSpawner;
class GridObject;
class RacingVignettesHandler;
class TamselSpriteTimeline;
class VehicleComponent;

class EndlessRunnerContext : public GameSceneContext, public IEndlessBoostConfiguration {
public:
    using ePatternDifficulty = TileObject::ePatternDifficulty;

    static constexpr std::string_view RESTART_FROM_LAST_SCENE = "ENDLESS_RUNNER_GAME_OVER_SCENE";
    static constexpr std::string_view ENDLESS_NEW_RECORD_SAVE_KEY = "ENDLESS_NEW_RECORD_SAVE_KEY";
    static constexpr std::string_view NO_SCORE_TEXT = "--";

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::EndlessRunnerModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override {
        return eServiceCleanUpPriority::EndlessRunnerModeContext;
    }
    bool IsEndlessRunnerMode() const override { return true; }

    // --- Life cycle
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    void UpdateContext(float deltaTime) override;
    void Cleanup() override;
    /// Instantiates the chase camera under the context and has it follow player one's car.
    void CreateEndlessRunnerCamera();

    // --- Score and best score
    void SetScore(float score);
    void AddScore(float value);
    void UpdateScoreUI(const std::string& text);
    void UpdateHighScoreUI(const std::string& highscore, bool showNewHighScore);
    void RevealNewBestText();
    /// Shows (true) or hides the score panel.
    void TriggerUIPanel(bool enabled);

    // --- Red wheels and the boost meter
    void UpdateRedWheelMeter(float value);
    void CoinCollected();
    void UpdateBoost(int value);
    void OnBoostAnimationComplete();

    // --- Restart, pause
    /// Restarts the run in place (the pause menu's confirmed restart).
    void PrepareRestart() override;
    /// Counts a restart from the pause menu and gives it as the run's end.
    void NoteRestartFromPause() override;
    void OnGamePause();
    void OnGameResume();
    bool IsContextPaused() const { return m_IsPaused; }

    // --- The run's figures
    void SetGameplayTime(float seconds) { m_PlayDuration = seconds; }
    void SetFailObjectName(std::string name) { m_TypeObstacleKilled = std::move(name); }
    void SetTrackPiecesWithPlayer(const std::map<const GridObject*, ePatternDifficulty>& pieces) {
        m_TrackPieceInfo = pieces;
    }
    int Score() const { return static_cast<int>(m_Score); }
    float RawScore() const { return m_Score; }
    int PlayDuration() const { return static_cast<int>(m_PlayDuration); }
    int CoinsCollected() const { return m_CoinsCollected; }
    int TimesRestarted() const { return m_TimesRestarted; }
    int TotalNbRaces() const { return m_TotalNbRaces; }
    const std::string& TypeObstacleKilled() const { return m_TypeObstacleKilled; }
    const std::string& EntryPoint() const { return m_EntryPoint; }
    const std::string& ExitReason() const { return m_ExitReason; }
    const std::map<const GridObject*, ePatternDifficulty>& TrackPieceInfo() const { return m_TrackPieceInfo; }
    int NumberOfRedWheelsWon() const { return m_NumberOfRedWheelsWon; }
    bool WonAllRedWheels() const { return m_WonAllRedWheels; }
    int HighScore() const { return m_HighScore; }
    int BoostCount() const { return m_BoostCount; }
    bool IsRestart() const { return m_HasRestarted; }
    bool IsBoosting() const { return m_IsBoosting; }
    bool SkippedIntro() const { return m_SkippedIntro; }
    void SetSkippedIntro(bool value) { m_SkippedIntro = value; }
    bool SkippedEndscreen() const { return m_SkippedEndscreen; }
    void SetSkippedEndscreen(bool value) { m_SkippedEndscreen = value; }
    void SetTotalNbRaces(int value) { m_TotalNbRaces = value; }
    void SetExitReason(std::string reason) { m_ExitReason = std::move(reason); }
    /// The mode's current state is the one of that id.
    bool IsInState(std::string_view id) const {
        const MachineState* state = CurrentState();
        return state != nullptr && state->StateID() == id;
    }

    // --- Accessors
    const EndlessRunnerConfiguration& Configuration() const { return *m_ConfigHelper; }
    EndlessRunnerConfiguration& ConfigHelper() { return *m_ConfigHelper; }
    /// Runs with this configuration from now on (its red-wheel increments too).
    void UseConfiguration(std::shared_ptr<EndlessRunnerConfiguration> configuration);
    /// The scene's endless sound player, or none.
    Audio::IEndlessSFXPlayer* SFXPlayer() const;
    Flow::View* EndlessRunnerSceneView() const { return m_EndlessRunnerSceneView.get(); }
    void SetEndlessRunnerSceneView(Flow::View* view) { m_EndlessRunnerSceneView = view; }
    Engine::GameObject* EndlessRunnerCam() const { return m_EndlessRunnerCam.get(); }
    Engine::Camera* EndlessCam() const { return m_EndlessCam.get(); }
    EndlessRunner3LaneController* ThreeLaneController() const { return m_ThreeLaneController.get(); }
    VehicleComponent* PlayerVehicle() const { return m_PlayerVehicle.get(); }

    // --- The endless boost's phases
    float BoostTopSpeedDuration() const override { return Configuration().BoostTopSpeedDuration; }
    float BoostAccelerationDuration() const override { return Configuration().BoostAccelerationDuration; }
    float BoostDecelerationDuration() const override { return Configuration().BoostDecelerationDuration; }

    static void DescribeFields(Engine::FieldTable<EndlessRunnerContext>& f);

    // Set in the scene.
    Engine::Ref<Engine::GameObject> m_EndlessRunnerCameraPrefab;  // the chase camera's template
    Engine::Ref<EndlessRunner3LaneController> m_ThreeLaneController;
    Engine::Ref<EndlessRunnerTrackSpawner> m_TrackSpawner;
    Engine::Ref<EndlessRunnerPlayState> m_PlayState;
    Engine::Ref<Engine::Behaviour> m_EndlessSFXPlayer;  // answers IEndlessSFXPlayer
    Engine::Ref<UI::UIPanel> m_ScorePanel;
    Engine::Ref<Engine::TextMesh> m_ScoreCounter;
    Engine::Ref<Engine::TextMesh> m_HighScoreCounter;
    Engine::Ref<Engine::Director> m_NewBestSequence;  // the new-best reveal
    std::vector<Engine::Ref<TamselSpriteTimeline>> m_SpriteTimelines;
    Engine::Ref<Engine::GameObject> m_NewBestText;
    Engine::Ref<Engine::GameObject> m_HighScoreObject;
    Engine::Ref<Engine::Renderer> m_BoostCounter;  // the meter: offset fill, "_FloodColor" glow
    Engine::Ref<Engine::ParticleSystem> m_LightningParticles;
    Engine::Ref<Engine::ParticleSystem> m_FireParticles;
    Engine::Ref<Engine::GameObject> m_DefaultFire;
    Engine::Ref<Sprites::TamselSprite> m_FireGlow;
    Engine::Ref<Sprites::TamselSprite> m_CounterUpEffect;
    Engine::Ref<Engine::Transform> m_BoostWheel;
    Engine::Ref<Engine::Transform> m_CounterUpSpinAnchor;
    Engine::Ref<RacingVignettesHandler> m_VignettesHandler;
    float m_PercentageShowLightning = 0.8f;

    /// The chase camera's follower (the lane controller reads its swipe detector).
    Engine::Ref<EndlessRunnerCamera> m_ChaseCamera;
    int TotalPowerUps = 0;     // power-ups (not coins) collected in the run
    int m_TimesRestarted = 0;  // restarts from the pause menu
    std::string m_ExitReason;  // why the last run ended: "loss", "pause_return", "pause_restart"

private:
    void KillMeterTweens();
    /// The counter shows the score with one decimal; passing the best reveals the new best.
    void OnScoreChanged();

    /// The run's settings: the dynamic configuration loaded at Initialize, or one handed to UseConfiguration.
    std::shared_ptr<EndlessRunnerConfiguration> m_ConfigHelper = std::make_shared<EndlessRunnerConfiguration>();
    std::vector<int> m_RedWheelIncrementProgression;  // the score each red wheel needs, from the configuration
    int m_TotalScoreForRedWheel = 0;                  // the score the next red wheel needs (0 before the first points)
    float m_CurrentScoreForRedWheel = 0.0f;           // the score gathered toward the next red wheel; 0 on a restart
    int m_NumberOfRedWheelsWon = 0;                   // red wheels won since the scene opened (a restart keeps them)
    bool m_WonAllRedWheels = false;                   // every increment passed: the meter stops; cleared on a restart
    bool m_SkippedIntro = false;                      // the player skipped the intro sequence
    bool m_SkippedEndscreen = false;                  // the player skipped the score sequence
    int m_BoostCount = 0;                             // coins toward the next boost; back to 0 when a boost starts
    bool m_IsBoosting = false;                        // the endless boost runs, until the meter has drained
    bool m_HasRestarted = false;                      // the scene was opened again from the game-over score screen
    bool m_IsPaused = false;                          // the mode's pause; the meter's tweens pause with it
    Engine::Ref<Engine::GameObject> m_EndlessRunnerCam;  // the chase camera's object, made for the run
    Engine::Ref<Engine::Camera> m_EndlessCam;            // its camera, through which touches are cast
    Engine::Ref<VehicleComponent> m_PlayerVehicle;       // player one's car, from the chase camera's making
    Engine::Ref<Flow::View> m_EndlessRunnerSceneView;    // the scene's view while it is open
    /// The pieces spawned with the player, by difficulty, stored when the run pauses or ends.
    std::map<const GridObject*, ePatternDifficulty> m_TrackPieceInfo;
    std::string m_TypeObstacleKilled;  // the obstacle that ended the run
    float m_PlayDuration = 0.0f;       // seconds of play of the run, set at the game over
    int m_CoinsCollected = 0;          // coins picked up in the run; 0 on a restart
    float m_Score = 0.0f;              // the run's score; 0 on a restart
    int m_HighScore = 0;               // the saved best score, read at Initialize
    bool m_UpdateHighScore = true;     // the best's counter may still change: off with no best, and once beaten
    bool m_DidHighScoreVO = false;     // the new-record voice-over has played (once a scene)
    int m_TotalNbRaces = 0;            // endless runs completed on this device, set at the game over
    std::string m_EntryPoint;          // how the run began: "challenge_screen", or "restart"
    std::string m_ScoreText;           // the counter's text, rebuilt in place

    Engine::Tweening::Tween m_BoostMeterTween;       // the meter filling at a coin, or draining during a boost
    Engine::Tweening::Sequence m_GlowSequence;       // the fire glow's endless pulse during a boost
    Engine::Tweening::Tween m_WheelPunch;            // the boost wheel's punch as a boost starts
    Engine::Tweening::Tween m_EndlessSpin;           // the counter-up anchor's endless spin, from Initialize
    Engine::Tweening::Sequence m_CounterUpFlash;     // the counter-up flash as a boost starts
    Engine::Tweening::Sequence m_MeterGlowSequence;  // the meter's "_FloodColor" glow at each coin
    Engine::Tweening::Tween m_FireGlowFade;          // the fire glow fading out as a boost ends
};

}  // namespace Tamsel::Racing
