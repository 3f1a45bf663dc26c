/*
 * Turns one difficulty level into the tuning values that the AI drives by. The level comes from
 * the save or an override, is normalised to 0..1 and scaled to the length of each curve set, and
 * the sampled values are written to fields by name. Whatever changes the level has to end in
 * UpdateProgressionValues, since the getters return stored results and do not sample. Initialize
 * comes first; before it the level is 0 and the fields hold their defaults or loaded values.
 */
#include "game/racing/mode/ai/AIDifficultyProgression.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"

namespace Tamsel::Rallux::GameScene::AI {

namespace {

constexpr std::string_view kLogTag = "AI";

}  // namespace

void AIDifficultyProgression::Initialize() {
    // A negative maximum counts as 0, because std::clamp needs a lower bound that is not above the
    // upper one.
    const int highest = std::max(0, m_MaxDifficulty);
    m_CurrentDifficulty = std::clamp(m_StartingDifficulty, 0, highest);
    if (Saving::SaveManager* saves = Saving::SaveManager::Instance()) {
        // The clamped starting level doubles as the fallback for a missing save, and it simply
        // stands when there is no save manager. A saved 25 with a maximum of 20 is played as 20.
        const int saved = saves->Load(SAVE_KEY, m_CurrentDifficulty);
        m_CurrentDifficulty = std::clamp(saved, 0, highest);
        // The saved value stays as it is until the next race moves the level.
        if (saved != m_CurrentDifficulty)
            Debugging::Detamsel::LogWarningFormat(kLogTag, "The saved {0} {1} is outside 0..{2}; level {3} is used.",
                                                  SAVE_KEY, saved, highest, m_CurrentDifficulty);
    }
    UpdateProgressionValues();
}

float AIDifficultyProgression::NormalizedDifficulty() const {
    // Without a positive maximum there is nothing to divide by, so the result is all or nothing.
    // Otherwise level 5 of 20 gives 0.25, and an override of 30 is held at 1.
    if (m_MaxDifficulty <= 0) return CurrentDifficulty() > 0 ? 1.0f : 0.0f;
    return std::clamp(static_cast<float>(CurrentDifficulty()) / static_cast<float>(m_MaxDifficulty), 0.0f, 1.0f);
}

void AIDifficultyProgression::SetDifficultyOverride(int level) {
    m_DifficultyOverride = level < 0 ? -1 : level;
    UpdateProgressionValues();
}

float AIDifficultyProgression::GetPersonaDifficulty(ePersonaType persona) const {
    switch (persona) {
        case ePersonaType::DEFENSIVE:
            return m_CachedDefensiveDifficulty;
        case ePersonaType::OPPORTUNIST:
            return m_CachedOpportunistDifficulty;
        case ePersonaType::AGGRESSIVE:
            return m_CachedAggressiveDifficulty;
    }
    // Reached only by a value that is none of the enumerators, such as one cast from a stray
    // integer.
    return 0.0f;
}

// The step is applied to the saved level even while an override is active, so the values sampled
// afterwards may not change. From level 19 of 20 a change of 1.2 is a step of 2, and the clamp
// stops it at 20.
void AIDifficultyProgression::OnRaceCompleted(float winningMargin,
                                              const Engine::AnimationCurve& difficultyChangeCurve) {
    const float change = difficultyChangeCurve.Evaluate(winningMargin);
    // Away from 0: a change of 0.2 is one level up, -1.5 two down; a change that is no number moves nothing.
    const int step = std::isfinite(change) ? static_cast<int>(std::copysign(std::ceil(std::abs(change)), change)) : 0;
    m_CurrentDifficulty = std::clamp(m_CurrentDifficulty + step, 0, std::max(0, m_MaxDifficulty));
    if (Saving::SaveManager* saves = Saving::SaveManager::Instance()) saves->Save(SAVE_KEY, m_CurrentDifficulty);
    UpdateProgressionValues();
}

// At level 5 of 20, a set whose last key lies at time 2 is sampled at 0.25 × 2 = 0.5. The two sets
// may differ in length, so each is scaled by its own.
void AIDifficultyProgression::UpdateProgressionValues() {
    const float t = NormalizedDifficulty();
    auto set = [this](std::string_view name, float value) { SetValue(name, value); };
    m_PersonaProgression.Sample(t * m_PersonaProgression.Length(), set);
    // Copied between the two samplings, so a rubber-band curve that names a persona value does not
    // reach the drivers in this pass.
    m_CachedDefensiveDifficulty = m_DefensiveDifficulty;
    m_CachedOpportunistDifficulty = m_OpportunistDifficulty;
    m_CachedAggressiveDifficulty = m_AggressiveDifficulty;
    m_CachedSteeringAccuracy = m_SteeringAccuracy;
    m_RubberBandProgression.Sample(t * m_RubberBandProgression.Length(), set);
}

// A name that matches no value is dropped without a message. When two curves of a set name the
// same value, the later one wins.
void AIDifficultyProgression::SetValue(std::string_view name, float value) {
    if (AssignGroupSpeedValue(*this, name, value)) return;
    if (name == "m_DefensiveDifficulty") m_DefensiveDifficulty = value;
    if (name == "m_OpportunistDifficulty") m_OpportunistDifficulty = value;
    if (name == "m_AggressiveDifficulty") m_AggressiveDifficulty = value;
    if (name == "m_SteeringAccuracy") m_SteeringAccuracy = value;
}

// The current level, the override and the cached copies are left out because they are worked out
// at run time.
void AIDifficultyProgression::DescribeFields(Engine::FieldTable<AIDifficultyProgression>& f) {
    using M = AIDifficultyProgression;
    f.Field("m_PersonaProgression", &M::m_PersonaProgression);
    f.Field("m_DefensiveDifficulty", &M::m_DefensiveDifficulty);
    f.Field("m_OpportunistDifficulty", &M::m_OpportunistDifficulty);
    f.Field("m_AggressiveDifficulty", &M::m_AggressiveDifficulty);
    f.Field("m_SteeringAccuracy", &M::m_SteeringAccuracy);
    f.Field("m_RubberBandProgression", &M::m_RubberBandProgression);
    f.Field("m_GroupDistanceMin", &M::m_GroupDistanceMin);
    f.Field("m_GroupDistanceMax", &M::m_GroupDistanceMax);
    f.Field("m_RubberBandPeriod", &M::m_RubberBandPeriod);
    f.Field("m_RubberBandDistance", &M::m_RubberBandDistance);
    f.Field("m_VelocityCorrectionMin", &M::m_VelocityCorrectionMin);
    f.Field("m_VelocityCorrectionMax", &M::m_VelocityCorrectionMax);
    f.Field("m_PositionVarianceMin", &M::m_PositionVarianceMin);
    f.Field("m_PositionVarianceMax", &M::m_PositionVarianceMax);
    f.Field("m_EvaluationTimeMin", &M::m_EvaluationTimeMin);
    f.Field("m_EvaluationTimeMax", &M::m_EvaluationTimeMax);
    f.Field("m_StartingDifficulty", &M::m_StartingDifficulty);
    f.Field("m_MaxDifficulty", &M::m_MaxDifficulty);
}

}  // namespace Tamsel::Rallux::GameScene::AI
