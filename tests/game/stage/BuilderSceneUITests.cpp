// The builder scene's button layer and camera as the scene document wires
// them: every button and panel found, the selected piece's panel hidden
// until a piece is picked, the interface switched off at the end, the
// panels wholly on the screen when shown and wholly off it when hidden, and
// the grid framed by the rig camera, which follows a new focus and zoom from
// the next frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/flow_ui/components/ScreenAnchor.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/builder/BuilderModeBuildStates.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/TrayTab.h"
#include "game/builder/UndoButton.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/utilities/DeviceInfo.h"
#include "game/grid/GridHandler.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/stage/BuilderSceneView.h"
#include "game/stage/GameStageTypes.h"
#include "tests/game/stage/BuilderSceneFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;

// Each test opens the scene through this fixture and gets a raw context pointer, which may be
// null. That is why every test starts with an ASSERT_NE on it before touching the UI, the cameras
// or the state.
class BuilderSceneUITest : public BuilderSceneTesting::BuilderSceneFixture {
protected:
    /// The builder's context `frames` frames after the main menu asked for it.
    BuilderModeContext* OpenBuilderContext(int frames) {
        // A null view is passed on as a null context, so the caller's own assertion stops the test
        // instead of a dereference here.
        BuilderSceneView* view = OpenBuilder(frames);
        return view != nullptr ? view->GetBuilderModeContext() : nullptr;
    }
    // Counts frames and does not check the state reached. The 100 frames have to outlast the
    // intro, so lengthening the intro may mean raising this number; the intro test opens with 10
    // frames to land inside it.
    BuilderModeContext* OpenBuilderInPlay() { return OpenBuilderContext(100); }
    // Compares each axis on its own with a tolerance of 0.01, which absorbs float rounding in
    // camera positions. The checks are non-fatal, so one call can report all three axes.
    static void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
        EXPECT_NEAR(actual.z, expected.z, 0.01f);
    }
};

TEST_F(BuilderSceneUITest, TheSceneWiresTheButtonsAndPanels) {
    BuilderModeContext* context = OpenBuilderInPlay();
    ASSERT_NE(context, nullptr);
    // The button and panel fields are reached through the free-play manager, so the cast doubles
    // as a check that the scene uses that type.
    auto* ui = dynamic_cast<FreePlayBuilderModeUIManager*>(context->GetBuilderModeUIManager());
    ASSERT_NE(ui, nullptr);
    for (const Tamsel::UI::UIButton* button :
         {ui->m_RaceButton.get(), ui->m_BackButton.get(), ui->m_RotateButton.get(), ui->m_DeleteGridObjectButton.get(),
          ui->m_DeselectGridObjectButton.get(), ui->m_SkipButton.get()})
        EXPECT_NE(button, nullptr);
    // Fatal from here, unlike the loop above, because the undo button and its visual are
    // dereferenced further down.
    ASSERT_NE(ui->m_UndoButton.get(), nullptr);
    ASSERT_NE(ui->m_UndoButton->m_UndoButtonVisual.get(), nullptr);
    EXPECT_EQ(ui->m_UndoButton->m_UndoButtonVisual->m_SlotSceneNodes.size(), 5u);
    EXPECT_NE(ui->m_RaceButtonEffects.get(), nullptr) << "the race button's call to action";
    EXPECT_NE(ui->m_UndoButton->m_PulsingEffects.get(), nullptr) << "the undo button's call to action";
    ASSERT_NE(ui->m_RaceCornerSprite.get(), nullptr);
    const auto& ramp = context->GetGridTrayController()->GetTrayTabPanel()->TrayColorRampSprites();
    // Matches by pointer, so the very sprite the manager holds must be in the tray's ramp, and
    // exactly once: 0 means it was never wired, 2 that it was listed twice.
    EXPECT_EQ(std::count_if(ramp.begin(), ramp.end(),
                            [&](const auto& sprite) { return sprite.get() == ui->m_RaceCornerSprite.get(); }),
              1)
        << "the race button's corner takes the tray's colours";
    ASSERT_NE(ui->m_DrawingIndicator.get(), nullptr);
    // The expected scale follows the device the test runs as, so the check holds for both tablet
    // and phone layouts.
    const float indicator = DeviceInfo::IsTablet() ? 75.0f : 100.0f;
    EXPECT_EQ(ui->m_DrawingIndicator->localScale(), Engine::Vector3(indicator, indicator, 1.0f));
    EXPECT_FALSE(ui->m_UndoButton->m_UndoButtonVisual->IsEnabled) << "nothing to undo yet";
    EXPECT_EQ(ui->m_RotatePanel->CurrentStatus(), EliteUIPanel::ePanelStatus::HIDDEN);
    EXPECT_EQ(ui->m_UndoPanel->CurrentStatus(), EliteUIPanel::ePanelStatus::SHOWN);
    EXPECT_EQ(ui->m_RaceUnconnectedPanel->CurrentStatus(), EliteUIPanel::ePanelStatus::HIDDEN)
        << "a new track has no race yet";
    // The count also gives the loop at the end its meaning, since a loop over an empty list would
    // check nothing.
    EXPECT_EQ(ui->UIElements().size(), 3u) << "back, race and undo switch together";

    // No frame runs between the state change and the loop, so entering END has to switch the nodes
    // off within this call.
    context->SetState("END");
    for (const auto& node : ui->UIElements()) EXPECT_FALSE(node->activeSelf()) << node->name();
}

