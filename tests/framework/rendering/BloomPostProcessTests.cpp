// The bloom: its static helpers and filter, the replacement render and the
// chain of halved levels on real pixels, the pass-through without a camera,
// and the shader property's id.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "framework/core/Exceptions.h"
#include "framework/rendering/RenderingPackageTypes.h"
#include "framework/rendering/ShaderProperty.h"
#include "framework/rendering/bloom/BloomPostProcess.h"
#include "tests/engine/render/RenderTestUtil.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Color;
using Engine::RenderTexture;
using RenderTesting::PixelAt;
using Tamsel::PostProcessing::Bloom::BloomPostProcess;

// Fixture for the bloom tests that need an engine. MakeBloomCamera fills both fields below, and a
// test then renders through the camera and reads pixels from the target. Tests that never call it
// leave the camera null, which TearDown allows for.
class BloomTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Rendering::RegisterRenderingPackageTypes();
    }
    void TearDown() override {
        // The bloom gives its texture back to the pool while the pool still exists.
        if (camera != nullptr) Engine::Object::DestroyImmediate(camera->gameObject());
        EngineTest::TearDown();
    }

    /// An orthographic camera into a texture of that size with a bloom on its node.
    BloomPostProcess* MakeBloomCamera(int width, int height) {
        // The target has to be in place before the component is added: the bloom already has a
        // texture of half the camera's size before the first render, so it takes the size when it
        // is added.
        target = std::make_shared<RenderTexture>(width, height, 24);
        camera = RenderTesting::MakeCamera(true, target);
        return camera->gameObject()->AddComponent<BloomPostProcess>();
    }

    // Shared with the camera, so a test can still read the pixels after the render.
    std::shared_ptr<RenderTexture> target;
    // Not owned here. The scene holds the camera's node, and TearDown destroys it through this
    // pointer.
    Engine::Camera* camera = nullptr;
};

TEST_F(BloomTest, StaticHelpers) {
    // With a first argument of 0 the knee, the product of both arguments, is 0 too. The last
    // component is then 0.25 / 0.00001 = 25000, where the small constant keeps the division
    // finite.
    const Engine::Vector4 filter = BloomPostProcess::CreateFilterParameters(0.0f, 0.5f);
    EXPECT_EQ(filter, Engine::Vector4(0, 0, 0, 25000.0f));
    // Here the knee is 1 * 0.5 = 0.5, so y = 1 - 0.5, z = 2 * 0.5 and w = 0.25 / (0.5 + 0.00001).
    const Engine::Vector4 knee = BloomPostProcess::CreateFilterParameters(1.0f, 0.5f);
    EXPECT_NEAR(knee.y, 0.5f, 1e-6f);
    EXPECT_NEAR(knee.z, 1.0f, 1e-6f);
    EXPECT_NEAR(knee.w, 0.25f / 0.50001f, 1e-6f);

    const std::vector<int> depths = {0, 16, 24, 32};
    const std::vector<int> none;
    // 20 lies 4 away from both 16 and 24, and the earlier entry is kept. An empty list has no
    // candidate, so the value itself comes back, while a null list is refused.
    EXPECT_EQ(BloomPostProcess::ToNearestValue(20, &depths), 16) << "a tie goes to the first";
    EXPECT_EQ(BloomPostProcess::ToNearestValue(23, &depths), 24);
    EXPECT_EQ(BloomPostProcess::ToNearestValue(7, &none), 7);
    try {
        BloomPostProcess::ToNearestValue(7, nullptr);
        FAIL() << "no list";
    } catch (const Tamsel::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "values");
    }

    struct PowerCase {
        int value;
        int expected;
    };
    // 3, 6 and 12 each lie midway between two powers of two and go up, unlike a tie in
    // ToNearestValue, which goes to the earlier entry. 1 is already a power, 2 to the 0, and
    // stays.
    for (const PowerCase& c : {PowerCase{3, 4}, PowerCase{6, 8}, PowerCase{12, 16}, PowerCase{1, 1}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BloomPostProcess::ToNearestPower(c.value, 2), c.expected);
    }
    struct Refusal {
        int value;
        int base;
        const char* parameter;
    };
    // Zero and negative values have no nearest power, and the powers of base 1 are all 1. The name
    // in the exception tells which of the two arguments was refused.
    for (const Refusal& r : {Refusal{0, 2, "value"}, Refusal{-4, 2, "value"}, Refusal{4, 1, "base"}}) {
        SCOPED_TRACE(r.parameter);
        try {
            BloomPostProcess::ToNearestPower(r.value, r.base);
            FAIL() << "accepted";
        } catch (const Tamsel::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), r.parameter);
        }
    }
    try {
        BloomPostProcess::CreateCamera(nullptr, nullptr, false);
        FAIL() << "no name";
    } catch (const Tamsel::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "name");
    }
}

