/*
 * Checks the camera's geometry against values worked out by hand: conversions between world,
 * viewport and screen space, pixel rectangles, matrices, camera lists, copying and frustum planes.
 * The fixture sets an 800 x 600 screen before each test, and the expected pixels and aspects for
 * cameras without a target texture derive from that size. Cameras come from the shared MakeCamera
 * helper, which takes the projection and an optional target, and the tests then set the fields
 * they depend on. Conversions are mostly checked as round trips, so a forward and an inverse
 * function must agree with each other, while a few known points pin the absolute result.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/GeometryUtility.h"
#include "engine/render/Screen.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace Engine;
using namespace RenderTesting;

namespace {

class CameraTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // After the base set-up. The 4:3 size is built into the expected numbers of the tests
        // below, such as 400 / 300.
        Screen::SetResolution(800, 600);
    }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One camera set-up for the round-trip test. The viewport is in fractions of the target, the
// expected rectangle in pixels of it.
struct ConversionCase {
    const char* name;
    bool orthographic;
    Rect viewport;
    int targetWidth;  // 0: the screen
    // Read only when targetWidth is above 0.
    int targetHeight;
    Rect expectedPixelRect;
};

}  // namespace

TEST_F(CameraTest, ConversionsRoundTripForEveryProjectionAndTarget) {
    // Each expected rectangle is the viewport times the target size. Letterboxed: y 0.1 * 600 = 60
    // and height 0.8 * 600 = 480. Pillarboxed: x 0.125 * 800 = 100 and width 0.75 * 800 = 600.
    const ConversionCase cases[] = {
        {"perspective, full screen", false, {0, 0, 1, 1}, 0, 0, {0, 0, 800, 600}},
        {"orthographic, full screen", true, {0, 0, 1, 1}, 0, 0, {0, 0, 800, 600}},
        {"perspective, letterboxed", false, {0, 0.1f, 1, 0.8f}, 0, 0, {0, 60, 800, 480}},
        {"orthographic, pillarboxed", true, {0.125f, 0, 0.75f, 1}, 0, 0, {100, 0, 600, 600}},
        {"perspective, target texture", false, {0, 0, 1, 1}, 256, 128, {0, 0, 256, 128}},
        {"orthographic, target texture cell", true, {0.5f, 0, 0.5f, 0.5f}, 64, 64, {32, 0, 32, 32}},
    };
    // With the placement set in the loop these lie ahead of the camera, at depths of roughly 10 to
    // 45. A point at depth 0 could not be projected in perspective and brought back.
    const Vector3 points[] = {{0, 0, 5}, {1.5f, -0.5f, 12}, {-3, 2, 40}, {0.25f, 0.75f, 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<RenderTexture> target;
        if (c.targetWidth > 0) target = std::make_shared<RenderTexture>(c.targetWidth, c.targetHeight, 24);
        Camera* camera = MakeCamera(c.orthographic, target);
        camera->orthographicSize = 4.0f;
        camera->rect = c.viewport;
        camera->transform()->setPosition({1, 2, -10});
        camera->transform()->setEulerAngles({10, 20, 0});
        EXPECT_EQ(camera->pixelRect(), c.expectedPixelRect);
        // The aspect comes from the pixel rectangle, not from the whole target: the letterboxed
        // case gives 800 / 480, not 800 / 600.
        EXPECT_FLOAT_EQ(camera->aspect(), c.expectedPixelRect.width / c.expectedPixelRect.height);

        const Vector3 eye = camera->transform()->position();
        const Vector3 forward = camera->transform()->forward();
        for (const Vector3& p : points) {
            const Vector3 viewport = camera->WorldToViewportPoint(p);
            // The z of a viewport or screen point is the distance along the camera's forward axis
            // in world units, not a 0 to 1 depth. The inverse conversions need it to find the
            // point again.
            EXPECT_NEAR(viewport.z, Vector3::Dot(p - eye, forward), 1e-3f);
            ExpectNear(camera->ViewportToWorldPoint(viewport), p, 2e-3f);
            const Vector3 screen = camera->WorldToScreenPoint(p);
            ExpectNear(camera->ScreenToViewportPoint(screen), viewport, 1e-4f);
            ExpectNear(camera->ScreenToWorldPoint(screen), p, 2e-3f);
            // The ray through the point's screen position starts on the near
            // plane and passes through the point.
            const Ray ray = camera->ScreenPointToRay(screen);
            EXPECT_NEAR(Vector3::Dot(ray.origin - eye, forward), camera->nearClipPlane, 1e-3f);
            const Vector3 toPoint = p - ray.origin;
            // The nearest point to p on the ray's line, found by projecting onto the direction.
            // This holds only for a direction of unit length.
            const Vector3 closest = ray.origin + ray.direction * Vector3::Dot(toPoint, ray.direction);
            EXPECT_LT(Vector3::Distance(closest, p), 2e-3f);
        }
        // Each case builds its own camera, so this one goes before the next pass.
        Object::DestroyImmediate(camera->gameObject());
    }
}

TEST_F(CameraTest, KnownProjectionsMapTheViewEdges) {
    Camera* ortho = MakeCamera(true, nullptr);
    ortho->orthographicSize = 5.0f;
    ortho->transform()->setPosition({0, 0, 0});
    // The orthographic size is half the view's height, so the half-width is 5 * 4 / 3, about 6.67.
    const float halfWidth = 5.0f * 800.0f / 600.0f;
    // The top right corner of the view maps to (1, 1) and the bottom left to pixel (0, 0). Depths
    // 10 and 3 pass through unchanged.
    ExpectNear(ortho->WorldToViewportPoint({halfWidth, 5, 10}), {1, 1, 10}, 1e-4f);
    ExpectNear(ortho->WorldToScreenPoint({-halfWidth, -5, 3}), {0, 0, 3}, 1e-3f);
    // Orthographic rays run parallel to the view direction. Pixel (400, 300) is the middle of the
    // screen.
    ExpectNear(ortho->ScreenPointToRay({400, 300, 0}).direction, Vector3::forward, 1e-5f);

    Camera* perspective = MakeCamera(false, nullptr);
    perspective->fieldOfView = 90.0f;
    perspective->transform()->setPosition({0, 0, 0});
    // At distance 2 the view's half-height is 2 (tan 45 = 1).
    ExpectNear(perspective->WorldToViewportPoint({0, 2, 2}), {0.5f, 1.0f, 2.0f}, 1e-4f);
    // The middle of the viewport lies on the view axis, so only the depth of 7 remains.
    ExpectNear(perspective->ViewportToWorldPoint({0.5f, 0.5f, 7.0f}), {0, 0, 7}, 1e-4f);
}

TEST_F(CameraTest, PixelRectFollowsTheTargetAndClipsTheViewport) {
    auto target = std::make_shared<RenderTexture>(64, 32, 0);
    Camera* camera = MakeCamera(false, target);
    camera->rect = {0.5f, -0.5f, 1.0f, 1.0f};  // partly outside the target
    // The viewport spans x 0.5 to 1.5 and y -0.5 to 0.5. Clipped to the target, x 0.5 to 1 and y 0
    // to 0.5 remain: 32 x 16 pixels of 64 x 32.
    EXPECT_EQ(camera->pixelRect(), Rect(32, 0, 32, 16));
    camera->targetTexture.reset();  // back on the screen, as the invariant conversions read it
    EXPECT_EQ(camera->pixelRect(), Rect(400, 0, 400, 300));
    // An aspect set by hand overrides the one derived from the pixel rectangle until it is reset.
    camera->setAspect(2.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 400.0f / 300.0f);
}

TEST_F(CameraTest, CustomMatricesReplaceAndResetTheComputedOnes) {
    Camera* camera = MakeCamera(false, nullptr);
    const Matrix4x4 computed = camera->projectionMatrix();
    // The factor only has to make the matrix differ. It doubles x and y after the projection.
    camera->setProjectionMatrix(Matrix4x4::Scale({2, 2, 1}) * computed);
    EXPECT_NE(camera->projectionMatrix(), computed);
    camera->ResetProjectionMatrix();
    EXPECT_EQ(camera->projectionMatrix(), computed);

    // The check below relies on MakeCamera placing the camera so that the world's origin lies
    // ahead of it.
    const Matrix4x4 view = camera->worldToCameraMatrix();
    // Camera space looks down -z: a point ahead has a negative z.
    EXPECT_LT(view.MultiplyPoint3x4({0, 0, 0}).z, 0.0f);
    camera->setWorldToCameraMatrix(Matrix4x4::identity);
    EXPECT_EQ(camera->worldToCameraMatrix(), Matrix4x4::identity);
    camera->ResetWorldToCameraMatrix();
    // Setting a view matrix leaves the transform alone, so the reset arrives at the same matrix as
    // before.
    EXPECT_EQ(camera->worldToCameraMatrix(), view);
}

TEST_F(CameraTest, ObliqueMatrixPutsTheNearPlaneOnTheClipPlane) {
    Camera* camera = MakeCamera(false, nullptr);
    camera->transform()->setPosition({0, 0, 0});
    // The camera-space plane z = -4 (4 units ahead), keeping what lies beyond it.
    const Vector4 plane(0, 0, -1, -4);
    // The plane's value at a point (x, y, z) is -z - 4: zero on the plane, 6 at z = -10, -2 at z =
    // -2. The positive side is the one kept.
    const Matrix4x4 oblique = camera->CalculateObliqueMatrix(plane);
    for (Vector3 onPlane : {Vector3(0, 0, -4), Vector3(1, 0.5f, -4), Vector3(-2, -1, -4)}) {
        const Vector4 clip = oblique * Vector4(onPlane, 1.0f);
        // After the division by w, a depth of -1 is the near end of the clip volume, so points on
        // the plane must land there wherever they are in x and y.
        EXPECT_NEAR(clip.z / clip.w, -1.0f, 1e-4f);
    }
    const Vector4 beyond = oblique * Vector4(0, 0, -10, 1);
    EXPECT_GT(beyond.z / beyond.w, -1.0f);
    // Between the camera and the plane: below -1, and therefore clipped.
    const Vector4 before = oblique * Vector4(0, 0, -2, 1);
    EXPECT_LT(before.z / before.w, -1.0f);
}

TEST_F(CameraTest, CamerasAreListedByDepthAndMainIsTheTaggedOne) {
    Camera* back = MakeCamera(false, nullptr);
    // Created first but with the greater depth, so the expected order {front, back} cannot come
    // from the order of creation.
    back->depth = 5.0f;
    Camera* front = MakeCamera(false, nullptr);
    front->depth = -1.0f;
    front->gameObject()->setTag("MainCamera");
    Camera* disabled = MakeCamera(false, nullptr);
    disabled->setEnabled(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{front, back}));
    EXPECT_EQ(Camera::CamerasOfScene(front->gameObject()->scene()), (std::vector<Camera*>{front, back}));
    EXPECT_EQ(Camera::main(), front);
    // Deactivating the object takes its camera out of both the main lookup and the list. Only back
    // is left to count, as the third camera is disabled.
    front->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST_F(CameraTest, CopyFromTakesSettingsPlacementAndLayer) {
    Camera* source = MakeCamera(true, std::make_shared<RenderTexture>(16, 16, 0));
    source->orthographicSize = 7.0f;
    source->cullingMask = 1 << 4;
    source->transform()->setPosition({3, 4, 5});
    source->gameObject()->setLayer(4);
    // Starts out perspective and without a target, so the values checked below can only have come
    // from the copy.
    Camera* copy = MakeCamera(false, nullptr);
    copy->CopyFrom(*source);
    EXPECT_TRUE(copy->orthographic);
    EXPECT_FLOAT_EQ(copy->orthographicSize, 7.0f);
    EXPECT_EQ(copy->cullingMask, 1 << 4);
    // Both cameras share one texture: the pointer is copied, not the image.
    EXPECT_EQ(copy->targetTexture, source->targetTexture);
    EXPECT_EQ(copy->transform()->position(), Vector3(3, 4, 5));
    // The layer and the position belong to the game object and its transform, yet CopyFrom carries
    // them over too.
    EXPECT_EQ(copy->gameObject()->layer(), 4);
}

TEST_F(CameraTest, FrustumPlanesCullBoxesOutsideTheView) {
    Camera* camera = MakeCamera(false, nullptr);
    // The boxes below are placed for a camera that looks along +z towards the origin from
    // somewhere short of z = -20, which is where MakeCamera has to put it.
    const auto planes = GeometryUtility::CalculateFrustumPlanes(*camera);
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds({0, 0, 0}, {1, 1, 1})));
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds({0, 0, -20}, {1, 1, 1})));   // behind
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds({100, 0, 0}, {1, 1, 1})));   // far right
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds({0, 0, 2000}, {1, 1, 1})));  // past far plane
}
