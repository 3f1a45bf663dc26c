// A car as the racing cameras read it, every answer set by the test: its
// follow point, grid object and track follower as scene objects, its speed,
// the kinds of its states, its drift tilt, the track ahead, its visual, its
// launch lever and its leaving autopilot; and a camera
// state added to a context with its virtual camera and shake listener.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/rig/ImpulseListener.h"
#include "engine/rig/VirtualCamera.h"
#include "game/rendering/IRacingCameraTarget.h"
#include "game/rendering/RacingCameraContext.h"

namespace EngineTesting {

class TestRacingCameraTarget final : public Tamsel::Racing::IRacingCameraTarget {
public:
    explicit TestRacingCameraTarget(Tamsel::Racing::VehicleComponent* car = nullptr) : car(car) {
        follow = Engine::GameObject::Create("Follow")->transform();
        ground = Engine::GameObject::Create("Ground")->transform();
        follower = Engine::GameObject::Create("Follower")->transform();
        backwardsFollow = Engine::GameObject::Create("BackwardsFollow")->transform();
    }
    Tamsel::Racing::VehicleComponent* Vehicle() const override { return car; }
    Engine::Transform* FollowParent() const override { return follow; }
    Engine::Transform* GridObjectTransform() const override { return ground; }
    float CurrentVelocity() const override { return velocity; }
    float MaxVelocity() const override { return 30.0f; }
    std::optional<Engine::Vector3> PredictPosition(float distance) const override {
        if (!predicts) return std::nullopt;
        return ground->position() + Engine::Vector3(0, 0, distance);
    }
    bool IsBoostState(std::string_view id) const override {
        static const std::set<std::string_view> boosts{"SPEED_BOOST", "TRICK_BOOST", "AIR_BOOST", "RACE_START_BOOST"};
        return boosts.contains(id);
    }
    bool IsPhysicsSimulationState(std::string_view id) const override {
        return id == "PHYSICS_SIMULATION" || id == "AIR_BOOST" || id == "KNOCK_OUT";
    }
    bool IsGoingBackwards() const override { return backwards; }
    bool IsLightweight() const override { return lightweight; }
    bool IsMonsterTruck() const override { return monsterTruck; }
    void PlayRespawnParticles() override { ++respawnParticles; }
    Tamsel::Event<>* OnSimulationHitGround() const override { return &hitGround; }
    Engine::Transform* TrackFollowerTransform() const override { return follower; }
    std::optional<Engine::Vector3> TrackPathLookAhead(float /*distance*/) const override { return pathAhead; }
    float CameraTiltRatio() const override { return tilt; }
    Engine::Transform* JumpBackwardsFollow() const override { return backwardsFollow; }
    Engine::Vector3 SimulationVelocity() const override { return simulationVelocity; }
    Engine::Transform* VisualTransform() const override { return visual; }
    std::optional<float> CountdownBoostRatio() const override { return countdownRatio; }
    void LeaveAutopilot() override { ++leftAutopilot; }

    Tamsel::Racing::VehicleComponent* car = nullptr;
    Engine::Transform* follow = nullptr;
    Engine::Transform* ground = nullptr;
    Engine::Transform* follower = nullptr;
    Engine::Transform* backwardsFollow = nullptr;
    Engine::Vector3 simulationVelocity;
    float velocity = 10.0f;
    bool predicts = true;
    bool backwards = false;
    bool lightweight = false;
    bool monsterTruck = false;
    float tilt = 0.0f;
    std::optional<Engine::Vector3> pathAhead;  // the track ahead, as an offset from the car
    int respawnParticles = 0;
    Engine::Transform* visual = nullptr;  // the car's loaded visual, none unless the test makes one
    std::optional<float> countdownRatio;  // the launch lever; none without a countdown state
    int leftAutopilot = 0;
    mutable Tamsel::Event<> hitGround;
};

/// A state of type State for `mode` under the context, with a virtual camera and a shake listener.
template <typename State>
State* AddTestCameraState(Tamsel::Racing::RacingCameraContext* context, const std::string& mode) {
    Engine::GameObject* node = Engine::GameObject::Create(mode, context->transform());
    auto* state = node->AddComponent<State>();
    state->m_RacingCameraMode = mode;
    Engine::GameObject* cameraNode = Engine::GameObject::Create(mode + "Camera", node->transform());
    state->m_VirtualCamera = cameraNode->AddComponent<Engine::Rig::VirtualCamera>();
    state->m_ShakeListeners.emplace_back(cameraNode->AddComponent<Engine::Rig::ImpulseListener>());
    context->AddState(state);
    return state;
}

}  // namespace EngineTesting
