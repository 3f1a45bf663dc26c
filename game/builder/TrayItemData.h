// The presentation record of one tray item (its picture's placement in the
// cell, the object it places, its footprint) and the one asset that holds
// every item's record.
#pragma once

#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/rendering/TrackColorHandler.h"

namespace Tamsel::Racing {

struct TrayItemData {
    std::string ItemId;            // the tray item id; also the argument of the picture's key
    std::string GridObjectItemId;  // the grid object placed from this item; empty means ItemId
    /// Degrees given to the object pulled out; NaN means one default step of its placement style.
    float GridObjectRotation = std::numeric_limits<float>::quiet_NaN();
    bool m_IsExcluded = false;  // never listed unless the tray ignores availability
    Engine::Vector3 m_TrayCollider = Engine::Vector3(0.0f, 0.0f, 0.0f);  // the item's own box collider in the tray
    Engine::Vector3 TrayOffset = Engine::Vector3(0.0f, 0.0f, 0.0f);      // that collider's centre
    Engine::Vector3 Scale = Engine::Vector3(1.0f, 1.0f, 1.0f);           // the visual container's local scale
    Engine::Vector3 Euler = Engine::Vector3(0.0f, 0.0f, 0.0f);           // the rotated visual container's Euler angles
    Engine::Vector3 LocalPosition = Engine::Vector3(0.0f, 0.0f, 0.0f);   // the visual container's local position
    TrackColorHandler::eTrackColorType TrackColorType = TrackColorHandler::eTrackColorType::NORMAL_TRACK;
    Engine::Vector2 GridObjectTileSize = Engine::Vector2(1.0f, 1.0f);  // footprint in tiles
    bool IsInitialized = false;  // Scale, LocalPosition, Euler, collider and offset hold computed values

    TrayItemData() = default;
    explicit TrayItemData(std::string itemId);
    /// A copy of `other` under a new id (both ids); its placement is computed again.
    TrayItemData(const TrayItemData& other, std::string itemId);

    /// The grid object's id: GridObjectItemId, or ItemId when that is empty.
    const std::string& GridObjectID() const { return GridObjectItemId.empty() ? ItemId : GridObjectItemId; }

    static void DescribeFields(Engine::FieldTable<TrayItemData>& f);
};

class TrayItemDataDataAsset : public Engine::DataAsset {
public:
    static constexpr std::string_view RESOURCE_PATH = "DataAssets/Builder/TrayItemDataDataAsset";

    TrayItemDataDataAsset();
    ~TrayItemDataDataAsset() override;

    const std::vector<TrayItemData>& TrayItemDatas() const { return m_TrayItemDatas; }
    void SetTrayItemDatas(std::vector<TrayItemData> datas);

    /// The record of an id, or null (logged). A duplicate id is logged and
    /// the first record kept. The second argument is not used.
    TrayItemData* GetTrayItemData(std::string_view itemId, bool emptyTemplate = false);

    static void DescribeFields(Engine::FieldTable<TrayItemDataDataAsset>& f);

private:
    std::vector<TrayItemData> m_TrayItemDatas;
    std::map<std::string, std::size_t, std::less<>> m_TrayItemDataMapping;  // id to index, built on first use
    bool m_MappingBuilt = false;
};

}  // namespace Tamsel::Racing
