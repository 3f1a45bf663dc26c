// The builder's bar of car slots: registered cars fill the first free slot
// (cars beyond the slots are listed but shown nowhere, and a freed slot does
// not pull one in), two cars of one model take a slot each, and a finger
// sliding across filled slots takes each car off the track while a touch on
// an empty slot or beside the bar changes nothing.
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/builder/CarSlotsBar.h"
#include "tests/game/driving/vehicles/VehicleTestScene.h"

namespace {

using namespace VehicleTesting;
using eVehicleID = GameEnums::eVehicleID;

// Builds a bar of three slots in front of an orthographic GUI camera, with the vehicle manager of
// the base fixture supplying registered cars.
class CarSlotsBarTest : public VehicleSceneTest {
protected:
    void SetUp() override {
        VehicleSceneTest::SetUp();
        auto* cameras = Tamsel::Cameras::CameraManager::Instance();
        gui = cameras->GUICamera();
        // An already registered GUI camera is reused. One made here is marked as owned, so that
        // TearDown unregisters only what this fixture added.
        if (gui == nullptr) {
            gui = Engine::GameObject::Create("GUICamera")->AddComponent<Engine::Camera>();
            cameras->RegisterCamera("GUICamera", gui, false);
            ownsGui = true;
        }
        gui->transform()->setPosition({0.0f, 0.0f, -10.0f});
        gui->transform()->setRotation(Engine::Quaternion::identity);
        gui->orthographic = true;
        gui->orthographicSize = 100.0f;
        bar = Engine::GameObject::Create("CarSlots")->AddComponent<CarSlotsBar>();
        for (int i = 0; i < 3; ++i) {
            auto* slotNode = Engine::GameObject::Create("Slot", bar->transform());
            // Slot centres lie at x = -30, 0 and 30. With boxes 20 wide, the slots cover -40 to
            // -20, -10 to 10 and 20 to 40, leaving gaps between them.
            slotNode->transform()->setLocalPosition({-30.0f + 30.0f * static_cast<float>(i), 0.0f, 0.0f});
            auto* slot = slotNode->AddComponent<CarSlot>();
            slot->m_BoxCollider = slotNode->AddComponent<Engine::BoxCollider>();
            slot->m_BoxCollider->setSize({20.0f, 20.0f, 1.0f});
            slot->m_CarSprite = Engine::GameObject::Create("Icon", slotNode->transform())
                                    ->AddComponent<Tamsel::Sprites::TamselSprite>();
            bar->m_CarSlots.emplace_back(slot);
        }
        // Called once all three slots are in the list, so the bar starts with its full set.
        bar->Initialize();
    }
    void TearDown() override {
        // The bar is cleaned up while the base fixture's scene still exists.
        bar->CleanUp();
        if (ownsGui) Tamsel::Cameras::CameraManager::Instance()->UnregisterCamera("GUICamera");
        VehicleSceneTest::TearDown();
    }
    // Lists the slots from left to right, with NONE for an empty one, so a comparison checks
    // positions as well as contents.
    std::vector<eVehicleID> Shown() const {
        std::vector<eVehicleID> ids;
        for (const auto& slot : bar->m_CarSlots) ids.push_back(slot->CurrentVehicleID);
        return ids;
    }
    // Projects a world x through the same GUI camera, so tests can name touches by slot position
    // whatever the screen size.
    Tamsel::Input::TouchEvent TouchAt(float x) const {
        const Engine::Vector3 screen = gui->WorldToScreenPoint({x, 0.0f, 0.0f});
        Tamsel::Input::TouchEvent touch;
        touch.Position = {screen.x, screen.y};
        return touch;
    }

