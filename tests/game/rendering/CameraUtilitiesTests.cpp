// Render textures for cameras: the screen-sized sizes, reuse, the pool's
// exact match, its pixel cap and expiry, the snapshot sizes and its read-back.
#include <memory>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "framework/core/utilities/UpdateRunner.h"
#include "game/rendering/CameraUtilities.h"
#include "tests/engine/render/RenderTestUtil.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::RenderTextureFormat;
using Tamsel::Racing::Rendering::CameraUtilities;
using Tamsel::Racing::Rendering::CameraUtilityParams;
using TextureRef = CameraUtilities::TextureRef;

// Each test drives the static functions of CameraUtilities through a TextureRef that they fill,
// replace or set to null in place. A request goes in as a size, a share of the screen or a box of
// bounds, and the tests then check the texture, the pool and the log. The pool is shared static
// state, so the tests that count its entries start from an empty one and follow the order assign,
// release, inspect. The last tests go one level up: bounds are gathered from renderers, and a
// whole snapshot is drawn by a camera and copied into a readable texture.
class CameraUtilitiesTest : public EngineTesting::EngineTest {};

TEST_F(CameraUtilitiesTest, AScreenSizedTextureIsTheClosestPowerOfTwoOfEachSide) {
    // Half of 1170 is 585, which lies 73 from 512 and 439 from 1024, so the width becomes 512.
    // Half of 2532 is 1266, which is nearer to 1024 than to 2048. Each side is rounded on its own,
    // so the screen's aspect ratio is not kept.
    Engine::Screen::SetResolution(1170, 2532);
    TextureRef texture;
    CameraUtilities::AssignRenderTexture(texture, "Intro", 0.5f);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(texture->height(), 1024);
    EXPECT_EQ(texture->depth(), 24);
    EXPECT_EQ(texture->name(), "RenderTexture_Intro");
    EXPECT_TRUE(texture->IsCreated());
    CameraUtilities::ReleaseRenderTexture(texture);
    // The release takes the caller's reference and clears it, so a caller can't go on using a
    // texture it has given up.
    EXPECT_EQ(texture, nullptr);
}

TEST_F(CameraUtilitiesTest, AFittingTextureIsKeptAndRenamedAndAnyOtherReplaced) {
    TextureRef texture;
    CameraUtilities::AssignRenderTexture(texture, "A", 64, 64, 24, RenderTextureFormat::ARGB32, false);
    // A second reference keeps the first texture reachable after the call below replaces it, so
    // the test can compare the two and ask the old one whether it is still created.
    const TextureRef first = texture;
    CameraUtilities::AssignRenderTexture(texture, "B", 64, 64, 24, RenderTextureFormat::ARGB32, false);
    EXPECT_EQ(texture, first);
    EXPECT_EQ(texture->name(), "RenderTexture_B");

    // A different width alone is enough to rule out reuse, even though height, depth and format
    // still agree.
    CameraUtilities::AssignRenderTexture(texture, "B", 128, 64, 24, RenderTextureFormat::ARGB32, false);
    EXPECT_NE(texture, first);
    EXPECT_FALSE(first->IsCreated()) << "the unpooled texture it replaced is freed";

    // A texture without depth does not serve a request for depth.
    TextureRef flat;
    CameraUtilities::AssignRenderTexture(flat, "C", 32, 32, 0, RenderTextureFormat::ARGB32, false);
    const TextureRef noDepth = flat;
    CameraUtilities::AssignRenderTexture(flat, "C", 32, 32, 24, RenderTextureFormat::ARGB32, false);
    EXPECT_NE(flat, noDepth);
    EXPECT_EQ(flat->depth(), 24);
    CameraUtilities::ReleaseRenderTexture(texture);
    CameraUtilities::ReleaseRenderTexture(flat);
}

TEST_F(CameraUtilitiesTest, ThePoolServesExactMatchesOnly) {
    TextureRef texture;
    CameraUtilities::AssignRenderTexture(texture, "P", 256, 256, 0, RenderTextureFormat::ARGB32, true);
    const TextureRef pooled = texture;
    // A texture handed out by the pool is counted as in use until its release, which moves it to
    // the waiting list that Pool() returns.
    EXPECT_EQ(CameraUtilities::PooledInUseCount(), 1);
    CameraUtilities::ReleaseRenderTexture(texture);
    ASSERT_EQ(CameraUtilities::Pool().size(), 1u);
    EXPECT_TRUE(pooled->IsCreated()) << "a pooled texture waits allocated";

    TextureRef other;
    // The waiting texture has depth 0 and this request wants 24, so a new one is made and the
    // waiting one stays in the pool for the next request.
    CameraUtilities::AssignRenderTexture(other, "Q", 256, 256, 24, RenderTextureFormat::ARGB32, true);
    EXPECT_NE(other, pooled) << "another depth is no match";
    // This request agrees with the waiting texture in size, depth and format. The name plays no
    // part in the match: the texture comes back renamed from P to P2 and leaves the waiting list.
    CameraUtilities::AssignRenderTexture(texture, "P2", 256, 256, 0, RenderTextureFormat::ARGB32, true);
    EXPECT_EQ(texture, pooled);
    EXPECT_EQ(texture->name(), "RenderTexture_P2");
    EXPECT_TRUE(CameraUtilities::Pool().empty());
    CameraUtilities::ReleaseRenderTexture(texture);
    CameraUtilities::ReleaseRenderTexture(other);
}

