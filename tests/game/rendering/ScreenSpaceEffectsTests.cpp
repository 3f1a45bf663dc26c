// The camera's bent projection (against an independent perspective matrix),
// the vertex colours of a mesh copy and texture offsets scrolled over frames.
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "game/rendering/CameraProjectionMatrixHandler.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/UVScroller.h"
#include "game/rendering/VertexColourSetter.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Matrix4x4;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;
using Tamsel::Racing::Rendering::CameraProjectionMatrixHandler;
using Tamsel::Racing::Rendering::UVScroller;
using Tamsel::Racing::Rendering::VertexColourSetter;

// Puts a camera and its projection handler on one node and compares the matrix the handler leaves
// on the camera with known geometry. A test changes a handler value or the field of view, runs a
// frame so that the handler rebuilds the projection, and then reads the camera. The mesh and
// texture tests use only the engine set-up and build their own objects.
class ScreenSpaceEffectsTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterRenderingTypes();
        Engine::GameObject* node = Engine::GameObject::Create("View");
        camera = node->AddComponent<Engine::Camera>();
        // A fixed aspect keeps the expected numbers independent of the size of any render target.
        camera->setAspect(1.5f);
        handler = node->AddComponent<CameraProjectionMatrixHandler>();
        handler->SetCamera(camera);
        handler->SetUpdateStatus(true);
    }

    /// Clip-space x and y over w of a view-space point under the camera's projection.
    Vector2 Screen(Vector3 view) const {
        // Under a perspective projection w is the distance along -z, so a point at z = -10 is
        // divided by 10. The point must lie off the camera plane, since z = 0 would divide by
        // zero.
        const Vector4 clip = camera->projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
        return {clip.x / clip.w, clip.y / clip.w};
    }

    /// The plain projection from an independent library (right-handed, looking down -z, depth -1..1).
    static Matrix4x4 Oracle(float fov, float aspect, float nearPlane, float farPlane) {
        // The field of view is the vertical one, and glm takes it in radians.
        const glm::mat4 p = glm::perspective(glm::radians(fov), aspect, nearPlane, farPlane);
        Matrix4x4 m;
        // glm indexes by column first and this matrix by row first, so the indices are swapped; a
        // straight copy would give the transpose.
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column) m(row, column) = p[column][row];
        return m;
    }

    static void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected) {
        // Comparing within a tolerance leaves room for the two libraries rounding their
        // trigonometry differently.
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "entry " << i;
    }

    Engine::Camera* camera = nullptr;
    CameraProjectionMatrixHandler* handler = nullptr;
};

TEST_F(ScreenSpaceEffectsTest, DefaultsGiveThePlainPerspectiveAndFieldOfViewChangesTakeEffectNextFrame) {
    Frame();
    ExpectNear(camera->projectionMatrix(), Oracle(60.0f, 1.5f, camera->nearClipPlane, camera->farClipPlane));
    camera->fieldOfView = 40.0f;
    // The new angle reaches the matrix only through the handler's update, so the frame must run
    // before the comparison.
    Frame();
    ExpectNear(camera->projectionMatrix(), Oracle(40.0f, 1.5f, camera->nearClipPlane, camera->farClipPlane));
}

TEST_F(ScreenSpaceEffectsTest, RotationScaleShearAndShiftBendThePicture) {
    const Vector3 right(1.0f, 0.0f, -10.0f);
    Frame();
    // Reference for the checks below: 1 right at depth 10 lands at 1 / (1.5 * tan 30°) / 10, about
    // 0.1155.
    const Vector2 plain = Screen(right);

    handler->SetRotationAngle(90.0f);
    Frame();
    const Vector2 turned = Screen(right);
    // A quarter turn counter-clockwise: the point right of centre goes above it
    // (before the aspect scaling of the projection).
    EXPECT_NEAR(turned.x, 0.0f, 1e-5f);
    // The turned point is 1 up instead of 1 right. The height isn't divided by the aspect, so it
    // lands at 0.1155 * 1.5, about 0.1732.
    EXPECT_NEAR(turned.y, plain.x * 1.5f, 1e-4f);

    // Handler values persist between frames, so each bend is set back to neutral before the next
    // one is measured alone.
    handler->SetRotationAngle(0.0f);
    handler->SetScale(2.0f);
    Frame();
    EXPECT_NEAR(Screen(right).x, 2.0f * plain.x, 1e-5f);
    EXPECT_NEAR(Screen(Vector3(0, 0, -10)).x, 0.0f, 1e-6f) << "the centre stays put";

    handler->SetScale(1.0f);
    // The x shear adds half of y to x: for the point 2 up that is 0 + 0.5 * 2 = 1.
    handler->SetShearing(Vector2(0.5f, 0.0f));
    Frame();
    const Vector3 up(0.0f, 2.0f, -10.0f);
    EXPECT_NEAR(Screen(up).x, plain.x, 1e-5f) << "x + 0.5 y: the point 2 up lands where 1 right was";

    handler->SetShearing(Vector2(0.0f, 0.0f));
    handler->SetTranslation(Vector2(0.1f, 0.0f));
    Frame();
    // x' = x + 0.1 z: every depth shifts by the same screen amount.
    EXPECT_NEAR(Screen(Vector3(0, 0, -10)).x, Screen(Vector3(0, 0, -50)).x, 1e-5f);
    // At depth 10 the shift is 0.1 * -10 = -1. The centre therefore lands where x = -1 would
    // without it, and the point at -1 lands one step further left, at -2.
    EXPECT_NEAR(Screen(Vector3(0, 0, -10)).x, Screen(Vector3(-1, 0, -10)).x + plain.x, 1e-5f);
}

