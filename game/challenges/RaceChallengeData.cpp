/*
 * Writes the two numbers as JSON text and reads them back, checking their kind but not their
 * range: a lap count of -1 still gives a record, which IsValid then refuses.
 */
#include "game/challenges/RaceChallengeData.h"

#include <nlohmann/json.hpp>

namespace Tamsel::Racing {

std::string RaceChallengeData::ToJson() const {
    nlohmann::ordered_json json;
    json["LapCount"] = LapCount;
    json["InitialBestTime"] = InitialBestTime;
    return json.dump();
}

std::optional<RaceChallengeData> RaceChallengeData::FromJson(std::string_view text) {
    // With exceptions off, broken text gives a discarded value, which is no object and so ends as
    // nullopt.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    RaceChallengeData data;
    for (auto [key, field] :
         {std::pair{"LapCount", &data.LapCount}, std::pair{"InitialBestTime", &data.InitialBestTime}}) {
        auto it = json.find(key);
        if (it == json.end()) continue;
        if (!it->is_number_integer()) return std::nullopt;
        *field = it->get<int>();
    }
    return data;
}

}  // namespace Tamsel::Racing
