// The editor's car list: which cards in which order, the fillers, and the
// pre-selected card.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "game/customization/CarSelectionScrollData.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "tests/game/customization/CustomizationTestSupport.h"

namespace {

using namespace CustomizationTesting;
using Tamsel::Racing::CarSelectionScrollData;
using Tamsel::Racing::VehicleDefinition;
using eVehicleID = Tamsel::Racing::GameEnums::eVehicleID;
using Cars = CarSelectionScrollData::Cars;

// Checks the card list by handing `ListCars` unlocked cars, locked cars, a trucks-only flag and a
// lookup from ID to custom car, then comparing the returned IDs in order. `Custom` fills
// `customs`, which the lookup searches when it is called, so custom cars must be registered before
// the list is built. The filler count is tested apart, from numbers alone.
class CarListTest : public CustomizationTest {
protected:
    std::shared_ptr<VehicleDefinition> Custom(eVehicleID id) {
        auto car = Car(id);
        car->Initialize();  // its saved status, which the list sets
        customs.push_back(car);
        return car;
    }
    CarSelectionScrollData::CustomLookup Lookup() {
        return [this](std::string_view id) -> std::shared_ptr<VehicleDefinition> {
            for (const auto& car : customs)
                if (car->ID() == id) return car;
            return nullptr;
        };
    }
    static std::vector<std::string> Ids(const Cars& cars) {
        std::vector<std::string> ids;
        for (const auto& car : cars) ids.push_back(car->ID());
        return ids;
    }
    Cars customs;
};

TEST_F(CarListTest, CustomOfUnlockedThenCustomOfLockedThenLockedCarsEachByName) {
    for (eVehicleID id :
         {eVehicleID::PelmaroCustom, eVehicleID::QuintrelCustom, eVehicleID::AmbrakCustom, eVehicleID::ZantorCustom})
        Custom(id);
    // Both inputs run against name order, so the sorted result cannot come from the order passed
    // in. Corvane3 is unlocked but has no custom version: its lookup gives null and it leaves no
    // card.
    const Cars unlocked = {Car(eVehicleID::Quintrel), Car(eVehicleID::Pelmaro), Car(eVehicleID::Corvane3)};
    const Cars locked = {Car(eVehicleID::Zantor), Car(eVehicleID::Ambrak)};
    const Cars list = CarSelectionScrollData::ListCars(unlocked, locked, false, Lookup());
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"PelmaroCustom", "QuintrelCustom", "AmbrakCustom", "ZantorCustom",
                                                   "Ambrak", "Zantor"}));
    // A locked car with a custom version shows twice: dark custom card and plain locked card.
    EXPECT_TRUE(list[0]->Unlocked());
    // Index 2 is AmbrakCustom, dark because its plain car came in the locked list.
    EXPECT_FALSE(list[2]->Unlocked());
}

TEST_F(CarListTest, MonsterTrucksOnlyKeepsTheTrucks) {
    Custom(eVehicleID::QuintrelMonsterTruckCustom);
    Custom(eVehicleID::PelmaroCustom);
    const Cars unlocked = {Car(eVehicleID::Pelmaro), Car(eVehicleID::QuintrelMonsterTruck)};
    const Cars list = CarSelectionScrollData::ListCars(unlocked, {}, true, Lookup());
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"QuintrelMonsterTruckCustom"}));
    // With the trucks-only flag a single card gets no padding at all.
    EXPECT_EQ(CarSelectionScrollData::FillerCount(1, 1, true), 0);
}

TEST_F(CarListTest, FillersPadToTwelveAndToWholeEntries) {
    struct Case {
        int cards, perItem, fillers;
    };
    // 5 cards need 7 more to reach twelve; 13 cards at 2 an entry need 1 to make seven whole
    // entries; 20 are past twelve already.
    for (const Case c : {Case{5, 1, 7}, Case{5, 2, 8}, Case{12, 1, 0}, Case{13, 2, 1}, Case{20, 1, 0}, Case{0, 1, 12}})
        EXPECT_EQ(CarSelectionScrollData::FillerCount(c.cards, c.perItem, false), c.fillers)
            << c.cards << " cards, " << c.perItem << " an entry";
}

}  // namespace
