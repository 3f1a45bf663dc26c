// Planar reflections: the reflection matrix against an independent matrix
// library, the mirror plane with its offset, the oblique clip plane at the
// near plane, which cameras are reflected, the clean-up, and the mirror image
// on real pixels (the red quad above the floor, nothing of the blue one
// below it).
#include <memory>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "game/rendering/ReflectionHandler.h"
#include "game/rendering/RenderingTypes.h"
#include "tests/engine/render/RenderTestUtil.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Color;
using Engine::Matrix4x4;
using Engine::Vector3;
using Engine::Vector4;
using Tamsel::Racing::Rendering::ReflectionHandler;

constexpr float kGroundHeight = 1.0f;

class ReflectionHandlerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterRenderingTypes();
        Engine::GameObject* ground = Engine::GameObject::Create("Ground");
        ground->transform()->setPosition({0, kGroundHeight, 0});
        ground->AddComponent<Engine::BoxCollider>()->setSize({100, 0.02f, 100});
        groundCollider = ground;

        target = std::make_shared<Engine::RenderTexture>(64, 64, 24);
        Engine::GameObject* view = Engine::GameObject::Create("View");
        view->transform()->setPosition({0, 3, -10});
        view->transform()->setEulerAngles({10, 0, 0});
        camera = view->AddComponent<Engine::Camera>();
        camera->clearFlags = Engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black;
        camera->targetTexture = target;

        handler = Engine::GameObject::Create("Reflections")->AddComponent<ReflectionHandler>();
        handler->SetTextureSize(64);
        handler->SetLayerMask(-1);
    }
    void TearDown() override {
        Engine::Shader::SetGlobalTexture(ReflectionHandler::REFLECTION_TEXTURE_ID, nullptr);
        EngineTest::TearDown();
    }

    static glm::mat4 ToGlm(const Matrix4x4& m) {
        glm::mat4 out;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column) out[column][row] = m(row, column);
        return out;
    }

    Engine::GameObject* groundCollider = nullptr;
    std::shared_ptr<Engine::RenderTexture> target;
    Engine::Camera* camera = nullptr;
    ReflectionHandler* handler = nullptr;
};

TEST_F(ReflectionHandlerTest, ReflectionMatrixIsAnInvolutionThatFlipsHandedness) {
    const glm::vec3 n = glm::normalize(glm::vec3(0.3f, 0.9f, -0.2f));
    const Vector4 plane(n.x, n.y, n.z, -2.5f);
    Matrix4x4 r = Matrix4x4::zero;
    ReflectionHandler::CalculateReflectionMatrix(r, plane);
    const glm::mat4 g = ToGlm(r);
    const glm::mat4 square = g * g;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) EXPECT_NEAR(square[c][row], c == row ? 1.0f : 0.0f, 1e-5f);
    EXPECT_NEAR(glm::determinant(g), -1.0f, 1e-5f);
    // A point on the plane stays; the point 1 above it goes 1 below.
    const glm::vec3 onPlane = n * 2.5f;
    const glm::vec4 kept = g * glm::vec4(onPlane, 1.0f);
    EXPECT_NEAR(glm::distance(glm::vec3(kept), onPlane), 0.0f, 1e-5f);
    const glm::vec4 mirrored = g * glm::vec4(onPlane + n, 1.0f);
    EXPECT_NEAR(glm::distance(glm::vec3(mirrored), onPlane - n), 0.0f, 1e-5f);
}

