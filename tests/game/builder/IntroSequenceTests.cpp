// The builder's intro: its far-view camera leads from far behind the grid's
// centre while the intro runs and gives way once it is done, the builder
// camera is aimed at once when the intro starts, and the intro's end is
// announced once.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/rig/FramingTransposer.h"
#include "engine/rig/VirtualCamera.h"
#include "game/builder/BuilderModeBuildStates.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/events/BuilderModeEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/grid/files/GridLoader.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Racing::Utilities::GameEventDispatcher;

class IntroSequenceTest : public GridTesting::GridTest {};

TEST_F(IntroSequenceTest, TheFarViewLeadsFromBehindTheGridUntilTheIntroIsDone) {
    MakeGrid(6, 4);
    auto* node = Engine::GameObject::Create("Intro");
    auto* farView = node->AddComponent<Engine::Rig::VirtualCamera>();
    node->transform()->setRotation(Engine::Quaternion::Euler({35.0f, 20.0f, 0.0f}));
    struct Manager : BuilderModeIntroSequenceManager {
        void SetFarView(Engine::Rig::VirtualCamera* camera) { m_FarViewShotVirtualCamera = camera; }
    };
    auto* manager = node->AddComponent<Manager>();
    manager->SetFarView(farView);

    manager->Initialize(nullptr);
    EXPECT_EQ(farView->Priority(), BuilderModeIntroSequenceManager::FAR_VIEW_PRIORITY);
    const Engine::Vector3 back = handler->GetCenterPosition() - node->transform()->forward() * 400.0f;
    EXPECT_LT(Engine::Vector3::Distance(node->transform()->position(), back), 1e-3f)
        << "400 units back along its own view from the grid's centre";

    int ended = 0;
    auto onEnded = [&](BuilderModeIntroEndedGameEvent&) {
        ++ended;
        EXPECT_TRUE(manager->IsIntroCompleted());
    };
    GameEventDispatcher::AddEventHandler<BuilderModeIntroEndedGameEvent>({&ended, onEnded});
    manager->StartIntroSequence();   // no director: the intro ends at once
    manager->OnIntroSequenceDone();  // a late second signal
    GameEventDispatcher::RemoveEventHandler<BuilderModeIntroEndedGameEvent>({&ended, onEnded});
    EXPECT_EQ(ended, 1) << "the intro's end is announced once";
    EXPECT_EQ(farView->Priority(), BuilderModeIntroSequenceManager::FAR_VIEW_DONE_PRIORITY);
}

// An empty grid: the builder camera looks at the camera data's empty-map
// point, at the data's default zoom, without dead zone or damping, so the
// intro's first look is where the camera is.
TEST_F(IntroSequenceTest, TheIntroAimsTheBuilderCameraAtOnce) {
    MakeGrid(6, 4);
    struct Context : FreePlayBuilderModeContext {
        using BuilderModeContext::m_BuilderModeCameraController;
    };
    auto* context = Engine::GameObject::Create("Builder")->AddComponent<Context>();
    auto* rig = Engine::GameObject::Create("BuilderModeCamera");
    auto* controller = rig->AddComponent<BuilderModeCameraController>();
    auto* framingHandler = rig->AddComponent<DynamicCameraHandler>();
    auto* virtualNode = Engine::GameObject::Create("BuilderVirtualCamera", rig->transform());
    framingHandler->m_VirtualCamera = virtualNode->AddComponent<Engine::Rig::VirtualCamera>();
    auto* framing = virtualNode->AddComponent<Engine::Rig::FramingTransposer>();
    framingHandler->m_CameraMovementFollowTarget =
        Engine::GameObject::Create("CameraTarget", rig->transform())->transform();
    framingHandler->m_CurrentCameraData.m_DefaultZoom = 0.25f;
    framingHandler->m_CurrentCameraData.m_EmptyMapCameraLookAtGridWidthRatio = 0.2f;
    framingHandler->m_CurrentCameraData.m_EmptyMapCameraLookAtGridDepthRatio = 0.7f;
    controller->SetDynamicCameraHandler(framingHandler);
    context->m_BuilderModeCameraController = controller;
    framingHandler->SetDeadZoneEnabled(true);
    framingHandler->SetDampingEnabled(true);
    framingHandler->SetCameraZoom(0.9f, false);

    auto* manager = Engine::GameObject::Create("Intro")->AddComponent<BuilderModeIntroSequenceManager>();
    manager->Initialize(context);
    manager->StartIntroSequence();

    EXPECT_EQ(framingHandler->CurrentZoom(), 0.25f);
    for (float value : {framing->m_DeadZoneWidth, framing->m_DeadZoneHeight, framing->m_DeadZoneDepth,
                        framing->m_XDamping, framing->m_YDamping, framing->m_ZDamping})
        EXPECT_EQ(value, 0.0f);
    const Engine::Vector3 expected = GridLoader::GetPositionOnGrid(grid, 0.2f, 0.7f);
    EXPECT_LT(Engine::Vector3::Distance(framingHandler->CurrentCameraPosition(), expected), 1e-3f);
    EXPECT_LT(Engine::Vector3::Distance(manager->IntroLookAtPoint(), expected), 1e-3f);
}

}  // namespace
