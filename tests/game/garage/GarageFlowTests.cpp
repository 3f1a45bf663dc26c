// Where the garage leads: a pressed car opens the showroom with its
// definition, and the back button (or the back key) closes the garage, or
// leads to the challenge zone during the onboarding's introduction.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/DataAsset.h"
#include "engine/physics/BoxCollider.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/garage/GarageManager.h"
#include "game/garage/GarageTypes.h"
#include "game/garage/GarageUIManager.h"
#include "game/garage/GarageVehicleTouchHandler.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"

namespace {

using namespace FlowTesting;
using namespace Tamsel::Racing;

// Runs the garage's exits against a small flow of four views and checks which action is triggered
// and what the next view receives. The fixture writes this flow, adds a scene for each view name,
// starts at Home and opens the garage on top, so each test begins with the garage showing. The
// tests then invoke the button or back-key events directly, without touches, and let the flow run
// until idle before they look at the view that came up.
constexpr const char* kGarageFlow = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_GARAGE" view="GARAGE" popup="true"/>
  <action key="GO_TO_CHALLENGE_ZONE" view="ZONE"/>
  <action key="GO_TO_CAR_SHOWROOM" view="SHOWROOM"/>
  <view key="HOME" name="Home"/>
  <view key="GARAGE" name="Garage"/>
  <view key="ZONE" name="Zone"/>
  <view key="SHOWROOM" name="Showroom"/>
</flow>)";

// The flow text and the scenes have to be in place before StartFlow, and the scene names must
// match the name attributes in the flow. The last two steps of SetUp leave the garage open and
// settled.
class GarageFlowTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        RegisterGarageTypes();
        WriteFlow(kGarageFlow);
        for (const char* name : {"Home", "Garage", "Zone", "Showroom"}) AddViewScene(name);
        StartFlow("HOME");
        ASSERT_TRUE(Flow().TriggerAction("GO_TO_GARAGE"));
        RunUntilIdle();
    }
    static Tamsel::UI::UIButton* Button(const char* name) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->AddComponent<Engine::BoxCollider>();
        return go->AddComponent<Tamsel::UI::UIButton>();
    }
};

TEST_F(GarageFlowTest, APressedCarOpensTheShowroomWithItsDefinition) {
    // A bare manager is enough: no floor list or holder is needed to press a slot that was set up
    // by hand.
    auto* manager = Engine::GameObject::Create("Manager")->AddComponent<GarageManager>();
    auto* slot = Engine::GameObject::Create("Slot")->AddComponent<GarageVehicleTouchHandler>();
    // The slot gets its button before SetupCar, and the response invoked below is that button's.
    slot->m_Button = Button("Button");
    auto car = Engine::DataAsset::CreateInstance<VehicleDefinition>();
    car->m_ID = GameEnums::eVehicleID::Quintrel;
    slot->SetupCar(manager, car, "", Engine::Color(0, 0, 0, 1));
    slot->m_Button->ButtonFiredResponse.Invoke();
    RunUntilIdle();
    RecordingView* showroom = Top();
    ASSERT_NE(showroom, nullptr);
    EXPECT_EQ(showroom->gameObject()->name(), "Showroom");
    // The key and the exact shared_ptr type both matter to this lookup. GarageContext reads a car
    // under the same key when the player comes back from the showroom.
    const auto* handed = Tamsel::Flow::FindParameter<std::shared_ptr<VehicleDefinition>>(
        showroom->Received["OnViewLoading"], "SelectedVehicleDefinition");
    ASSERT_NE(handed, nullptr);
    // Compares pointers: the showroom gets the very definition the slot was set up with, not a
    // copy.
    EXPECT_EQ(handed->get(), car.get());
}

TEST_F(GarageFlowTest, BackClosesTheGarageOrLeadsToTheChallengeZoneDuringTheIntroduction) {
    // Two origins by two inputs, four passes. The button and the key must trigger the same action,
    // and only the introduction flag changes which one.
    for (const bool ftux : {false, true}) {
        for (const bool key : {false, true}) {
            SCOPED_TRACE(std::string(ftux ? "introduction" : "garage") + (key ? ", back key" : ", back button"));
            auto* ui = Engine::GameObject::Create("UI")->AddComponent<GarageUIManager>();
            ui->m_BackButton = Button("Back");
            ui->Initialize();
            ui->SetFtuxBack(ftux);
            if (key)
                Flow().BackButtonReleased().Invoke();
            else
                ui->m_BackButton->ButtonFiredResponse.Invoke();
            // Read before the flow runs on, so that it shows the action the back press triggered.
            EXPECT_EQ(Flow().LastUsedActionKey(), ftux ? "GO_TO_CHALLENGE_ZONE" : "CLOSE");
            RunUntilIdle();
            // The flow and its back-key event outlive this UI manager, so it is cleaned up and
            // destroyed before the next pass makes its own.
            ui->CleanUp();
            Engine::Object::DestroyImmediate(ui->gameObject());
            // Each pass leaves the garage for another view. It is opened again here, because the
            // next pass has to start from it.
            if (Flow().CurrentView() == nullptr || Flow().CurrentView()->gameObject()->name() != "Garage") {
                ASSERT_TRUE(Flow().TriggerAction("GO_TO_GARAGE"));
                RunUntilIdle();
            }
        }
    }
}

}  // namespace