TEST_F(ScreenSpaceEffectsTest, UpdatingOffKeepsTheLastBentProjection) {
    handler->SetScale(2.0f);
    Frame();
    // A copy of the matrix, so the comparison at the end doesn't read the camera's current value
    // twice.
    const Matrix4x4 bent = camera->projectionMatrix();
    handler->SetUpdateStatus(false);
    handler->SetScale(1.0f);
    // Scale and field of view both change after the switch-off; either one would alter the matrix
    // if the handler still rebuilt it.
    camera->fieldOfView = 30.0f;
    Frame();
    EXPECT_EQ(camera->projectionMatrix(), bent);
}

TEST_F(ScreenSpaceEffectsTest, VertexColourSetterPaintsItsOwnCopy) {
    auto shared = std::make_shared<Engine::Mesh>();
    // Only the vertex count matters here: the setter has to supply one colour for each of the 24
    // vertices.
    shared->setVertices(std::vector<Vector3>(24, Vector3(0, 0, 0)));
    Engine::GameObject* node = Engine::GameObject::Create("Painted");
    auto* filter = node->AddComponent<Engine::MeshFilter>();
    filter->setSharedMesh(shared);
    auto* setter = node->AddComponent<VertexColourSetter>();
    setter->SetMeshFilter(filter);
    setter->SetTargetColour(Engine::Color::red);

    setter->UpdateColour();
    EXPECT_TRUE(shared->colors().empty()) << "nothing before Initialize";

    setter->Initialize();
    // Initialize puts a different mesh into the filter, and the colours go into that one. Other
    // users of the shared mesh would otherwise change colour too.
    ASSERT_NE(filter->sharedMesh(), shared);
    EXPECT_EQ(filter->sharedMesh()->colors(), std::vector<Engine::Color>(24, Engine::Color::red));
    EXPECT_TRUE(shared->colors().empty()) << "the shared asset stays untouched";

    setter->SetTargetColour(Engine::Color::blue);
    // A new target colour is painted by an explicit UpdateColour, which repaints all 24 vertices
    // of the copy.
    setter->UpdateColour();
    EXPECT_EQ(filter->sharedMesh()->colors(), std::vector<Engine::Color>(24, Engine::Color::blue));

    // Clean-up leaves the filter without a mesh and doesn't put the shared one back.
    setter->CleanUp();
    EXPECT_EQ(filter->sharedMesh(), nullptr);
    setter->Initialize();
    EXPECT_EQ(filter->sharedMesh(), nullptr) << "not set up again after clean-up";
}

TEST_F(ScreenSpaceEffectsTest, UVScrollerMovesNamedOffsetsAndSkipsEmptyNames) {
    auto material = std::make_shared<Engine::Material>("Standard");
    auto* scroller = Engine::GameObject::Create("Scroller")->AddComponent<UVScroller>();
    scroller->ScrollSettings() = {
        {material, Vector2(0.5f, 0.0f), "_MainTex"},
        {material, Vector2(9.0f, 9.0f), ""},
        {nullptr, Vector2(9.0f, 9.0f), "_MainTex"},
    };
    // Four steps of 0.25 make one second, so a speed of 0.5 gives an offset of 0.5. The second row
    // shares the material, and its speed of 9 would show up as 9 in y if it were applied.
    for (int i = 0; i < 4; ++i) scroller->UpdateScrolling(0.25f);
    EXPECT_NEAR(material->GetTextureOffset("_MainTex").x, 0.5f, 1e-6f);
    EXPECT_NEAR(material->GetTextureOffset("_MainTex").y, 0.0f, 1e-6f);
}

}  // namespace
