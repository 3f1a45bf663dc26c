// The shipped showroom opened through the shipped flow from a stand-in
// garage: the car lifted on its anchor, the nameplate and edges, the states
// and the back paths, the back hint and the two faults mended (a car that
// cannot load, a showroom opened without a car).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/builder/FTUXController.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/showroom/CarShowroomCarRotationController.h"
#include "game/showroom/CarShowroomContext.h"
#include "game/showroom/CarShowroomEdgesButton.h"
#include "game/showroom/CarShowroomTypes.h"
#include "game/showroom/CarShowroomUIManager.h"
#include "game/showroom/CarShowroomView.h"
#include "game/vehicles/VehicleVisual.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"
#include "tests/game/cars/CarsTestSupport.h"

namespace {

using namespace CarsTesting;
using Tamsel::Flow::FlowManager;
using Status = EliteUIPanel::ePanelStatus;

class CarShowroomScreenTest : public CarsTest {
protected:
    void SetUp() override {
        CarsTest::SetUp();
        RegisterCarShowroomTypes();
        Tamsel::Flow::RegisterFlowUiTypes();
        Engine::Screen::SetResolution(1920, 1080);
        ftux = std::make_shared<FTUXController>();
        ftux->Initialize();
        RacingServices::Set(ftux);
        Engine::SceneManager::RegisterSceneBuilder("Garage", [](Engine::Scene scene) {
            Engine::GameObject::Create("Garage", scene)->AddComponent<FlowTesting::RecordingView>();
        });
        Flow().Initialize("XML/Flow", "", "GARAGE");
        Flow().Launch();
        RunUntilIdle();
        ASSERT_NE(Garage(), nullptr);
    }

    static FlowManager& Flow() { return *FlowManager::Instance(); }
    void RunUntilIdle(int limit = 60) {
        for (int i = 0; i < limit && Flow().IsBusy(); ++i) Frame();
    }
    static FlowTesting::RecordingView* Garage() {
        return dynamic_cast<FlowTesting::RecordingView*>(Flow().CurrentView());
    }

    /// Opens the showroom from the garage (on `definition`, or on nothing) and runs
    /// until the car is up and IDLE has started, or 200 frames.
    void Open(const std::shared_ptr<VehicleDefinition>& definition, bool withParameter = true) {
        Tamsel::Flow::ParameterDictionary parameters;
        if (withParameter) parameters[std::string(CarShowroomContext::SELECTED_VEHICLE_DEFINITION)] = definition;
        ASSERT_TRUE(Flow().TriggerAction("GO_TO_CAR_SHOWROOM", parameters));
        RunUntilIdle();
        view = dynamic_cast<CarShowroomView*>(Flow().CurrentView());
        if (view == nullptr) return;
        context = view->m_CarShowroomContext.get();
        ui = context->GetCarShowroomUIManager();
        for (int i = 0; i < 200 && StateId() != "IDLE"; ++i) Frame();
    }
    std::string StateId() const {
        const MachineState* state = context != nullptr ? context->CurrentState() : nullptr;
        return state != nullptr ? state->StateID() : std::string();
    }
    static bool TouchesOn() { return Tamsel::Input::TouchManager::Instance()->IsHandlingTouches(); }
    static void Press(Tamsel::UI::UIButton* button) { button->ButtonFiredResponse.Invoke(); }
    /// The definition the garage was reloaded with, when it was.
    static const std::shared_ptr<VehicleDefinition>* HandedBack() {
        FlowTesting::RecordingView* garage = Garage();
        if (garage == nullptr) return nullptr;
        return Tamsel::Flow::FindParameter<std::shared_ptr<VehicleDefinition>>(garage->Received["OnViewLoading"],
                                                                               "SelectedVehicleDefinition");
    }

