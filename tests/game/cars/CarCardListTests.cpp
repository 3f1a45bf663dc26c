// Which cars a player's car list shows and in which order: the edge
// matches, the unlocked and the locked cars, the filler copies of the first
// car, the featured group without repeats, and the monster-trucks-only list.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "game/cars/CarCardInfo.h"
#include "game/cars/CarCardListBuilder.h"
#include "game/cars/CarCardScrollData.h"
#include "game/cars/CarCardScrollDataItem.h"
#include "game/cars/CarCardToBeDisplayed.h"
#include "game/cars/CarCardVisualPool.h"
#include "game/cars/CarSelectionContext.h"
#include "game/cars/CarSelectionUIManager.h"
#include "tests/game/cars/CarsTestSupport.h"

namespace {

using namespace CarsTesting;

// Builds car lists from small hand-made catalogs and compares the groups by name and in order, so
// a right set in a wrong order fails too. CarCardListBuilder is tested by itself first; building
// again with the same builder replaces its earlier result. The last test wires a list to a UI
// manager and a visual pool: activating the node creates the items, showing an item borrows a
// visual, and hiding it gives the visual back.
std::vector<std::string> Names(const CarCardListBuilder::Cars& cars) {
    std::vector<std::string> names;
    for (const auto& car : cars) names.emplace_back(Engine::EnumName(car->VehicleID()));
    return names;
}

using CarCardListTest = CarsTest;

TEST_F(CarCardListTest, FillersPadTheListToTwelveCardsAndFillTheLastItemOfTwo) {
    struct Case {
        int cars;
        int perItem;
        int fillers;
    };
    // One a row pads to twelve: 5 cars get 7 and 13 get none. With two a row an odd number of cars
    // adds one more: 5 gives 7 + 1 = 8, 11 gives 1 + 1 = 2, and 31, which needs no padding, gives
    // 1.
    for (const Case& c : {Case{5, 1, 7}, Case{5, 2, 8}, Case{30, 2, 0}, Case{31, 2, 1}, Case{12, 1, 0}, Case{13, 1, 0},
                          Case{40, 1, 0}, Case{11, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << c.cars << " cars, " << c.perItem << " a row");
        EXPECT_EQ(CarCardListBuilder::FillerCountFor(c.cars, c.perItem), c.fillers);
    }
    // A built list of five cars: seven copies of the first car on a phone, eight with two a row.
    for (eVehicleID id :
         {eVehicleID::Pelmaro, eVehicleID::Quintrel, eVehicleID::Corvane3, eVehicleID::Ambrak, eVehicleID::Zantor})
        AddCar(id, true);
    CarCardListBuilder builder;
    for (const auto& [perItem, fillers] : {std::pair{1, 7}, std::pair{2, 8}}) {
        builder.Build({&catalog->CarList, Edge::NONE, false, perItem});
        EXPECT_EQ(builder.FillerCount(), fillers);
        ASSERT_NE(builder.FillerCar(), nullptr);
        // Pelmaro was added to the catalog first, while Ambrak leads the alphabetical list. The
        // filler is therefore not simply the first car of the sorted list.
        EXPECT_EQ(builder.FillerCar()->VehicleID(), eVehicleID::Pelmaro);
    }
}

TEST_F(CarCardListTest, SortingByTractionPutsTheMostTractionFirstThenUnlockedLockedAndTheFeaturedGroup) {
    AddCar(eVehicleID::Zantor, true, {Edge::TRACTION, Edge::TRACTION});
    AddCar(eVehicleID::Ambrak, true, {Edge::TRACTION});
    AddCar(eVehicleID::Corvane3, true, {Edge::TRACTION, Edge::STURDY, Edge::TRACTION});
    AddCar(eVehicleID::Quintrel, true, {Edge::STURDY});
    AddCar(eVehicleID::Pelmaro, true, {});
    AddCar(eVehicleID::Oskelt, false, {Edge::TRACTION});  // locked: not a match
    AddCar(eVehicleID::Gorvath, false, {});
    AddCar(eVehicleID::Lumbrix, true, {Edge::TRACTION}, true);  // featured and matching: stays a match
    AddCar(eVehicleID::Kelvox, false, {}, true);                // featured, locked
    AddCar(eVehicleID::BrevanneLumadash, true, {});             // in the featured group by id

    CarCardListBuilder builder;
    builder.Build({&catalog->CarList, Edge::TRACTION, false, 1});
    // Corvane3 and Zantor have two traction edges each, Ambrak and Lumbrix one. Equal counts are
    // ordered by name, and Corvane3's extra STURDY edge changes nothing.
    EXPECT_EQ(Names(builder.MatchingCars()), (std::vector<std::string>{"Corvane3", "Zantor", "Ambrak", "Lumbrix"}));
    // The four matches lead, then the unlocked Pelmaro and Quintrel, then the locked Gorvath and
    // Oskelt, each group by name. Oskelt has a traction edge but stays with the locked cars.
    EXPECT_EQ(Names(builder.MainCars()), (std::vector<std::string>{"Corvane3", "Zantor", "Ambrak", "Lumbrix", "Pelmaro",
                                                                   "Quintrel", "Gorvath", "Oskelt"}));
    EXPECT_EQ(Names(builder.FeaturedCars()), (std::vector<std::string>{"BrevanneLumadash", "Kelvox"}));
    // The featured cars count towards the twelve: 8 main and 2 featured cars leave 2 to fill.
    EXPECT_EQ(builder.FillerCount(), 2);

    // Without an edge the unlocked cars are alphabetical and the featured unlocked car joins its group.
    builder.Build({&catalog->CarList, Edge::NONE, false, 1});
    EXPECT_EQ(Names(builder.MainCars()),
              (std::vector<std::string>{"Ambrak", "Corvane3", "Pelmaro", "Quintrel", "Zantor", "Gorvath", "Oskelt"}));
    // Lumbrix moves here because nothing matches without an edge. It appears in one group or the
    // other, not in both.
    EXPECT_EQ(Names(builder.FeaturedCars()), (std::vector<std::string>{"BrevanneLumadash", "Kelvox", "Lumbrix"}));
}

TEST_F(CarCardListTest, MonsterTrucksOnlyListsTrucksWithoutFillersAndTheFeaturedTrucksLast) {
    AddCar(eVehicleID::Pelmaro, true);
    AddCar(eVehicleID::WexleyMonsterTruck, true, {}, true);
    AddCar(eVehicleID::VossakNeonMonsterTruck, true);  // not on the featured list: listed like any truck
    AddCar(eVehicleID::QuintrelMonsterTruck, true, {}, true);
    AddCar(eVehicleID::FenwoldMonsterTruck, true);
    CarCardListBuilder builder;
    builder.Build({&catalog->CarList, Edge::NONE, true, 1});
    // Pelmaro is missing because it is no truck.
    EXPECT_EQ(Names(builder.MainCars()), (std::vector<std::string>{"FenwoldMonsterTruck", "VossakNeonMonsterTruck"}));
    EXPECT_EQ(Names(builder.FeaturedCars()), (std::vector<std::string>{"QuintrelMonsterTruck", "WexleyMonsterTruck"}));
    // Four trucks are far below twelve, yet this list is not padded.
    EXPECT_EQ(builder.FillerCount(), 0);
}

// The shipped templates: items of the list lend their cards a pooled visual
// while they are shown and give it back when they are hidden.
TEST_F(CarCardListTest, ShownItemsBorrowPooledVisualsFromTheTemplatesAndHiddenOnesGiveThemBack) {
    AddCar(eVehicleID::Pelmaro, true, {Edge::STURDY, Edge::TRACTION, Edge::TOP_SPEED});
    AddCar(eVehicleID::Corvane3, true, {Edge::LIGHTWEIGHT});
    Engine::GameObject* node = Engine::GameObject::Create("Player");
    // Kept inactive until pool, template and links are set, because the list creates its items
    // when the node is activated. The item count is checked right after that.
    node->SetActive(false);
    auto* context = node->AddComponent<CarSelectionContext>();
    auto* ui = node->AddComponent<CarSelectionUIManager>();
    ui->m_CarSelectionContext = context;
    auto* pool = Engine::GameObject::Create("Pool", node->transform())->AddComponent<CarCardVisualPool>();
    pool->m_CarCardVisualPrefab =
        Engine::Content::LoadTemplate("Templates/CarSelection/CarCardVisual")->GetComponent<CarCardVisual>();
    ui->m_CarCardVisualPool = pool;
    auto* list = Engine::GameObject::Create("List", node->transform())->AddComponent<CarCardScrollData>();
    list->m_CarSelectionUIManager = ui;
    list->m_ScrollItemAsset_OneRow = Engine::Content::LoadTemplate("Templates/CarSelection/CarCardScrollItem");
    ui->m_CurrentScrollData = list;
    node->SetActive(true);

    ASSERT_EQ(list->ScrollItemList().size(), 12u) << "two cars and ten fillers";
    EXPECT_EQ(list->ComponentList.size(), 12u);
    EXPECT_EQ(list->InitialSelectedCarScrollerIndex(), 1) << "the tutorial car, after Corvane3";
    // Index 0 is Corvane3 and index 1 Pelmaro, whose three edges are checked on the card below.
    CarCardScrollDataItem* first = list->ScrollItemList()[1].get();
    Engine::GameObject* shown = first->ToBeDisplayed.get();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->activeSelf()) << "no container shows it yet";
    // The pool starts empty; building twelve items makes no visual until one of them is shown.
    EXPECT_EQ(pool->CountAll(), 0);

    shown->SetActive(true);
    const auto& borrowed = first->GetCarCardToBeDisplayed()->BorrowedVisuals();
    ASSERT_EQ(borrowed.size(), 1u);
    // Kept as a plain pointer, because the borrowed list is emptied when the item is hidden and
    // the same visual must be recognised later.
    CarCardVisual* visual = borrowed[0].get();
    EXPECT_EQ(visual->GetCarCardInfo(), first->CarCardInfoList()[0].get());
    EXPECT_EQ(visual->m_CardCarSprite->CurrentSprite(), "CarSelection_Pelmaro");
    // The frame follows the number of edges, here three. The icons follow their order: index 1 is
    // TRACTION, and slot 3 is switched off because there is no fourth edge.
    EXPECT_EQ(visual->m_EdgeHolder->CurrentSprite(), "UI_CarCard_3Edge_GS");
    EXPECT_EQ(visual->m_CarEdges[1]->CurrentSprite(), "UI_Icon_Drift");
    EXPECT_FALSE(visual->m_CarEdges[3]->gameObject()->activeSelf());
    EXPECT_EQ(pool->CountAll(), 1);

    shown->SetActive(false);
    EXPECT_TRUE(first->GetCarCardToBeDisplayed()->BorrowedVisuals().empty());
    // The visual waits in the pool instead of being destroyed, and it must drop its card info so
    // that it no longer refers to a card that is not shown.
    EXPECT_EQ(pool->CountInactive(), 1);
    EXPECT_EQ(visual->GetCarCardInfo(), nullptr);
    // The next item shown takes the same visual back out of the pool.
    CarCardScrollDataItem* filler = list->ScrollItemList()[5].get();
    // The two cars take places 0 and 1, so place 5 holds a filler.
    filler->ToBeDisplayed->SetActive(true);
    ASSERT_EQ(filler->GetCarCardToBeDisplayed()->BorrowedVisuals().size(), 1u);
    EXPECT_EQ(filler->GetCarCardToBeDisplayed()->BorrowedVisuals()[0].get(), visual);
    // The filler copies Pelmaro, which is unlocked, but its card is in the locked state.
    EXPECT_EQ(filler->CarCardInfoList()[0]->CurrentCardState(), CarCardInfo::eCarCardState::LOCKED);
    // Still one visual in total, so showing the second item reused the first one's and created
    // nothing.
    EXPECT_EQ(pool->CountAll(), 1);
}

}  // namespace
