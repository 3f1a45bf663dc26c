// The scroll data of a track-card scroller: the list of the scroller's
// stage type (the player's tracks, the player's shared tracks, this week's
// world tracks, the season's tracks), its likes brought up to date and
// saved once per scroller, and the scroll items built from it, one or two
// cards each as the item template holds. It owns the material that every
// card without a screenshot shares, and lets it go when it is destroyed.
#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "game/framework/enums/GameEnums.h"

namespace Engine {
class Material;
}
namespace Tamsel::Racing::Grids {
class StageData;
}

namespace Tamsel::Racing {

class MapScrollDataItem;

class MapScrollData : public UI::Scrollers::ScrollData {
public:
    using Records = std::vector<std::shared_ptr<Grids::StageData>>;

    GameEnums::eStageType m_StageType = GameEnums::eStageType::NONE;
    Engine::Ref<MapScrollDataItem> m_ScrollItemAsset;  // the item template, under the scroller

    MapScrollData();

    /// Once per scroller: the list, its likes, the items, the component list.
    void SetupData();
    /// Every item destroyed and built again from the same list (no like update).
    void RefreshMapScrollDataItems();

    GameEnums::eStageType StageType() const { return m_StageType; }
    const std::vector<Engine::Ref<MapScrollDataItem>>& ScrollItemList() const { return m_ScrollItemList; }
    const Records& StageDatas() const { return m_StageDatas; }
    /// The shared material of the cards without a screenshot (null until one needed it).
    const std::shared_ptr<Engine::Material>& DefaultMapScreenshotMaterial() const { return *m_DefaultMaterialSlot; }

    void OnDestroy() override;
    static void DescribeFields(Engine::FieldTable<MapScrollData>& f);

private:
    void GetStageDataList();
    void UpdateLikes();
    void PopulateMapScrollDataItems();

    std::vector<Engine::Ref<MapScrollDataItem>> m_ScrollItemList;
    Records m_StageDatas;         // the list shown
    bool m_EmptyScroller = true;  // not set up yet
    bool m_HasSortedDatas = false;
    std::shared_ptr<std::shared_ptr<Engine::Material>> m_DefaultMaterialSlot;
};

}  // namespace Tamsel::Racing
