// The toybox gifts' presentation records: each track piece's name key, the
// turn it is shown at and its two voice-overs, looked up by item id.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

/// How one gift is presented.
struct ToyboxItemData {
    std::string ItemId;                             // the track piece's item id
    std::string LocalizedTextKey;                   // the key of its display name
    Engine::Vector3 Euler = Engine::Vector3::zero;  // its rotation on screen, degrees
    std::string VOName;                             // the voice-over naming the piece
    std::string VODescription;                      // the voice-over describing it

    static void DescribeFields(Engine::FieldTable<ToyboxItemData>& f);
};

class ToyboxItemDataDataAsset : public Engine::DataAsset {
public:
    static constexpr std::string_view RESOURCE_PATH = "DataAssets/Toybox/ToyboxItemDataDataAsset";

    std::vector<ToyboxItemData> m_ToyboxItemDatas;  // one per gift; ids unique

    /// The record of the id (the look-up is built on first use); null for an
    /// id without one, which is remembered as having none.
    const ToyboxItemData* GetToyboxItemData(std::string_view itemID);

    static void DescribeFields(Engine::FieldTable<ToyboxItemDataDataAsset>& f);

private:
    std::map<std::string, int, std::less<>> m_ItemDatasMap;  // id → index in the list, -1 for none
    bool m_MapBuilt = false;
};

}  // namespace Tamsel::Racing
