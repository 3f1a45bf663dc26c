// The sprite renderer drawn by the rasteriser: the sprite's texture at its
// size and pivot, tinted, mirrored by the flips, hidden when disabled.
#include <array>

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace Engine;
using namespace RenderTesting;

namespace {

class SpriteRendererTest : public EngineTesting::EngineTest {};

TEST_F(SpriteRendererTest, DrawsTheSpriteTintedAndFlipped) {
    // 2 x 2 texels: red and blue along the bottom, green and red on top.
    auto texture = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, false);
    texture->setFilterMode(FilterMode::Point);
    texture->SetPixels32({kRed, kBlue, kGreen, kRed});
    texture->Apply(false);
    // One unit a texel, pivot in the middle: the sprite covers -1..1 in x and y.
    auto sprite = Sprite::Create(texture, Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f), 1.0f);
    ASSERT_TRUE(sprite);
    auto target = std::make_shared<RenderTexture>(32, 32, 24);
    Camera* camera = MakeCamera(true, target);
    camera->orthographicSize = 2.0f;
    auto* renderer = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    renderer->setSprite(sprite);

    // Quarter points of the sprite on the target (x, y in pixels): bottom
    // left, bottom right, top left; the camera sees -2..2.
    auto corners = [&] {
        camera->Render();
        return std::array<Color32, 4>{PixelAt(*target, 12, 12), PixelAt(*target, 19, 12), PixelAt(*target, 12, 19),
                                      PixelAt(*target, 2, 2)};
    };
    struct Case {
        const char* name;
        bool flipX;
        bool flipY;
        Color color;
        std::array<Color32, 4> expected;  // bottom left, bottom right, top left, outside
    };
    const Case cases[] = {
        {"plain", false, false, Color::white, {kRed, kBlue, kGreen, kBlack}},
        {"flipped in x", true, false, Color::white, {kBlue, kRed, kRed, kBlack}},
        {"flipped in y", false, true, Color::white, {kGreen, kRed, kRed, kBlack}},
        {"tinted", false, false, Color(0.0f, 1.0f, 1.0f, 1.0f), {kBlack, kBlue, kGreen, kBlack}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->setFlipX(c.flipX);
        renderer->setFlipY(c.flipY);
        renderer->setColor(c.color);
        const auto got = corners();
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(SameColor(got[i], c.expected[i], 2)) << "point " << i;
    }
    renderer->setEnabled(false);
    EXPECT_TRUE(SameColor(corners()[0], kBlack));
}

}  // namespace
