// One scroll item of a player's car list: one card, or two on a 4:3
// screen. The item owns its cards; its displayed part shows them.
#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"

namespace Tamsel::Racing {

class CarCardInfo;
class CarCardToBeDisplayed;
class CarSelectionUIManager;
class VehicleDefinition;

class CarCardScrollDataItem : public UI::Scrollers::ScrollDataItem {
public:
    static constexpr int MAX_MAP_ITEM_INFO_PER_SCROLL_DATA_ITEM = 2;
    /// 2 on a 4:3 screen, else 1.
    static int NbCarCardsPerDataItem();

    /// Adds a new card for the car to the item and to its displayed part, and initialises it.
    void Initialize(CarSelectionUIManager* uiManager, std::shared_ptr<VehicleDefinition> vehicleDefinition,
                    bool initiallySelected);
    /// Room for another card: on a 4:3 screen while it holds at most one and
    /// fewer than its spots; elsewhere only while a card is not initialised.
    bool HasUninitializedCarCardInfo() const;
    void CleanUp();
    const std::vector<std::shared_ptr<CarCardInfo>>& CarCardInfoList() const { return m_CarCardInfoList; }
    CarCardToBeDisplayed* GetCarCardToBeDisplayed() const { return m_CarCardToBeDisplayed.get(); }

    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<CarCardScrollDataItem>& f);

    Engine::Ref<CarCardToBeDisplayed> m_CarCardToBeDisplayed;  // set in the template

private:
    std::vector<std::shared_ptr<CarCardInfo>> m_CarCardInfoList;
    Engine::Ref<CarSelectionUIManager> m_CarSelectionUIManager;
};

}  // namespace Tamsel::Racing
