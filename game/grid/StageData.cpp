#include "game/grid/StageData.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/JsonNumbers.h"

namespace Tamsel::Racing {

std::string StageData::ToJson() const {
    nlohmann::ordered_json json;
    json["StageName"] = StageName;
    json["StageId"] = StageId;
    json["IsEmpty"] = IsEmpty;
    json["IsPuzzleChallenge"] = IsPuzzleChallenge;
    json["LapsCount"] = LapsCount;
    json["LastTimePlayed"] = LastTimePlayed.ToString();
    return json.dump();
}

std::optional<StageData> StageData::FromJson(std::string_view text) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    StageData data;
    auto readString = [&json](const char* key, std::string& out) {
        auto it = json.find(key);
        if (it == json.end()) return true;
        if (!it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    auto readBool = [&json](const char* key, bool& out) {
        auto it = json.find(key);
        if (it == json.end()) return true;
        if (!it->is_boolean()) return false;
        out = it->get<bool>();
        return true;
    };
    if (!readString("StageName", data.StageName) || !readString("StageId", data.StageId) ||
        !readBool("IsEmpty", data.IsEmpty) || !readBool("IsPuzzleChallenge", data.IsPuzzleChallenge))
        return std::nullopt;
    if (auto it = json.find("LapsCount"); it != json.end()) {
        const std::optional<int> laps = Engine::JsonNumbers::ToInt(*it);
        if (!laps) return std::nullopt;
        data.LapsCount = *laps;
    }
    if (auto it = json.find("LastTimePlayed"); it != json.end()) {
        if (!it->is_string()) return std::nullopt;
        auto date = Platform::DateTime::TryParse(it->get<std::string>());
        if (!date) return std::nullopt;
        data.LastTimePlayed = *date;
    }
    return data;
}

}  // namespace Tamsel::Racing