TEST_F(ReflectionHandlerTest, MirrorsAboutTheGroundPlusOffsetAndClipsAtIt) {
    handler->Initialize();
    handler->RegisterCamera(camera);
    camera->Render();
    ASSERT_EQ(handler->ReflectionRenders(), 1);
    EXPECT_EQ(Engine::Shader::GetGlobalTexture(ReflectionHandler::REFLECTION_TEXTURE_ID), handler->ReflectionTexture());

    Engine::Camera* mirror = handler->ReflectionCamera();
    const float plane = kGroundHeight + 0.07f;
    // The mirror camera sees a point where the view sees its image about y = h + 0.07.
    const Vector3 point(0.4f, 2.5f, 3.0f);
    const Vector3 image(point.x, 2.0f * plane - point.y, point.z);
    const Vector3 seen = mirror->worldToCameraMatrix().MultiplyPoint(point);
    const Vector3 expected = camera->worldToCameraMatrix().MultiplyPoint(image);
    EXPECT_NEAR((seen - expected).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(mirror->transform()->position().y, camera->transform()->position().y, 1e-4f)
        << "the node is back at the view's place after the render";

    // Points of the clip plane lie on the near plane of the oblique projection.
    for (const Vector3& onClip : {Vector3(0, plane, 4), Vector3(-2, plane, 9), Vector3(3, plane, 15)}) {
        const Vector3 v = mirror->worldToCameraMatrix().MultiplyPoint(onClip);
        const Vector4 clip = mirror->projectionMatrix() * Vector4(v.x, v.y, v.z, 1.0f);
        EXPECT_NEAR(clip.z / clip.w, -1.0f, 1e-3f) << onClip.x << ", " << onClip.z;
    }
}

TEST_F(ReflectionHandlerTest, OnlyRegisteredEnabledCamerasWithGroundBelowAreReflected) {
    handler->Initialize();
    handler->RegisterCamera(camera);
    handler->RegisterCamera(camera);
    EXPECT_EQ(handler->RegisteredCameras().size(), 1u);
    camera->Render();
    EXPECT_EQ(handler->ReflectionRenders(), 1) << "registered twice, reflected once";

    auto* other = Engine::GameObject::Create("Other")->AddComponent<Engine::Camera>();
    other->targetTexture = target;
    other->Render();
    EXPECT_EQ(handler->ReflectionRenders(), 1) << "an unregistered camera";

    camera->setEnabled(false);
    camera->Render();
    EXPECT_EQ(handler->ReflectionRenders(), 1) << "a disabled camera";
    camera->setEnabled(true);

    const auto published = Engine::Shader::GetGlobalTexture(ReflectionHandler::REFLECTION_TEXTURE_ID);
    groundCollider->setLayer(4);
    camera->Render();
    EXPECT_EQ(handler->ReflectionRenders(), 1) << "ground on another layer";
    groundCollider->transform()->setPosition({0, -2000, 0});
    groundCollider->setLayer(0);
    camera->Render();
    EXPECT_EQ(handler->ReflectionRenders(), 1) << "ground beyond 1000 units";
    EXPECT_EQ(Engine::Shader::GetGlobalTexture(ReflectionHandler::REFLECTION_TEXTURE_ID), published);

    handler->UnregisterCamera(camera);
    EXPECT_TRUE(handler->RegisteredCameras().empty());
}

TEST_F(ReflectionHandlerTest, CleanUpRemovesEveryTraceAndInitializeStartsAfresh) {
    handler->Initialize();
    handler->RegisterCamera(camera);
    const Engine::Ref<Engine::Camera> first(handler->ReflectionCamera());
    handler->CleanUp();
    EXPECT_FALSE(handler->IsInitialized());
    EXPECT_EQ(first, nullptr) << "the mirror camera's node is destroyed";
    EXPECT_EQ(handler->ReflectionTexture(), nullptr);
    EXPECT_TRUE(handler->RegisteredCameras().empty());
    camera->Render();
    EXPECT_EQ(handler->ReflectionRenders(), 0) << "no camera event reaches it";

    handler->Initialize();
    ASSERT_NE(handler->ReflectionCamera(), nullptr);
    ASSERT_NE(handler->ReflectionTexture(), nullptr);
    handler->RegisterCamera(camera);
    camera->Render();
    EXPECT_EQ(handler->ReflectionRenders(), 1);
}

TEST_F(ReflectionHandlerTest, MirrorImageShowsWhatIsAboveTheFloorOnly) {
    // A red quad standing on the floor, a blue one under it, both facing the view.
    RenderTesting::AddDrawable("Red", RenderTesting::MakeQuad(-1, kGroundHeight, 1, kGroundHeight + 2),
                               RenderTesting::MakeMaterial(Color::red));
    RenderTesting::AddDrawable("Blue", RenderTesting::MakeQuad(-1, kGroundHeight - 2, 1, kGroundHeight - 0.3f),
                               RenderTesting::MakeMaterial(Color::blue));
    handler->Initialize();
    handler->RegisterCamera(camera);
    camera->Render();
    ASSERT_EQ(handler->ReflectionRenders(), 1);
    Engine::RenderTexture& mirror = *handler->ReflectionTexture();
    const float plane = kGroundHeight + 0.07f;

    // Where the view would see the mirror image of the red quad's middle.
    const Vector3 red = camera->WorldToViewportPoint({0, 2 * plane - (kGroundHeight + 1), 0});
    const Engine::Color32 redPixel =
        RenderTesting::PixelAt(mirror, static_cast<int>(red.x * 64), static_cast<int>(red.y * 64));
    EXPECT_TRUE(RenderTesting::SameColor(redPixel, Engine::Color32(255, 0, 0, 255)));
    int reds = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (RenderTesting::SameColor(RenderTesting::PixelAt(mirror, x, y), Engine::Color32(255, 0, 0, 255), 8))
                ++reds;
    EXPECT_GT(reds, 20) << "the red quad's image";
    // The blue quad lies below the clip plane: it shows nowhere in the mirror.
    int blue = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (RenderTesting::SameColor(RenderTesting::PixelAt(mirror, x, y), Engine::Color32(0, 0, 255, 255), 8))
                ++blue;
    EXPECT_EQ(blue, 0);
}

}  // namespace
