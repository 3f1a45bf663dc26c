// What the world-track roster asks of the seasons: whether a season is
// active and which, and the stage ids of each season's world tracks. The
// seasonal events register an implementation in RacingServices; without one
// no season is active and no track is a season's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Racing {

class ISeasonalTrackLists {
public:
    /// The season id SKYVANE, whose tracks stand in when the active season is NONE.
    static constexpr int SKYVANE_ID = 6;

    virtual ~ISeasonalTrackLists() = default;

    /// Whether a season is active now.
    virtual bool IsSeasonalActive() const = 0;
    /// The active season's id (NONE 0 ... SKYVANE 6).
    virtual int ActiveSeasonalID() const = 0;
    /// The stage ids of that season's tracks, in their order.
    virtual std::vector<std::string> SeasonalStageIDs(int seasonalId) const = 0;
    /// Whether the stage id is a track of any season.
    virtual bool HasId(std::string_view stageId) const = 0;
};

}  // namespace Tamsel::Racing
