/*
 * Checks how a gradient becomes a ramp texture and how that texture reaches a renderer.
 * ColorRampResource samples its gradient once per column, repeats the row over the height and
 * keeps the texture until the size changes. DynamicColorRamp takes that texture, puts it into its
 * own copy of the renderer's material while enabled, and hands the earlier material back when
 * disabled. The last test builds the resource from a JSON document instead of setters.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "engine/content/TypeRegistry.h"
#include "engine/math/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "framework/core/colors/ColorRampResource.h"
#include "framework/core/colors/ColorTypes.h"
#include "framework/core/colors/DynamicColorRamp.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Color;
using Tamsel::Colors::ColorRampResource;
using Tamsel::Colors::DynamicColorRamp;

// Red equals the position along this gradient, so a test can work out the expected pixel from t
// alone. Both alpha keys are 1, so a pixel with lower alpha was not filled from the gradient.
Engine::Gradient BlackToWhite() {
    Engine::Gradient gradient;
    gradient.SetKeys({{Color::black, 0.0f}, {Color::white, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    return gradient;
}

class ColorRamp : public EngineTesting::EngineTest {};

TEST_F(ColorRamp, RampTextureFillsEveryPixelFromTheGradient) {
    auto ramp = Engine::DataAsset::CreateInstance<ColorRampResource>();
    EXPECT_EQ(256, ramp->Width());
    EXPECT_EQ(1, ramp->Height());
    EXPECT_EQ(nullptr, ramp->Texture());  // no gradient, no texture

    ramp->SetGradient(BlackToWhite());
    auto texture = ramp->Texture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(256, texture->width());
    EXPECT_EQ(1, texture->height());
    const auto pixels = texture->GetPixels();
    for (const Color& c : pixels) EXPECT_EQ(1.0f, c.a);  // nothing left transparent
    EXPECT_EQ(Color::black, pixels.front());
    // Pixel i is sampled at i / width, so the last of 256 sits at 255/256, about 0.996, and stops
    // just short of white. The tolerance is one step of an 8-bit channel.
    const Color expectedLast = BlackToWhite().Evaluate(255.0f / 256.0f);
    EXPECT_NEAR(expectedLast.r, pixels.back().r, 1.0f / 255.0f);

    // Same size: the cached texture is drawn again; a new size makes a new one.
    EXPECT_EQ(texture.get(), ramp->Texture().get());
    ramp->SetWidth(4);
    ramp->SetHeight(3);
    auto small = ramp->Texture();
    // The first texture is still held here, so its address cannot be reused and differing pointers
    // prove a new object.
    EXPECT_NE(texture.get(), small.get());
    const auto rows = small->GetPixels();
    ASSERT_EQ(12u, rows.size());
    // Pixels are stored row by row, so row y starts at y * 4. Each later row must repeat the
    // first: index 11 (x = 3, y = 2) equals index 3.
    for (int y = 1; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(rows[static_cast<std::size_t>(x)], rows[static_cast<std::size_t>(y * 4 + x)]);
    EXPECT_NEAR(0.75f, rows[3].r, 1.0f / 255.0f);  // sampled at t = 3/4
}

TEST_F(ColorRamp, ASamplePerPixelGoesToTheNearestPixel) {
    // Width 3: samples at 0, 1/3, 2/3 land on pixels 0, 1, 2.
    auto ramp = Engine::DataAsset::CreateInstance<ColorRampResource>();
    ramp->SetGradient(BlackToWhite());
    ramp->SetWidth(3);
    const auto pixels = ramp->Texture()->GetPixels();
    EXPECT_NEAR(0.0f, pixels[0].r, 1.0f / 255.0f);
    EXPECT_NEAR(1.0f / 3.0f, pixels[1].r, 1.0f / 255.0f);
    EXPECT_NEAR(2.0f / 3.0f, pixels[2].r, 1.0f / 255.0f);
}

TEST_F(ColorRamp, DynamicRampPutsTheTextureIntoACopyAndGivesTheMaterialBack) {
    Engine::Shader::Description description;
    description.name = "Test/Ramp";
    Engine::ShaderProperty ramp;
    // The component is not told a property name below, so the shader has to declare the one it
    // writes to by itself.
    ramp.name = "_RampTex";
    ramp.type = Engine::ShaderPropertyType::Texture;
    description.properties.push_back(ramp);
    auto shader = Engine::Shader::Register(description);
    auto shared = std::make_shared<Engine::Material>(shader);
    auto* go = Engine::GameObject::Create("Ramped");
    auto* renderer = go->AddComponent<Engine::MeshRenderer>();
    renderer->setSharedMaterial(shared);

    auto resource = Engine::DataAsset::CreateInstance<ColorRampResource>();
    resource->SetGradient(BlackToWhite());
    // Keeping the object inactive here means the resource is in place before the component goes
    // live. No UpdateMaterial call follows, so the material copy has to come from these steps
    // alone.
    go->SetActive(false);
    auto* dynamic = go->AddComponent<DynamicColorRamp>();
    dynamic->SetResource(resource);
    go->SetActive(true);

    ASSERT_TRUE(dynamic->NewMaterial());
    EXPECT_EQ(dynamic->NewMaterial(), renderer->material());
    EXPECT_NE(shared, renderer->material());
    EXPECT_TRUE(renderer->material()->GetTexture("_RampTex"));
    EXPECT_FALSE(shared->GetTexture("_RampTex"));  // the asset itself is untouched

    // Read while the ramp is on, because disabling is the step that hands this material back to
    // the renderer and drops the copy.
    const auto source = dynamic->SourceMaterial();
    dynamic->setEnabled(false);
    EXPECT_EQ(source, renderer->material());
    EXPECT_FALSE(dynamic->NewMaterial());

    dynamic->setEnabled(true);  // enabled again, the ramp goes back on
    EXPECT_TRUE(renderer->material()->GetTexture("_RampTex"));
    EXPECT_NE(source, renderer->material());
}

TEST_F(ColorRamp, DynamicRampWithoutRendererOrPropertyDoesNothing) {
    auto* go = Engine::GameObject::Create("Bare");
    auto* dynamic = go->AddComponent<DynamicColorRamp>();
    EXPECT_EQ(nullptr, dynamic->Renderer());
    EXPECT_EQ(nullptr, dynamic->Texture());
    // An explicit update must also pass quietly when there is neither a renderer nor a texture to
    // work with.
    dynamic->UpdateMaterial();
    EXPECT_FALSE(dynamic->NewMaterial());
}

TEST_F(ColorRamp, ARampAssetDocumentSetsGradientAndSize) {
    // Registration comes first because the type is looked up in the registry a few lines on.
    Tamsel::Colors::RegisterColorTypes();
    const auto document = nlohmann::json::parse(R"({"type": "ColorRampResource", "fields": {
        "_gradient": {"colorKeys": [[1, 0, 0, 0], [0, 0, 1, 1]], "alphaKeys": [[1, 0], [1, 1]]},
        "_textureWidth": 8, "_textureHeight": 2}})");
    auto asset = std::dynamic_pointer_cast<ColorRampResource>(
        Engine::Content::BuildAsset(document, "Ramp", Engine::TypeRegistry::Find<ColorRampResource>()));
    ASSERT_TRUE(asset);
    EXPECT_EQ(8, asset->Width());
    EXPECT_EQ(2, asset->Height());
    ASSERT_TRUE(asset->Gradient().has_value());
    auto texture = asset->Texture();
    ASSERT_TRUE(texture);
    // A colour key in the document is red, green, blue, position, so the key at position 0 is red
    // and column 0 is sampled exactly there. Reading row 1 also shows that the second row was
    // filled.
    EXPECT_EQ(Color::red, texture->GetPixel(0, 1));
}

}  // namespace
