// The editor's shipped scene with the shipped custom cars: the list and its
// cards' names, the scroll to player one's car, a picked car loaded onto the
// podium, a palette tap, the decal steps and the save's files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/images/ImageManager.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/customization/CarCustomizationBaseColorSelectionState.h"
#include "game/customization/CarCustomizationCardInfo.h"
#include "game/customization/CarCustomizationCardVisual.h"
#include "game/customization/CarCustomizationContext.h"
#include "game/customization/CarCustomizationSteps.h"
#include "game/customization/CarCustomizationUIManager.h"
#include "game/customization/CarCustomizationView.h"
#include "game/customization/CarSelectionScrollData.h"
#include "game/customization/CarSelectionScrollDataItem.h"
#include "game/customization/CustomCarDecalDataItem.h"
#include "game/customization/CustomizationScrollItemController.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/saving/FileSaveLoadHandler.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/framework/ui/EliteUIButton.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "tests/game/customization/CustomizationTestSupport.h"

namespace {

using namespace CustomizationTesting;
using namespace Tamsel::Racing;
namespace fs = std::filesystem;

// Loads the shipped editor scene with real localisation and progression services, then drives it
// by card picks, button handlers and directly invoked taps. SetUp registers the services before
// the scene loads and starts the context by hand. Pick brings a car onto the podium, and from
// there the UI manager's Next and Previous handlers lead through the steps. Loading, panel slides
// and scrolling take time, so the tests run frames before they read the result from the car, the
// panels, the list or the saved files.
class CarCustomizationSceneTest : public CustomizationTest {
protected:
    void SetUp() override {
        CustomizationTest::SetUp();
        // Set before the scene loads, so the layout checks do not depend on a resolution left by
        // something else.
        Engine::Screen::SetResolution(1920, 1080);
        // The card names are checked against localised text, so the English tables have to be in
        // place before the list is built.
        auto localization = std::make_shared<Tamsel::Localization::TableLocalizationService>();
        localization->ReadsTables = true;
        localization->SetLocale(*Tamsel::Localization::Locale::Parse("en"));
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(localization);
        progression = std::make_shared<VehicleProgressionManager>();
        RacingServices::Set(progression);
        progression->Initialize();
        // Done before the scene loads, since Card passes over locked cards and a list with nothing
        // unlocked would leave nothing to pick.
        progression->UnlockFtuxVehicle();
        Engine::SceneManager::LoadScene("CarCustomization");
        Frames(2);
        Engine::GameObject* root = Engine::GameObject::Find("CarCustomization");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use view
        // and context without checking them again.
        ASSERT_NE(root, nullptr);
        view = root->GetComponent<CarCustomizationView>();
        ASSERT_NE(view, nullptr);
        context = view->_carCustomizationContext.get();
        ASSERT_NE(context, nullptr);
        context->Initialize();
        context->StartContext();
        ui = context->UIManager();
    }

    /// The unselected card of that custom car.
    std::shared_ptr<CarCustomizationCardInfo> Card(std::string_view id) const {
        // A list entry can hold several cards. A locked card with the right ID does not end the
        // search, and null means that no unlocked card of that car was found.
        for (const auto& item : context->CarList()->ScrollItemList())
            for (const auto& card : item->CarCardInfoList())
                if (card->VehicleDefinition()->ID() == id &&
                    card->CurrentCardState() != CarCustomizationCardInfo::eCarCardState::Locked)
                    return card;
        return nullptr;
    }

    /// Picks the card and waits for its car on the podium.
    CustomVehicleVisuals* Pick(std::string_view id) {
        const auto card = Card(id);
        // ASSERT_NE works only in functions that return void, so the failure is recorded with
        // EXPECT_NE and the function returns by hand.
        EXPECT_NE(card, nullptr) << id;
        if (!card) return nullptr;
        card->SelectCard();
        // The car does not have to be there at once, so up to 120 frames are run, ending early
        // when visuals appear. A timeout returns null, which callers must check. The loop sees
        // only that some car is present, so it suits the first pick of a test.
        for (int i = 0; i < 120 && ui->CustomVehicleVisuals() == nullptr; ++i) Frame();
        return ui->CustomVehicleVisuals();
    }

