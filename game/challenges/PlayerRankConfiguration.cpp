/*
 * Loads the rank thresholds into one settings object shared by the whole process. The first call
 * of Instance builds that object; Initialize then creates the document reader, points it back at
 * the object and starts the load. The reader overwrites the built-in defaults field by field, so
 * the defaults stand wherever the document gives nothing.
 */
#include "game/challenges/PlayerRankConfiguration.h"

#include "framework/content/configurations/DynamicConfiguration.h"
#include "framework/core/json/IDictionaryExtensions.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/json/JsonValue.h"

namespace Tamsel::Racing {

namespace {

void ReadFloat(const Json::JsonObject& values, std::string_view key, float& field) {
    // The field's present value serves as the default of the lookup, which works in double; the
    // result is narrowed to float.
    field = static_cast<float>(Extensions::IDictionaryExtensions::GetValue<double>(values, key, field));
}

}  // namespace

void PlayerRankDynamicConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    const auto& document = jsonFile.Values();
    if (!document) return;
    const Json::JsonValue* value = document->Find(ConfigurationKey);
    const Json::JsonObject* values = value ? value->TryObject() : nullptr;
    if (values == nullptr) return;
    PlayerRankConfiguration& target = Target ? *Target : PlayerRankConfiguration::Instance();
    target.PREVIOUS_MAP_CHECK_COUNT = Extensions::IDictionaryExtensions::GetValue<int>(
        *values, "RANK_PREVIOUS_MAPS_CHECK", target.PREVIOUS_MAP_CHECK_COUNT);
    ReadFloat(*values, "PUZZLERANK_REGULAR_CLIMB", target.PuzzleRankConfiguration.REGULAR_CLIMB_THRESHOLD);
    ReadFloat(*values, "PUZZLERANK_FAST_CLIMB", target.PuzzleRankConfiguration.FAST_CLIMB_THRESHOLD);
    ReadFloat(*values, "PUZZLERANK_FALLBACK", target.PuzzleRankConfiguration.FALLBACK_THRESHOLD);
    ReadFloat(*values, "RACE_CHALLENGE_RANK_REGULAR_CLIMB",
              target.RaceChallengeRankConfiguration.REGULAR_CLIMB_THRESHOLD);
    ReadFloat(*values, "RACE_CHALLENGE_RANK_FAST_CLIMB", target.RaceChallengeRankConfiguration.FAST_CLIMB_THRESHOLD);
    ReadFloat(*values, "RACE_CHALLENGE_RANK_FALLBACK", target.RaceChallengeRankConfiguration.FALLBACK_THRESHOLD);
}

PlayerRankConfiguration& PlayerRankConfiguration::Instance() {
    static PlayerRankConfiguration* s_Instance = [] {
        static PlayerRankConfiguration instance;
        instance.Initialize();
        return &instance;
    }();
    return *s_Instance;
}

void PlayerRankConfiguration::Initialize() {
    m_PlayerRankDynamicConfiguration = Configurations::DynamicConfiguration::Create<PlayerRankDynamicConfiguration>();
    // Target must be set before Load. Initialize runs inside the initialization of Instance's
    // static, and a reader with a null Target would call Instance again from there, which is
    // undefined behaviour if the document is read during Load.
    m_PlayerRankDynamicConfiguration->Target = this;
    m_PlayerRankDynamicConfiguration->Load();
}

}  // namespace Tamsel::Racing
