// The AI's difficulty: a level from 0 to m_MaxDifficulty saved under
// "AI_CURRENT_DIFFICULTY" (4 of 20 before anything is saved), which moves
// after a plain race by a curve over the winner margin, and an override that
// replaces it for this scene only. The normalised level samples the persona
// curves (each persona type's driving difficulty and the steering accuracy)
// and the rubber-band curves (the group speed controller's ten values).
// The settings hold the template; the AI manager copies it for its scene.
#pragma once

#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/AnimationCurve.h"
#include "game/racing/mode/ai/AIPersonaType.h"
#include "game/racing/mode/ai/AIValueCurves.h"

namespace Tamsel::Rallux::GameScene::AI {

class AIDifficultyProgression {
public:
    static constexpr std::string_view SAVE_KEY = "AI_CURRENT_DIFFICULTY";

    /// Loads the saved level (the starting one when none), then samples the curves.
    void Initialize();

    /// The override while it is 0 or more, else the saved level.
    int CurrentDifficulty() const { return m_DifficultyOverride >= 0 ? m_DifficultyOverride : m_CurrentDifficulty; }
    /// The saved level, whatever the override says.
    int SavedDifficulty() const { return m_CurrentDifficulty; }
    /// CurrentDifficulty over the highest level, clamped to 0..1.
    float NormalizedDifficulty() const;
    /// A level that replaces the saved one (a negative one removes it); never saved.
    void SetDifficultyOverride(int level);
    /// The cached driving difficulty of that persona type; 0 for any other value.
    float GetPersonaDifficulty(ePersonaType persona) const;
    float SteeringAccuracy() const { return m_CachedSteeringAccuracy; }
    /// The level moves by the curve's value at the margin, rounded away from 0, within 0..max, and is saved.
    void OnRaceCompleted(float winningMargin, const Engine::AnimationCurve& difficultyChangeCurve);
    /// Samples the persona and rubber-band curves at the normalised level.
    void UpdateProgressionValues();

    float GroupDistanceMin() const { return m_GroupDistanceMin; }
    float GroupDistanceMax() const { return m_GroupDistanceMax; }
    float RubberBandPeriod() const { return m_RubberBandPeriod; }
    float RubberBandDistance() const { return m_RubberBandDistance; }
    float VelocityCorrectionMin() const { return m_VelocityCorrectionMin; }
    float VelocityCorrectionMax() const { return m_VelocityCorrectionMax; }
    float PositionVarianceMin() const { return m_PositionVarianceMin; }
    float PositionVarianceMax() const { return m_PositionVarianceMax; }
    float EvaluationTimeMin() const { return m_EvaluationTimeMin; }
    float EvaluationTimeMax() const { return m_EvaluationTimeMax; }

    static void DescribeFields(Engine::FieldTable<AIDifficultyProgression>& f);

    AIValueCurves m_PersonaProgression;  // over the normalised level: the four persona values
    float m_DefensiveDifficulty = 0.0f;  // 0..1 at the current level
    float m_OpportunistDifficulty = 0.0f;
    float m_AggressiveDifficulty = 0.0f;
    float m_SteeringAccuracy = 1.0f;        // 0..1, of every driver
    AIValueCurves m_RubberBandProgression;  // over the normalised level: the ten group-speed values
    float m_GroupDistanceMin = -3.0f;       // track units of race distance from the human
    float m_GroupDistanceMax = 3.0f;
    float m_RubberBandPeriod = 40.0f;       // seconds
    float m_RubberBandDistance = 5.0f;      // track units
    float m_VelocityCorrectionMin = -1.0f;  // velocity offsets
    float m_VelocityCorrectionMax = 1.0f;
    float m_PositionVarianceMin = -2.0f;  // track units
    float m_PositionVarianceMax = 2.0f;
    float m_EvaluationTimeMin = 1.0f;  // seconds
    float m_EvaluationTimeMax = 3.0f;
    int m_StartingDifficulty = 4;   // the level before anything is saved
    int m_MaxDifficulty = 20;       // levels run from 0 to this
    int m_CurrentDifficulty = 0;    // the saved level
    int m_DifficultyOverride = -1;  // replaces the saved level while 0 or more

private:
    void SetValue(std::string_view name, float value);

    // The persona values as the curves last set them; the drivers read these copies.
    float m_CachedDefensiveDifficulty = 0.0f;
    float m_CachedOpportunistDifficulty = 0.0f;
    float m_CachedAggressiveDifficulty = 0.0f;
    float m_CachedSteeringAccuracy = 1.0f;
};

}  // namespace Tamsel::Rallux::GameScene::AI
