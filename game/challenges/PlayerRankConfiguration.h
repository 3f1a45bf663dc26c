// The thresholds of the player's challenge rank and how many previous maps
// the rank looks at, from the remote configuration "PlayerRankConfiguration".
// A value missing from the document, or one that does not convert, keeps its
// current value; nothing reads them yet beyond holding them.
#pragma once

#include <memory>
#include <string_view>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace Tamsel::Racing {

class PlayerRankConfiguration;

/// The configuration document's reader.
class PlayerRankDynamicConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view ConfigurationKey = "PlayerRankConfiguration";

    /// The configuration the document fills; the plain singleton when null.
    PlayerRankConfiguration* Target = nullptr;

    std::string_view Key() const override { return ConfigurationKey; }
    /// Nothing when the document lacks the key or its value is no object.
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;
};

class PlayerRankConfiguration {
public:
    struct ChallengeRankConfiguration {
        float REGULAR_CLIMB_THRESHOLD = 10.0f;
        float FAST_CLIMB_THRESHOLD = 3.0f;
        float FALLBACK_THRESHOLD = 30.0f;
    };

    int PREVIOUS_MAP_CHECK_COUNT = 3;
    ChallengeRankConfiguration PuzzleRankConfiguration;
    ChallengeRankConfiguration RaceChallengeRankConfiguration;

    /// The one configuration, made and loaded on first use.
    static PlayerRankConfiguration& Instance();
    /// Makes the dynamic configuration, keeps it and loads it.
    void Initialize();

    std::shared_ptr<PlayerRankDynamicConfiguration> m_PlayerRankDynamicConfiguration;
};

}  // namespace Tamsel::Racing