    std::shared_ptr<FTUXController> ftux;
    CarShowroomView* view = nullptr;
    CarShowroomContext* context = nullptr;
    CarShowroomUIManager* ui = nullptr;
};

// A monster truck's anchor is scaled by 0.9 and its visual kept at 1; any other
// car has its anchor at its own scale and its visual at 1.15. The car rises,
// both events fire and INIT hands over to IDLE with touches on.
TEST_F(CarShowroomScreenTest, TheCarIsLoadedOntoItsAnchorAndLiftedIntoIdle) {
    struct Case {
        eVehicleID id;
        float anchorFactor, visualScale;
    };
    for (const Case c : {Case{eVehicleID::Quintrel, 1.0f, 1.15f}, Case{eVehicleID::QuintrelMonsterTruck, 0.9f, 1.0f}}) {
        SCOPED_TRACE(std::string(Engine::EnumName(c.id)));
        auto car = AddCar(c.id, true, {Edge::TOP_SPEED});
        Open(car);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(StateId(), "IDLE");
        Engine::Transform* anchor = ui->m_VehicleAnchor.get();
        EXPECT_NEAR(anchor->localScale().x, ui->DefaultScale().x * c.anchorFactor, 1e-5f);
        VehicleVisual* visual = ui->LoadedVisual();
        ASSERT_NE(visual, nullptr);
        EXPECT_EQ(visual->transform()->parent(), anchor);
        EXPECT_NEAR(visual->transform()->localScale().x, c.visualScale, 1e-5f);
        EXPECT_NEAR(visual->transform()->localPosition().magnitude(), 0.0f, 1e-5f);
        EXPECT_EQ(ui->VehicleAssetLoader().PendingHandle(), nullptr) << "the visual owns its handle";
        EXPECT_FALSE(TouchesOn()) << "INIT's stop sends the camera home first";
        Frames(65);
        EXPECT_TRUE(TouchesOn());
        EXPECT_NEAR(anchor->parent()->localPosition().y, 0.0f, 1e-4f) << "the lift is up";
        // Leave through the back button, so the next car opens from the garage again.
        Press(ui->m_BackButton.get());
        for (int i = 0; i < 200 && Flow().CurrentView() != Garage(); ++i) Frame();
        RunUntilIdle();
        ASSERT_NE(Garage(), nullptr);
    }
}

// The events of the podium: CarLoaded when the car sits on the anchor, ShowCarDone when it is up.
TEST_F(CarShowroomScreenTest, CarLoadedAndShowCarDoneFireInOrder) {
    auto car = AddCar(eVehicleID::Pelmaro, true);
    Tamsel::Flow::ParameterDictionary parameters;
    parameters["SelectedVehicleDefinition"] = car;
    ASSERT_TRUE(Flow().TriggerAction("GO_TO_CAR_SHOWROOM", parameters));
    std::vector<std::string> events;
    for (int i = 0; i < 60 && ui == nullptr; ++i) {
        Frame();
        if (auto* open = dynamic_cast<CarShowroomView*>(Flow().CurrentView())) {
            view = open;
            context = open->m_CarShowroomContext.get();
            ui = context->GetCarShowroomUIManager();
        }
    }
    ASSERT_NE(ui, nullptr);
    const int loadedKey = 0, shownKey = 0;
    ui->CarLoaded().Add({&loadedKey, [&events] { events.push_back("CarLoaded"); }});
    ui->ShowCarDone().Add({&shownKey, [&events] { events.push_back("ShowCarDone"); }});
    for (int i = 0; i < 200 && StateId() != "IDLE"; ++i) Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"CarLoaded", "ShowCarDone"}));
}

// Four edge buttons: a car with two edges hides the other two; one with six shows four.
TEST_F(CarShowroomScreenTest, TheEdgeButtonsFollowTheCarsEdgesAsFarAsThereAreButtons) {
    struct Case {
        std::vector<Edge> edges;
        int shown;
    };
    const std::vector<Edge> six = {Edge::LIGHTWEIGHT, Edge::STURDY,   Edge::TOP_SPEED,
                                   Edge::BOOST_SPEED, Edge::TRACTION, Edge::TRICKSTER};
    for (const Case& c : {Case{{Edge::STURDY, Edge::TRACTION}, 2}, Case{six, 4}}) {
        SCOPED_TRACE(std::to_string(c.edges.size()) + " edges");
        auto car = Car(eVehicleID::Zantor);
        car->m_AlwaysUnlocked = true;
        car->m_VehicleStats.m_VehicleEdges = c.edges;
        Open(car);
        ASSERT_NE(ui, nullptr);
        ASSERT_EQ(ui->m_EdgesButtons.size(), 4u);
        int active = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            CarShowroomEdgesButton* button = ui->m_EdgesButtons[i].get();
            if (!button->gameObject()->activeSelf()) continue;
            ++active;
            EXPECT_EQ(button->EdgeButtonType(), c.edges[i]);
        }
        EXPECT_EQ(active, c.shown);
        ui->m_EdgesButtons[0]->OnEdgeButtonFired();
        Press(ui->m_BackButton.get());
        for (int i = 0; i < 200 && Flow().CurrentView() != Garage(); ++i) Frame();
        RunUntilIdle();
    }
}

