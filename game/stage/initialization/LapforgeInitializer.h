// The game's own start-up, run once after every framework module: it
// migrates the language of older versions, starts the asset catalog,
// writes the build overrides, counts the application starts, applies the
// one-time reset of old installations, creates and registers the app-wide
// racing services, prepares the track folder and applies the debug
// overrides and the default ambient light. Any error ends the start-up.
// The asset lives at "Initialization/GameInitializer".
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/DataAsset.h"
#include "framework/core/initialization/GameInitializer.h"
#include "game/builder/FTUXController.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::Racing {
class RacingTelemetryService;
class SceneAmbientLight;
class StageNameData;
class ValidatedTimeService;
class VehicleProgressionManagerData;
}  // namespace Tamsel::Racing

namespace Tamsel::Initialization {

class LapforgeInitializer : public GameInitializer {
public:
    static constexpr std::string_view LAST_VERSION_SAVE_KEY = "Last_Version";
    static constexpr std::string_view UPDATE_2021_3_STATUS_SAVE_KEY = "Update_2021_3_Status";
    static constexpr std::string_view NEW_INSTALL_VALUE = "new_install";
    static constexpr std::string_view PROGRESS_RESETTED_VALUE = "reseted_old_true";
    static constexpr std::string_view PROGRESS_NOT_RESETTED_VALUE = "not_reseted_old_false";
    static constexpr std::string_view VEHICLE_DATA_PATH = "CarProgression/DataAssets/VehicleProgressionManagerData";
    static constexpr std::string_view CURRENT_SESSION_SAVE_KEY = "CURRENT_SESSION_SAVE_KEY";

    /// Keys in the engine's preference store.
    struct PlayerPrefsConstants {
        static constexpr std::string_view SKIP_FTUX_KEY = "SkipFTUX";
        static constexpr std::string_view MARKETING_CAMERA_KEY = "MarketingCamera";
        static constexpr std::string_view PRESAVED_MAPS_KEY = "PreSavedMaps";
        static constexpr std::string_view SHOW_DEBUGGING_KEY = "ShowButtons";
    };

    // Set in the content.
    std::shared_ptr<Engine::DataAsset> m_ChallengeMapCollectionData;       // the built-in puzzle maps
    std::shared_ptr<Engine::DataAsset> m_RaceChallengeMapCollectionData;   // the built-in race-challenge maps
    std::shared_ptr<Engine::DataAsset> m_PuzzleProgressionData;            // the puzzles' progression data
    std::shared_ptr<Engine::DataAsset> m_RaceChallengeProgressionData;     // the race challenges' progression data
    std::shared_ptr<Racing::StageNameData> m_StageNameData;                // the track-name words for GameStatus
    Engine::Ref<Racing::ValidatedTimeService> m_ValidateTimeServiceAsset;  // template of the day clock
    Engine::Ref<Racing::RacingTelemetryService> m_TelemetryServiceAsset;   // template of the telemetry service
    std::shared_ptr<Racing::SceneAmbientLight> m_DefaultSceneLighting;     // the ambient light applied at start
    bool m_SkipFTUX = false;                                               // debug: skip the onboarding
    bool m_UnlockAllProgression = false;                                   // debug: unlock every progression reward
    bool m_MarketingCamera = false;                                        // build: marketing-camera build
    bool m_UsePresavedMaps = false;                                        // build: use the pre-saved marketing maps
    bool m_HideDebugging = false;                                          // build: hide the debug buttons
    Racing::Ftux::eFtuxStepsType m_MinFtuxStep = Racing::Ftux::eFtuxStepsType::NONE;  // debug: lowest onboarding step

    /// "MarketingCamera" holds 1.
    static bool MarketingCamera();
    /// "PreSavedMaps" holds 1.
    static bool UsePresavedMaps();
    /// "ShowButtons" holds 1.
    static bool ShowDebugButtons();
    /// The number of the current application start, from 1 (0 before the
    /// initializer ran).
    static int StartCount();

    static void DescribeFields(Engine::FieldTable<LapforgeInitializer>& fields);

    /// Removes below `dataFolder` (a few levels down, never through a link)
    /// every temporary of the atomic writer that a process which has ended
    /// left: the unfinished writes of a run that was killed.
    static void RemoveUnfinishedWrites(const std::filesystem::path& dataFolder);

protected:
    void InitializeGame() override;

private:
    void WriteBuildOverrides() const;
    /// Counts this start and saves the count.
    static void CountStart();
    static void SaveStartCount();
    /// The one-time reset of installations older than the version key.
    void CheckLegacyReset() const;
    /// The number of cars whose saved status is unlocked and that are not
    /// force-locked; the car data is initialised (read again) first.
    static int CountUnlockedCars(Racing::VehicleProgressionManagerData& vehicleData);
    void CreateRacingServices() const;
    void CreateValidatedTimeService() const;
    void SetUpFtux() const;
    void ApplyDebugOverrides() const;
};

}  // namespace Tamsel::Initialization