TEST_F(BuilderSceneUITest, AShownPanelSitsWhollyOnTheScreenAndAHiddenOneWhollyOffIt) {
    BuilderModeContext* context = OpenBuilderInPlay();
    ASSERT_NE(context, nullptr);
    auto* ui = dynamic_cast<FreePlayBuilderModeUIManager*>(context->GetBuilderModeUIManager());
    ASSERT_NE(ui, nullptr);
    Engine::Camera* gui = nullptr;
    // Fills gui by reference. The lambda below copies the pointer when it is created, so the
    // lookup must come first.
    ASSERT_TRUE(Tamsel::UI::Components::ScreenAnchor::TryGetManagedCamera("GUICamera", gui));
    // ACROSS covers both a single renderer cut by a screen edge and a panel with some renderers on
    // the screen and others off it.
    enum class Place { ON, OFF, ACROSS };
    // Where the panel's pictures and texts fall on the GUI camera's screen.
    auto place = [gui](const EliteUIPanel* panel) {
        bool on = false;
        bool off = false;
        for (const Engine::Renderer* renderer : panel->GetComponentsInChildren<Engine::Renderer>()) {
            // Viewport coordinates run from 0 to 1 across the screen. Only the two opposite
            // corners of the bounds are projected, which relies on the GUI camera's axes lining up
            // with the world's.
            const Engine::Vector3 low = gui->WorldToViewportPoint(renderer->bounds().min());
            const Engine::Vector3 high = gui->WorldToViewportPoint(renderer->bounds().max());
            // For example, a renderer spanning x 0.9 to 1.1 is neither inside nor outside and
            // makes the panel ACROSS, while one spanning 1.0 to 1.2 only touches the edge and
            // counts as outside.
            const bool inside = low.x >= 0.0f && high.x <= 1.0f && low.y >= 0.0f && high.y <= 1.0f;
            const bool outside = high.x <= 0.0f || low.x >= 1.0f || high.y <= 0.0f || low.y >= 1.0f;
            on = on || inside;
            off = off || outside;
            if (!inside && !outside) return Place::ACROSS;
        }
        // A panel without renderers sets neither flag and comes out as OFF.
        return on && off ? Place::ACROSS : (on ? Place::ON : Place::OFF);
    };
    const std::pair<const char*, EliteUIPanel*> flow[] = {
        {"back", ui->m_BackButtonPanel.get()}, {"race", ui->m_RaceButtonPanel.get()}, {"undo", ui->m_UndoPanel.get()}};
    for (const auto& [what, panel] : flow) EXPECT_EQ(place(panel), Place::ON) << what << " shown";
    EXPECT_EQ(place(ui->m_RotatePanel.get()), Place::OFF) << "nothing selected";
    EXPECT_EQ(place(ui->m_RaceUnconnectedPanel.get()), Place::OFF) << "no race yet";

    ui->HideDefaultUI(true);
    // The hide gets a single frame, so a panel still sliding out would read as ON or ACROSS and
    // fail.
    Frames(1);
    for (const auto& [what, panel] : flow) EXPECT_EQ(place(panel), Place::OFF) << what << " hidden";
}