// The stats button opens STATS and, pressed again, returns to IDLE; the back
// button in STATS closes the panel only; the device back key acts in IDLE only.
TEST_F(CarShowroomScreenTest, StatsAndTheBackPathsLeaveOnlyFromIdle) {
    auto car = AddCar(eVehicleID::Corvane3, true);
    Open(car);
    ASSERT_EQ(StateId(), "IDLE");
    EliteUIPanel* statsPanel = ui->m_StatsPanel.get();
    EXPECT_EQ(statsPanel->CurrentStatus(), Status::HIDDEN);

    Press(ui->m_StatsButton.get());
    EXPECT_EQ(StateId(), "STATS");
    Frames(70);
    EXPECT_EQ(statsPanel->CurrentStatus(), Status::SHOWN);
    Press(ui->m_StatsButton.get());
    EXPECT_EQ(StateId(), "IDLE") << "twice: back to the state before";
    Frames(70);

    Press(ui->m_StatsButton.get());
    Frames(70);
    ui->m_BackButtonHintEffect->StartIdleHint();
    Flow().BackButtonReleased().Invoke();  // the device back outside IDLE: only the hint stops
    EXPECT_EQ(StateId(), "STATS");
    Frames(70);
    EXPECT_EQ(Flow().CurrentView(), view);
    Press(ui->m_BackButton.get());  // the back button in STATS: the panel closes, nothing else
    EXPECT_EQ(StateId(), "IDLE");
    Frames(70);
    EXPECT_EQ(Flow().CurrentView(), view);
    EXPECT_EQ(statsPanel->CurrentStatus(), Status::HIDDEN);

    Flow().BackButtonReleased().Invoke();  // in IDLE: the car sinks and the garage comes back with it
    EXPECT_FALSE(TouchesOn()) << "no touches while the car sinks";
    for (int i = 0; i < 300 && Flow().CurrentView() == view; ++i) Frame();
    RunUntilIdle();
    const auto* handed = HandedBack();
    ASSERT_NE(handed, nullptr) << "the garage is loaded again with the car";
    EXPECT_EQ(handed->get(), car.get());
}

// The back hint starts at each INIT and once more at the first touch end
// ever; the saved flag keeps it from the next ones, across visits.
TEST_F(CarShowroomScreenTest, TheBackHintFollowsTheFirstTouchEndOnlyOnce) {
    auto car = AddCar(eVehicleID::Ambrak, true);
    Open(car);
    ASSERT_EQ(StateId(), "IDLE");
    EXPECT_TRUE(ftux->CarShowroomIntroCompleted()) << "the introduction played once and is saved";
    HintUIButtonEffect* hint = ui->m_BackButtonHintEffect.get();
    CarShowroomCarRotationController* orbit = ui->m_CarRotationController.get();
    ASSERT_FALSE(ftux->CarShowroomBackCTACompleted());
    hint->StopIdleHint();
    Tamsel::Input::TouchEvent touch;
    touch.Position = {900, 500};
    orbit->OnTouchBegan(touch);
    orbit->OnTouchEnded(touch);
    EXPECT_TRUE(ftux->CarShowroomBackCTACompleted());
    EXPECT_TRUE(Saves().Load(FTUXController::CAR_SHOWROOM_BACK_CTA_COMPLETED_SAVE_KEY, false));
    FTUXController reread;
    reread.Initialize();
    EXPECT_TRUE(reread.CarShowroomBackCTACompleted()) << "kept for the next run";
}

// A car whose visual cannot be loaded: logged, no lift, and IDLE all the
// same, so the back button lowers the empty podium and closes.
TEST_F(CarShowroomScreenTest, ACarThatCannotLoadStillReachesIdleAndCanBeLeft) {
    auto car = Car(eVehicleID::Fenwold);  // no visual in the catalog
    Engine::ScopedLogCapture log;
    Open(car);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(StateId(), "IDLE");
    EXPECT_EQ(ui->LoadedVisual(), nullptr);
    EXPECT_TRUE(log->Contains("could not be loaded")) << "the failure is logged";
    Frames(65);
    EXPECT_TRUE(TouchesOn()) << "after the camera's return, as after a car shown";
    Press(ui->m_BackButton.get());
    for (int i = 0; i < 300 && Flow().CurrentView() == view; ++i) Frame();
    RunUntilIdle();
    const auto* handed = HandedBack();
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->get(), car.get());
}

// Opened without a car, the showroom logs it and the garage comes back at once.
TEST_F(CarShowroomScreenTest, OpenedWithoutACarTheShowroomClosesBackToTheGarage) {
    for (const bool withParameter : {false, true}) {
        SCOPED_TRACE(withParameter ? "an empty parameter" : "no parameter");
        Engine::ScopedLogCapture log;
        Open(nullptr, withParameter);
        for (int i = 0; i < 60 && Garage() == nullptr; ++i) Frame();
        RunUntilIdle();
        EXPECT_NE(Garage(), nullptr) << "back in the garage";
        EXPECT_TRUE(log->Contains("without a SelectedVehicleDefinition"));
        EXPECT_TRUE(TouchesOn());
    }
}

}  // namespace
