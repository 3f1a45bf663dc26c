/*
 * Loads the mode's tuning from JSON and replaces values a run could not divide by or step with.
 * Text reaches LoadFromJsonText directly or through LoadFromJsonFile, and only a successful read
 * goes on to Validate. Validate checks four fields; if one fails, it reads the built-in document
 * into a second record and copies just the failing fields from it.
 */
#include "game/endless/EndlessRunnerConfiguration.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/Resources.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/naming/ContentNames.h"
#include "game/endless/EndlessConfigurationDocument.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(DataAsset, EndlessRunnerConfiguration::BUILT_IN_PATH);

void EndlessRunnerConfiguration::DescribeFields(Engine::FieldTable<EndlessRunnerConfiguration>& f) {
    using C = EndlessRunnerConfiguration;
    // A key that does not match the document's leaves its field at 0 or empty, which Validate
    // notices only for the four fields it checks.
    f.Field("CharacterSpeed", &C::CharacterSpeed);
    f.Field("VeryEasySegmentsCount", &C::VeryEasySegmentsCount);
    f.Field("EasySegmentsCount", &C::EasySegmentsCount);
    f.Field("MediumSegmentsCount", &C::MediumSegmentsCount);
    f.Field("HardSegmentsCount", &C::HardSegmentsCount);
    f.Field("VeryHardSegmentsCount", &C::VeryHardSegmentsCount);
    f.Field("CloseCallDuration", &C::CloseCallDuration);
    f.Field("CloseCallExitTime", &C::CloseCallExitTime);
    f.Field("ShieldDuration", &C::ShieldDuration);
    f.Field("MagnetDuration", &C::MagnetDuration);
    f.Field("ScorePerUnit", &C::ScorePerUnit);
    f.Field("UIGaugeCollectableCount", &C::UIGaugeCollectableCount);
    f.Field("ScoreNeededToRedWheel", &C::ScoreNeededToRedWheel);
    f.Field("EndlessFlagPerExtraDistance", &C::EndlessFlagPerExtraDistance);
    f.Field("CoinsToBoost", &C::CoinsToBoost);
    f.Field("BoostTopSpeedDuration", &C::BoostTopSpeedDuration);
    f.Field("BoostAccelerationDuration", &C::BoostAccelerationDuration);
    f.Field("BoostDecelerationDuration", &C::BoostDecelerationDuration);
}

void EndlessRunnerConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    // Without values the record keeps what it already holds, and Validate does not run.
    if (jsonFile.Values() == nullptr) return;
    LoadFromJsonText(jsonFile.ToJson(false));
}

void EndlessRunnerConfiguration::LoadFromJsonText(std::string_view text) {
    if (ReadEndlessConfigurationDocument(*this, text, FILE_NAME)) Validate();
}

namespace {

bool UsableIncrements(const std::vector<int>& increments) {
    // The empty list needs its own test, because all_of alone would accept it.
    return !increments.empty() && std::all_of(increments.begin(), increments.end(), [](int step) { return step > 0; });
}

/// The shipped document's record (read when needed: it is small and rarely needed), or none.
std::unique_ptr<EndlessRunnerConfiguration> BuiltIn() {
    const std::optional<std::string> text = Engine::Resources::LoadText(EndlessRunnerConfiguration::BUILT_IN_PATH);
    if (!text) return nullptr;
    auto builtIn = std::make_unique<EndlessRunnerConfiguration>();
    // Read without Validate, which would otherwise call back into BuiltIn whenever the shipped
    // values failed too.
    if (!ReadEndlessConfigurationDocument(*builtIn, *text, EndlessRunnerConfiguration::FILE_NAME)) return nullptr;
    return builtIn;
}

}  // namespace

bool EndlessRunnerConfiguration::Validate() {
    const bool increments = UsableIncrements(ScoreNeededToRedWheel);
    const bool coins = CoinsToBoost > 0;
    const bool speed = CharacterSpeed > 0.0f;
    const bool flagStep = EndlessFlagPerExtraDistance > 0;  // the score screen's bars step by it
    if (increments && coins && speed && flagStep) return true;
    const std::unique_ptr<EndlessRunnerConfiguration> builtIn = BuiltIn();
    auto report = [&builtIn](std::string_view field) {
        Engine::Debug::LogError(Tamsel::Format("[{0}] {1} must be above 0 (a list of at least one such value); {2}.",
                                               FILE_NAME, field,
                                               builtIn ? "the built-in value is used" : "no built-in value is found"));
    };
    if (!increments) {
        report("ScoreNeededToRedWheel");
        // The list is replaced as a whole: {100, 0, 300} gives way to the entire built-in list.
        // With no usable one it ends empty, which the context's red-wheel meter takes as nothing
        // to win.
        if (builtIn && UsableIncrements(builtIn->ScoreNeededToRedWheel))
            ScoreNeededToRedWheel = builtIn->ScoreNeededToRedWheel;
        else
            ScoreNeededToRedWheel.clear();
    }
    if (!coins) {
        report("CoinsToBoost");
        // The built-in value was not validated, hence the clamp: -5 becomes 0, and the context's
        // boost meter takes 0 as no boost.
        CoinsToBoost = builtIn ? std::max(builtIn->CoinsToBoost, 0) : 0;
    }
    if (!speed) {
        report("CharacterSpeed");
        CharacterSpeed = builtIn ? std::max(builtIn->CharacterSpeed, 0.0f) : 0.0f;
    }
    if (!flagStep) {
        report("EndlessFlagPerExtraDistance");
        EndlessFlagPerExtraDistance = builtIn ? std::max(builtIn->EndlessFlagPerExtraDistance, 0) : 0;
    }
    // False even if every failing value found a replacement.
    return false;
}

}  // namespace Tamsel::Racing
