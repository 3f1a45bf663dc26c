// One item of a track-card scroller: one card, or two stacked (top and
// bottom), each a MapVisual of the item template bound to a record through
// its MapInfo. SetupMap (re)binds a card; the close-up popup calls it too
// to refresh a card after a change.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"

namespace Engine {
class Material;
}
namespace Tamsel::Racing::Grids {
class StageData;
}

namespace Tamsel::Racing {

class MapInfo;
class MapVisual;

class MapScrollDataItem : public UI::Scrollers::ScrollDataItem {
public:
    using Record = std::shared_ptr<Grids::StageData>;
    using MaterialSlot = std::shared_ptr<std::shared_ptr<Engine::Material>>;

    Engine::Ref<MapVisual> m_TopMapVisual;
    Engine::Ref<MapVisual> m_BottomMapVisual;  // absent on a one-card item

    MapScrollDataItem();
    ~MapScrollDataItem() override;

    /// The top card, and the bottom one when `bottomStageData` is given.
    void Initialize(const Record& topStageData, const Record& bottomStageData);
    /// Binds the card to the record: the info, the thumbnail and the card's look.
    void SetupMap(MapInfo& mapInfo, const Record& stageData, MapVisual* mapVisual);
    /// The top card's entrance: it falls into place and shakes.
    void DoFallingAnimation();

    bool HasTwoMaps() const { return m_BottomMapVisual.get() != nullptr; }
    MapInfo* TopMapInfo() const { return m_TopMapInfo.get(); }
    MapInfo* BottomMapInfo() const { return m_BottomMapInfo.get(); }
    /// Where the cards of this item find the shared material of the cards
    /// without a screenshot (the scroller's).
    void SetDefaultMapScreenshotMaterial(MaterialSlot slot) { m_DefaultMaterialSlot = std::move(slot); }

    void OnDestroy() override;
    static void DescribeFields(Engine::FieldTable<MapScrollDataItem>& f);

private:
    void SetupMapInfo(MapInfo& mapInfo, const Record& stageData, MapVisual* mapVisual);
    void SetupScrollItemVisual(MapInfo& mapInfo, MapVisual* mapVisual);
    void TakeRecentLikes(MapInfo& mapInfo, MapVisual* mapVisual);

    std::unique_ptr<MapInfo> m_TopMapInfo;
    std::unique_ptr<MapInfo> m_BottomMapInfo;
    Engine::Tweening::Tween m_Tweener;  // the falling animation
    MaterialSlot m_DefaultMaterialSlot;
};

}  // namespace Tamsel::Racing
