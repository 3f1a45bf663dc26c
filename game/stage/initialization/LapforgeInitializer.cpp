/*
 * Starts the game's own systems in a fixed order, from saved preferences to services and debug
 * settings. InitializeGame writes the build's settings, counts the start and settles old saves
 * first, so that the services created afterwards work on the final save data. The overrides come
 * after the services, because they look some of them up. The preferences and the start count are
 * shared state: the legacy reset erases them, so they are written again after it. The static
 * getters read them back without needing an initializer instance.
 */
#include "game/stage/initialization/LapforgeInitializer.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/assets/Catalogs.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/device/hardware/IStorage.h"
#include "game/builder/FTUXController.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/ToyboxManager.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/challenges/VehicleProgressionManagerData.h"
#include "game/customization/CarCustomizationSaveManager.h"
#include "game/debug/SimulationGUIDisplay.h"
#include "game/endless/TileObjectOverrides.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/initialization/LocaleUpdateInitializer.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/saving/NativeMemoryWarning.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/time/ValidatedTimeService.h"
#include "game/grid/StageNameData.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/grid/files/StageDataManager.h"
#include "game/grid/files/StageScreenshotHandler.h"
#include "game/marketing/MarketingUtilities.h"
#include "game/menus/LikeManager.h"
#include "game/menus/SeasonalService.h"
#include "game/menus/TrackSharingManager.h"
#include "game/racing/PlayerEvaluationConfiguration.h"
#include "game/racing/mode/RXLoadingScreen.h"
#include "game/rendering/AssetLoader.h"
#include "game/rendering/SceneAmbientLight.h"
#include "game/rendering/StageLightManager.h"
#include "game/stage/ChallengeTelemetrySource.h"
#include "game/stage/EndlessRunnerTelemetrySource.h"
#include "game/stage/status/GameStatus.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"
#include "game/vehicles/VehicleStatsTracker.h"