TEST_F(CameraUtilitiesTest, TheFourthLargeTextureFreesTheOldest) {
    TextureRef textures[4];
    // One texture of 2048 x 2048 has 4,194,304 pixels. Three make 12,582,912, which the pool
    // holds; a fourth would bring it to 16,777,216, which is over the cap.
    for (auto& t : textures)
        CameraUtilities::AssignRenderTexture(t, "Big", 2048, 2048, 0, RenderTextureFormat::ARGB32, true);
    // The releases below set the array's entries to null, so the two textures checked at the end
    // need references of their own.
    const TextureRef oldest = textures[0];
    const TextureRef second = textures[1];
    for (int i = 0; i < 3; ++i) CameraUtilities::ReleaseRenderTexture(textures[i]);
    EXPECT_EQ(CameraUtilities::Pool().size(), 3u) << "12,582,912 pixels still fit";
    // Going over the cap drops the entry that was released first, not the one just arriving. The
    // count stays at 3 and the second texture moves to the front of the pool.
    CameraUtilities::ReleaseRenderTexture(textures[3]);
    ASSERT_EQ(CameraUtilities::Pool().size(), 3u);
    EXPECT_FALSE(oldest->IsCreated());
    EXPECT_EQ(CameraUtilities::Pool().front().RT(), second);
}

TEST_F(CameraUtilitiesTest, APooledTextureExpiresAfterThreeHundredSeconds) {
    Tamsel::Utilities::UpdateRunner::CreateInstance();
    TextureRef texture;
    CameraUtilities::AssignRenderTexture(texture, "Old", 64, 64, 0, RenderTextureFormat::ARGB32, true);
    const TextureRef pooled = texture;
    CameraUtilities::ReleaseRenderTexture(texture);
    // The two frames add up to 301 seconds. The texture is still waiting after 299 and is gone
    // after the next 2, which puts the limit between the two checks without testing the exact
    // boundary.
    Frame(299.0f);
    EXPECT_EQ(CameraUtilities::Pool().size(), 1u);
    Frame(2.0f);
    EXPECT_TRUE(CameraUtilities::Pool().empty());
    // Expiry frees the texture itself as well as its pool entry; the extra reference held here
    // doesn't keep it allocated.
    EXPECT_FALSE(pooled->IsCreated());
}

TEST_F(CameraUtilitiesTest, SnapshotSizesFollowTheRule) {
    struct Case {
        CameraUtilities::ePowerOfTwo rule;
        int width, height;
    };
    // For a box of 300 x 129, HIGHER rounds up to 512 x 256 and NONE keeps the size. CLOSEST takes
    // 256, as 300 is 44 away from it and 212 from 512, and 128, which is 1 below 129.
    const Case cases[] = {{CameraUtilities::ePowerOfTwo::HIGHER, 512, 256},
                          {CameraUtilities::ePowerOfTwo::NONE, 300, 129},
                          {CameraUtilities::ePowerOfTwo::CLOSEST, 256, 128}};
    // The second argument is the full size of the box, not its half extents: NONE turns 300 into a
    // width of 300 pixels.
    const Engine::Bounds bounds({0, 0, 0}, {300.0f, 129.0f, 1.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        TextureRef texture;
        CameraUtilities::SetRenderTexture(texture, bounds, c.rule, "Snap", RenderTextureFormat::ARGB32, false);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), c.width);
        EXPECT_EQ(texture->height(), c.height);
        CameraUtilities::ReleaseRenderTexture(texture);
    }
    Engine::ScopedLogCapture log;
    TextureRef none;
    // A width of 0.5 gives 0 whole pixels. Even with a usable height of 10 the request is dropped
    // with a log line, and the reference stays null.
    CameraUtilities::SetRenderTexture(none, Engine::Bounds({0, 0, 0}, {0.5f, 10.0f, 1.0f}),
                                      CameraUtilities::ePowerOfTwo::NONE, "Snap", RenderTextureFormat::ARGB32, false);
    EXPECT_EQ(none, nullptr);
    EXPECT_TRUE(log->Contains("Width or Height of rendertexture is 0. Aborting."));
}

