// The pieces the racing cameras stand on: the controller base's activation
// and frame time, the two rig extensions and the crash effect stepped by hand.
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationClip.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/render/Camera.h"
#include "engine/rig/VirtualCamera.h"
#include "game/rendering/BaseCameraController.h"
#include "game/rendering/CrashEffect.h"
#include "game/rendering/TRCameraOffsetExtension.h"
#include "game/rendering/WorldUpOverrideExtension.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Tamsel::Racing::BaseCameraController;
using Tamsel::Racing::Cameras::CrashEffect;
using Tamsel::Racing::Cameras::TRCameraOffsetExtension;
using Tamsel::Racing::Cameras::WorldUpOverrideExtension;

class RacingCameraRigTest : public EngineTesting::EngineTest {};

TEST_F(RacingCameraRigTest, TheControllerBaseSwitchesItsCameraAndKeepsTheLastFrameTime) {
    auto* controller = GameObject::Create("Controller")->AddComponent<BaseCameraController>();
    auto* camera = GameObject::Create("Main")->AddComponent<Engine::Camera>();
    controller->SetMainCamera(camera);
    EXPECT_EQ(BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_DEFAULT_PRIORITY +
                  BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_PRIORITY_INCREASE,
              15);
    controller->DeactivateCamera();
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(controller->IsActivated());
    controller->ActivateCamera();
    EXPECT_TRUE(camera->enabled());
    EXPECT_TRUE(controller->IsActivated());
    controller->UpdateCamera(0.02f);
    EXPECT_FLOAT_EQ(controller->CurrentDeltaTime(), 0.02f);
    controller->LateUpdateCamera(0.05f);
    EXPECT_FLOAT_EQ(controller->CurrentDeltaTime(), 0.05f);
    // Without a main camera the switches only move the flag.
    controller->SetMainCamera(nullptr);
    controller->DeactivateCamera();
    EXPECT_FALSE(controller->IsActivated());
}

