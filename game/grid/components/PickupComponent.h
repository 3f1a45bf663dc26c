// The pickup pattern a track piece carries, saved with the track: the grid
// object's table under "Tamsel.Rallux.GameModes.RaceMode.Pickups.PickupComponent"
// holds "PickupPatternIndex" (the index as decimal text) and
// "PickupPatternName" (the name, or null). A piece without a chosen pattern
// saves no table. Track files come from outside (shared and downloaded
// tracks), so a table that does not read never stops the track's load: a
// bad index counts as -1 (the name decides), a bad name as none, and the
// problem is logged. The race mode's pickup manager keeps here the boxes it
// spawned for the piece.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "framework/core/json/JsonValue.h"
#include "game/grid/GridObjectComponent.h"
#include "game/grid/components/TrackPickups.h"

namespace Tamsel::Rallux::GameModes::RaceMode::Pickups {

class PickupComponent : public Tamsel::Racing::GridObjectComponent {
public:
    static constexpr std::string_view FULL_NAME = "Tamsel.Rallux.GameModes.RaceMode.Pickups.PickupComponent";
    static constexpr std::string_view PICKUP_PATTERN_INDEX_KEY = "PickupPatternIndex";
    static constexpr std::string_view PICKUP_PATTERN_NAME_KEY = "PickupPatternName";
    static constexpr std::string_view LOG_TAG = "PickupComponent";

    /// The table of the chosen pattern; none without one.
    Tamsel::Json::JsonObjectPtr Save() override;
    void Load(const Tamsel::Json::JsonObjectPtr& table) override;
    /// The spawned boxes are forgotten (their manager destroys them).
    void CleanUp() override;

    const std::optional<TrackPickups::SaveData>& PickupData() const { return m_PickupData; }
    void SetPickupData(std::optional<TrackPickups::SaveData> data) { m_PickupData = std::move(data); }
    /// The race mode's pickup boxes spawned for this piece.
    std::vector<Engine::Ref<Engine::Behaviour>>& SpawnedPickups() { return m_SpawnedPickups; }

private:
    std::optional<TrackPickups::SaveData> m_PickupData;
    std::vector<Engine::Ref<Engine::Behaviour>> m_SpawnedPickups;
};

}  // namespace Tamsel::Rallux::GameModes::RaceMode::Pickups
