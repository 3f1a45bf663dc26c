/*
 * Sends the challenge start event and writes counters and values to the game's custom user
 * properties. No state is kept between calls. The event goes straight to the telemetry log, while
 * the property methods first resolve a text name to the handler's enum and then write through the
 * handler. A name that does not resolve ends the call silently, with nothing written or logged.
 */
#include "game/challenges/ChallengeTelemetry.h"

#include "engine/content/EnumNames.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"

namespace Tamsel::Racing {

namespace {

using Properties = ::TelemetryCustomUserPropertiesHandler;

std::optional<Properties::eCustomUserProperties> PropertyOf(std::string_view property) {
    return Engine::EnumTryParse<Properties::eCustomUserProperties>(property);
}

}  // namespace

void ChallengeTelemetry::StartChallenge(const StartChallengeValues& v) {
    // Each key is the name the event reports, spelled like its field in the struct. The values are
    // handed on as they stand, so a field the caller left unset goes in as empty text.
    Analytics::TamselTelemetry::Parameters parameters{
        {"type", v.type},
        {"challenge_prize", v.challenge_prize},
        {"challenge_prize_reward_nb", v.challenge_prize_reward_nb},
        {"challenge_nb", v.challenge_nb},
        {"challenge_level_puzzle", v.challenge_level_puzzle},
        {"challenge_level_race", v.challenge_level_race},
        {"challenge_level_chapter_puzzle", v.challenge_level_chapter_puzzle},
        {"challenge_level_chapter_race", v.challenge_level_chapter_race},
        {"challenge_complete_count", v.challenge_complete_count},
        {"nb_redwheels_needed", v.nb_redwheels_needed},
        {"nb_redwheels_remaining", v.nb_redwheels_remaining},
        {"total_nb_redwheels_earned", v.total_nb_redwheels_earned},
        {"custom", "True"}};
    Analytics::TamselTelemetry::LogEvent("StartChallenge", std::move(parameters));
}

// Reads the stored value and writes back the sum: a stored 4 with the default amount gives 5. A
// negative amount lowers it, with no floor here.
void ChallengeTelemetry::IncrementProperty(std::string_view property, int amount) {
    if (auto id = PropertyOf(property))
        Properties::SetPropertyValue(*id, Properties::GetIntPropertyValue(*id) + amount);
}

void ChallengeTelemetry::SetPropertyValue(std::string_view property, int value) {
    if (auto id = PropertyOf(property)) Properties::SetPropertyValue(*id, value);
}

void ChallengeTelemetry::SetPropertyValue(std::string_view property, std::string_view value) {
    if (auto id = PropertyOf(property)) Properties::SetPropertyValue(*id, value);
}

}  // namespace Tamsel::Racing
