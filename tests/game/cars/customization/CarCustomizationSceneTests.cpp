// The editor's shipped scene with the shipped custom cars: the list, a
// picked car loaded onto the podium, a palette tap and the save's files.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Screen.h"
#include "framework/device/images/ImageManager.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "game/cars/customization/CarCustomizationBaseColorSelectionState.h"
#include "game/cars/customization/CarCustomizationCardInfo.h"
#include "game/cars/customization/CarCustomizationContext.h"
#include "game/cars/customization/CarCustomizationUIManager.h"
#include "game/cars/customization/CarCustomizationView.h"
#include "game/cars/customization/CarSelectionScrollData.h"
#include "game/cars/customization/CarSelectionScrollDataItem.h"
#include "game/cars/customization/CustomizationScrollItemController.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/saving/FileSaveLoadHandler.h"
#include "tests/game/cars/customization/CustomizationTestSupport.h"

namespace {

using namespace CustomizationTesting;
using namespace Tamsel::Racing;
namespace fs = std::filesystem;

// Drives the car editor in its real scene, from the card list to the files a save leaves on disk.
// SetUp registers the progression service, loads the scene, finds the view and starts its context;
// the test then works through that context and its UI manager. The steps build on each other: a
// car must be loaded before the colour state can paint it, and the save writes the painted car.
class CarCustomizationSceneTest : public CustomizationTest {
protected:
    void SetUp() override {
        CustomizationTest::SetUp();
        Engine::Screen::SetResolution(1920, 1080);
        progression = std::make_shared<VehicleProgressionManager>();
        // Registered before the scene loads, so code started by the scene can already find this
        // service with its first vehicle unlocked.
        RacingServices::Set(progression);
        progression->Initialize();
        progression->UnlockFtuxVehicle();
        Engine::SceneManager::LoadScene("CarCustomization");
        Frames(2);
        Engine::GameObject* root = Engine::GameObject::Find("CarCustomization");
        // A fatal failure here ends SetUp, and googletest then skips the test body, so the
        // pointers set below are not used while null.
        ASSERT_NE(root, nullptr);
        view = root->GetComponent<CarCustomizationView>();
        ASSERT_NE(view, nullptr);
        context = view->_carCustomizationContext.get();
        ASSERT_NE(context, nullptr);
        context->Initialize();
        context->StartContext();
        ui = context->UIManager();
    }

    std::shared_ptr<VehicleProgressionManager> progression;
    // Borrowed pointers: the view belongs to the loaded scene and the context to the view, so they
    // are good only while that scene stays loaded.
    CarCustomizationView* view = nullptr;
    CarCustomizationContext* context = nullptr;
    CarCustomizationUIManager* ui = nullptr;
};

TEST_F(CarCustomizationSceneTest, APickedCarIsPaintedAndSavedAsASnapshotPairAndFile) {
    ASSERT_NE(context->CarList(), nullptr);
    const auto& items = context->CarList()->ScrollItemList();
    ASSERT_GE(items.size(), 12u);
    std::shared_ptr<CarCustomizationCardInfo> pelmaro;
    // Takes the first unselected card of this car; once pelmaro is set, the remaining cards are
    // passed over.
    for (const auto& item : items)
        for (const auto& card : item->CarCardInfoList())
            if (!pelmaro && card->VehicleDefinition()->ID() == "PelmaroCustom" &&
                card->CurrentCardState() == CarCustomizationCardInfo::eCarCardState::UnSelected)
                pelmaro = card;
    ASSERT_NE(pelmaro, nullptr);
    pelmaro->SelectCard();
    // The car appears some frames after the pick, so this waits for it, but for no more than 120
    // frames; the assertion below reports a timeout.
    for (int i = 0; i < 120 && ui->CustomVehicleVisuals() == nullptr; ++i) Frame();
    CustomVehicleVisuals* car = ui->CustomVehicleVisuals();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(ui->LoadedVehicleDefinition()->ID(), "PelmaroCustom");

    ui->OnNextButtonFired();
    auto* body = dynamic_cast<CarCustomizationMainColorSelectionState*>(context->CurrentState());
    ASSERT_NE(body, nullptr);
    // A made-up palette item stands in for a real touch. The std::any holds an ItemContainer*, and
    // a receiver can only unpack it as exactly that pointer type.
    auto* container = Engine::GameObject::Create("Tap")->AddComponent<Tamsel::UI::Scrollers::ItemContainer>();
    container->ItemID = "FF7800";
    container->TouchSubState = Tamsel::UI::Scrollers::ItemContainerTouchSubStates::TouchTap;
    body->_mainColorScroller->NotifyObservers(std::any(container));
    EXPECT_FLOAT_EQ(car->PrimaryColor(), 0.70f);

    ui->OnSaveButtonFired();
    const fs::path snapshots = dataDir() / "CustomCarSnapshots";
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::directory_iterator(snapshots)) pictures.push_back(entry.path());
    ASSERT_EQ(pictures.size(), 2u);
    // Directory order is unspecified. Sorting puts the plain picture first, since '.' sorts before
    // '_': "name.png" comes ahead of "name_top.png", and its stem gives the name shared by all
    // three files.
    std::sort(pictures.begin(), pictures.end());
    const std::string stem = pictures[0].stem().string();
    EXPECT_EQ(stem.rfind("Pelmaro_", 0), 0u) << stem;
    EXPECT_EQ(pictures[1].filename().string(), stem + "_top.png");
    const auto photo = Tamsel::Device::ImageManager::LoadTextureFromDisk(snapshots, pictures[0].filename().string());
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->width(), 512);
    EXPECT_TRUE(fs::is_regular_file(Utilities::FileSaveLoadHandler::DefaultDeviceSaveFilesPath() / (stem + ".json")));
}

}  // namespace
