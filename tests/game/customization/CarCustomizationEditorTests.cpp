// The editor's steps built in code: forward and back through the colour and
// decal steps, the swatch taps, the dots, and leaving the editor.
#include <gtest/gtest.h>

#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/customization/CarCustomizationBaseColorSelectionState.h"
#include "game/customization/CarCustomizationContext.h"
#include "game/customization/CarCustomizationSteps.h"
#include "game/customization/CarCustomizationUIManager.h"
#include "game/customization/CustomizationScrollItemController.h"
#include "game/customization/SelectableScrollDataItem.h"
#include "game/customization/StepsDots.h"
#include "game/grid/GridObject.h"
#include "tests/game/customization/CustomizationTestSupport.h"

namespace {

using namespace CustomizationTesting;
using namespace Tamsel::Racing;
using Tamsel::UI::Scrollers::ItemContainer;
using Tamsel::UI::Scrollers::ItemContainerTouchSubStates;

// Builds a whole editor in code and plays it through the UI manager's button handlers and taps
// sent to the swatch list. Build must come first in a test, because the fixture's pointers are
// null until it has run. A tap goes from the shared swatch list to its observers and ends as a
// colour on the car, while Next and Back move the context along the chained steps. The tests then
// read the car's colours and renderer ramps, the swatches' selection, the dots and the current
// state ID.
class EditorTest : public CustomizationTest {
protected:
    // Needs root and context, so Build sets both before its first call. The id serves as object
    // name and as state ID, and the state ID is what Current() reports.
    template <typename T>
    T* Step(const char* id) {
        auto* state = Engine::GameObject::Create(id, root->transform())->AddComponent<T>();
        state->SetStateID(id);
        context->AddState(state);
        return state;
    }

    // With placeCar false the car is made but never handed to the UI manager, which stands for a
    // car that is still loading.
    void Build(bool topDecals = true, bool placeCar = true) {
        root = Engine::GameObject::Create("Editor");
        context = root->AddComponent<CarCustomizationContext>();
        context->SetUseEngineUpdate(false);
        ui = root->AddComponent<CarCustomizationUIManager>();
        context->_uiManager = ui;
        ui->_carCustomizationContext = context;
        ui->_vehiclePodiumAnchor = Engine::GameObject::Create("Podium", root->transform())->transform();
        dots = Engine::GameObject::Create("Dots", root->transform())->AddComponent<StepsDots>();
        dots->_dot =
            Engine::GameObject::Create("Dot", dots->transform())->AddComponent<Tamsel::Sprites::TamselSprite>();
        // Seven dots serve eight chained steps, as INIT has none: the dot test expects two lit on
        // BODY, the third entry, and three on RIM, the fourth.
        dots->_stepsCount = 7;
        context->_stepsDots = dots;

        swatches = Engine::GameObject::Create("Swatches", root->transform())
                       ->AddComponent<CustomizationScrollItemController>();
        auto* list = swatches->gameObject()->AddComponent<Tamsel::UI::Scrollers::ScrollData>();
        // NOPE00 has a swatch but no palette colour, so a tap on a listed item whose colour lookup
        // fails can be tested too.
        for (const char* key : {"FFFFFF", "00B9FF", "NOPE00"}) {
            auto* swatch = Engine::GameObject::Create(key, list->transform())->AddComponent<SelectableScrollDataItem>();
            swatch->SetItemID(key);
            swatch->_selectedVisuals = Engine::GameObject::Create("Ring", swatch->transform());
            list->ComponentList.emplace_back(swatch);
        }
        swatches->SetScrollData(list);

        auto* init = Step<CarCustomizationInitializationState>("INIT");
        auto* pick = Step<CarCustomizationCarSelectionState>("CAR");
        main = Step<CarCustomizationMainColorSelectionState>("BODY");
        rim = Step<CarCustomizationRimColorSelectionState>("RIM");
        window = Step<CarCustomizationWindowColorSelectionState>("WINDOW");
        side = Step<CarCustomizationSideDecalSelectionState>("SIDE");
        top = Step<CarCustomizationTopDecalSelectionState>("TOP");
        save = Step<CarCustomizationSaveState>("SAVE");
        const std::vector<CarCustomizationState*> chain = {init, pick, main, rim, window, side, top, save};
        // The loop stops one short of the end, so SAVE gets no next step.
        for (std::size_t i = 0; i + 1 < chain.size(); ++i) chain[i]->SetNextStateReference(chain[i + 1]);
        // Starts at index 2: BODY goes back to CAR, while INIT and CAR get no previous step here.
        for (std::size_t i = 2; i < chain.size(); ++i) chain[i]->_previousStep = chain[i - 1];
        // The three colour steps share one list, so a selection made in one would show in the next
        // unless it is cleared. The casts are needed because the fixture keeps the steps as plain
        // CarCustomizationState pointers.
        for (auto* colour : {static_cast<Tamsel::CarCustomizationBaseColorSelectionState*>(main),
                             static_cast<Tamsel::CarCustomizationBaseColorSelectionState*>(rim),
                             static_cast<Tamsel::CarCustomizationBaseColorSelectionState*>(window)})
            colour->_mainColorScroller = swatches;
        context->SetInitialState(init);
        context->SetStartMachineOnInitialize(false);
        context->Initialize();

        MakeCar(topDecals);
        // INIT moves on without a button press: the first test finds CAR current straight after
        // Build.
        context->StartContext();
        if (placeCar) ui->PlaceCar(grid);
    }