namespace Tamsel::Initialization {

using Racing::RacingServices;
using Saving::SaveManager;

namespace {

constexpr std::string_view LOG_TAG = "LapforgeInitializer";

struct StartState {
    int startCount = 0;  // the number of the current application start
};

// Holds the count in a function-local static. The first call also adds a reset hook, and the
// second static makes sure this happens only once. The hook assigns a fresh StartState, so the
// count goes back to 0 when the application is reset.
StartState& State() {
    static StartState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Initialization.LapforgeInitializer", [] { s_State = StartState{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

// A key that was never written reads as 0 and so as false; a value other than 1 is false too.
bool PrefIsOne(std::string_view key) { return Engine::PlayerPrefs::GetInt(key, 0) == 1; }

/// The game's free-space test reads the hardware registry's storage when
/// the registry has one that measures its space (a storage of size 0 knows
/// nothing, and the test keeps measuring the save folder itself).
void UseRegistryStorageForFreeSpace() {
    std::shared_ptr<Hardware::IHardwareService> hardware;
    std::shared_ptr<Hardware::IStorage> storage;
    // Each test relies on the ones before it: there must be a hardware service, it must have a
    // storage device, and that device must report a size above 0. If one fails, no source is
    // installed.
    if (!Core::CoreServices::TryGet(hardware) || !hardware->TryGetDevice(storage) || storage->TotalSize() <= 0) return;
    // The source holds the storage weakly, so it does not keep the device alive. Once the device
    // is gone it reports the unknown value. Otherwise the reading is divided by 1,048,576:
    // 3,221,225,472 becomes 3072.
    Racing::NativeMemoryWarning::SetFreeSpaceSource([weak = std::weak_ptr<Hardware::IStorage>(storage)] {
        const auto device = weak.lock();
        return device ? device->AvailableFreeSpace() / (1024 * 1024) : Racing::NativeMemoryWarning::UNKNOWN_FREE_SPACE;
    });
}

/// Registers a plain service under its own class and initialises it.
template <typename T>
std::shared_ptr<T> RegisterAndInitialize(std::shared_ptr<T> service) {
    // Registered before it is initialised, so code that runs during Initialize can already find
    // the service by its class.
    RacingServices::Set<T>(service);
    service->Initialize();
    return service;
}

}  // namespace

// Each field is described under the same name as its member. The strings are separate literals, so
// renaming a member does not rename the described field.
void LapforgeInitializer::DescribeFields(Engine::FieldTable<LapforgeInitializer>& fields) {
    using L = LapforgeInitializer;
    fields.Field("m_ChallengeMapCollectionData", &L::m_ChallengeMapCollectionData);
    fields.Field("m_RaceChallengeMapCollectionData", &L::m_RaceChallengeMapCollectionData);
    fields.Field("m_PuzzleProgressionData", &L::m_PuzzleProgressionData);
    fields.Field("m_RaceChallengeProgressionData", &L::m_RaceChallengeProgressionData);
    fields.Field("m_StageNameData", &L::m_StageNameData);
    fields.Field("m_ValidateTimeServiceAsset", &L::m_ValidateTimeServiceAsset);
    fields.Field("m_TelemetryServiceAsset", &L::m_TelemetryServiceAsset);
    fields.Field("m_DefaultSceneLighting", &L::m_DefaultSceneLighting);
    fields.Field("m_SkipFTUX", &L::m_SkipFTUX);
    fields.Field("m_UnlockAllProgression", &L::m_UnlockAllProgression);
    fields.Field("m_MarketingCamera", &L::m_MarketingCamera);
    fields.Field("m_UsePresavedMaps", &L::m_UsePresavedMaps);
    fields.Field("m_HideDebugging", &L::m_HideDebugging);
    fields.Field("m_MinFtuxStep", &L::m_MinFtuxStep);
}

// This getter and the two below read preferences that WriteBuildOverrides sets at every start.
// Before the first write they return false.
bool LapforgeInitializer::MarketingCamera() { return PrefIsOne(PlayerPrefsConstants::MARKETING_CAMERA_KEY); }

bool LapforgeInitializer::UsePresavedMaps() { return PrefIsOne(PlayerPrefsConstants::PRESAVED_MAPS_KEY); }

bool LapforgeInitializer::ShowDebugButtons() { return PrefIsOne(PlayerPrefsConstants::SHOW_DEBUGGING_KEY); }

// Returns 0 until CountStart has run in this application start.
int LapforgeInitializer::StartCount() { return State().startCount; }

void LapforgeInitializer::RemoveUnfinishedWrites(const std::filesystem::path& dataFolder) {
    // A temporary of the atomic writer whose process has ended is an unfinished
    // write whoever made it. Folders are walked a few levels down, never
    // through a link.
    constexpr int kDepth = 3;
    // A work list takes the place of recursion; each entry carries its depth below the data
    // folder, which is itself at 0.
    std::vector<std::pair<std::filesystem::path, int>> folders{{dataFolder, 0}};
    while (!folders.empty()) {
        // Copied, not referenced: pop_back destroys the entry, and the later emplace_back calls
        // may move the vector's storage.
        const auto [folder, depth] = folders.back();
        folders.pop_back();
        // The predicate accepts every name it is given, so temporaries are not limited to those of
        // a particular writer.
        Engine::FileUtil::RemoveStaleTemporaries(folder, [](std::string_view) { return true; });
        // The test comes after the cleaning, so folders at depth 3 are still cleaned but not
        // opened further. For example, a/b/c below the data folder is cleaned, and a/b/c/d is not
        // visited.
        if (depth >= kDepth) continue;
        std::error_code error;
        // Uses the error_code forms, so a folder that is missing or cannot be read ends its own
        // loop without an exception, and the walk goes on with the remaining folders.
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            std::error_code statusError;
            // symlink_status describes the link itself and not its target, so a link to a folder
            // is not taken for a directory and the walk cannot leave the data folder or go round
            // in circles.
            if (std::filesystem::is_directory(std::filesystem::symlink_status(it->path(), statusError)))
                folders.emplace_back(it->path(), depth + 1);
        }
    }
}

void LapforgeInitializer::InitializeGame() {
    UpdatingUtility::LocaleUpdateInitializer::SetLocaleUponVersionUpdate();
    // The catalog completes in a later frame; nothing waits for it.
    (void)Engine::AssetCatalog::Catalogs::InitializeAsync();
    Racing::AssetLoader::PrewarmInstance();
    // Written before CheckLegacyReset, which writes the same values again if it empties the store.
    WriteBuildOverrides();
    Racing::PlayerEvaluationConfiguration::PrewarmInstance();
    Racing::TileObjectOverrides::PrewarmInstance();
    // The count must be raised before the legacy check, because a reset there saves the value held
    // in memory again.
    CountStart();
    CheckLegacyReset();
    UseRegistryStorageForFreeSpace();

    Racing::GameStatus* status = Racing::GameStatus::Instance();
    status->SetStageDataManager(std::make_shared<Racing::StageDataManager>());
    status->SetStageNameData(m_StageNameData);

    // Comes after the legacy check, so the services start from the save data as the check left it,
    // whether reset or kept.
    CreateRacingServices();
    Racing::GridSaveLoadHandler::Initialize();
    // What writes killed midway left: unfinished temporaries in every folder
    // of the data folder, and the pictures of a car whose save never ended.
    RemoveUnfinishedWrites(Engine::Application::persistentDataPath());
    Racing::Grids::StageScreenshotHandler::RemoveStaleTemporaries();
    Racing::CarCustomizationSaveManager::RemoveUnfinishedSaves();
    Racing::StageLightManager::ResetGlobalValues();

    Engine::GameObject* simulationDisplay = Engine::GameObject::Create("SimulationGUIDisplay");
    Engine::Object::DontDestroyOnLoad(simulationDisplay);
    simulationDisplay->AddComponent<Racing::SimulationGUIDisplay>();

    // Must follow CreateRacingServices: the onboarding controller and the vehicle progression are
    // looked up there, and if they were not registered yet the overrides would be passed over
    // silently.
    ApplyDebugOverrides();
    if (m_DefaultSceneLighting)
        m_DefaultSceneLighting->Apply();
    else
        Detamsel::LogError(LOG_TAG, "No default scene lighting is set; the ambient light is left as it is.");
    Racing::MarketingUtilities::Initialize();
    // The game's own loading screen covers every change from now on.
    Racing::RXLoadingScreen::UseAsFlowDefault();
}

void LapforgeInitializer::WriteBuildOverrides() const {
    Engine::PlayerPrefs::SetInt(PlayerPrefsConstants::MARKETING_CAMERA_KEY, m_MarketingCamera ? 1 : 0);
    Engine::PlayerPrefs::SetInt(PlayerPrefsConstants::PRESAVED_MAPS_KEY, m_UsePresavedMaps ? 1 : 0);
    // Stored the other way round from the field: hiding the debugging writes 0, and showing it
    // writes 1, which is what ShowDebugButtons tests for.
    Engine::PlayerPrefs::SetInt(PlayerPrefsConstants::SHOW_DEBUGGING_KEY, m_HideDebugging ? 0 : 1);
    Engine::PlayerPrefs::Save();
}

void LapforgeInitializer::CountStart() {
    // A save without the key loads 0, so the first counted start is 1; a stored 4 makes this start
    // 5.
    State().startCount = SaveManager::Instance()->Load(CURRENT_SESSION_SAVE_KEY, 0) + 1;
    SaveStartCount();
}

// Writes the count held in memory without raising it, so CheckLegacyReset can call it after a
// reset without counting the same start twice.
void LapforgeInitializer::SaveStartCount() {
    SaveManager::Instance()->Save(CURRENT_SESSION_SAVE_KEY, State().startCount, true);
}

// Initialises the data and each car before reading their status. A car counts only if it is
// unlocked and not force-locked; null entries and cars without a status are skipped.
int LapforgeInitializer::CountUnlockedCars(Racing::VehicleProgressionManagerData& vehicleData) {
    vehicleData.Initialize();
    int unlocked = 0;
    for (const auto& car : vehicleData.AllCarDatas()) {
        if (!car) continue;
        car->Initialize();
        if (car->Status() && car->Status()->m_Unlocked && !car->ForceLocked()) ++unlocked;
    }
    return unlocked;
}

// Decides once per save whether progress from before the version key existed is kept. The outcome
// is stored as a status value and handed to telemetry.
void LapforgeInitializer::CheckLegacyReset() const {
    SaveManager& save = *SaveManager::Instance();
    std::string_view statusValue = NEW_INSTALL_VALUE;
    // True only for a save that has been used before but has no version recorded. A new install
    // skips the block and keeps the new-install value.
    if (!save.ContainsKey(LAST_VERSION_SAVE_KEY) && !save.IsFirstLaunch()) {
        auto vehicleData = Engine::Content::LoadAsset<Racing::VehicleProgressionManagerData>(VEHICLE_DATA_PATH);
        if (!vehicleData) {
            // Without the car data nothing can be counted: keep the player's data.
            Detamsel::LogError(LOG_TAG, "The vehicle progression data is missing; the legacy reset is skipped.");
            statusValue = PROGRESS_NOT_RESETTED_VALUE;
        } else if (CountUnlockedCars(*vehicleData) < 3) {
            save.Reset();
            // The count above initialised the cars from the old save, so they are initialised
            // again now that it is empty.
            for (const auto& car : vehicleData->AllCarDatas())
                if (car) car->Initialize();
            // The reset emptied the preference store: what this start wrote
            // before it is written again.
            WriteBuildOverrides();
            SaveStartCount();
            statusValue = PROGRESS_RESETTED_VALUE;
        } else {
            statusValue = PROGRESS_NOT_RESETTED_VALUE;
        }
    }
    // The status is written only if none is stored, so later starts, which begin again with the
    // new-install value, do not overwrite the first outcome. After a reset the key is gone, and
    // the reset outcome is stored.
    if (!save.ContainsKey(UPDATE_2021_3_STATUS_SAVE_KEY)) {
        save.Save(UPDATE_2021_3_STATUS_SAVE_KEY, statusValue, true);
        TelemetryCustomUserPropertiesHandler::SetPropertyValue(
            TelemetryCustomUserPropertiesHandler::eCustomUserProperties::USER_STATUS_2021_3, statusValue);
    }
    // Saved on every path, and only after the test above has read the key. From the next start on,
    // the key exists and the legacy block is not entered again.
    save.Save(LAST_VERSION_SAVE_KEY, Engine::Application::version(), true);
}

// Builds the services in the order in which they are set up, starting with the validated time.
// Most go through RegisterAndInitialize; those that are components on a game object are made from
// a template instead.
void LapforgeInitializer::CreateRacingServices() const {
    CreateValidatedTimeService();
    auto progression = RegisterAndInitialize(std::make_shared<Racing::VehicleProgressionManager>());
    // The car lists ask the catalogue through its interface.
    RacingServices::Set<Racing::IVehicleCatalog>(progression);

    auto challenges = std::make_shared<Racing::ChallengeProgressionManager>();
    // Hands one challenge type its map collection and progression data. An asset that is null or
    // of another class reaches the manager as null through the cast, and a type without a manager
    // is skipped.
    auto give = [&](Racing::GameEnums::eChallengeType type, const std::shared_ptr<Engine::DataAsset>& catalog,
                    const std::shared_ptr<Engine::DataAsset>& progression) {
        auto* manager = challenges->GetChallengeManager(type);
        if (manager == nullptr) return;
        manager->SetChallengeCollectionData(
            std::dynamic_pointer_cast<const Racing::IChallengeMapCollectionData>(catalog));
        manager->SetChallengeProgressionData(
            std::dynamic_pointer_cast<const Racing::Progression::ChallengeProgressionData>(progression));
    };
    give(Racing::GameEnums::eChallengeType::PUZZLE, m_ChallengeMapCollectionData, m_PuzzleProgressionData);
    give(Racing::GameEnums::eChallengeType::RACE_CHALLENGE, m_RaceChallengeMapCollectionData,
         m_RaceChallengeProgressionData);
    // Initialised only after both types have their data, so the managers already hold their
    // collections when Initialize runs.
    RegisterAndInitialize(challenges);

    SetUpFtux();
    RegisterAndInitialize(std::make_shared<Racing::VehicleStatsTracker>());
    RegisterAndInitialize(std::make_shared<Racing::MaterialDuplicator>());
    RegisterAndInitialize(std::make_shared<Racing::ToyboxManager>());
    RegisterAndInitialize(std::make_shared<Racing::SeasonalService>());
    RegisterAndInitialize(std::make_shared<Racing::TrackSharingManager>());
    RegisterAndInitialize(std::make_shared<Racing::LikeManager>());

    // The challenge and reward trackers read the modes through it.
    RacingServices::Set<Racing::IChallengeTelemetrySource>(std::make_shared<Racing::ChallengeTelemetrySource>());
    // Both telemetry sources are registered before the telemetry service is initialised further
    // down.
    RacingServices::Set<Racing::IEndlessRunnerTelemetrySource>(
        std::make_shared<Racing::EndlessRunnerTelemetrySource>());
    Racing::RacingTelemetryService* telemetry = nullptr;
    if (const Racing::RacingTelemetryService* original = m_TelemetryServiceAsset.get())
        telemetry = Engine::Instantiate(original);
    // Covers both a template that is not set and an instantiation that gave null, so telemetry is
    // not null from here on.
    if (telemetry == nullptr) {
        Detamsel::LogError(LOG_TAG, "The telemetry service template is missing; a default service is made.");
        telemetry = Engine::GameObject::Create("TelemetryService")->AddComponent<Racing::RacingTelemetryService>();
    }
    // Gives the copy of the template the same name as the default object, whichever of the two was
    // made.
    telemetry->gameObject()->setName("TelemetryService");
    Engine::Object::DontDestroyOnLoad(telemetry->gameObject());
    // Registered and then initialised, in the same order as in RegisterAndInitialize. That helper
    // takes a shared_ptr, while this service is a component that lives on its game object.
    RacingServices::Set<Racing::RacingTelemetryService>(telemetry);
    telemetry->Initialize();
}

// Uses the template if there is one and a default component if not, like the telemetry service,
// but the service registers itself.
void LapforgeInitializer::CreateValidatedTimeService() const {
    Racing::ValidatedTimeService* service = nullptr;
    if (const Racing::ValidatedTimeService* original = m_ValidateTimeServiceAsset.get())
        service = Engine::Instantiate(original);
    if (service == nullptr) {
        Detamsel::LogError(LOG_TAG, "The validated time service template is missing; a default service is made.");
        service = Engine::GameObject::Create("ValidatedTimeService")->AddComponent<Racing::ValidatedTimeService>();
    }
    service->RegisterToRacingServices();
    service->Initialize();
}

void LapforgeInitializer::SetUpFtux() const {
    auto ftux = RegisterAndInitialize(std::make_shared<Racing::FTUXController>());
    // The vehicles' tricks ask the onboarding through its interface.
    RacingServices::Set<Racing::IFtuxProgress>(ftux);
    // The stored step is verified first, so the minimum below is compared with the step that this
    // check leaves.
    ftux->VerifyFtuxStepIntegrity();
    // NONE means that no minimum is configured, and the player's own step stays.
    if (m_MinFtuxStep == Racing::Ftux::eFtuxStepsType::NONE) return;
    // An onboarding that is below the minimum is raised to it, and a completed one is set to it as
    // well. One that is still running at or beyond the minimum keeps its step.
    if (static_cast<int>(ftux->CurrentFtuxStep()) < static_cast<int>(m_MinFtuxStep) || ftux->IsFtuxCompleted())
        ftux->SetCurrentFtuxStep(m_MinFtuxStep);
}

void LapforgeInitializer::ApplyDebugOverrides() const {
    // The marketing camera implies both overrides: it skips the onboarding here and unlocks the
    // progression below, even when their own settings are off.
    const bool skip = m_SkipFTUX || m_MarketingCamera;
    // Written in both cases, so a 1 left by an earlier start goes back to 0 once neither setting
    // is on.
    Engine::PlayerPrefs::SetInt(PlayerPrefsConstants::SKIP_FTUX_KEY, skip ? 1 : 0);
    Engine::PlayerPrefs::Save();
    if (skip) {
        if (auto* ftux = RacingServices::Get<Racing::FTUXController>()) ftux->SkipFtux();
    }
    if (m_UnlockAllProgression || m_MarketingCamera) {
        if (auto* progression = RacingServices::Get<Racing::VehicleProgressionManager>())
            progression->UnlockAllRewards();
    }
}

}  // namespace Tamsel::Initialization
