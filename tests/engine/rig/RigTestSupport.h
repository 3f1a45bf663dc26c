// Shared pieces of the rig's tests: a fixture with a brain on an engine
// camera (updated by hand) and makers of virtual cameras and targets.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCamera.h"
#include "tests/support/EngineTestFixture.h"

namespace RigTesting {

class RigTest : public EngineTesting::EngineTest {
protected:
    // A quarter is a power of two, so a float holds it and its sums without rounding: four steps
    // are exactly 1 s.
    static constexpr float kStep = 0.25f;  // a frame time that adds up exactly

    // Derived fixtures must call this first, since it creates the camera and brain that they go on
    // to change.
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* main = Engine::GameObject::Create("Main Camera");
        camera = main->AddComponent<Engine::Camera>();
        camera->setAspect(16.0f / 9.0f);
        brain = main->AddComponent<Engine::Rig::CameraBrain>();
        // In Manual the view changes only through Update(), so a test decides exactly how much
        // time passes.
        brain->m_UpdateMethod = Engine::Rig::eBrainUpdateMethod::Manual;
        // Over 1 s, each default step moves a blend on by a quarter.
        brain->m_DefaultBlend = {Engine::Rig::eBlendStyle::Linear, 1.0f};
    }

    using GameObject = Engine::GameObject;

    static Engine::Rig::VirtualCamera* MakeCamera(const std::string& name, int priority,
                                                  Engine::Vector3 position = Engine::Vector3::zero,
                                                  Engine::Quaternion rotation = Engine::Quaternion::identity) {
        GameObject* object = GameObject::Create(name);
        // The pose is set before the component is added, so the camera never exists at another
        // place.
        object->transform()->SetPositionAndRotation(position, rotation);
        auto* camera = object->AddComponent<Engine::Rig::VirtualCamera>();
        camera->SetPriority(priority);
        return camera;
    }
    static Engine::Transform* MakeTarget(const std::string& name, Engine::Vector3 position) {
        GameObject* object = GameObject::Create(name);
        object->transform()->setPosition(position);
        return object->transform();
    }
    // Drives the brain alone, without running engine frames.
    void Update(int count = 1, float deltaTime = kStep) const {
        for (int i = 0; i < count; ++i) brain->ManualUpdate(deltaTime);
    }
    // Reads the engine camera's transform, which is the result the brain last wrote there, and not
    // a virtual camera's own pose.
    Engine::Vector3 ViewPosition() const { return camera->transform()->position(); }

    Engine::Camera* camera = nullptr;
    Engine::Rig::CameraBrain* brain = nullptr;
};

}  // namespace RigTesting