    std::shared_ptr<VehicleProgressionManager> progression;
    CarCustomizationView* view = nullptr;
    CarCustomizationContext* context = nullptr;
    CarCustomizationUIManager* ui = nullptr;
};

TEST_F(CarCustomizationSceneTest, APickedCarIsPaintedAndSavedAsASnapshotPairAndFile) {
    ASSERT_NE(context->CarList(), nullptr);
    ASSERT_GE(context->CarList()->ScrollItemList().size(), 12u);
    // The opened list lays its containers out along the list, each showing a card, and side by side: a
    // card's width or more from centre to centre, however many cards the list holds.
    auto* controller = context->GetScrollItemController();
    // At least two containers are needed, or the spacing loop below would compare nothing.
    ASSERT_GT(controller->ItemContainerCount(), 1);
    for (int i = 0; i < controller->ItemContainerCount(); ++i)
        EXPECT_GT(controller->ItemContainers[static_cast<std::size_t>(i)]->transform()->childCount(), 0) << i;
    const auto* card = controller->ItemContainers[0]->GetComponentInChildren<CarCustomizationCardVisual>();
    ASSERT_NE(card, nullptr);
    const auto* face = card->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(face, nullptr);
    // The width is taken from the card's own collider and not from a constant, so the spacing
    // check follows the card if its size changes.
    const float width = face->bounds().size().x;
    ASSERT_GT(width, 0.0f);
    for (int i = 1; i < controller->ItemContainerCount(); ++i) {
        const float previous = controller->ItemContainers[static_cast<std::size_t>(i - 1)]->transform()->position().x;
        const float own = controller->ItemContainers[static_cast<std::size_t>(i)]->transform()->position().x;
        // The difference is signed, so containers in the wrong order fail as well. With cards 4
        // wide, centres at 0 and 4 pass while 0 and 3.5 overlap and fail; the 0.01 allows for
        // float rounding.
        EXPECT_GE(own - previous, width - 0.01f) << "container " << i << " of cards " << width << " wide";
    }
    CustomVehicleVisuals* car = Pick("PelmaroCustom");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(ui->LoadedVehicleDefinition()->ID(), "PelmaroCustom");

    ui->OnNextButtonFired();
    // The cast doubles as a check of the step: it gives null unless one press led from the car
    // choice to the body colour.
    auto* body = dynamic_cast<CarCustomizationMainColorSelectionState*>(context->CurrentState());
    ASSERT_NE(body, nullptr);
    // This container belongs to no list. The step gets only what the test fills in, the item ID
    // and the tap state, sent as the pointer type that the observers unpack.
    auto* container = Engine::GameObject::Create("Tap")->AddComponent<Tamsel::UI::Scrollers::ItemContainer>();
    container->ItemID = "FF7800";
    container->TouchSubState = Tamsel::UI::Scrollers::ItemContainerTouchSubStates::TouchTap;
    body->_mainColorScroller->NotifyObservers(std::any(container));
    // The shipped palette turns this key into the single number 0.70, which is what the car stores
    // as its body colour.
    EXPECT_FLOAT_EQ(car->PrimaryColor(), 0.70f);

    ui->OnSaveButtonFired();
    const fs::path snapshots = dataDir() / "CustomCarSnapshots";
    std::vector<fs::path> pictures;
    // No frame runs between the save and this listing, so both pictures must be on disk when the
    // button handler returns.
    for (const auto& entry : fs::directory_iterator(snapshots)) pictures.push_back(entry.path());
    ASSERT_EQ(pictures.size(), 2u);
    // The iterator's order is unspecified. Sorting puts the plain picture first, because '.' comes
    // before '_': "Pelmaro_1.png" stands before "Pelmaro_1_top.png".
    std::sort(pictures.begin(), pictures.end());
    const std::string stem = pictures[0].stem().string();
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(stem.rfind("Pelmaro_", 0), 0u) << stem;
    EXPECT_EQ(pictures[1].filename().string(), stem + "_top.png");
    const auto photo = Tamsel::Device::ImageManager::LoadTextureFromDisk(snapshots, pictures[0].filename().string());
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->width(), 512);
    // The shared stem ties the files together: a picture "Pelmaro_1.png" goes with
    // "Pelmaro_1_top.png" and the save file "Pelmaro_1.json".
    EXPECT_TRUE(fs::is_regular_file(Utilities::FileSaveLoadHandler::DefaultDeviceSaveFilesPath() / (stem + ".json")));
}

