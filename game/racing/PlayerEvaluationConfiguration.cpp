/*
 * Fills the ten static tuning values from one object of a JSON document and can put them back to
 * their built-in defaults. The singleton makes and loads the reader at initialisation; the reader
 * writes straight into the statics, which the evaluation code then reads directly.
 */
#include "game/racing/PlayerEvaluationConfiguration.h"

#include "framework/content/configurations/DynamicConfiguration.h"
#include "framework/core/json/IDictionaryExtensions.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/json/JsonValue.h"

namespace Tamsel::Racing {

namespace {

// The number is read as a double and narrowed here; an absent key gives 0, not the value the
// static held before.
float ReadFloat(const Json::JsonObject& values, std::string_view key) {
    return static_cast<float>(Extensions::IDictionaryExtensions::GetValue<double>(values, key, 0.0));
}

}  // namespace

void PlayerEvaluationDynamicConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    // A missing document, a missing key or a value that is not an object ends the read before
    // anything is written, so the previous tuning stays whole.
    const auto& document = jsonFile.Values();
    if (!document) return;
    const Json::JsonValue* value = document->Find(ConfigurationKey);
    const Json::JsonObject* values = value ? value->TryObject() : nullptr;
    if (values == nullptr) return;
    using C = PlayerEvaluationConfiguration;
    // The sample time divides the tap count: one that is not above 0 would save a rate that is no number.
    if (const float sampleTime = ReadFloat(*values, "TapsPerSecondSampleTime"); sampleTime > 0.0f)
        C::TAPS_PER_SECOND_SAMPLE_TIME = sampleTime;
    // From here on values are assigned untested, so a document that changes one of them has to
    // carry the others too.
    C::WINS_DIFFICULTY_ADJUSTMENT = ReadFloat(*values, "DifficultyAdjustmentPerWin");
    C::LOSSES_DIFFICULTY_ADJUSTMENT = ReadFloat(*values, "DifficultyAdjustmentPerLoss");
    C::MINIMUM_DIFFICULTY_ADJUSTMENT = ReadFloat(*values, "MinimumDifficultyAdjustment");
    C::MAXIMUM_DIFFICULTY_ADJUSTMENT = ReadFloat(*values, "MaximumDifficultyAdjustment");
    C::INITIAL_DIFFICULTY_ADJUSTMENT = ReadFloat(*values, "InitialDifficultyAdjustment");
    C::INITIAL_BOOST_MINIMUM_VARIANCE = ReadFloat(*values, "InitialBoostMinimumVariance");
    C::INITIAL_BOOST_MAXIMUM_VARIANCE = ReadFloat(*values, "InitialBoostMaximumVariance");
    C::AI_MINIMUM_TAPS_PER_SECOND = ReadFloat(*values, "AIMinimumTapsPerSecond");
    C::AI_MINIMUM_SPEED = ReadFloat(*values, "AIMinimumSpeed");
}

void PlayerEvaluationConfiguration::Initialize() {
    m_PlayerEvaluationDynamicConfiguration =
        Configurations::DynamicConfiguration::Create<PlayerEvaluationDynamicConfiguration>();
    m_PlayerEvaluationDynamicConfiguration->Load();
}

// The literals repeat the header's initialisers; a new default has to be entered in both places.
void PlayerEvaluationConfiguration::ResetToDefaults() {
    TAPS_PER_SECOND_SAMPLE_TIME = 3.0f;
    WINS_DIFFICULTY_ADJUSTMENT = 0.02f;
    // Against 0.02 per win, one loss undoes five wins.
    LOSSES_DIFFICULTY_ADJUSTMENT = -0.1f;
    MINIMUM_DIFFICULTY_ADJUSTMENT = 0.5f;
    MAXIMUM_DIFFICULTY_ADJUSTMENT = 1.5f;
    INITIAL_DIFFICULTY_ADJUSTMENT = 0.85f;
    INITIAL_BOOST_MINIMUM_VARIANCE = 0.9f;
    INITIAL_BOOST_MAXIMUM_VARIANCE = 1.1f;
    AI_MINIMUM_TAPS_PER_SECOND = 1.5f;
    AI_MINIMUM_SPEED = 0.5f;
}

}  // namespace Tamsel::Racing
