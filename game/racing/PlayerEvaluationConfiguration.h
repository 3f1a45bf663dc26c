// The tuning of the player evaluation: how long a tap-rate sample lasts, how
// far a win or a loss moves the saved difficulty adjustment and its bounds,
// the spread of the AI's launch, and the AI's floor of taps and speed. Ten
// static values, filled from the remote configuration
// "PlayerEvaluationConfiguration" (a default document in Configs/).
#pragma once

#include <memory>
#include <string_view>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "framework/core/patterns/singleton/Singleton.h"

namespace Tamsel::Racing {

/// The configuration document's reader.
class PlayerEvaluationDynamicConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view ConfigurationKey = "PlayerEvaluationConfiguration";

    std::string_view Key() const override { return ConfigurationKey; }
    /// With the key's object present all ten values are read, a missing one as 0 (a sample time
    /// that is not above 0 keeps its value: it divides the tap count); otherwise nothing changes.
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;
};

class PlayerEvaluationConfiguration : public Patterns::Singleton::Singleton<PlayerEvaluationConfiguration> {
public:
    static inline float TAPS_PER_SECOND_SAMPLE_TIME = 3.0f;    // seconds a tap-rate sample lasts
    static inline float WINS_DIFFICULTY_ADJUSTMENT = 0.02f;    // added to the adjustment per human win
    static inline float LOSSES_DIFFICULTY_ADJUSTMENT = -0.1f;  // added per loss
    static inline float MINIMUM_DIFFICULTY_ADJUSTMENT = 0.5f;
    static inline float MAXIMUM_DIFFICULTY_ADJUSTMENT = 1.5f;
    static inline float INITIAL_DIFFICULTY_ADJUSTMENT = 0.85f;  // before anything is saved
    static inline float INITIAL_BOOST_MINIMUM_VARIANCE = 0.9f;  // the AI's launch: a factor of the human's
    static inline float INITIAL_BOOST_MAXIMUM_VARIANCE = 1.1f;
    static inline float AI_MINIMUM_TAPS_PER_SECOND = 1.5f;
    static inline float AI_MINIMUM_SPEED = 0.5f;

    /// Makes the dynamic configuration and loads it (the game initializer prewarms the instance).
    void Initialize() override;
    /// The ten values back at their defaults (tests).
    static void ResetToDefaults();

    std::shared_ptr<PlayerEvaluationDynamicConfiguration> m_PlayerEvaluationDynamicConfiguration;
};

}  // namespace Tamsel::Racing
