/*
 * Turns the builder's lists into the scroll items of one player and remembers which item holds the
 * preselected card. Initialization triggers the first build; PopulateMapScrollDataItems gets the
 * order from CarCardListBuilder, settles the selected car and sends the cars one at a time to
 * AddCard, which fills the current item until it has no room. A build only appends, so
 * RefreshMapScrollDataItems has to empty the lists before the next one.
 */
#include "game/cars/CarCardScrollData.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "game/cars/CarCardScrollDataItem.h"
#include "game/cars/CarSelectionContext.h"
#include "game/cars/CarSelectionScrollItemController.h"
#include "game/cars/CarSelectionUIManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/IVehicleCatalog.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/services/ShortFtuxManager.h"
#include "game/framework/stage/IRaceParticipants.h"

namespace Tamsel::Racing {

namespace {

/// The onboarding step at which the onboarding makes the player pick the first car.
constexpr int kRaceModeFtuxStep = 80;

// The index is used unchecked, so this relies on Range leaving out its upper bound. An empty list
// gives a null car, which callers take as no selection.
template <typename Cars>
typename Cars::value_type PickRandom(const Cars& cars) {
    if (cars.empty()) return nullptr;
    return cars[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(cars.size())))];
}

}  // namespace

GameEnums::ePlayerID CarCardScrollData::PlayerId() const {
    const CarSelectionUIManager* ui = m_CarSelectionUIManager.get();
    return ui ? ui->PlayerId() : GameEnums::ePlayerID::PLAYER_ONE;
}

void CarCardScrollData::Initialization(bool forceInitialized) {
    m_ScrollItemTemplate = m_ScrollItemAsset_OneRow;
    // The list is fed by its own builds, never from the hierarchy.
    AutoFeedComponentList = false;
    // The builder's order has to survive, and the item IDs are numbered in that order.
    ShouldSortComponentList = false;
    ScrollData::Initialization(forceInitialized);
    // This passes once in the object's life. A later call, even a forced one, runs only the base
    // step, so re-sorts must call PopulateMapScrollDataItems themselves.
    if (!m_EmptyScroller) return;
    m_EmptyScroller = false;
    m_VehicleProgressionManager = RacingServices::Get<IVehicleCatalog>();
    PopulateMapScrollDataItems(Vehicles::eVehicleEdgeType::NONE, false);
}

// A null result is a valid answer and leaves every card unselected. The sources are tried in turn,
// and a service that is not there is passed over.
CarCardScrollData::Car CarCardScrollData::GetInitialSelectedCar() const {
    if (const auto* ftux = RacingServices::Get<IFtuxProgress>()) {
        if (ftux->CurrentFtuxStepNumber() == kRaceModeFtuxStep) return nullptr;
        if (ftux->SkipFtuxConfigActive() &&
            !ShortFtuxManager::ShortFtuxStepDone(ShortFtuxManager::FIRST_CAR_SELECTION_KEY))
            return nullptr;
    }
    // Any id other than PLAYER_TWO counts as player one from here on.
    const GameEnums::ePlayerID player = PlayerId() == GameEnums::ePlayerID::PLAYER_TWO
                                            ? GameEnums::ePlayerID::PLAYER_TWO
                                            : GameEnums::ePlayerID::PLAYER_ONE;
    if (const auto* participants = IRaceParticipants::Current()) {
        // A last car that is not unlocked falls through to the catalogue's choice.
        if (auto last = participants->PlayerVehicleDefinition(player); last && last->Unlocked()) return last;
    }
    if (m_VehicleProgressionManager == nullptr) return nullptr;
    return player == GameEnums::ePlayerID::PLAYER_TWO
               ? m_VehicleProgressionManager->GetRandomSecondPlayerVehicle(nullptr)
               : m_VehicleProgressionManager->GetTutorialVehicle();
}

void CarCardScrollData::PopulateMapScrollDataItems(Vehicles::eVehicleEdgeType sortByEdgeType,
                                                   bool selectRandomSortedResult) {
    // The edge can be read through SelectedSortingEdge only while the cards are being made; both
    // ways out of this method set it back to NONE.
    m_SelectedSortingEdge = sortByEdgeType;
    // Without this, the first new card could land in a half-filled item of the previous build.
    m_CurrentItem.reset();
    if (m_VehicleProgressionManager == nullptr) m_VehicleProgressionManager = RacingServices::Get<IVehicleCatalog>();
    if (m_VehicleProgressionManager == nullptr) {
        m_SelectedSortingEdge = Vehicles::eVehicleEdgeType::NONE;
        return;
    }
    CarCardListBuilder::Input input;
    input.AllCars = &m_VehicleProgressionManager->AllCarDatas();
    input.SortingEdge = sortByEdgeType;
    input.MonsterTrucksOnly = m_MonsterTrucksOnly;
    input.CardsPerItem = CarCardScrollDataItem::NbCarCardsPerDataItem();
    m_Builder.Build(input);

    Car selected;
    // Matches come only from the unlocked cars, so the random pick is one the player can use. With
    // no match, the usual initial car is taken.
    if (selectRandomSortedResult && !m_Builder.MatchingCars().empty())
        selected = PickRandom(m_Builder.MatchingCars());
    else
        selected = GetInitialSelectedCar();
    if (m_MonsterTrucksOnly) {
        const auto& featured = m_Builder.FeaturedCars();
        // The launch choice counts only if the car is in the featured list; it then replaces
        // whatever was picked above, even no car.
        if (_initialSelectionOnLaunch != GameEnums::eVehicleID::NONE) {
            for (const auto& car : featured)
                if (car->VehicleID() == _initialSelectionOnLaunch) selected = car;
        }
        // A car that is no monster truck has no card in this mode, so a random featured truck
        // takes its place. With no featured trucks, nothing is selected.
        if (!selected || !selected->IsMonsterTruck()) selected = PickRandom(featured);
    }

    // The call order is the list order: main cars, filler copies, featured cars.
    CreateScrollDataItems(m_Builder.MainCars(), selected, false);
    if (const Car& filler = m_Builder.FillerCar(); filler) {
        for (int i = 0; i < m_Builder.FillerCount(); ++i) AddCard(filler, selected, true);
    }
    CreateScrollDataItems(m_Builder.FeaturedCars(), selected, false);

    if (m_MonsterTrucksOnly) {
        // This mode has no filler copies, so the two lists together are all the cards.
        if (RXN::CarSelectionScrollItemController* scroller = ScrollItemController.get()) {
            scroller->SetContainerCount(
                static_cast<int>(m_Builder.FeaturedCars().size() + m_Builder.MainCars().size()));
            scroller->InitContainers(0, false);
        }
    }
    m_SelectedSortingEdge = Vehicles::eVehicleEdgeType::NONE;
}

