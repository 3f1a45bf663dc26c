// The stadium's tuning, the "MonsterTruckStadium" configuration: the level
// lists that replace the level list asset's when not empty, and the score
// multipliers that turn a level's announced scores into its target. The
// document's keys are the field names; a field it leaves out keeps its value
// (the record sets no defaults of its own).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace RXN {

/// One level's own multiplier.
struct CustomScoreMultiplierPerLevel {
    std::string LevelName;            // a level key
    float WinScoreMultiplier = 0.0f;  // the share of the announced scores that wins that level
};

class MonsterTruckStadiumConfiguration : public Tamsel::Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view KEY = "MonsterTruckStadium";
    /// What a level's multiplier becomes when the configured one is not above 0.
    static constexpr float FALLBACK_WIN_SCORE_MULTIPLIER = 0.5f;

    /// The multiplier of every level without an entry of its own.
    float DefaultWinScoreMultiplier = 0.0f;
    /// Level keys; when not empty, they replace the level list's fixed progression.
    std::vector<std::string> FixedProgressionLevels;
    /// Level keys; when not empty, they replace the level list's random levels.
    std::vector<std::string> RandomProgressionLevels;
    std::vector<CustomScoreMultiplierPerLevel> CustomScoreMultiplierPerLevels;

    std::string_view Key() const override { return KEY; }
    void LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) override;
    /// Reads a document's text the same way (tests and the built-in document).
    void LoadFromJsonText(std::string_view text);

    /// The multiplier of the first entry for the level, else the default; a
    /// value not above 0 is logged and FALLBACK_WIN_SCORE_MULTIPLIER is used,
    /// so a level is never won by its first point.
    float GetWinScoreMultiplier(std::string_view levelKey) const;
};

}  // namespace RXN