    /// A car as a load instantiates it, not yet placed.
    void MakeCar(bool topDecals = true) {
        auto data = Data();
        data->HasTopDecals = topDecals;
        Engine::GameObject* carObject = Engine::GameObject::Create("PelmaroCustom");
        // Each call overwrites grid and car, so later assertions look at the newest car and no
        // longer at the one before.
        grid = carObject->AddComponent<GridObject>();
        car = MakeVisuals(data);
        // The visuals sit on a child of the object that carries the GridObject. PlaceCar receives
        // only the grid and has to reach the visuals from there.
        car->transform()->SetParent(carObject->transform(), false);
    }

    // Plays the scroller's part: the key goes straight to the observers without being looked up in
    // the list. The std::any holds an ItemContainer pointer, and an observer's any_cast must name
    // exactly that type.
    void Tap(const char* key) {
        auto* container = Engine::GameObject::Create("Container")->AddComponent<ItemContainer>();
        container->ItemID = key;
        container->TouchSubState = ItemContainerTouchSubStates::TouchTap;
        swatches->NotifyObservers(std::any(container));
    }

    // Returns null for an unlisted key. The static_cast holds because Build puts nothing but
    // SelectableScrollDataItem objects into this list.
    SelectableScrollDataItem* Swatch(std::string_view key) const {
        for (const auto& ref : swatches->GetScrollData()->ComponentList)
            if (ref.get() != nullptr && ref->ItemID() == key) return static_cast<SelectableScrollDataItem*>(ref.get());
        return nullptr;
    }

    std::string Current() const { return context->CurrentState() ? context->CurrentState()->StateID() : ""; }
    void Next() { ui->OnNextButtonFired(); }
    void Back() { ui->OnPreviousButtonFired(); }
    // A missing dot gives a readable text instead of a crash. A negative index is covered too,
    // since it turns into a huge size_t and fails the size check.
    std::string Dot(int i) const {
        const auto& all = dots->Dots();
        return static_cast<std::size_t>(i) < all.size() && all[static_cast<std::size_t>(i)].get() != nullptr
                   ? all[static_cast<std::size_t>(i)]->CurrentSprite()
                   : std::string("(no dot)");
    }