TEST_F(BuilderSceneUITest, TheRigCameraFramesTheFocusAtTheZoomsDistance) {
    BuilderModeContext* context = OpenBuilderInPlay();
    ASSERT_NE(context, nullptr);
    BuilderModeCameraController* controller = context->GetBuilderModeCameraController();
    ASSERT_NE(controller, nullptr);
    DynamicCameraHandler* handler = controller->GetDynamicCameraHandler();
    ASSERT_NE(handler, nullptr);
    Engine::Rig::CameraBrain* brain = handler->CameraBrain();
    ASSERT_NE(brain, nullptr);
    // The cap of 120 frames turns a blend that never ends into a failed assertion rather than a
    // hang.
    for (int i = 0; i < 120 && brain->IsBlending(); ++i) Frame();  // the intro's blend from its far view
    ASSERT_FALSE(brain->IsBlending());
    // With damping on, the camera could still be trailing its target after the single frame given
    // below.
    handler->SetDampingEnabled(false);
    // The position formula below needs this: only a centred focus lies on the camera's forward
    // axis.
    handler->SetScreenOffsets(0.5f, 0.5f);  // the focus in the middle of the screen
    Frames(1);
    const Engine::Transform* camera = controller->MainCamera()->transform();
    // A copy, taken before the focus moves, whereas camera points at the live transform. Reusing
    // it at the end therefore also requires that moving and zooming leave the camera's angle
    // unchanged.
    const Engine::Vector3 down = camera->forward();
    // The camera sits back from the focus along its view: looking straight down from a distance of
    // 50, it would be 50 units above the focus.
    ExpectNear(camera->position(), handler->CurrentCameraPosition() - down * handler->GetCameraDistance());

    handler->SetCameraTargetPosition(Engine::Vector3(40, 0, 30), true);
    // A zoom of 1 is the far end of the range, hence MaxZoom() as the expected distance.
    handler->SetCameraZoom(1.0f, false);
    Frames(1);
    ExpectNear(camera->position(), Engine::Vector3(40, 0, 30) - down * handler->MaxZoom());
}

// The intro opens on the far view, 400 units back from the grid's centre
// along its own view, and once the intro is done hands the screen to the
// builder's virtual camera within the scene's one-second blend.
TEST_F(BuilderSceneUITest, TheIntroShowsTheFarViewThenBlendsToTheBuilderCamera) {
    BuilderModeContext* context = OpenBuilderContext(10);
    ASSERT_NE(context, nullptr);
    ASSERT_EQ(context->CurrentState()->StateID(), "INTRO");
    auto* intro = dynamic_cast<FreePlayIntroState*>(context->CurrentState());
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(intro->m_BuilderModeIntroSequenceManager.get(), nullptr);
    Engine::Rig::VirtualCamera* farView = intro->m_BuilderModeIntroSequenceManager.get()->FarViewShotVirtualCamera();
    ASSERT_NE(farView, nullptr) << "the scene gives the intro its far view";
    DynamicCameraHandler* handler = context->GetBuilderModeCameraController()->GetDynamicCameraHandler();
    Engine::Rig::CameraBrain* brain = handler->CameraBrain();
    EXPECT_EQ(farView->Priority(), BuilderModeIntroSequenceManager::FAR_VIEW_PRIORITY);
    EXPECT_EQ(brain->ActiveVirtualCamera(), farView);
    const Engine::Transform* place = farView->transform();
    ExpectNear(place->position(), RacingServices::Get<GridHandler>()->GetCenterPosition() - place->forward() * 400.0f);
    // The main camera already stands at the far view, so no blend is under way at the start of the
    // intro.
    ExpectNear(context->GetBuilderModeCameraController()->MainCamera()->transform()->position(), place->position());

    // Stepping one frame at a time stops the loop as soon as PLAY is seen, which the IsBlending
    // check below needs in order to catch the blend while it is running.
    int frames = 0;
    while (context->CurrentState()->StateID() != "PLAY" && frames++ < 120) Frame();
    ASSERT_EQ(context->CurrentState()->StateID(), "PLAY");
    // The far view gives up the screen by lowering its priority, after which the brain picks the
    // builder's camera.
    EXPECT_EQ(farView->Priority(), BuilderModeIntroSequenceManager::FAR_VIEW_DONE_PRIORITY);
    EXPECT_EQ(brain->ActiveVirtualCamera(), handler->VirtualCamera());
    EXPECT_TRUE(brain->IsBlending());
    // At sixty frames a second, 60 frames fill the one-second blend and the extra one carries it
    // past the end.
    Frames(61);
    EXPECT_FALSE(brain->IsBlending()) << "the blend takes a second";
}

}  // namespace
