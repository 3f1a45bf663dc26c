// The garage's floor list, its floors' slots and silhouettes, the car
// holder and the loaded window of floors around the selection.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/flow_ui/scrolling/ScrollEnums.h"
#include "tests/game/garage/GarageTestSupport.h"

namespace {

using namespace GarageTesting;
using Tamsel::UI::Scrollers::ScrollItemNotifyState;

// Checks how the car catalogue turns into a list of floors, which car lands in which slot, and how
// the manager loads floors around a chosen index. A test adds its cars first, then calls
// BuildGarage, since the holder gets its visuals from the cars added so far, and then
// manager->Initialize, which fills the floor list. The truck-split test skips Initialize and feeds
// its cars straight to the list. From there data runs from the catalogue to the floor entries,
// from those to their slots, and from the holder to the slots' anchors once a window is loaded.
class GarageFloorTest : public GarageTest {};

TEST_F(GarageFloorTest, FloorsComeInTheCataloguesFixedOrder) {
    AddCar(eVehicleID::Pelmaro, true);
    AddCar(eVehicleID::Quintrel, false);
    AddCar(eVehicleID::QuintrelMonsterTruck, false);
    AddCar(eVehicleID::Ambrak, true);
    AddCar(eVehicleID::FenwoldMonsterTruck, true);
    AddCar(eVehicleID::TrundaxMonsterTruck, true);
    AddCar(eVehicleID::HavrokMonsterTruck, false);
    AddCar(eVehicleID::MarrowickMonsterTruck, false);
    AddCar(eVehicleID::BrevanneLumadash, false);
    AddCar(eVehicleID::VossakNeonMonsterTruck, true);
    BuildGarage();
    manager->Initialize();

    // Families from the top block down (500, 600 and the featured 700 left out), the featured
    // floor, three extra trucks on one three-slot floor, the Lumadash floor, the other trucks.
    const std::vector<std::string> expected = {
        "Gorvath", "Qz04",     "Tollamy",  "Brevanne", "Oskelt", "Zantor",         "Pyrell",   "Kelvox",
        "Lumbrix", "Corvane3", "Quintrel", "Pelmaro",  "Ambrak", "MonsterTruck_0", "Lumadash", "MonsterTruck_0"};
    // An assertion, not an expectation, because the checks below reach floors by index and read
    // their slots without a null check. Both truck floors carry the id "MonsterTruck_0", so an id
    // could not tell 13 from 15.
    ASSERT_EQ(FloorIds(), expected);
    EXPECT_EQ(SlotCars(FloorAt(13)), (std::vector{eVehicleID::TrundaxMonsterTruck, eVehicleID::HavrokMonsterTruck,
                                                  eVehicleID::MarrowickMonsterTruck}));
    EXPECT_EQ(SlotCars(FloorAt(14)), (std::vector{eVehicleID::BrevanneLumadash, eVehicleID::VossakNeonMonsterTruck}))
        << "the Lumadash cars in catalogue order";
    // Two trucks are left for a floor with three slots, so the last slot stays at NONE.
    EXPECT_EQ(SlotCars(FloorAt(15)),
              (std::vector{eVehicleID::QuintrelMonsterTruck, eVehicleID::FenwoldMonsterTruck, eVehicleID::NONE}))
        << "every other monster truck, the Lumadash and extra ones left out";
    // The truck in slot 0 was added locked. On a family floor that would switch its button off, as
    // the family floor test shows.
    EXPECT_TRUE(FloorAt(15)->m_CarPlacementAnchors[0]->m_Button->IsEnabled)
        << "a monster-truck floor shows its trucks without silhouettes";
    // The truck stands on two floors, its family's at 10 and the truck floor at 15. The lookup
    // returns the lower index.
    EXPECT_EQ(scroller->GetIndexFromVehicle(eVehicleID::QuintrelMonsterTruck), 10)
        << "the first floor holding the truck: its family's";
    // The Corvane3 floor exists at index 9, but no such car was added, so no slot holds the id and
    // the lookup gives -1.
    EXPECT_EQ(scroller->GetIndexFromVehicle(eVehicleID::Corvane3), -1);
    // An entry can be fetched by car or by index. Both ways must give the same object, here the
    // Pelmaro floor at 11.
    EXPECT_EQ(scroller->GetScrollDataItem(eVehicleID::Pelmaro), scroller->GetScrollDataItem(11));
    // The list has 16 entries, so 99 is out of range and gives null instead of failing.
    EXPECT_EQ(scroller->GetScrollDataItem(99), nullptr);
}

TEST_F(GarageFloorTest, ExtraMonsterTrucksTakeTwoSlotFloorsUntilThreesRemain) {
    const std::vector<eVehicleID> trucks = {eVehicleID::QuintrelMonsterTruck, eVehicleID::VossakMonsterTruck,
                                            eVehicleID::FenwoldMonsterTruck,  eVehicleID::SlovinMonsterTruck,
                                            eVehicleID::WexleyMonsterTruck,   eVehicleID::TrundaxMonsterTruck};
    struct Case {
        int trucks;
        std::vector<int> floorSizes;
    };
    // Two-slot floors come first, until the number left divides by three. Four trucks leave two
    // after the first floor, which gives 2 and 2; five leave three, which gives 2 and 3; six
    // divide at once into 3 and 3.
    for (const Case& c : {Case{4, {2, 2}}, Case{5, {2, 3}}, Case{6, {3, 3}}, Case{2, {2}}, Case{3, {3}}}) {
        SCOPED_TRACE(c.trucks);
        // The catalogue outlives each pass, so it is emptied here to keep one case's trucks out of
        // the next.
        progression->Data()->m_AllCarDatas.clear();
        GarageScrollData::Cars cars;
        for (int i = 0; i < c.trucks; ++i) cars.push_back(AddCar(trucks[static_cast<std::size_t>(i)], true));
        BuildGarage();
        // Called without manager->Initialize, so the list holds just the truck floors and its
        // sizes can be compared directly.
        data->AddMonsterTruckFloors(cars, 0);
        std::vector<int> sizes;
        for (const auto& entry : data->ComponentList) {
            const auto* floor = dynamic_cast<GarageScrollDataItem*>(entry.get())->FloorPlacement();
            sizes.push_back(static_cast<int>(floor->m_CarPlacementAnchors.size()));
            // No slot may stay empty: the split exists so that a floor's slot count matches the
            // trucks put on it.
            EXPECT_EQ(floor->AnchorsWithVehicles(), sizes.back()) << "every slot of the floor holds a truck";
            EXPECT_EQ(entry->ItemID(), "MonsterTruck_0");
        }
        EXPECT_EQ(sizes, c.floorSizes);
        // BuildGarage makes a new root each time and overwrites the pointer, so the old garage has
        // to go before the next pass.
        Engine::Object::DestroyImmediate(root);
    }
}

TEST_F(GarageFloorTest, AFamilyFloorWalksTheDefinedIdsOfItsBlock) {
    AddCar(eVehicleID::Quintrel, true);
    AddCar(eVehicleID::QuintrelGildmarksYellow, false);
    AddCar(eVehicleID::QuintrelMonsterTruck, false);
    AddCar(eVehicleID::Corvane3Orange, false);  // its family has no base car
    BuildGarage();
    manager->Initialize();

    const GarageFloorCarPlacement* quintrel = FloorAt(data->GetIndex("Quintrel"));
    ASSERT_NE(quintrel, nullptr);
    // Slot k is the k-th defined id of the block (200 ... 205, then the trucks 250, 251):
    // defined ids without a car leave their slot empty, and the family's truck skin is on it.
    EXPECT_EQ(SlotCars(quintrel), (std::vector{eVehicleID::Quintrel, eVehicleID::NONE,
                                               eVehicleID::QuintrelGildmarksYellow, eVehicleID::NONE, eVehicleID::NONE,
                                               eVehicleID::NONE, eVehicleID::QuintrelMonsterTruck, eVehicleID::NONE}));
    // Slots 0, 2 and 6 hold cars; the five empty slots are not counted.
    EXPECT_EQ(quintrel->AnchorsWithVehicles(), 3);
    // The name shows because the family's base car is in the catalogue. The Corvane3 floor below
    // has none and hides it.
    EXPECT_TRUE(quintrel->MainCarName()->gameObject()->activeSelf());
    EXPECT_FALSE(quintrel->m_CarPlacementAnchors[0]->IsSilhouette());
    EXPECT_TRUE(quintrel->m_CarPlacementAnchors[0]->m_Button->IsEnabled) << "an unlocked car can be pressed";
    EXPECT_TRUE(quintrel->m_CarPlacementAnchors[2]->IsSilhouette());
    EXPECT_FALSE(quintrel->m_CarPlacementAnchors[2]->m_Button->IsEnabled) << "a silhouette's button is off";
    // The truck in slot 6 (id 250) is scaled through its anchor, so a truck skin takes the truck
    // scale on a family floor too.
    EXPECT_EQ(quintrel->m_CarPlacementAnchors[6]->m_CarPlacementAnchor->localScale(),
              GarageVehicleTouchHandler::MONSTER_TRUCK_SCALE);

    const GarageFloorCarPlacement* corvane = FloorAt(data->GetIndex("Corvane3"));
    ASSERT_NE(corvane, nullptr) << "a defined family keeps its floor without its base car";
    // The car keeps the slot its id gives it. It does not move up into slot 0 although the base
    // car is missing.
    EXPECT_EQ(SlotCars(corvane)[1], eVehicleID::Corvane3Orange);
    EXPECT_FALSE(corvane->MainCarName()->gameObject()->activeSelf()) << "no base car: no name";
    // A family without a single car in the catalogue still gets its floor, with no slot filled.
    const GarageFloorCarPlacement* pelmaro = FloorAt(data->GetIndex("Pelmaro"));
    EXPECT_EQ(pelmaro->AnchorsWithVehicles(), 0);
}

TEST_F(GarageFloorTest, TheHolderMapsVisualsByNameAndSilhouettesGetTheirOwnMaterials) {
    AddCar(eVehicleID::Quintrel, true);
    AddCar(eVehicleID::QuintrelGildmarksYellow, false);
    BuildGarage();
    // This visual's name belongs to no vehicle id. The lookups below must work with it among the
    // holder's children.
    Engine::GameObject* stray = Child(holder->gameObject(), "NotACarVisual");
    stray->AddComponent<VehicleVisual>();
    ASSERT_NE(holder->GetCar(eVehicleID::Quintrel), nullptr);
    const auto* body = holder->GetCar(eVehicleID::Quintrel)->GetComponentInChildren<Engine::MeshRenderer>(true);
    EXPECT_EQ(body->sharedMaterial()->shader()->name(), GarageCarHolder::SHADER_KEY);
    // BuildGarage gives the material a colour only, so this value does not come from the fixture.
    EXPECT_FLOAT_EQ(body->sharedMaterial()->GetFloat("_StencilRef"), 1.0f);
    EXPECT_EQ(holder->GetCar(eVehicleID::Pelmaro), nullptr);

    manager->Initialize();
    // Initialize builds the floors; loading the window is what moves the visuals from the holder
    // to their slots, so the parents and materials are read after it.
    manager->LoadFloorsAroundIndex(data->GetIndex("Quintrel"), true);
    VehicleVisual* locked = holder->GetCar(eVehicleID::QuintrelGildmarksYellow);
    VehicleVisual* unlocked = holder->GetCar(eVehicleID::Quintrel);
    const GarageFloorCarPlacement* floor = FloorAt(data->GetIndex("Quintrel"));
    // The yellow car is the third defined id of its block, hence slot 2.
    EXPECT_EQ(locked->transform()->parent(), floor->m_CarPlacementAnchors[2]->m_CarPlacementAnchor.get());
    const auto lockedMaterial = locked->GetComponentInChildren<Engine::MeshRenderer>(true)->sharedMaterial();
    const auto unlockedMaterial = unlocked->GetComponentInChildren<Engine::MeshRenderer>(true)->sharedMaterial();
    EXPECT_EQ(lockedMaterial->shader()->name(), GarageFloorCarPlacement::COLOURIZE_SHADER);
    // The colour that FloorTemplate sets as the floor's m_ColourizeColour, in place of the orange
    // the visual was built with.
    EXPECT_EQ(lockedMaterial->color(), Engine::Color(0.2f, 0.2f, 0.6f, 1));
    EXPECT_EQ(unlockedMaterial->shader()->name(), GarageCarHolder::SHADER_KEY) << "shown in its own colours";
    // The two cars must not share a material, or tinting the locked one would tint the unlocked
    // one as well.
    EXPECT_NE(lockedMaterial, unlockedMaterial);

    // Loaded again by the next window, the silhouette keeps its one copy; cleaned up, the car gets the
    // holder's material back.
    manager->LoadFloorsAroundIndex(data->GetIndex("Quintrel"), false);
    EXPECT_EQ(locked->GetComponentInChildren<Engine::MeshRenderer>(true)->sharedMaterial(), lockedMaterial);
    // One locked car means one copy. A second copy here would mean that each reload of the floor
    // duplicates the material again.
    EXPECT_EQ(duplicator->GetDuplicatedMaterials().size(), 1u);
    // CleanUp undoes the material but not the placement: the shader returns to the holder's, while
    // the parent checked below is still the slot's anchor.
    FloorAt(data->GetIndex("Quintrel"))->CleanUp();
    const auto restored = locked->GetComponentInChildren<Engine::MeshRenderer>(true)->sharedMaterial();
    EXPECT_EQ(restored->shader()->name(), GarageCarHolder::SHADER_KEY);
    EXPECT_EQ(locked->transform()->parent(), floor->m_CarPlacementAnchors[2]->m_CarPlacementAnchor.get())
        << "the visual stays on its slot";
}

TEST_F(GarageFloorTest, TheWindowLoadsNineFloorsAroundTheMiddleAndShowsFour) {
    for (eVehicleID id : {eVehicleID::Pelmaro, eVehicleID::Quintrel, eVehicleID::Corvane3, eVehicleID::Lumbrix,
                          eVehicleID::Kelvox, eVehicleID::Pyrell, eVehicleID::Zantor, eVehicleID::Oskelt,
                          eVehicleID::Brevanne, eVehicleID::Tollamy, eVehicleID::Qz04, eVehicleID::Gorvath})
        AddCar(id, true);
    BuildGarage();
    manager->Initialize();
    // The wrap checks below depend on this count: with 13 floors, the one before index 0 is 12.
    ASSERT_EQ(data->ComponentList.size(), 13u) << "twelve families and the featured floor";
    ASSERT_EQ(scroller->ItemContainerCount(), 10);
    int raised = 0;
    // The address of the counter serves as the delegate's owner key, and the counter tells whether
    // the event was raised.
    manager->OnInitialCarsLoaded().Add(Tamsel::Delegate<void()>(&raised, [&raised] { ++raised; }));

    manager->LoadFloorsAroundIndex(5, true);
    std::vector<GarageFloorCarPlacement*> expected;
    // Offsets grow outwards from 5 up to four on either side, so the window covers floors 1 to 9.
    // Floors 0, 10, 11 and 12 stay outside.
    for (int index : {5, 6, 4, 7, 3, 8, 2, 9, 1}) expected.push_back(FloorAt(index));
    std::vector<GarageFloorCarPlacement*> window;
    for (const auto& floor : manager->CurrentFloors()) window.push_back(floor.get());
    EXPECT_EQ(window, expected) << "middle, +1, -1, +2, -2, ...";
    for (std::size_t i = 0; i < window.size(); ++i) {
        SCOPED_TRACE(i);
        const VehicleVisual* visual = window[i]->m_CarPlacementAnchors[0]->Visual();
        ASSERT_NE(visual, nullptr);
        // Nine floors are loaded but the cars are active on the first four of the window, floors
        // 5, 6, 4 and 7. The visuals of the other five are placed and inactive.
        EXPECT_EQ(visual->gameObject()->activeSelf(), i < 4) << "cars show on the first four floors only";
    }
    EXPECT_GE(raised, 1) << "the nine cars of the first window are placed";
    EXPECT_TRUE(manager->InitialCarsLoaded());
    // Floor 0 lies five away from the middle, one too far. The next window, which includes it,
    // must load it.
    EXPECT_FALSE(FloorAt(0)->FloorLoaded());

    // A selection change to the first floor loads the window around the last one.
    scroller->CurrentDataItemIndex = 0;
    manager->OnNotify(scroller, ScrollItemNotifyState::ItemSelected);
    ASSERT_FALSE(manager->CurrentFloors().empty());
    EXPECT_EQ(manager->CurrentFloors()[0].get(), FloorAt(12));
    EXPECT_EQ(manager->CurrentFloors()[1].get(), FloorAt(0)) << "the window wraps past the end";
    EXPECT_EQ(manager->CurrentFloors()[2].get(), FloorAt(11));
    EXPECT_TRUE(FloorAt(0)->FloorLoaded());
}

TEST_F(GarageFloorTest, AWindowWithoutCarsStillReportsItsCarsLoaded) {
    BuildGarage();
    manager->Initialize();
    // Families get their floors without cars, so there is a window to load even though the
    // catalogue is empty.
    ASSERT_FALSE(data->ComponentList.empty());
    int raised = 0;
    manager->OnInitialCarsLoaded().Add(Tamsel::Delegate<void()>(&raised, [&raised] { ++raised; }));
    manager->TriggerInitialLoad(0);
    // No visual is placed that could complete the load, yet the event must come, and exactly once,
    // or whoever waits for the cars would wait forever.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(manager->InitialCarsLoaded());
}

}  // namespace