    Engine::GameObject* root = nullptr;
    CarCustomizationContext* context = nullptr;
    CarCustomizationUIManager* ui = nullptr;
    StepsDots* dots = nullptr;
    CustomizationScrollItemController* swatches = nullptr;
    CarCustomizationState *main = nullptr, *rim = nullptr, *window = nullptr, *side = nullptr, *top = nullptr,
                          *save = nullptr;
    CustomVehicleVisuals* car = nullptr;
    GridObject* grid = nullptr;
};

TEST_F(EditorTest, SwatchTapsPaintThePartAndGoingBackRevertsIt) {
    Build();
    ASSERT_EQ(Current(), "CAR");
    Next();
    ASSERT_EQ(Current(), "BODY");
    Tap("FFFFFF");
    // A colour is kept as one number, here 1.0 for FFFFFF and 0.5 for 00B9FF. Both are exact in a
    // float, so EXPECT_EQ is enough.
    EXPECT_EQ(car->PrimaryColor(), 1.0f);
    EXPECT_TRUE(Swatch("FFFFFF")->IsSelected());
    Tap("00B9FF");
    EXPECT_EQ(car->PrimaryColor(), 0.5f);
    EXPECT_FALSE(Swatch("FFFFFF")->IsSelected());
    EXPECT_TRUE(Swatch("00B9FF")->IsSelected());
    Tap("NOPE00");  // not a palette key: the car keeps its colour
    EXPECT_EQ(car->PrimaryColor(), 0.5f);

    Next();
    ASSERT_EQ(Current(), "RIM");
    // Entering the step makes its part pulse until a colour is chosen; the tap below brings the
    // speed back to 0.
    EXPECT_FLOAT_EQ(Ramp(car->_rimRenderers[0].get(), CustomVehicleVisuals::s_emissionPulseSpeed), 4.25f);
    Tap("FFFFFF");
    EXPECT_EQ(car->RimColor(), 1.0f);
    EXPECT_FLOAT_EQ(Ramp(car->_rimRenderers[0].get(), CustomVehicleVisuals::s_emissionPulseSpeed), 0.0f);
    Back();
    ASSERT_EQ(Current(), "BODY");
    // -1 is the value without a chosen rim colour. Going back must undo both the stored colour and
    // what the renderer shows.
    EXPECT_EQ(car->RimColor(), -1.0f);
    EXPECT_FLOAT_EQ(Ramp(car->_rimRenderers[0].get()), 0.56f);
    Next();
    ASSERT_EQ(Current(), "RIM");
    // Neither the earlier rim pick nor the body's 00B9FF may still look selected in the shared
    // list.
    for (const char* key : {"FFFFFF", "00B9FF", "NOPE00"}) EXPECT_FALSE(Swatch(key)->IsSelected()) << key;
}

TEST_F(EditorTest, ACarWithoutTopDecalsSkipsTheStepBothWays) {
    Build(false);
    // Five presses cover the six links from CAR to SAVE, because TOP is entered and passes on by
    // itself.
    for (const char* expected : {"BODY", "RIM", "WINDOW", "SIDE", "SAVE"}) {
        Next();
        EXPECT_EQ(Current(), expected);
    }
    Back();
    // The top decal step starts again and moves straight on.
    EXPECT_EQ(Current(), "SAVE");
    // SAVE alone would also be current if Back had done nothing; TOP as the previous state proves
    // that the step was entered again.
    EXPECT_EQ(context->PreviousStateID(), "TOP");
}

TEST_F(EditorTest, DotsLightUpToTheCurrentStep) {
    Build();
    ASSERT_EQ(dots->Dots().size(), 7u);
    Next();  // BODY, the third entry
    Next();  // RIM
    EXPECT_EQ(Dot(0), StepsDots::DotActiveName);
    EXPECT_EQ(Dot(1), StepsDots::DotActiveName);
    EXPECT_EQ(Dot(2), StepsDots::DotActiveName);
    EXPECT_EQ(Dot(3), StepsDots::DotInactiveName);
    Back();  // from the fourth entry back to the third
    EXPECT_EQ(Dot(1), StepsDots::DotActiveName);
    EXPECT_EQ(Dot(2), StepsDots::DotInactiveName);
}

TEST_F(EditorTest, ATapWhileNoCarIsPlacedPaintsNothing) {
    Build();
    Next();
    ui->LoadCurrentSelectedCar();  // no card: the placed car goes and nothing loads
    EXPECT_EQ(ui->CustomVehicleVisuals(), nullptr);
    // BODY is still the current step, so the tap arrives with no visuals to paint and must neither
    // crash nor bring a car back.
    Tap("FFFFFF");
    EXPECT_EQ(ui->CustomVehicleVisuals(), nullptr);
}

// The player went on while the picked car still loads: the swatches stay
// off and the rims do not pulse until the car is placed.
TEST_F(EditorTest, TheSwatchesWaitForThePickedCar) {
    Build(true, false);
    Next();
    ASSERT_EQ(Current(), "BODY");
    EXPECT_FALSE(swatches->gameObject()->activeSelf()) << "no swatches before the car";
    Next();
    ASSERT_EQ(Current(), "RIM");
    EXPECT_FALSE(swatches->gameObject()->activeSelf());
    // Read through the fixture's own pointer, as the UI manager does not know this car yet.
    EXPECT_FLOAT_EQ(Ramp(car->_rimRenderers[0].get(), CustomVehicleVisuals::s_emissionPulseSpeed), 0.0f);

    ui->PlaceCar(grid);
    EXPECT_TRUE(swatches->gameObject()->activeSelf()) << "the placed car brings them";
    EXPECT_FLOAT_EQ(Ramp(car->_rimRenderers[0].get(), CustomVehicleVisuals::s_emissionPulseSpeed), 4.25f);
    Tap("FFFFFF");
    EXPECT_EQ(car->RimColor(), 1.0f);

    // Left before its car came, a step no longer waits for it.
    Back();
    ASSERT_EQ(Current(), "BODY");
    ui->LoadCurrentSelectedCar();  // the car goes; the next one is on its way
    Next();
    ASSERT_EQ(Current(), "RIM");
    Next();
    ASSERT_EQ(Current(), "WINDOW");
    // Made before PlaceCar so that the checks below read the new car, which arrives after RIM was
    // passed without one.
    MakeCar();
    ui->PlaceCar(grid);
    EXPECT_TRUE(swatches->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Ramp(car->_rimRenderers[0].get(), CustomVehicleVisuals::s_emissionPulseSpeed), 0.0f)
        << "the rim step was left: no rim pulse";
    // The step that is current when the car arrives, here WINDOW, is the one that starts its
    // pulse.
    EXPECT_FLOAT_EQ(Ramp(car->_windowRenderers[0].get(), CustomVehicleVisuals::s_emissionPulseSpeed), 4.25f);
}

TEST_F(EditorTest, LeavingReturnsToTheScreenItCameFrom) {
    struct Case {
        const char* view;
        const char* action;
    };
    // CAR_SHOWROOM is the one known view whose action does not repeat its name. A view that is not
    // known falls back to the main menu.
    for (const Case c : {Case{"CAR_SELECTION", "GO_TO_CAR_SELECTION"}, Case{"CAR_SHOWROOM", "GO_TO_GARAGE"},
                         Case{"RX_MAIN_MENU", "GO_TO_RX_MAIN_MENU"},
                         Case{"MONSTER_TRUCK_CAR_SELECTION", "GO_TO_MONSTER_TRUCK_CAR_SELECTION"},
                         Case{"SOME_NEW_SCREEN", "GO_TO_RX_MAIN_MENU"}, Case{"", "GO_TO_RX_MAIN_MENU"}})
        EXPECT_EQ(CarCustomizationUIManager::ReturnActionFor(c.view), c.action) << c.view;
}

}  // namespace