// Each decal step shows its shipped items in their unselected pictures; a
// tap dresses the car with the item's picture (side: both flanks; top: the
// entry's roof and hood) and shows the item selected; going back takes it off.
TEST_F(CarCustomizationSceneTest, TheDecalStepsDressTheCarWithTheTappedPicture) {
    CustomVehicleVisuals* car = Pick("PelmaroCustom");
    ASSERT_NE(car, nullptr);
    // Four presses lead from the car choice through body, rim and window to the side decals.
    for (int i = 0; i < 4; ++i) ui->OnNextButtonFired();
    auto* side = dynamic_cast<CarCustomizationSideDecalSelectionState*>(context->CurrentState());
    ASSERT_NE(side, nullptr) << "Pelmaro takes side decals";
    ASSERT_FALSE(side->_dataItems.empty());
    for (const auto& ref : side->_dataItems) {
        const Tamsel::CustomCarDecalDataItem* item = ref.get();
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->_spriteSelected && item->_spriteSelected->texture()) << item->name();
        ASSERT_NE(item->_renderer.get(), nullptr);
        EXPECT_EQ(item->_renderer->sprite(), item->_spriteUnselected) << item->name();
        EXPECT_NE(item->_spriteUnselected->texture(), item->_spriteSelected->texture()) << "two looks";
    }
    Tamsel::CustomCarDecalDataItem* flames = side->_dataItems[0].get();
    // Invokes the button's response directly, so the test covers what a tap does and not how a
    // touch finds the button.
    flames->_button->ButtonFiredResponse.Invoke();
    ASSERT_NE(car->SideDecalTexture(), nullptr);
    // Compares pointers: the car must carry the item's own texture object, not merely one that
    // looks the same.
    EXPECT_EQ(car->SideDecalTexture(), flames->DecalTexture());
    EXPECT_EQ(flames->_renderer->sprite(), flames->_spriteSelected);
    // Without this check an empty renderer list would let the loop below pass without testing
    // anything.
    ASSERT_FALSE(car->_sideDecalRenderers.empty());
    for (const auto& ref : car->_sideDecalRenderers) {
        Engine::Renderer* renderer = ref.get();
        ASSERT_NE(renderer, nullptr);
        EXPECT_TRUE(renderer->enabled());
        EXPECT_EQ(renderer->material()->GetTexture("_MainTex"), flames->DecalTexture());
    }

    ui->OnNextButtonFired();
    // Null if the car took no top decals, as the step would then have moved on to the save step by
    // itself.
    auto* top = dynamic_cast<CarCustomizationTopDecalSelectionState*>(context->CurrentState());
    ASSERT_NE(top, nullptr);
    Tamsel::CustomCarDecalDataItem* stars = top->_dataItems.back().get();
    ASSERT_NE(stars, nullptr);
    stars->_button->ButtonFiredResponse.Invoke();
    EXPECT_EQ(car->TopDecalTexture(), stars->DecalTexture());
    // Roof and hood are separate renderer lists fed by one top decal, so the same checks run over
    // both.
    for (const auto* part : {&car->_roofDecalRenderer, &car->_hoodDecalRenderer})
        for (const auto& ref : *part) {
            ASSERT_NE(ref.get(), nullptr);
            EXPECT_TRUE(ref->enabled());
            EXPECT_EQ(ref->material()->GetTexture("_MainTex"), stars->DecalTexture());
        }

    ui->OnPreviousButtonFired();
    // Pointer equality shows that going back returns to the same step object, not to a new one of
    // its type.
    ASSERT_EQ(context->CurrentState(), side);
    EXPECT_EQ(car->TopDecalTexture(), nullptr);
    // Taking the decal off disables the renderers, which stay in their lists for a later decal.
    for (const auto* part : {&car->_roofDecalRenderer, &car->_hoodDecalRenderer})
        for (const auto& ref : *part) EXPECT_FALSE(ref->enabled());
    EXPECT_EQ(car->SideDecalTexture(), flames->DecalTexture()) << "the side decal stays";
}