void CarCardScrollData::CreateScrollDataItems(const CarCardListBuilder::Cars& cars, const Car& selected,
                                              bool forceLock) {
    for (const Car& car : cars) AddCard(car, selected, forceLock);
}

void CarCardScrollData::AddCard(const Car& car, const Car& selected, bool forceLock) {
    CarCardScrollDataItem* item = m_CurrentItem.get();
    // On a one-card screen an initialised card fills its item, so each car gets its own. On a 4:3
    // screen with two spots, five cards make items of two, two and one.
    if (item == nullptr || !item->HasUninitializedCarCardInfo()) {
        const Engine::GameObject* itemTemplate = m_ScrollItemTemplate.get();
        Engine::GameObject* node =
            itemTemplate ? Engine::Instantiate(itemTemplate, transform()) : Engine::GameObject::Create("CarCardItem");
        // An item added to a bare node has no displayed part and therefore no spots, so it takes a
        // single card even on a 4:3 screen.
        item = node->GetComponent<CarCardScrollDataItem>();
        if (item == nullptr) item = node->AddComponent<CarCardScrollDataItem>();
        // The ID is the item's position before it is appended, so the first is "0". The index
        // lookups below find the item again by this ID.
        item->SetItemID(std::to_string(m_ScrollItemList.size()));
        m_ScrollItemList.emplace_back(item);
        ComponentList.emplace_back(item);
        m_CurrentItem = item;
    }
    // The filler copies are not the selected car, even when they are the same car.
    const bool isSelected = !forceLock && selected && car == selected;
    if (isSelected) m_InitialSelectedCarScrollDataItem = item;
    // The first card with this id wins. It only records where to scroll and does not mark the card
    // as selected.
    if (_overrideInitialSelection != GameEnums::eVehicleID::NONE && car->VehicleID() == _overrideInitialSelection &&
        !_overrideCarCardScrollItem)
        _overrideCarCardScrollItem = item;
    // The filler copies share one definition with the car's real card. The lock is forced just
    // while the copy reads its state, then put back, so the real card and later builds see the
    // car's own lock.
    const bool wasLocked = car->ForceLocked();
    if (forceLock) car->SetForceLocked(true);
    item->Initialize(m_CarSelectionUIManager.get(), car, isSelected);
    if (forceLock) car->SetForceLocked(wasLocked);
    item->transform()->SetParent(transform(), false);
}

int CarCardScrollData::InitialSelectedCarScrollerIndex() const {
    const CarCardScrollDataItem* item = m_InitialSelectedCarScrollDataItem.get();
    // Falls back to the start of the list, while the override index below keeps -1 so that callers
    // can tell there is none.
    return item ? std::max(GetIndex(item->ItemID()), 0) : 0;
}

int CarCardScrollData::OverrideSelectedCarScrollerIndex() const {
    const CarCardScrollDataItem* item = _overrideCarCardScrollItem.get();
    return item ? GetIndex(item->ItemID()) : -1;
}

void CarCardScrollData::RefreshMapScrollDataItems() {
    DestroyEntries(m_ScrollItemList);
    DestroyEntries(ComponentList);
    m_CurrentItem.reset();
    m_InitialSelectedCarScrollDataItem.reset();
    // AddCard sets this reference only while it is empty, so a stale one would block the next
    // build's override.
    _overrideCarCardScrollItem.reset();
}

void CarCardScrollData::OnDestroy() {
    ScrollData::OnDestroy();
    m_ScrollItemTemplate.reset();
    m_VehicleProgressionManager = nullptr;
    // Items may already be gone by now, hence the check on each reference.
    for (const auto& ref : m_ScrollItemList)
        if (CarCardScrollDataItem* item = ref.get()) item->CleanUp();
    m_ScrollItemList.clear();
}

void CarCardScrollData::DescribeFields(Engine::FieldTable<CarCardScrollData>& f) {
    using D = CarCardScrollData;
    // Only the members set in the scene are listed; the build state stays private.
    f.Field("m_ScrollItemAsset_OneRow", &D::m_ScrollItemAsset_OneRow);
    f.Field("m_CarSelectionUIManager", &D::m_CarSelectionUIManager);
    f.Field("ScrollItemController", &D::ScrollItemController);
    f.Field("_initialSelectionOnLaunch", &D::_initialSelectionOnLaunch);
    f.Field("_overrideInitialSelection", &D::_overrideInitialSelection);
    f.Field("m_MonsterTrucksOnly", &D::m_MonsterTrucksOnly);
}

}  // namespace Tamsel::Racing