TEST_F(BloomTest, ShaderPropertyKeepsTheEnginesIdOfItsName) {
    Tamsel::Rendering::ShaderProperty property("_Intensity");
    EXPECT_EQ(static_cast<int>(property), Engine::Shader::PropertyToID("_Intensity"));
    // A rename must look the id up again. If the old id were kept, the property would go on
    // addressing _Intensity under its new name.
    property.SetName("_Filter");
    EXPECT_EQ(property.Id(), Engine::Shader::PropertyToID("_Filter"));
    // The cast gives the null the type of a C string, so the call picks the constructor that takes
    // a name.
    EXPECT_THROW(Tamsel::Rendering::ShaderProperty(static_cast<const char*>(nullptr)), Tamsel::ArgumentNullException);
}

TEST_F(BloomTest, GlowSpillsPastTheTaggedObjectOnly) {
    // A 64 x 32 target gives a bloom texture of 32 x 16, half of each side, before anything is
    // rendered.
    BloomPostProcess* bloom = MakeBloomCamera(64, 32);
    bloom->SetIntensity(0.5f);
    ASSERT_NE(bloom->PostProcessCamera(), nullptr);
    EXPECT_EQ(bloom->PostProcessTexture()->width(), 32);
    EXPECT_EQ(bloom->PostProcessTexture()->height(), 16);
    const Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    // Two equal squares: the left one through the glowing shader, the right one plain.
    RenderTesting::AddDrawable("Glowing", RenderTesting::MakeQuad(-1.5f, -0.4f, -0.7f, 0.4f),
                               RenderTesting::MakeMaterial(grey, BloomPostProcess::EMISSIVE_SHADER_NAME));
    RenderTesting::AddDrawable("Plain", RenderTesting::MakeQuad(0.7f, -0.4f, 1.5f, 0.4f),
                               RenderTesting::MakeMaterial(grey));
    camera->Render();

    // Columns of the 64-pixel-wide image: the squares span 8..18 and 45..56.
    const int row = 16;
    const Engine::Color32 black(0, 0, 0, 255);
    EXPECT_GT(PixelAt(*target, 20, row).r, 0) << "the glow spills past the glowing square's edge";
    // Both squares use the same grey, so a difference between them can come only from the glow.
    EXPECT_GT(PixelAt(*target, 12, row).r, PixelAt(*target, 50, row).r) << "and brightens the square itself";
    EXPECT_TRUE(RenderTesting::SameColor(PixelAt(*target, 58, row), black)) << "nothing beside the plain one";
    EXPECT_TRUE(RenderTesting::SameColor(PixelAt(*target, 50, row), Engine::Color32(grey)));
    // The levels are 32 x 16, 16 x 8, 8 x 4 and 4 x 2. The next would be 2 x 1, a size the chain
    // does accept, so here it is the iteration count that ends it and not the size.
    ASSERT_EQ(bloom->LastLevelSizes().size(), 4u);
    EXPECT_EQ(bloom->LastLevelSizes()[3], (std::array<int, 2>{4, 2}));
}

