// The scene service that puts replacement objects where replaced pieces
// were: during one placement it collects the records that replaced pieces
// hand over, and after it creates each record's object on its tile. The
// objects that may be created are listed in the handler's settings and
// loaded at start-up, keyed by their asset path.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/services/IRacingService.h"
#include "game/grid/GridObjectReplacementData.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {

class GameContextProperties;
class GridHandler;
class GridObject;

/// Every object that may be created as a replacement, by asset path.
class GridObjectReplacementHandlerSettings : public Engine::DataAsset {
public:
    static constexpr const char* DATA_PATH = "DataAssets/Services/GridObjectReplacementHandlerSettings";

    const std::vector<std::string>& ReplacementObjectNames() const { return m_ReplacementObjectNames; }
    std::vector<std::string> m_ReplacementObjectNames;

    static void DescribeFields(Engine::FieldTable<GridObjectReplacementHandlerSettings>& fields);
};

class GridObjectReplacementHandler : public IRacingService {
public:
    static constexpr const char* LOG_TAG = "[GridObjectReplacementHandler]";
    static constexpr const char* MISSING_HANDLE_ERROR =
        "Replacement Handler failed to find asset handle corresponding to object {0}, make sure that the name is "
        "listed in m_ReplacementObjectNames.";

    GridObjectReplacementHandler() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::GridObjectReplacementHandler;
    }
    eServiceCleanUpPriority CleanUpPriority() const override {
        return eServiceCleanUpPriority::GridObjectReplacementHandler;
    }
    /// Loads the settings and, once, every listed replacement object.
    void Initialize() override;
    /// Drops the pending records and the loaded objects.
    void CleanUp() override;

    /// Keeps a record (once) until the placement is over; the properties are
    /// those of the scene's objects, handed to the objects it creates.
    void RegisterDatas(const GridObjectReplacementData& data,
                       const std::shared_ptr<GameContextProperties>& gameContextProperties = nullptr);
    /// Drops records left from earlier placements (a track load).
    void TryCleanUpGridObjectReplacementDatas();
    /// Creates the pending objects on their tiles, then empties the list.
    void TryPlaceReplacementGridObjects();
    void TryAttachReplacementGridObjectToTile(const GridObjectReplacementData& data, GridHandler* gridHandler);

    const std::vector<GridObjectReplacementData>& PendingDatas() const { return m_GridObjectReplacementDatas; }
    bool HasLoadedObject(const std::string& assetPath) const;

private:
    std::vector<GridObjectReplacementData> m_GridObjectReplacementDatas;
    // Keyed by the asset path itself: a hash of the path could hand out the
    // wrong object on a collision.
    std::unordered_map<std::string, Engine::Ref<Engine::GameObject>> m_AssetHandleMap;
    bool m_HasInitialized = false;
    std::shared_ptr<GridObjectReplacementHandlerSettings> m_Settings;
    std::shared_ptr<GameContextProperties> m_GameContextProperties;
};

}  // namespace Tamsel::Racing