    Engine::Camera* gui = nullptr;
    bool ownsGui = false;
    CarSlotsBar* bar = nullptr;
};

// Cars are registered with the manager, not added to the bar directly, so this also checks that
// the bar follows the manager's changes.
TEST_F(CarSlotsBarTest, CarsFillTheFirstFreeSlotAndExtraCarsAreListedOnly) {
    const MadeCar a = Register("Pelmaro", false, eVehicleID::Pelmaro);
    Register("Pelmaro50th", false, eVehicleID::Pelmaro50th);
    const MadeCar c = Register("Vossak", false, eVehicleID::Vossak);
    Register("Fenwold", false, eVehicleID::Fenwold);
    EXPECT_EQ(Shown(), (std::vector<eVehicleID>{eVehicleID::Pelmaro, eVehicleID::Pelmaro50th, eVehicleID::Vossak}));
    EXPECT_EQ(bar->CurrentVehicleIDs().size(), 4u) << "the fourth car is listed";
    EXPECT_TRUE(bar->m_CarSlots[0]->m_CarSprite->gameObject()->activeSelf());

    manager->UnRegisterVehicle(a.car);
    EXPECT_EQ(Shown(), (std::vector<eVehicleID>{eVehicleID::NONE, eVehicleID::Pelmaro50th, eVehicleID::Vossak}))
        << "the hidden car is not pulled in";
    EXPECT_FALSE(bar->m_CarSlots[0]->m_CarSprite->gameObject()->activeSelf());
    manager->UnRegisterVehicle(c.car);
    // The list closes up in registration order and still holds Fenwold, which never had a slot.
    EXPECT_EQ(bar->CurrentVehicleIDs(), (std::vector<eVehicleID>{eVehicleID::Pelmaro50th, eVehicleID::Fenwold}));
}

TEST_F(CarSlotsBarTest, TwoCarsOfOneModelTakeASlotEachAndASlideTakesOffEveryCarItCrosses) {
    // These calls go straight to the bar and register no car, so the vehicle count checked later
    // comes only from the two Register calls.
    bar->AddVehicle(eVehicleID::Pelmaro);
    bar->AddVehicle(eVehicleID::Pelmaro);
    EXPECT_EQ(Shown(), (std::vector<eVehicleID>{eVehicleID::Pelmaro, eVehicleID::Pelmaro, eVehicleID::NONE}));
    bar->RemoveVehicle(eVehicleID::Pelmaro);
    EXPECT_EQ(Shown(), (std::vector<eVehicleID>{eVehicleID::NONE, eVehicleID::Pelmaro, eVehicleID::NONE}))
        << "the first slot with that car empties";
    // Empties the last filled slot, so the registered cars below start from a clear bar.
    bar->RemoveVehicle(eVehicleID::Pelmaro);

    Register("Pelmaro", false, eVehicleID::Pelmaro);
    Register("Vossak", false, eVehicleID::Vossak);
    ASSERT_EQ(Shown(), (std::vector<eVehicleID>{eVehicleID::Pelmaro, eVehicleID::Vossak, eVehicleID::NONE}));
    EXPECT_TRUE(bar->OnTouchBegan(TouchAt(30.0f))) << "an empty slot: claimed, nothing else";
    EXPECT_TRUE(bar->OnTouchBegan(TouchAt(200.0f))) << "beside the bar: claimed, nothing else";
    EXPECT_EQ(manager->TotalNumVehicles(), 2);

    // The slide starts on the first slot, crosses the gap at -15 and ends on the second. The move
    // itself must remove the second car, as no new touch begins there.
    bar->OnTouchBegan(TouchAt(-30.0f));
    bar->OnTouchMoved(TouchAt(-15.0f));
    bar->OnTouchMoved(TouchAt(0.0f));
    EXPECT_EQ(Shown(), (std::vector<eVehicleID>{eVehicleID::NONE, eVehicleID::NONE, eVehicleID::NONE}));
    // The manager's count reaching zero shows that the cars were unregistered, not just cleared
    // from their slots.
    EXPECT_EQ(manager->TotalNumVehicles(), 0) << "both cars taken off the track";
    EXPECT_TRUE(bar->CurrentVehicleIDs().empty());
}

}  // namespace