TEST_F(RacingCameraRigTest, TheOffsetExtensionCallsItsHandlerOnceAStageAndLeavesTheStateAlone) {
    GameObject* node = GameObject::Create("Cam");
    auto* camera = node->AddComponent<Engine::Rig::VirtualCamera>();
    auto* extension = node->AddComponent<TRCameraOffsetExtension>();
    Engine::Rig::CameraState state;
    state.RawPosition = Vector3(1, 2, 3);

    // No handler: nothing happens.
    extension->PostPipelineStageCallback(*camera, Engine::Rig::eStage::Body, state, 0.1f);

    int calls = 0;
    struct Owner {
        int* calls;
        bool Process() {
            ++*calls;
            return true;
        }
    } owner{&calls};
    const TRCameraOffsetExtension::PostUpdateHandler handler(&owner, &Owner::Process);
    extension->AddOnPostUpdate(handler);
    extension->AddOnPostUpdate(handler);  // a second add replaces the first
    for (Engine::Rig::eStage stage : {Engine::Rig::eStage::Body, Engine::Rig::eStage::Aim})
        extension->PostPipelineStageCallback(*camera, stage, state, 0.1f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(state.RawPosition, Vector3(1, 2, 3));
    extension->RemoveOnPostUpdate(handler);
    EXPECT_FALSE(extension->HasOnPostUpdate());
}

TEST_F(RacingCameraRigTest, TheWorldUpExtensionTakesTheTransformsUpOrTheWorldsAndNothingWhenOff) {
    GameObject* node = GameObject::Create("Cam");
    auto* camera = node->AddComponent<Engine::Rig::VirtualCamera>();
    auto* extension = node->AddComponent<WorldUpOverrideExtension>();
    Engine::Transform* follow = GameObject::Create("Follow")->transform();
    follow->setUp(Vector3(1, 0, 0));

    Engine::Rig::CameraState state;
    state.ReferenceUp = Vector3(0, 0, 1);
    extension->SetApplyOverride(false);
    extension->m_WorldUpOverride = follow;
    extension->PostPipelineStageCallback(*camera, Engine::Rig::eStage::Body, state, 0.0f);
    EXPECT_EQ(state.ReferenceUp, Vector3(0, 0, 1)) << "off: untouched";

    extension->SetApplyOverride(true);
    extension->PostPipelineStageCallback(*camera, Engine::Rig::eStage::Body, state, 0.0f);
    EXPECT_NEAR((state.ReferenceUp - Vector3(1, 0, 0)).magnitude(), 0.0f, 1e-5f) << "the transform's up";

    extension->m_WorldUpOverride = nullptr;
    extension->PostPipelineStageCallback(*camera, Engine::Rig::eStage::Aim, state, 0.0f);
    EXPECT_EQ(state.ReferenceUp, Vector3::up) << "no transform: the world's up";
}

class CrashEffectTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* node = GameObject::Create("CrashEffect");
        node->transform()->setLocalPosition(Vector3(2, 0, 0));
        overlay = GameObject::Create("Overlay", node->transform())->transform();
        auto clip = std::make_shared<Engine::AnimationClip>("Crash");
        clip->SetCurve("", "Transform", "localPosition.x", Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f));
        auto asset = std::make_shared<Engine::SequenceAsset>("Crash");
        asset->AddTrack<Engine::AnimationTrack>("Overlay").AddClip(clip, 0.0f);
        director = node->AddComponent<Engine::Director>();
        director->setPlayOnAwake(false);
        director->setPlayableAsset(asset);
        director->Bind("Overlay", overlay->gameObject());
        effect = node->AddComponent<CrashEffect>();
        effect->m_Timeline = director;
        effect->m_ShakeStrength = Vector3(0.5f, 0.5f, 0.0f);
        effect->m_ShakeVibrato = 10;
        effect->Initialize();
    }
    Engine::Transform* overlay = nullptr;
    Engine::Director* director = nullptr;
    CrashEffect* effect = nullptr;
};

TEST_F(CrashEffectTest, TheSequenceMovesOnlyWithTheStepsItIsGiven) {
    effect->PlayCrashEffect();
    EXPECT_TRUE(effect->IsBusy());
    Frames(10);  // the engine's frames do not advance it
    EXPECT_NEAR(director->time(), 0.0, 1e-9);
    effect->UpdateCrashEffect(0.25f);
    EXPECT_NEAR(overlay->localPosition().x, 2.5f, 1e-4f);
    EXPECT_TRUE(effect->IsBusy());
}

TEST_F(CrashEffectTest, AStepPastTheEndStopsWithTheLastFrameAndTheShakeEndsWhereItStarted) {
    effect->PlayCrashEffect();
    effect->UpdateCrashEffect(0.3f);
    Frames(3);  // the shake runs with the tweens
    effect->UpdateCrashEffect(5.0f);
    EXPECT_FALSE(effect->IsBusy());
    EXPECT_NEAR(overlay->localPosition().x, 10.0f, 1e-4f) << "the last frame is applied";
    EXPECT_EQ(effect->transform()->localPosition(), Vector3(2, 0, 0));
    effect->UpdateCrashEffect(0.1f);  // idle: nothing moves
    EXPECT_FALSE(effect->IsBusy());
}

TEST_F(CrashEffectTest, ANewCrashDuringPlaybackStartsAgainAtZero) {
    effect->PlayCrashEffect();
    effect->UpdateCrashEffect(0.5f);
    effect->PlayCrashEffect();
    EXPECT_NEAR(director->time(), 0.0, 1e-9);
    EXPECT_TRUE(effect->IsBusy());
    effect->StopCrashEffect();
    EXPECT_FALSE(effect->IsBusy());
    EXPECT_EQ(effect->transform()->localPosition(), Vector3(2, 0, 0));
}

}  // namespace