TEST_F(CameraUtilitiesTest, BoundsAroundACentreEncloseEverything) {
    Engine::GameObject* a = Engine::GameObject::Create("A");
    Engine::GameObject* b = Engine::GameObject::Create("B");
    auto* ra = a->AddComponent<Engine::MeshRenderer>();
    auto* rb = b->AddComponent<Engine::MeshRenderer>();
    ra->setBounds(Engine::Bounds({3, 0, 0}, {2, 2, 2}));
    rb->setBounds(Engine::Bounds({9, 0, 0}, {2, 2, 2}));
    // The boxes cover x from 2 to 4 and from 8 to 10. Together they reach from 2 to 10, so the
    // centre is 6 and the half width 4.
    const Engine::Bounds plain = CameraUtilities::GetBounds({ra, rb}, std::nullopt);
    EXPECT_FLOAT_EQ(plain.center.x, 6.0f);
    EXPECT_FLOAT_EQ(plain.extents.x, 4.0f);
    // With a given centre the box must stay symmetric around it, so it grows to the farthest edge:
    // x = 10 seen from 0 gives a half width of 10, although nothing lies on the negative side.
    const Engine::Bounds centred = CameraUtilities::GetBounds({ra, rb}, Engine::Vector3{0, 0, 0});
    EXPECT_FLOAT_EQ(centred.center.x, 0.0f);
    EXPECT_FLOAT_EQ(centred.extents.x, 10.0f);
}

TEST_F(CameraUtilitiesTest, ASnapshotWithoutRenderersIsRefused) {
    Engine::ScopedLogCapture log;
    CameraUtilityParams params(nullptr, "Empty");
    TextureRef texture;
    CameraUtilities::TakeScreenshot(texture, params);
    EXPECT_EQ(texture, nullptr);
    EXPECT_TRUE(log->Contains("[CameraUtilities] Params failed to initialize."));
}

// Two quads side by side, red from x = -8 to 0 and blue from 0 to 8, both
// 8 high: one bounds unit a pixel gives a 16 x 8 snapshot, read back with
// red on its left half and blue on its right; the quads are back on their
// layer afterwards.
TEST_F(CameraUtilitiesTest, ASnapshotRendersItsRenderersAndReadsThemBack) {
    // The snapshot moves its renderers to a layer found by this name. Names are global, so the
    // test resets them at its end.
    Engine::LayerMask::SetLayerName(20, "Screenshot");
    Engine::MeshRenderer* red = RenderTesting::AddDrawable("Red", RenderTesting::MakeQuad(-8, -4, 0, 4),
                                                           RenderTesting::MakeMaterial(Engine::Color::red), 3);
    Engine::MeshRenderer* blue = RenderTesting::AddDrawable("Blue", RenderTesting::MakeQuad(0, -4, 8, 4),
                                                            RenderTesting::MakeMaterial(Engine::Color::blue), 3);
    Engine::Camera* camera = RenderTesting::MakeCamera(true, nullptr);
    CameraUtilityParams params(camera, "Snapshot");
    params.m_Renderers = std::vector<Engine::Renderer*>{red, blue};
    params.m_PowerOfTwo = CameraUtilities::ePowerOfTwo::NONE;
    // It starts as 1 x 1 on purpose: the 16 x 8 found later shows that the read-back resizes the
    // texture. The params hold just its address, so it has to outlive the call.
    Engine::Texture2D converted(1, 1);
    params.m_ConvertedTexture = &converted;
    TextureRef texture;
    CameraUtilities::TakeScreenshot(texture, params);

    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "RenderTexture_Snapshot");
    ASSERT_EQ(converted.width(), 16);
    ASSERT_EQ(converted.height(), 8);
    // Columns 3 and 12 lie well inside the halves 0..7 and 8..15, away from the seam. Three rows
    // are read so that a partly filled image would be noticed.
    for (int y : {1, 4, 6}) {
        EXPECT_TRUE(
            RenderTesting::SameColor(Engine::Color32(converted.GetPixel(3, y)), Engine::Color32(255, 0, 0, 255)));
        EXPECT_TRUE(
            RenderTesting::SameColor(Engine::Color32(converted.GetPixel(12, y)), Engine::Color32(0, 0, 255, 255)));
    }
    EXPECT_EQ(red->gameObject()->layer(), 3) << "moved to the snapshot layer and back";
    EXPECT_EQ(camera->targetTexture, nullptr) << "the camera draws to the screen again";
    CameraUtilities::ReleaseRenderTexture(texture);
    Engine::LayerMask::ResetNames();
}

}  // namespace
