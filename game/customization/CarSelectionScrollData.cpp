/*
 * Builds the entries of the car list once, on the first Initialization, and packs several car
 * cards into each scroll item. The real cars come first, in the order ListCars gives them, and
 * fillers then continue in the last item if it still has a free card. While the cards are made,
 * the items holding the selected car and the override car are remembered, and the two index
 * getters turn them into scroll positions. To rebuild the list, call RefreshMapScrollDataItems and
 * then PopulateMapScrollDataItems, because populating only appends.
 */
#include "game/customization/CarSelectionScrollData.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/customization/CarCustomizationUIManager.h"
#include "game/customization/CarSelectionScrollDataItem.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/services/ShortFtuxManager.h"
#include "game/framework/stage/IRaceParticipants.h"

namespace Tamsel::Racing {

namespace {
/// The onboarding step at which the player races for the first time.
constexpr int kRaceModeFtuxStep = 80;
}  // namespace

// Entries are dereferenced without a check, so nulls must be removed first, as ListCars does. Cars
// whose names are equal keep their relative order.
void CarSelectionScrollData::AlphabeticalSort(Cars& cars) {
    if (cars.size() < 2) return;
    std::stable_sort(cars.begin(), cars.end(), [](const Car& a, const Car& b) {
        return Engine::EnumName(a->VehicleID()) < Engine::EnumName(b->VehicleID());
    });
}

// The vectors are copies, but the definitions in them are shared, so SetUnlocked changes the
// objects customOf returns. For example, unlocked {B, A} and locked {C}, all with custom versions,
// give A's custom, B's custom, C's custom, then C itself. A car without a custom version just
// loses that card; a locked one is still listed as itself.
CarSelectionScrollData::Cars CarSelectionScrollData::ListCars(Cars unlocked, Cars locked, bool monsterTrucksOnly,
                                                              const CustomLookup& customOf) {
    // Null counts as not a truck, so the predicate never dereferences it; dropNull covers the
    // lists that skip this filter.
    const auto notTruck = [](const Car& car) { return !car || !car->IsMonsterTruck(); };
    if (monsterTrucksOnly) {
        unlocked.erase(std::remove_if(unlocked.begin(), unlocked.end(), notTruck), unlocked.end());
        locked.erase(std::remove_if(locked.begin(), locked.end(), notTruck), locked.end());
    }
    const auto dropNull = [](Cars& cars) { cars.erase(std::remove(cars.begin(), cars.end(), nullptr), cars.end()); };
    dropNull(unlocked);
    dropNull(locked);
    Cars cars;
    AlphabeticalSort(unlocked);
    for (const Car& car : unlocked) {
        if (Car custom = customOf ? customOf(car->ID() + std::string(CUSTOM_SUFFIX)) : nullptr) {
            custom->SetUnlocked(true);
            cars.push_back(std::move(custom));
        }
    }
    AlphabeticalSort(locked);
    for (const Car& car : locked) {
        if (Car custom = customOf ? customOf(car->ID() + std::string(CUSTOM_SUFFIX)) : nullptr) {
            custom->SetUnlocked(false);
            cars.push_back(std::move(custom));
        }
    }
    cars.insert(cars.end(), locked.begin(), locked.end());
    return cars;
}

int CarSelectionScrollData::FillerCount(int cardCount, int cardsPerItem, bool monsterTrucksOnly) {
    if (monsterTrucksOnly) return 0;
    // The max keeps a list already past the minimum from giving a negative count. With 13 cards
    // and 2 per item this is 0, and the next line adds 2 - 13 % 2 = 1.
    int count = std::max(0, MinimumCardCard - cardCount);
    if (cardsPerItem > 0 && cardCount % cardsPerItem != 0) count += cardsPerItem - cardCount % cardsPerItem;
    return count;
}

void CarSelectionScrollData::Initialization(bool forceInitialized) {
    // Must be set before populating, since CreateInitialScrollDataItem clones the template.
    _scrollItemTemplate = _scrollItemAsset;
    // The list is fed by its own builds, in the order they make.
    AutoFeedComponentList = false;
    ShouldSortComponentList = false;
    ScrollData::Initialization(forceInitialized);
    if (!_isEmptyScroller) return;
    // Cleared before populating, so a repeated call, even a forced one, does not append the cards
    // a second time.
    _isEmptyScroller = false;
    PopulateMapScrollDataItems();
}

void CarSelectionScrollData::GetAllCars(bool monsterTrucksOnly, Cars& cars) const {
    // Cleared up front, so the caller gets an empty list, not stale cars, when there is no
    // progression manager.
    cars.clear();
    const auto* progression = RacingServices::Get<VehicleProgressionManager>();
    if (progression == nullptr) return;
    cars =
        ListCars(progression->GetAllUnlockedVehicles(false), progression->GetAllLockedVehicles(), monsterTrucksOnly,
                 [progression](std::string_view id) { return progression->GetCarCustomizationVehicleDefinition(id); });
}

// A null result means that no card starts selected.
CarSelectionScrollData::Car CarSelectionScrollData::GetInitialSelectedCar() const {
    if (const auto* ftux = RacingServices::Get<IFtuxProgress>()) {
        if (ftux->CurrentFtuxStepNumber() == kRaceModeFtuxStep) return nullptr;
        if (ftux->SkipFtuxConfigActive() &&
            !ShortFtuxManager::ShortFtuxStepDone(ShortFtuxManager::FIRST_CAR_SELECTION_KEY))
            return nullptr;
    }
    const auto* participants = IRaceParticipants::Current();
    const Car playerCar =
        participants != nullptr ? participants->PlayerVehicleDefinition(GameEnums::ePlayerID::PLAYER_ONE) : nullptr;
    if (!playerCar || !playerCar->Unlocked()) return nullptr;
    const auto* progression = RacingServices::Get<VehicleProgressionManager>();
    if (progression == nullptr) return nullptr;
    // The custom car of the player's model: matched on the base model's id, so
    // one model's id that is a prefix of another's never picks the wrong car.
    const int playerModel = static_cast<int>(playerCar->VehicleID()) / 100;
    // The integer division drops the last two digits: ids 1204 and 1250 would both give 12 and
    // match. The first match wins.
    for (const Car& custom : progression->GetAllCarCustomizationVehicleDefinitions())
        if (custom && static_cast<int>(custom->VehicleID()) / 100 == playerModel) return custom;
    return nullptr;
}

CarSelectionScrollData::Cars CarSelectionScrollData::GetFillerData(int count) const {
    const auto* progression = RacingServices::Get<VehicleProgressionManager>();
    const Car filler =
        progression != nullptr ? progression->GetCarCustomizationVehicleDefinition(FILLER_CAR_ID) : nullptr;
    if (!filler) return {};
    // All fillers point to one shared definition, so a state set on it for one card is seen by the
    // others too.
    return Cars(static_cast<std::size_t>(std::max(0, count)), filler);
}

void CarSelectionScrollData::PopulateMapScrollDataItems() {
    Cars cars;
    GetAllCars(_monsterTrucksOnly, cars);
    const Car selected = GetInitialSelectedCar();
    CreateScrollDataItems(cars, selected, false);
    const int fillers = FillerCount(static_cast<int>(cars.size()), CarSelectionScrollDataItem::NbCarCardsPerDataItem(),
                                    _monsterTrucksOnly);
    // Fillers get no selected car, so they can't replace the item remembered for the real
    // selection.
    CreateScrollDataItems(GetFillerData(fillers), nullptr, true);
    if (_monsterTrucksOnly)
        if (UI::Scrollers::ScrollItemController* controller = _scrollItemController.get())
            controller->CreateItemContainers();
}

// The item id is the list size before the item is added, so ids run "0", "1", "2" in list order.
// Each item goes into both _scrollItemList and ComponentList.
CarSelectionScrollDataItem* CarSelectionScrollData::CreateInitialScrollDataItem() {
    const Engine::GameObject* itemTemplate = _scrollItemTemplate.get();
    Engine::GameObject* node = itemTemplate ? Engine::Instantiate(itemTemplate, transform())
                                            : Engine::GameObject::Create("CarSelectionScrollDataItem", transform());
    auto* item = node->GetComponent<CarSelectionScrollDataItem>();
    if (item == nullptr) item = node->AddComponent<CarSelectionScrollDataItem>();
    item->SetItemID(std::to_string(_scrollItemList.size()));
    _scrollItemList.emplace_back(item);
    ComponentList.emplace_back(item);
    return item;
}

void CarSelectionScrollData::CreateScrollDataItems(const Cars& definitions, const Car& selected, bool forceLock) {
    for (const Car& definition : definitions) {
        if (!definition) continue;
        // Compares the pointers, not the ids: another object for the same car would not count as
        // selected.
        const bool isSelected = selected && definition == selected;
        CarSelectionScrollDataItem* item = _scrollItemList.empty() ? nullptr : _scrollItemList.back().get();
        // The last item is reused while it reports a free card; an empty list, a destroyed last
        // item or a full one starts a new item.
        if (item == nullptr || !item->HasUninitializedCarCardInfo()) item = CreateInitialScrollDataItem();
        if (isSelected) _initialSelectedCarScrollDataItem = item;
        if (_overrideInitialSelection != GameEnums::eVehicleID::NONE &&
            definition->VehicleID() == _overrideInitialSelection)
            _overrideCarCardScrollItem = item;
        // The lock is forced only around the item's Initialize and then cleared, because the
        // definition is shared and may also belong to a card that must not look locked.
        definition->SetForceLocked(forceLock);
        item->Initialize(_carCustomizationUIManager.get(), definition, isSelected);
        item->transform()->SetParent(transform(), false);
        definition->SetForceLocked(false);
    }
}

// Falls back to 0, the first item, both when nothing is selected and when the id isn't found.
int CarSelectionScrollData::InitialSelectedCarScrollerIndex() const {
    const CarSelectionScrollDataItem* item = _initialSelectedCarScrollDataItem.get();
    return item ? std::max(GetIndex(item->ItemID()), 0) : 0;
}

// Unlike the initial selection, a missing override gives -1, so callers can tell it from the first
// item.
int CarSelectionScrollData::OverrideSelectedCarScrollerIndex() const {
    const CarSelectionScrollDataItem* item = _overrideCarCardScrollItem.get();
    return item ? GetIndex(item->ItemID()) : -1;
}

// Leaves _isEmptyScroller false, so Initialization won't refill the list afterwards. With both
// remembered items reset, the index getters return 0 and -1 until the next build.
void CarSelectionScrollData::RefreshMapScrollDataItems() {
    DestroyEntries(_scrollItemList);
    DestroyEntries(ComponentList);
    _initialSelectedCarScrollDataItem.reset();
    _overrideCarCardScrollItem.reset();
}

// Only the scene-set fields are registered; the template, the lists and the remembered items are
// filled at run time.
void CarSelectionScrollData::DescribeFields(Engine::FieldTable<CarSelectionScrollData>& f) {
    using D = CarSelectionScrollData;
    f.Field("_scrollItemAsset", &D::_scrollItemAsset);
    f.Field("_carCustomizationUIManager", &D::_carCustomizationUIManager);
    f.Field("_scrollItemController", &D::_scrollItemController);
    f.Field("_monsterTrucksOnly", &D::_monsterTrucksOnly);
    f.Field("_overrideInitialSelection", &D::_overrideInitialSelection);
}

}  // namespace Tamsel::Racing
