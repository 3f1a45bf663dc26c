/*
 * Ties one entry of the car list to its card state. Initialize creates a card info, keeps it in
 * the list and hands it to the display spot, or initialises it directly when there is no spot, so
 * an entry without one still has a card. Calls add up: each Initialize appends another info until
 * CleanUp empties the list, and OnDestroy runs that same CleanUp.
 */
#include "game/customization/CarSelectionScrollDataItem.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/customization/CarCustomizationCardInfo.h"
#include "game/customization/CarCustomizationToBeDisplayed.h"
#include "game/customization/CarCustomizationUIManager.h"
#include "game/framework/utilities/DeviceInfo.h"

namespace Tamsel {

using Racing::DeviceInfo;

int CarSelectionScrollDataItem::NbCarCardsPerDataItem() {
    return DeviceInfo::ScreenRatio() == DeviceInfo::eScreenRatio::iPad_4_3 ? 2 : 1;
}

void CarSelectionScrollDataItem::Initialize(Racing::CarCustomizationUIManager* uiManager,
                                            const std::shared_ptr<Racing::VehicleDefinition>& definition,
                                            bool initiallySelected) {
    _carCustomizationUIManager = uiManager;
    auto info = std::make_shared<Racing::CarCustomizationCardInfo>();
    _carCardInfoList.push_back(info);
    if (Racing::CarCustomizationToBeDisplayed* spot = _carCardToBeDisplayed.get())
        spot->Initialize(uiManager, info, definition, initiallySelected);
    else
        info->Init(uiManager, definition, initiallySelected);
}

bool CarSelectionScrollDataItem::HasUninitializedCarCardInfo() const {
    // One spot holds one card, so each entry carries one card on every screen.
    if (DeviceInfo::ScreenRatio() == DeviceInfo::eScreenRatio::iPad_4_3)
        return _carCardInfoList.size() <= 1 &&
               static_cast<int>(_carCardInfoList.size()) < Racing::CarCustomizationToBeDisplayed::CardSpotCount;
    // Off 4:3 screens the cards themselves are asked, and an entry with no cards yet answers
    // false; on 4:3 only the number of cards counts.
    for (const auto& info : _carCardInfoList)
        if (!info->IsInitialized()) return true;
    return false;
}

void CarSelectionScrollDataItem::CleanUp() {
    _carCustomizationUIManager.reset();
    // The infos are shared, so another holder may keep one alive after the list is cleared; each
    // is cleaned up first, while the list still reaches it.
    for (const auto& info : _carCardInfoList) info->CleanUp();
    _carCardInfoList.clear();
    if (Racing::CarCustomizationToBeDisplayed* spot = _carCardToBeDisplayed.get()) spot->CleanUp();
}

void CarSelectionScrollDataItem::OnDestroy() { CleanUp(); }

void CarSelectionScrollDataItem::DescribeFields(Engine::FieldTable<CarSelectionScrollDataItem>& f) {
    f.Field("_carCardToBeDisplayed", &CarSelectionScrollDataItem::_carCardToBeDisplayed);
}

}  // namespace Tamsel
