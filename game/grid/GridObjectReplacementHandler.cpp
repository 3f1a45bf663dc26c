/*
 * Collects the records of replaced pieces and turns them into placed grid objects. Initialize
 * loads the source objects, RegisterDatas fills the pending list, and
 * TryPlaceReplacementGridObjects works through it and empties it. Each record ends in an ordinary
 * HandleGridObjectPlacement call, so replacements follow the same placement rules as other
 * objects. That call can bring in further records while the list is being walked.
 */
#include "game/grid/GridObjectReplacementHandler.h"

#include <fmt/format.h>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameContextProperties.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectHelper.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/Tile.h"

namespace Tamsel::Racing {

void GridObjectReplacementHandlerSettings::DescribeFields(
    Engine::FieldTable<GridObjectReplacementHandlerSettings>& fields) {
    fields.Field("m_ReplacementObjectNames", &GridObjectReplacementHandlerSettings::m_ReplacementObjectNames);
}

void GridObjectReplacementHandler::Initialize() {
    if (m_HasInitialized) return;
    m_HasInitialized = true;
    // With the settings type unregistered, no load is tried and no source object is known, so each
    // record that gets as far as the lookup ends in the missing-handle error.
    if (Engine::TypeRegistry::Find<GridObjectReplacementHandlerSettings>() != nullptr)
        m_Settings = Engine::Content::LoadAsset<GridObjectReplacementHandlerSettings>(
            GridObjectReplacementHandlerSettings::DATA_PATH);
    if (!m_Settings) return;
    for (const std::string& path : m_Settings->ReplacementObjectNames()) {
        if (m_AssetHandleMap.contains(path)) continue;
        // A template that fails to load gets no entry and is only reported when a record asks for
        // it.
        if (Engine::GameObject* loaded = Engine::Content::LoadTemplate(path)) m_AssetHandleMap.emplace(path, loaded);
    }
}

void GridObjectReplacementHandler::CleanUp() {
    m_GridObjectReplacementDatas.clear();
    m_AssetHandleMap.clear();
    m_GameContextProperties.reset();
}

void GridObjectReplacementHandler::RegisterDatas(const GridObjectReplacementData& data,
                                                 const std::shared_ptr<GameContextProperties>& gameContextProperties) {
    // A null argument must not erase properties from an earlier call; the last non-null ones serve
    // all pending records.
    if (gameContextProperties) m_GameContextProperties = gameContextProperties;
    // Records are dropped only when asset, direction and tile all match: one asset on tile 5
    // facing two ways stays two records, while the same record sent twice stays one.
    for (const GridObjectReplacementData& pending : m_GridObjectReplacementDatas)
        if (pending == data) return;
    m_GridObjectReplacementDatas.push_back(data);
}

void GridObjectReplacementHandler::TryCleanUpGridObjectReplacementDatas() {
    for (GridObjectReplacementData& data : m_GridObjectReplacementDatas) data.CleanUp();
    m_GridObjectReplacementDatas.clear();
}

void GridObjectReplacementHandler::TryPlaceReplacementGridObjects() {
    GridHandler* handler = RacingServices::Get<GridHandler>();
    // By index over the live list: placing a replacement may hand over more records.
    for (std::size_t i = 0; i < m_GridObjectReplacementDatas.size(); ++i) {
        // Copied, because a record added during the placement can make the vector reallocate and
        // would leave a reference dangling.
        const GridObjectReplacementData data = m_GridObjectReplacementDatas[i];
        TryAttachReplacementGridObjectToTile(data, handler);
    }
    // Cleared only after the loop, so a record handled in this pass still blocks an equal one from
    // being queued and placed again.
    m_GridObjectReplacementDatas.clear();
}

bool GridObjectReplacementHandler::HasLoadedObject(const std::string& assetPath) const {
    auto found = m_AssetHandleMap.find(assetPath);
    // An entry can outlive its object, so the reference is checked as well as the key.
    return found != m_AssetHandleMap.end() && found->second.get() != nullptr;
}

void GridObjectReplacementHandler::TryAttachReplacementGridObjectToTile(const GridObjectReplacementData& data,
                                                                        GridHandler* gridHandler) {
    const Grid* grid = gridHandler != nullptr ? gridHandler->GetGrid() : nullptr;
    Tile* tile =
        grid != nullptr && data.TileIndexToAttach() >= 0 ? grid->GetTileFromIndex(data.TileIndexToAttach()) : nullptr;
    if (tile == nullptr) return;
    // Only generic terrain may be displaced. If another piece already snaps to the tile, such as
    // the one just placed, the record is skipped without an error.
    if (GridObject* occupant = tile->SnappingGridObject();
        occupant != nullptr && !GridObjectHelper::IsGridObjectGenericTerrainObject(occupant))
        return;

    auto found = m_AssetHandleMap.find(data.ReplacementGridObjectID());
    Engine::GameObject* source = found != m_AssetHandleMap.end() ? found->second.get() : nullptr;
    if (source == nullptr) {
        Debugging::Detamsel::LogError(LOG_TAG,
                                      fmt::format(fmt::runtime(MISSING_HANDLE_ERROR), data.ReplacementGridObjectID()));
        return;
    }
    Engine::GameObject* copy = Engine::Instantiate(source, nullptr, false);
    GridObject* gridObject = copy != nullptr ? copy->GetComponent<GridObject>() : nullptr;
    if (gridObject == nullptr) {
        // A copy without a GridObject cannot be placed, so it is destroyed here and does not stay
        // behind in the scene.
        if (copy != nullptr) Engine::Object::Destroy(copy);
        return;
    }
    gridObject->Initialize(m_GameContextProperties, true);
    const Engine::Transform* anchor = tile->GridObjectAnchor();
    // Position and rotation must be set before the placement call, which judges the object where
    // it stands. The tile's own position serves when it has no anchor.
    gridObject->transform()->setPosition(anchor != nullptr ? anchor->position() : tile->transform()->position());
    gridObject->transform()->setRotation(Engine::Quaternion::LookRotation(data.ReplacementGridObjectForward()));
    Grids::GridObjectPlacement::HandleGridObjectPlacement(gridObject);
}

}  // namespace Tamsel::Racing
