// The builder scene's button layer and camera as the scene document wires
// them: every button and panel found, the selected piece's panel hidden
// until a piece is picked, the interface switched off at the end, and the
// grid framed by the rig camera, which follows a new focus and zoom from the
// next frame.
#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/UndoButton.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/stage/BuilderSceneView.h"
#include "game/stage/GameStageTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;

class BuilderSceneUITest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameStageTypes();
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
    }
    BuilderModeContext* OpenBuilderInPlay() {
        FlowManager& flow = *FlowManager::Instance();
        flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
        flow.Launch();
        Frames(3);
        flow.TriggerAction("GO_TO_BUILDER_SCENE");
        Frames(100);
        auto* view = dynamic_cast<BuilderSceneView*>(flow.CurrentView());
        return view != nullptr ? view->GetBuilderModeContext() : nullptr;
    }
    static void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
        EXPECT_NEAR(actual.z, expected.z, 0.01f);
    }
};

TEST_F(BuilderSceneUITest, TheSceneWiresTheButtonsAndPanels) {
    BuilderModeContext* context = OpenBuilderInPlay();
    ASSERT_NE(context, nullptr);
    auto* ui = dynamic_cast<FreePlayBuilderModeUIManager*>(context->GetBuilderModeUIManager());
    ASSERT_NE(ui, nullptr);
    for (const Tamsel::UI::UIButton* button :
         {ui->m_RaceButton.get(), ui->m_BackButton.get(), ui->m_RotateButton.get(), ui->m_DeleteGridObjectButton.get(),
          ui->m_DeselectGridObjectButton.get(), ui->m_SkipButton.get()})
        EXPECT_NE(button, nullptr);
    ASSERT_NE(ui->m_UndoButton.get(), nullptr);
    ASSERT_NE(ui->m_UndoButton->m_UndoButtonVisual.get(), nullptr);
    EXPECT_EQ(ui->m_UndoButton->m_UndoButtonVisual->m_SlotSceneNodes.size(), 5u);
    EXPECT_FALSE(ui->m_UndoButton->m_UndoButtonVisual->IsEnabled) << "nothing to undo yet";
    EXPECT_EQ(ui->m_RotatePanel->CurrentStatus(), EliteUIPanel::ePanelStatus::HIDDEN);
    EXPECT_EQ(ui->m_UndoPanel->CurrentStatus(), EliteUIPanel::ePanelStatus::SHOWN);
    EXPECT_EQ(ui->m_RaceUnconnectedPanel->CurrentStatus(), EliteUIPanel::ePanelStatus::HIDDEN)
        << "a new track has no race yet";
    EXPECT_EQ(ui->UIElements().size(), 3u) << "back, race and undo switch together";

    context->SetState("END");
    for (const auto& node : ui->UIElements()) EXPECT_FALSE(node->activeSelf()) << node->name();
}

TEST_F(BuilderSceneUITest, TheRigCameraFramesTheFocusAtTheZoomsDistance) {
    BuilderModeContext* context = OpenBuilderInPlay();
    ASSERT_NE(context, nullptr);
    BuilderModeCameraController* controller = context->GetBuilderModeCameraController();
    ASSERT_NE(controller, nullptr);
    DynamicCameraHandler* handler = controller->GetDynamicCameraHandler();
    ASSERT_NE(handler, nullptr);
    const Engine::Transform* camera = controller->MainCamera()->transform();
    const Engine::Vector3 down = camera->forward();
    ExpectNear(camera->position(), handler->CurrentCameraPosition() - down * 220.0f);

    handler->SetDampingEnabled(false);
    handler->SetCameraTargetPosition(Engine::Vector3(40, 0, 30), true);
    handler->SetCameraZoom(1.0f, true);
    Frames(1);
    ExpectNear(camera->position(), Engine::Vector3(40, 0, 30) - down * 140.0f);
}

}  // namespace
