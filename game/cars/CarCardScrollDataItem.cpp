/*
 * Owns the cards of one scroll item and tells the list builder when the item is full.
 * CarCardScrollData asks HasUninitializedCarCardInfo before each card and then calls Initialize,
 * which adds exactly one.
 */
#include "game/cars/CarCardScrollDataItem.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/cars/CarCardInfo.h"
#include "game/cars/CarCardToBeDisplayed.h"
#include "game/cars/CarSelectionUIManager.h"
#include "game/framework/utilities/DeviceInfo.h"

namespace Tamsel::Racing {

int CarCardScrollDataItem::NbCarCardsPerDataItem() {
    return DeviceInfo::ScreenRatio() == DeviceInfo::eScreenRatio::iPad_4_3 ? MAX_MAP_ITEM_INFO_PER_SCROLL_DATA_ITEM : 1;
}

void CarCardScrollDataItem::Initialize(CarSelectionUIManager* uiManager,
                                       std::shared_ptr<VehicleDefinition> vehicleDefinition, bool initiallySelected) {
    m_CarSelectionUIManager = uiManager;
    auto card = std::make_shared<CarCardInfo>();
    // The item takes its share before the card is initialised, as an initially selected card hands
    // out shared pointers to itself.
    m_CarCardInfoList.push_back(card);
    if (CarCardToBeDisplayed* displayed = m_CarCardToBeDisplayed.get())
        displayed->Initialize(uiManager, card, std::move(vehicleDefinition), initiallySelected);
    else
        card->Init(uiManager, std::move(vehicleDefinition), initiallySelected);
}

bool CarCardScrollDataItem::HasUninitializedCarCardInfo() const {
    if (NbCarCardsPerDataItem() == MAX_MAP_ITEM_INFO_PER_SCROLL_DATA_ITEM) {
        const CarCardToBeDisplayed* displayed = m_CarCardToBeDisplayed.get();
        const int spots = displayed ? displayed->NumCardSpots() : 0;
        const int cards = static_cast<int>(m_CarCardInfoList.size());
        // With two spots there is room at zero and one card and none at two. Without a displayed
        // part there are no spots, so there is never room.
        return cards <= 1 && cards < spots;
    }
    // An empty list also gives false.
    return std::any_of(m_CarCardInfoList.begin(), m_CarCardInfoList.end(),
                       [](const auto& card) { return !card->IsInitialized(); });
}

void CarCardScrollDataItem::CleanUp() {
    m_CarSelectionUIManager.reset();
    if (CarCardToBeDisplayed* displayed = m_CarCardToBeDisplayed.get()) displayed->CleanUp();
    // Clearing the list may not end a card, since the UI manager can be handed a shared pointer to
    // it, so each card is told to let go. A repeated call finds an empty list.
    for (const auto& card : m_CarCardInfoList) card->CleanUp();
    m_CarCardInfoList.clear();
}

void CarCardScrollDataItem::OnDestroy() { CleanUp(); }

void CarCardScrollDataItem::DescribeFields(Engine::FieldTable<CarCardScrollDataItem>& f) {
    f.Field("m_CarCardToBeDisplayed", &CarCardScrollDataItem::m_CarCardToBeDisplayed);
}

}  // namespace Tamsel::Racing
