// The editor's car list: the custom versions of the unlocked cars, the dark
// custom versions of the locked cars, the locked cars themselves, then
// locked "PelmaroCustom" fillers up to 12 cards (and one more on 4:3 screens
// when the count is odd). The card of player one's car starts selected.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "game/framework/enums/GameEnums.h"

namespace Engine {
class GameObject;
}
namespace Tamsel {
class CarSelectionScrollDataItem;
}
namespace Tamsel::UI::Scrollers {
class ScrollItemController;
}

namespace Tamsel::Racing {

class CarCustomizationUIManager;
class VehicleDefinition;
class VehicleProgressionManager;

class CarSelectionScrollData : public UI::Scrollers::ScrollData {
public:
    using Car = std::shared_ptr<VehicleDefinition>;
    using Cars = std::vector<Car>;
    using CustomLookup = std::function<Car(std::string_view customId)>;

    static constexpr int MinimumCardCard = 12;
    static constexpr std::string_view CUSTOM_SUFFIX = "Custom";
    static constexpr std::string_view FILLER_CAR_ID = "PelmaroCustom";

    /// The cards' cars in list order: each unlocked car's custom version
    /// (marked unlocked), each locked car's custom version (marked locked),
    /// then the locked cars; both lists in the cars' id-name order.
    static Cars ListCars(Cars unlocked, Cars locked, bool monsterTrucksOnly, const CustomLookup& customOf);
    /// The fillers after `cardCount` cards with `cardsPerItem` cards an entry.
    static int FillerCount(int cardCount, int cardsPerItem, bool monsterTrucksOnly);
    /// Orders by the names of the cars' ids.
    static void AlphabeticalSort(Cars& cars);

    void Initialization(bool forceInitialized) override;
    void PopulateMapScrollDataItems();
    /// Every created entry destroyed; both lists emptied.
    void RefreshMapScrollDataItems();
    void GetAllCars(bool monsterTrucksOnly, Cars& cars) const;
    /// The custom version of player one's car; none during the onboarding's race step,
    /// before the first car selection of the short onboarding, or for a car not unlocked.
    Car GetInitialSelectedCar() const;
    Cars GetFillerData(int count) const;
    int InitialSelectedCarScrollerIndex() const;
    int OverrideSelectedCarScrollerIndex() const;
    const std::vector<Engine::Ref<CarSelectionScrollDataItem>>& ScrollItemList() const { return _scrollItemList; }

    static void DescribeFields(Engine::FieldTable<CarSelectionScrollData>& f);

    // Set in the scene.
    Engine::Ref<Engine::GameObject> _scrollItemAsset;
    Engine::Ref<CarCustomizationUIManager> _carCustomizationUIManager;
    Engine::Ref<UI::Scrollers::ScrollItemController> _scrollItemController;
    bool _monsterTrucksOnly = false;
    GameEnums::eVehicleID _overrideInitialSelection = GameEnums::eVehicleID::NONE;

private:
    void CreateScrollDataItems(const Cars& definitions, const Car& selected, bool forceLock);
    CarSelectionScrollDataItem* CreateInitialScrollDataItem();

    Engine::Ref<Engine::GameObject> _scrollItemTemplate;
    std::vector<Engine::Ref<CarSelectionScrollDataItem>> _scrollItemList;
    bool _isEmptyScroller = true;
    Engine::Ref<CarSelectionScrollDataItem> _initialSelectedCarScrollDataItem;
    Engine::Ref<CarSelectionScrollDataItem> _overrideCarCardScrollItem;
};

}  // namespace Tamsel::Racing
