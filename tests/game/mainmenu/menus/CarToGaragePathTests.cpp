// The won car's path into the mini garage: each anchor after the first is
// seen through the anchor camera and brought into the target camera's world
// at its own depth, checked against the projection worked out by hand; the
// car turns late toward the garage and the garage greets it at the end.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/mainmenu/CarToGaragePath.h"
#include "game/menus/MainMenuGarageManager.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using Engine::Vector3;

class CarToGaragePathTest : public StatusTesting::StatusTest {};

TEST_F(CarToGaragePathTest, WaypointsAreTheAnchorsSeenThroughOneCameraAtTheOtherCamerasDepths) {
    Engine::GameObject* root = Engine::GameObject::Create("Path");
    auto* path = root->AddComponent<CarToGaragePath>();
    // The anchor camera looks down +z from the origin; the target camera
    // stands at (100, 0, 0), also looking down +z, with half the field of view.
    auto* anchorCamera = Engine::GameObject::Create("AnchorCamera")->AddComponent<Engine::Camera>();
    anchorCamera->fieldOfView = 90.0f;
    auto* targetCamera = Engine::GameObject::Create("TargetCamera")->AddComponent<Engine::Camera>();
    targetCamera->transform()->setPosition({100.0f, 0.0f, 0.0f});
    targetCamera->fieldOfView = 2.0f * std::atan(0.5f) * 180.0f / 3.14159265f;
    path->m_AnchorCamera = anchorCamera;
    path->m_TargetCamera = targetCamera;
    for (const Vector3& point : {Vector3(0, 0, 1), Vector3(2, 0, 4), Vector3(0, 3, 6)}) {
        Engine::Transform* anchor = Engine::GameObject::Create("Anchor", root->transform())->transform();
        anchor->setPosition(point);
        path->m_PathAnchors.emplace_back(anchor);
    }
    path->m_TargetDepth = {4, 5, 10};
    path->Initialize();
    // Through a 90 degree camera a point (x, y, z) sits at x/z, y/z of the half
    // height; at half the field of view's tangent the target camera sees it at
    // twice that, so at depth d it is at (x/z x d / 2 + 100, y/z x d / 2, d).
    const std::vector<Vector3> expected = {{2.0f / 4.0f * 5.0f / 2.0f + 100.0f, 0.0f, 5.0f},
                                           {100.0f, 3.0f / 6.0f * 10.0f / 2.0f, 10.0f}};
    ASSERT_EQ(path->Waypoints().size(), expected.size()) << "none for the first anchor";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(Vector3::Distance(path->Waypoints()[i], expected[i]), 1e-3f);
    }
    path->m_TargetDepth = {1};
    path->OnValidate();
    EXPECT_EQ(path->m_TargetDepth, (std::vector<float>{1, 0, 0})) << "one depth per anchor";
}

TEST_F(CarToGaragePathTest, TheCarDrivesInTurnsLateAndTheGarageGreetsIt) {
    Engine::GameObject* root = Engine::GameObject::Create("Path");
    auto* path = root->AddComponent<CarToGaragePath>();
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    path->m_AnchorCamera = camera;
    path->m_TargetCamera = camera;  // one camera: the anchors themselves, at their depth
    for (const Vector3& point : {Vector3(0, 0, 2), Vector3(0, 0, 4), Vector3(0, 0, 8)}) {
        Engine::Transform* anchor = Engine::GameObject::Create("Anchor", root->transform())->transform();
        anchor->setPosition(point);
        path->m_PathAnchors.emplace_back(anchor);
    }
    path->m_TargetDepth = {2, 4, 8};
    Engine::Transform* car = Engine::GameObject::Create("Car")->transform();
    car->setPosition({0, 0, 1});
    path->m_MoveTarget = car;
    Engine::GameObject* garageNode = Engine::GameObject::Create("Garage");
    auto* garage = garageNode->AddComponent<MainMenuGarageManager>();
    garage->m_OldCarAnchor = Engine::GameObject::Create("Old", garageNode->transform())->transform();
    garage->m_OldCarAnchor->setPosition({3, 0, 0});
    garage->m_SparkParticleFX = Engine::GameObject::Create("Sparks")->AddComponent<Engine::ParticleSystem>();
    path->m_GarageManager = garage;

    path->DoPath(1.0f);
    Frames(12);  // 0.2 s: the turn has not begun
    EXPECT_NEAR(car->localEulerAngles().y, 0.0f, 1e-3f);
    Frames(30);
    EXPECT_GT(car->localEulerAngles().y, 1.0f) << "turning toward the garage";
    Frames(40);
    EXPECT_LT(Vector3::Distance(car->position(), {0, 0, 8}), 1e-3f) << "at the last waypoint";
    EXPECT_TRUE(garage->m_SparkParticleFX->isPlaying()) << "the garage's arrival";
    EXPECT_LT(Vector3::Distance(garage->m_SparkParticleFX->transform()->position(), {3, 0, 0}), 1e-4f);
    Frames(20);
    EXPECT_NEAR(car->localEulerAngles().y, 0.0f, 1e-3f) << "angles reset once the turn ends";

    path->Reset();
    EXPECT_EQ(car->position(), Vector3(0, 0, 1)) << "back where it started";
    EXPECT_TRUE(path->Waypoints().empty());
}

}  // namespace
