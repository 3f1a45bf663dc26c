// One player's car list: the scroll items of its cards in list order, built
// when the list is created and again at every re-sort, with the card that
// is selected when the screen opens (the onboarding's, the player's last
// car, or a first car for the player) and, when only monster trucks are
// shown, the featured truck preselected.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "game/cars/CarCardListBuilder.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/vehicles/VehicleEdgeType.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {

namespace RXN {
class CarSelectionScrollItemController;
}
class CarCardScrollDataItem;
class CarSelectionUIManager;
class IVehicleCatalog;
class VehicleDefinition;

class CarCardScrollData : public UI::Scrollers::ScrollData {
public:
    using Car = std::shared_ptr<VehicleDefinition>;

    static constexpr int MINIMUM_TOTAL_CAR_CARDS = CarCardListBuilder::MINIMUM_TOTAL_CAR_CARDS;

    /// The one-row template; the ScrollData step; only the first time, the list is built.
    void Initialization(bool forceInitialized) override;
    void OnDestroy() override;

    /// Builds the list (see CarCardListBuilder) with the selected card marked.
    void PopulateMapScrollDataItems(Vehicles::eVehicleEdgeType sortByEdgeType, bool selectRandomSortedResult);
    /// Every scroll item destroyed; both lists emptied.
    void RefreshMapScrollDataItems();
    /// The car selected when the screen opens: none while the onboarding
    /// makes the player pick; the player's last unlocked car; else the
    /// tutorial car (player one) or a random second car (player two).
    Car GetInitialSelectedCar() const;

    /// The list index of the item holding the initially selected card (0 without one).
    int InitialSelectedCarScrollerIndex() const;
    /// The list index of the item holding the override card (-1 without one).
    int OverrideSelectedCarScrollerIndex() const;
    const std::vector<Engine::Ref<CarCardScrollDataItem>>& ScrollItemList() const { return m_ScrollItemList; }
    bool ShowMonsterTrucksOnly() const { return m_MonsterTrucksOnly; }
    void SetShowMonsterTrucksOnly(bool value) { m_MonsterTrucksOnly = value; }
    Vehicles::eVehicleEdgeType SelectedSortingEdge() const { return m_SelectedSortingEdge; }
    /// The lists of the last build.
    const CarCardListBuilder& Builder() const { return m_Builder; }

    static void DescribeFields(Engine::FieldTable<CarCardScrollData>& f);

    // Set in the scene.
    Engine::Ref<Engine::GameObject> m_ScrollItemAsset_OneRow;
    Engine::Ref<CarSelectionUIManager> m_CarSelectionUIManager;
    Engine::Ref<RXN::CarSelectionScrollItemController> ScrollItemController;
    GameEnums::eVehicleID _initialSelectionOnLaunch = GameEnums::eVehicleID::NONE;
    GameEnums::eVehicleID _overrideInitialSelection = GameEnums::eVehicleID::NONE;
    bool m_MonsterTrucksOnly = false;

private:
    void CreateScrollDataItems(const CarCardListBuilder::Cars& cars, const Car& selected, bool forceLock);
    void AddCard(const Car& car, const Car& selected, bool forceLock);
    GameEnums::ePlayerID PlayerId() const;

    Engine::Ref<CarCardScrollDataItem> _overrideCarCardScrollItem;
    std::vector<Engine::Ref<CarCardScrollDataItem>> m_ScrollItemList;
    bool m_EmptyScroller = true;
    Engine::Ref<Engine::GameObject> m_ScrollItemTemplate;
    IVehicleCatalog* m_VehicleProgressionManager = nullptr;
    Vehicles::eVehicleEdgeType m_SelectedSortingEdge = Vehicles::eVehicleEdgeType::NONE;
    Engine::Ref<CarCardScrollDataItem> m_InitialSelectedCarScrollDataItem;
    Engine::Ref<CarCardScrollDataItem> m_CurrentItem;  // the item being filled during a build
    CarCardListBuilder m_Builder;
};

}  // namespace Tamsel::Racing
