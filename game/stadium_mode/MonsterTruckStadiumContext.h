// The stadium mode's state machine and the keeper of one level's score. The
// stadium scene view initialises it once the truck is current, gives it its
// frame time and starts it in INITIALIZE; its states do the rest. It owns the
// level loader, adds the world objects' announced scores into the level's
// target (their sum times the level's multiplier), fills the score counter
// (the world height "_ClipWorldMinMax" of a mesh between two anchors, with a
// glow, a flare above a quarter and particles), plays the crowd loop and the
// streak voice-over (five scoring events within three seconds of the first),
// keeps the inactivity hint anchor ahead of the truck, drives the hint
// manager, and restarts a level in place.
//
// Initialize sets the context up once per opening, however often it is
// called (the scene view and the context wrapper both may); the target is
// cleared whenever a level starts loading, so one level's announcements never
// reach the next level's target.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "framework/core/utilities/Timer.h"
#include "game/stadium/MonsterTruckStadiumContext.h"
#include "game/stadium_mode/MTStadiumLevelLoader.h"
#include "game/stadium_mode/MonsterTruckStadiumConfiguration.h"

namespace Engine {
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Tamsel::UI {
class UIPanel;
}

namespace Tamsel::Racing {
class HintManager;
}

namespace Tamsel::Racing::Audio {
class MonsterTruckSFXPlayer;
}

namespace KOVA::Characters {
class CharacterService;
}

namespace RXN {

class MTStadiumScoreEvent;

class MonsterTruckStadiumContext : public KOVA::MonsterTruckStadiumContext {
public:
    static constexpr std::string_view CLIP_WORLD_MIN_MAX = "_ClipWorldMinMax";
    /// The shader of the counter's fill and glow, clipped to that box.
    static constexpr std::string_view COUNTER_FILL_SHADER = "RXN/MonsterTruckStadium/CounterFill";
    /// The fill ratio above which an animated update lights the flare.
    static constexpr float COUNTER_FLARE_MIN_RATIO = 0.25f;
    /// Seconds from a streak's first scoring event to its count.
    static constexpr float STREAK_WINDOW = 3.0f;
    static constexpr std::string_view CROWD_LOOP_TAG = "CrowdAmbientLoop";

    MonsterTruckStadiumContext();
    ~MonsterTruckStadiumContext() override;

    void Initialize(const Tamsel::Racing::ParameterDictionary& parameters = Tamsel::Racing::NoParameters()) override;
    void Cleanup() override;
    void UpdateContext(float deltaTime) override;

    /// Clears the level's target and starts loading the next level (the
    /// restart's, else the level list's choice with the configured lists).
    void LoadLevel(MTStadiumLevelLoader::LevelLoadedHandler onLevelLoaded);
    /// Takes the level's multiplier from the configuration.
    void SetConfigLevelMaxScore(std::string_view level);
    /// Shows `score` on the counter, animated over `duration` seconds when above 0.
    void UpdateScoreUI(float score, float duration);
    /// Shows a fill ratio without a score and counts no scoring event (the onboarding).
    void FTUXSetScoreRatio(float ratio, float duration);
    void TriggerScorePanel(bool show, bool useUnscaledTime, float duration);
    /// Restarts the level in place: the target is cleared and the same level comes back.
    void PrepareRestart() override;
    void PlayCrowdAmbientSFX();
    void StopCrowdAmbientSFX();

    /// The world height of the counter's fill for a ratio (clamped to 0..1).
    float CounterFillHeight(float ratio) const;

    /// The score that wins the level: the announced scores times the level's multiplier.
    float MaxScore() const { return m_LevelMaxScore * m_ConfigLevelScoreMultiplier; }
    /// The sum of the level's announced scores.
    float LevelMaxScore() const { return m_LevelMaxScore; }
    float ConfigLevelScoreMultiplier() const { return m_ConfigLevelScoreMultiplier; }
    /// Scoring events counted in the running streak window.
    int StreakCount() const { return m_StreakCount; }
    const std::vector<std::string>& FixedProgressionLevels() const;
    const std::vector<std::string>& RandomProgressionLevels() const;
    const MonsterTruckStadiumConfiguration* Configuration() const { return m_ConfigHelper.get(); }

