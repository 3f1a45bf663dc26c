// A builder scene for touch tests: a 5 x 5 grid of 10-unit tiles under a
// camera looking straight down, the construction plane, the stage touch
// manager (initialised, enabled, with a camera handler that follows its
// target at once) and the grid-object manager; scripted fingers play through
// the engine's input, and pixels are taken from the camera.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderTypes.h"
#include "game/builder/StageTouchManager.h"
#include "game/builder/StageTouchManagerStates.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridCamera.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/rendering/IDynamicCameraHandler.h"
#include "tests/game/grid/GridTestScene.h"
#include "tests/support/ScriptedTouches.h"

namespace GridTesting {

using EngineTesting::Finger;
using EngineTesting::Fingers;

/// A camera handler that moves the camera with its target at once (no
/// damping), and remembers what the gestures asked of it.
class ImmediateCameraHandler : public IDynamicCameraHandler {
public:
    static constexpr float kDefaultDeadZone = 0.3f;

    ImmediateCameraHandler(Engine::Camera* camera, Engine::Vector3 target) : m_Camera(camera), m_Target(target) {}

    void SetDeadZoneEnabled(bool enabled, float width, float height, float /*depth*/) override {
        deadZone = enabled ? Engine::Vector2{width < 0.0f ? kDefaultDeadZone : width,
                                             height < 0.0f ? kDefaultDeadZone : height}
                           : Engine::Vector2{0.0f, 0.0f};
    }
    void SetDampingEnabled(bool enabled, float x, float /*y*/, float /*z*/) override {
        damping = enabled ? (x < 0.0f ? 1.0f : x) : 0.0f;
    }
    void SetCameraTargetPosition(Engine::Vector3 point, bool /*ignoreClampCollider*/) override {
        Engine::Transform* t = m_Camera->transform();
        t->setPosition(t->position() + (point - m_Target));
        m_Target = point;
        ++targetMoves;
    }
    void SetCameraZoom(float zoom, bool /*refreshCameraPosition*/) override { m_Zoom = Engine::Mathf::Clamp01(zoom); }
    float CurrentZoom() const override { return m_Zoom; }
    Engine::Vector3 CurrentCameraPosition() const override { return m_Target; }
    Engine::Vector3 CameraViewPort() const override { return {0.5f, 0.5f, 0.0f}; }
    Engine::Camera* Camera() const override { return m_Camera; }

    Engine::Vector2 deadZone{kDefaultDeadZone, kDefaultDeadZone};
    float damping = 1.0f;
    int targetMoves = 0;

private:
    Engine::Camera* m_Camera;
    Engine::Vector3 m_Target;
    float m_Zoom = 0.5f;
};

class StageTouchTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        RegisterBuilderTypes();  // the builder's drag helpers the selection makes
        Engine::Screen::SetResolution(1024, 768);
        Engine::Input::setDesktopOverride(false);
        MakeGrid(5, 5);
        handler->DeactivateGridHandler();  // the grid's own touches are the painter's
        // The construction plane the drags follow, and the builder camera above the grid.
        auto* plane = Engine::GameObject::Create("DragPlane");
        plane->setLayer(kDragPlaneLayer);
        plane->AddComponent<Engine::BoxCollider>()->setSize({1000.0f, 0.1f, 1000.0f});
        auto* cameraNode = Engine::GameObject::Create("GridCamera");
        cameraNode->transform()->setPosition(TileCentre(12) + Engine::Vector3{0.0f, 100.0f, 0.0f});
        cameraNode->transform()->setEulerAngles({90.0f, 0.0f, 0.0f});
        auto* gridCamera = cameraNode->AddComponent<GridCamera>();
        camera = cameraNode->AddComponent<Engine::Camera>();
        gridCamera->SetCamera(camera);
        gridCamera->Initialize();
        Tamsel::Input::TouchManager::Instance()->AddCamera(camera);

        // A builder scene's services: the router, then the manager, which hands itself to it.
        auto* services = Engine::GameObject::Create("Services");
        router = services->AddComponent<StageTouchManager>();
        auto* wrapper = services->AddComponent<GameSceneContextWrapperService>();
        wrapper->SetGameSceneContext(services->AddComponent<BuilderModeContext>());
        RacingServices::Set<IStageTouchRouter>(router);  // as the grid finds it
        RacingServices::Set(wrapper);
        manager = MakeObjectManager();
        router->Initialize();
        router->SetIsEnabled(true);
        cameraHandler = std::make_unique<ImmediateCameraHandler>(camera, GridPoint({512.0f, 384.0f}));
        router->AssignDynamicCameraHandler(cameraHandler.get());
        router->OnStageTouchEnded().Add([this](GridObject* o, const Tamsel::Input::TouchEvent&) {
            ended.push_back(o ? o->gameObject()->name() : "");
        });
    }

    /// A touchable piece of sizeX x sizeZ cells placed on the tile.
    GridObject* PlacedPiece(const std::string& name, int tile, int sizeX = 1, int sizeZ = 1) {
        GridObject* piece = MakePiece(name, sizeX, sizeZ);
        auto* bounds = piece->gameObject()->AddComponent<Engine::BoxCollider>();
        bounds->setSize({10.0f * static_cast<float>(sizeX), 1.0f, 10.0f * static_cast<float>(sizeZ)});
        auto* touch = piece->gameObject()->AddComponent<Grids::GridObjectTouchHandler>();
        touch->SetBoundsCollider(bounds);
        piece->SetTouchHandler(touch);
        piece->Initialize(nullptr, true);
        piece->AttachToTile(TileAt(tile), false);
        return piece;
    }

    Engine::Vector2 PixelOf(int tile) const { return PixelAt(TileCentre(tile)); }
    /// The screen point the camera shows the world point at.
    Engine::Vector2 PixelAt(Engine::Vector3 world) const {
        const Engine::Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    /// Where the screen point meets the grid's plane, seen from the camera as it is now.
    Engine::Vector3 GridPoint(Engine::Vector2 pixel) const {
        float enter = 0.0f;
        const Engine::Ray ray = camera->ScreenPointToRay({pixel.x, pixel.y, 0.0f});
        EXPECT_TRUE(handler->GridPlane().Raycast(ray, enter));
        return ray.GetPoint(enter);
    }

    /// Plays one frame per entry.
    void Play(const std::vector<Fingers>& frames) { Frames(EngineTesting::ScriptTouches(frames)); }

    /// One finger from one pixel to another in `steps` moves.
    static std::vector<Fingers> Slide(int finger, Engine::Vector2 from, Engine::Vector2 to, int steps) {
        std::vector<Fingers> frames{{Finger(finger, from)}};
        for (int i = 1; i <= steps; ++i)
            frames.push_back({Finger(finger, Engine::Vector2::Lerp(from, to, i / static_cast<float>(steps)))});
        return frames;
    }

    void TearDown() override {
        router->AssignDynamicCameraHandler(nullptr);
        GridTest::TearDown();
    }

    Engine::Camera* camera = nullptr;
    std::unique_ptr<ImmediateCameraHandler> cameraHandler;
    StageTouchManager* router = nullptr;
    GridObjectManager* manager = nullptr;
    std::vector<std::string> ended;
};

}  // namespace GridTesting
