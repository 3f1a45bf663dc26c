// The app-wide service of shared (world) tracks.
// Stand-in: the daily rotation, the likes and the seasons of shared tracks.
// It holds what the rest of the game relies on so far: the shipped roster of
// shared tracks found by stage id, and the list of shared tracks the user has
// already played, saved as "PreviouslyPlayedMapsSaveFile" in the device save
// folder. Both lists are read when the service initialises; a list file that
// cannot be read whole is kept aside byte for byte (logged) before the list
// is written again.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/framework/services/IRacingService.h"
#include "game/grid/files/StageData.h"

namespace Tamsel::Racing {

class TrackSharingManager : public IRacingService {
public:
    static constexpr std::string_view WORLDWIDE_MAP_ROSTER_SAVE_FILE = "WorldwideMapRosterSaveFile";
    static constexpr std::string_view PREVIOUSLY_PLAYED_MAPS_SAVE_FILE = "PreviouslyPlayedMapsSaveFile";

    TrackSharingManager() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::TrackSharingManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::TrackSharingManager; }
    /// Loads the roster and the previously played list.
    void Initialize() override;
    void CleanUp() override {}

    /// The shared-track record with that id in the roster, or null.
    StageData* GetDataById(std::string_view stageId) const;
    /// Appends the record to the previously played tracks unless a record
    /// with its id is there, then saves that list. Nothing for no record.
    void TryAddToPreviouslyPlayedMaps(const std::shared_ptr<StageData>& record);
    void TryAddToPreviouslyPlayedMaps(StageData* record);

    const std::vector<std::shared_ptr<StageData>>& WorldwideMapRoster() const { return m_WorldwideMapRoster; }
    const std::vector<std::shared_ptr<StageData>>& PreviouslyPlayedMaps() const { return m_PreviouslyPlayedMaps; }
    /// Adds a record to the roster (the roster's reading fills it).
    void AddToRoster(std::shared_ptr<StageData> record);

private:
    void SavePreviouslyPlayedMaps() const;

    std::vector<std::shared_ptr<StageData>> m_WorldwideMapRoster;
    std::vector<std::shared_ptr<StageData>> m_PreviouslyPlayedMaps;
    bool m_KeepPreviouslyPlayedMapsUntouched = false;
};

}  // namespace Tamsel::Racing