    MTStadiumLevelLoader* LevelLoader() const { return m_LevelLoader.get(); }
    Tamsel::Racing::HintManager* HintManager() const { return m_HintManager.get(); }
    Engine::Transform* TreatToPosition() const { return m_TreatToPosition.get(); }
    Engine::Material* ScoreCounterMaterial() const { return m_ScoreCounterMaterial.get(); }
    Engine::Material* ScoreGlowMaterial() const { return m_ScoreGlowMaterial.get(); }
    Engine::GameObject* ScoreCounterFlare() const { return m_ScoreCounterFlare.get(); }
    /// The scene view that runs the mode, set when the mode starts.
    Engine::Object* SceneView() const { return m_SceneView.get(); }
    void SetSceneView(Engine::Object* view) { m_SceneView = view; }

    static void DescribeFields(Engine::FieldTable<MonsterTruckStadiumContext>& fields);

private:
    void OnScoreEvent(MTStadiumScoreEvent& scoreEvent);
    void OnStreakTimerDone();
    void SetCounterHeight(float height, float duration);
    void CountScoringEvent();

    // Set in the scene.
    Engine::Ref<MTStadiumLevelLoader> m_LevelLoader;
    Engine::Ref<Tamsel::UI::UIPanel> m_ScorePanel;           // holds the counter
    Engine::Ref<Tamsel::Racing::HintManager> m_HintManager;  // the inactivity hint
    Engine::Ref<Engine::Transform> m_TreatToPosition;        // rides on the top of the fill
    Engine::Ref<Engine::MeshRenderer> m_ScoreCounter;        // the fill
    Engine::Ref<Engine::MeshRenderer> m_ScoreCounterGlow;    // the glow over it
    Engine::Ref<Engine::GameObject> m_ScoreCounterFlare;     // lit while a big fill animates
    Engine::Ref<Engine::Transform> m_FlareParent;            // follows the top of the fill
    Engine::Ref<Engine::ParticleSystem> m_FlareParticles;    // played on every update
    Engine::Ref<Engine::Transform> m_CounterTopAnchor;       // the height of a full counter
    Engine::Ref<Engine::Transform> m_CounterBottomAnchor;    // the height of an empty counter
    std::string m_StreakVOKey;                               // played on a streak
    std::string m_CrowdLoopStartKey;
    std::string m_CrowdLoopKey;
    std::string m_CrowdLoopEndKey;
    Engine::Ref<Tamsel::Racing::Audio::MonsterTruckSFXPlayer> m_MonsterTruckSFXPlayer;
    int m_StreakThreshold = 5;  // scoring events that make a streak

    // Run time.
    Engine::Tweening::TweenHandle m_ScoreTween;                // the running fill tween
    Engine::Tweening::TweenHandle m_ScoreGlowTween;            // the running glow tween
    std::shared_ptr<Engine::Material> m_ScoreCounterMaterial;  // this context's copy of the fill's material
    std::shared_ptr<Engine::Material> m_ScoreGlowMaterial;     // and of the glow's
    std::shared_ptr<MonsterTruckStadiumConfiguration> m_ConfigHelper;
    float m_LevelMaxScore = 0.0f;  // the announced scores
    float m_ConfigLevelScoreMultiplier = MonsterTruckStadiumConfiguration::FALLBACK_WIN_SCORE_MULTIPLIER;
    int m_StreakCount = 0;
    Tamsel::Utilities::Timer m_StreakTimer;
    Engine::Ref<KOVA::Characters::CharacterService> m_CharacterService;
    bool m_HasCharacterService = false;
    Engine::Ref<Engine::Object> m_SceneView;
    bool m_HasSetUp = false;  // the set-up ran for this opening
};

}  // namespace RXN