// The decal panels stand where the car list does: they stay away until their
// step slides them in, so no decal takes a tap meant for a card.
TEST_F(CarCustomizationSceneTest, TheDecalPanelsStayAwayUntilTheirStep) {
    // Gives a panel that would wrongly slide in at the start the time to do so before its status
    // is read.
    Frames(30);
    for (const char* name : {"SideDecals", "TopDecals"}) {
        Engine::Transform* panel = view->transform()->Find(name);
        ASSERT_NE(panel, nullptr) << name;
        ASSERT_NE(panel->GetComponent<EliteUIPanel>(), nullptr) << name;
        EXPECT_EQ(panel->GetComponent<EliteUIPanel>()->CurrentStatus(), EliteUIPanel::ePanelStatus::HIDDEN)
            << name << " in the car choice";
    }
    ASSERT_NE(Pick("PelmaroCustom"), nullptr);
    for (int i = 0; i < 4; ++i) ui->OnNextButtonFired();
    auto* side = dynamic_cast<CarCustomizationSideDecalSelectionState*>(context->CurrentState());
    ASSERT_NE(side, nullptr);
    // The panel slides in over several frames and must have arrived, with status SHOWN, within
    // these 30.
    Frames(30);
    EXPECT_EQ(side->_sideDecalPanel->CurrentStatus(), EliteUIPanel::ePanelStatus::SHOWN) << "its step shows it";
}

// Player one's car as the record of the race participants says it.
class PlayerOneCar : public IRaceParticipants {
public:
    // May be null: player one then still counts as present, but HasVehicleDefinition answers
    // false.
    std::shared_ptr<VehicleDefinition> Car;
    const Players::PlayerData* FindPlayerData(GameEnums::ePlayerID) const override { return nullptr; }
    bool HasPlayer(GameEnums::ePlayerID id) const override { return id == GameEnums::ePlayerID::PLAYER_ONE; }
    std::shared_ptr<VehicleDefinition> PlayerVehicleDefinition(GameEnums::ePlayerID id) const override {
        return id == GameEnums::ePlayerID::PLAYER_ONE ? Car : nullptr;
    }
    // Derived from PlayerVehicleDefinition, so the two answers cannot disagree.
    bool HasVehicleDefinition(GameEnums::ePlayerID id) const override { return PlayerVehicleDefinition(id) != nullptr; }
    bool IsHumanPlayer(GameEnums::ePlayerID id) const override { return HasPlayer(id); }
    bool IsMultiplayer() const override { return false; }
    void ClearRaceResults() override {}
    void SetRaceResult(GameEnums::ePlayerID, std::shared_ptr<Races::RaceResults>) override {}
};