TEST_F(BloomTest, ChainStopsAtOnePixelAndOneIterationRunsPrefilterAndComposite) {
    BloomPostProcess* bloom = MakeBloomCamera(8, 4);
    camera->Render();
    // A 4 x 2 bloom texture halves to 2 x 1 and no further.
    ASSERT_EQ(bloom->LastLevelSizes().size(), 2u);
    EXPECT_EQ(bloom->LastLevelSizes()[1], (std::array<int, 2>{2, 1}));

    // The list describes the latest render only. With one iteration it holds just the 4 x 2
    // texture, although the size would allow a second level.
    bloom->SetIterationCount(1);
    camera->Render();
    EXPECT_EQ(bloom->LastLevelSizes().size(), 1u);
}

TEST_F(BloomTest, ReenablingRebuildsTheTextureAtTheCamerasSize) {
    BloomPostProcess* bloom = MakeBloomCamera(16, 16);
    EXPECT_EQ(bloom->PostProcessTexture()->width(), 8);
    // Disabling gives the texture up and also detaches it from the bloom's own camera, which would
    // otherwise keep pointing at a released target.
    bloom->setEnabled(false);
    EXPECT_EQ(bloom->PostProcessTexture(), nullptr);
    EXPECT_EQ(bloom->PostProcessCamera()->targetTexture, nullptr);
    target = std::make_shared<RenderTexture>(32, 8, 24);
    // The size changes while the bloom is off, so it is the enabling that has to read the new one:
    // 32 x 8 gives 16 x 4, not the earlier 8 x 8.
    camera->targetTexture = target;
    bloom->setEnabled(true);
    EXPECT_EQ(bloom->PostProcessTexture()->width(), 16);
    EXPECT_EQ(bloom->PostProcessTexture()->height(), 4);
}

TEST_F(BloomTest, WithoutACameraTheImagePassesThrough) {
    // The node carries no camera, so the component finds nothing to build from and its camera,
    // material and texture all stay null.
    auto* bloom = Engine::GameObject::Create("NoCamera")->AddComponent<BloomPostProcess>();
    EXPECT_EQ(bloom->PostProcessCamera(), nullptr);
    EXPECT_EQ(bloom->PostProcessMaterial(), nullptr);
    EXPECT_EQ(bloom->PostProcessTexture(), nullptr);
    auto source = std::make_shared<RenderTexture>(4, 4, 0);
    source->Clear(true, true, Color(0.2f, 0.4f, 0.6f, 1.0f));
    auto destination = std::make_shared<RenderTexture>(4, 4, 0);
    // Called directly because no camera is there to trigger it. The destination must still receive
    // the source image, or a bloom without a camera would blank the picture.
    bloom->OnRenderImage(source.get(), destination.get());
    EXPECT_TRUE(RenderTesting::SameColor(PixelAt(*destination, 1, 1), PixelAt(*source, 1, 1), 0));
}

TEST_F(BloomTest, IntensityIsHandedOverInLinearSpace) {
    BloomPostProcess* bloom = MakeBloomCamera(8, 8);
    bloom->SetIntensity(0.5f);
    // The material is read after a render, once the bloom has passed its settings on.
    camera->Render();
    // The sRGB decoding curve: ((c + 0.055) / 1.055) ^ 2.4 above 0.04045.
    const double expected = std::pow((0.5 + 0.055) / 1.055, 2.4);
    EXPECT_NEAR(bloom->PostProcessMaterial()->GetFloat("_Intensity"), expected, 1e-5);
    // Ties the formula above to a fixed number, so a slip in the test's own arithmetic cannot go
    // unnoticed: 0.555 / 1.055 is about 0.526, and its power of 2.4 is about 0.214.
    EXPECT_NEAR(expected, 0.21404, 1e-5);
}

}  // namespace
