// The builder's intro: its far-view camera leads from far behind the grid's
// centre while the intro runs and gives way once it is done, and the intro's
// end is announced once.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/rig/VirtualCamera.h"
#include "game/builder/BuilderModeBuildStates.h"
#include "game/framework/events/BuilderModeEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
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

}  // namespace