// The list opens on player one's custom car (its card pre-selected, named
// from the localisation), or on the override card, which rests centred. A
// card among the first ones, which the list cannot centre, is still in sight
// (the snap to three entries further on alone would leave it out).
TEST_F(CarCustomizationSceneTest, TheListScrollsToPlayerOnesCustomCarOrTheOverride) {
    auto quintrel = progression->GetVehicleDefinition(GameEnums::eVehicleID::Quintrel);
    ASSERT_NE(quintrel, nullptr);
    // Unlocked so that its custom car can be offered as a selectable card when the list is
    // rebuilt.
    quintrel->SetUnlocked(true);
    PlayerOneCar seats;
    seats.Car = quintrel;
    IRaceParticipants::SetCurrent(&seats);
    CarSelectionScrollData* list = context->CarList();
    auto* controller = context->GetScrollItemController();
    ASSERT_TRUE(list != nullptr && controller != nullptr);
    // The list from SetUp was built before player one had a car, so it has to be built again to
    // take the new record into account.
    context->RebuildCarList();
    // More than twelve entries put the middle one at index 6 or later, away from the start of the
    // list, where a card cannot be centred.
    ASSERT_GT(list->ScrollItemList().size(), 12u);
    // A card halfway down the list as the override.
    const auto middle =
        list->ScrollItemList()[list->ScrollItemList().size() / 2]->CarCardInfoList()[0]->VehicleDefinition();
    // Collects the IDs of the entries that the containers show at the moment. Such an ID is the
    // entry's index as text, which is why the checks below compare it with std::to_string(index).
    const auto shown = [&] {
        std::vector<std::string> ids;
        for (int i = 0; i < controller->ItemContainerCount(); ++i)
            if (const auto* container = controller->GetItemContainer(i)) ids.push_back(container->ItemID);
        return ids;
    };

    struct Case {
        const char* what;
        GameEnums::eVehicleID override;
        std::string expected;
        bool centred;
    };
    // NONE switches the override off, so the first case follows player one's car. That car is near
    // the start of the list and need only be in sight, while the middle card must also come to
    // rest centred.
    for (const Case& c : {Case{"player one's car", GameEnums::eVehicleID::NONE, "QuintrelCustom", false},
                          Case{"the override", middle->VehicleID(), middle->ID(), true}}) {
        SCOPED_TRACE(c.what);
        list->_overrideInitialSelection = c.override;
        // Drops the selection of the round before, so the checks below see what this rebuild
        // selects and not a leftover.
        ui->SetCurrentSelectedCard(nullptr);
        context->RebuildCarList();
        const int index = c.override == GameEnums::eVehicleID::NONE ? list->InitialSelectedCarScrollerIndex()
                                                                    : list->OverrideSelectedCarScrollerIndex();
        // Must come before the cast to size_t, which would turn a negative index into a huge one.
        ASSERT_GE(index, 0);
        const auto& card = list->ScrollItemList()[static_cast<std::size_t>(index)]->CarCardInfoList()[0];
        EXPECT_EQ(card->VehicleDefinition()->ID(), c.expected);
        ASSERT_NE(ui->CurrentSelectedCarCard(), nullptr);
        EXPECT_EQ(ui->CurrentSelectedCarCard()->VehicleDefinition()->ID(), "QuintrelCustom")
            << "the override only moves the list";
        EXPECT_EQ(ui->CurrentSelectedCarCard()->CarName(), "Quintrel");
        EXPECT_EQ(ui->CurrentSelectedCarCard()->SkinName(), "Quintrel Custom");

        context->ScrollToInitialSelectedCar();
        // Stops as soon as the list rests, or after 300 frames. The check after the loop tells the
        // two apart, so a list that never settles fails there.
        for (int i = 0; i < 300 && controller->IsScrolling(); ++i) Frame();
        EXPECT_FALSE(controller->IsScrolling());
        const auto ids = shown();
        EXPECT_NE(std::find(ids.begin(), ids.end(), std::to_string(index)), ids.end()) << "the card is in sight";
        if (c.centred) {
            // The selected component has to be looked up again after the scroll before
            // GetSelectedComponent is asked for it.
            controller->FindSelectedComponent();
            const auto* selected = controller->GetSelectedComponent();
            ASSERT_NE(selected, nullptr);
            EXPECT_EQ(selected->ItemID(), std::to_string(index));
        }
    }
    // seats lives in this function, so the pointer to it is withdrawn before it goes out of scope.
    IRaceParticipants::SetCurrent(nullptr);
}

}  // namespace
