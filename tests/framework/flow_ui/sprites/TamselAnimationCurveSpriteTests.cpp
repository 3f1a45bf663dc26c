// The animation-curve sprite: channels written by clips (here through the
// registered channels, as a clip writes them), applied after all updates;
// and the sample scene's clip driving one.
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/content/Content.h"
#include "engine/motion/AnimatedProperties.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/sprites/SpriteTypes.h"
#include "framework/flow_ui/sprites/TamselAnimationCurveSprite.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Sprites::TamselAnimationCurveSprite;
using Tamsel::Sprites::TamselSpriteAtlasData;

// Five images A to E, one resolution, drawn with the HudIcons material.
std::shared_ptr<TamselSpriteAtlasData> FiveImageAtlas() {
    // The order of the names sets the image index, A being 0 and E being 4. The name-to-data table
    // is stored as two parallel lists, so keys and values must grow together.
    nlohmann::json keys = nlohmann::json::array(), values = nlohmann::json::array();
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        keys.push_back(name);
        values.push_back({{"Name", name},
                          {"Vertices", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}},
                          {"Uvs", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
                          {"Material", "UI/Atlases/Materials/HudIcons_1x"}});
    }
    // In this JSON library a braced list of name and value pairs becomes an object. The extra pair
    // of braces around the resolution makes it an array with one object in it.
    const nlohmann::json document = {
        {"type", "Tamsel.Sprites.TamselSpriteAtlasData"},
        {"fields",
         {{"_sprites", keys},
          {"_resolutions", {{{"_scale", 1}, {"_spriteDataList", {{"_keys", keys}, {"_values", values}}}}}}}}};
    return std::dynamic_pointer_cast<TamselSpriteAtlasData>(Engine::Content::BuildAsset(document, "Five", nullptr));
}

// Tests write channels and then run a frame, because a written channel takes effect only after the
// updates. The property setters on the sprite act at once, and the tests keep the two ways apart.
class TamselAnimationCurveSpriteTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registration comes first, since the atlas is then built from a document that names its
        // type as text and the channels are looked up by type name.
        Tamsel::Sprites::RegisterSpriteTypes();
        Engine::Screen::setDpi(132.0f);
        auto* go = Engine::GameObject::Create("Curve");
        sprite = go->AddComponent<TamselAnimationCurveSprite>();
        sprite->SetAtlasData(FiveImageAtlas());
    }

    // Writes a channel as an animation clip does.
    void Write(const char* property, float value) {
        // The channel is found by type and property name as text, so a renamed property fails here
        // with its name in the message. The assertion leaves only this helper, not the test that
        // called it.
        const Engine::AnimatedProperty* channel =
            Engine::AnimatedProperties::Find(TamselAnimationCurveSprite::kTypeName, property);
        ASSERT_NE(channel, nullptr) << property;
        channel->set(*sprite, value);
    }
    Engine::MeshRenderer* Renderer() const { return sprite->gameObject()->GetComponent<Engine::MeshRenderer>(); }

    TamselAnimationCurveSprite* sprite = nullptr;
};

// Halves go to the even neighbour: 2.5 becomes 2 (C) and 3.5 becomes 4 (E), while 1.49 becomes 1
// (B) and -0.5 becomes 0 (A). The indices -2 and 7 lie outside the five images and keep the A of
// the case before, so the order of the cases matters.
TEST_F(TamselAnimationCurveSpriteTest, TheAnimatedIndexIsRoundedHalfToEvenAfterTheUpdates) {
    Write("_isAnimatingSpriteId", 1.0f);
    const struct {
        float index;
        const char* shown;
    } cases[] = {{2.5f, "C"}, {3.5f, "E"}, {1.49f, "B"}, {-0.5f, "A"}, {-2.0f, "A"}, {7.0f, "A"}};
    for (const auto& c : cases) {
        Write("_animationSpriteId", c.index);
        Frame();
        EXPECT_EQ(sprite->CurrentSprite(), c.shown) << c.index << " (outside the images: ignored)";
    }
    sprite->SetIsAnimatingSpriteId(false);
    // The setter cuts 3.9 down to 3, which is D. The rounding used for the channel would have
    // given 4, which is E.
    sprite->SetAnimationSpriteId(3.9f);
    EXPECT_EQ(sprite->CurrentSprite(), "D") << "the property truncates";
    Write("_animationSpriteId", 1.0f);
    Frame();
    EXPECT_EQ(sprite->CurrentSprite(), "D") << "a channel that is off changes nothing";
    // The two nearest whole numbers are -2 and -1; -2 is the even one.
    EXPECT_EQ(TamselAnimationCurveSprite::RoundHalfToEven(-1.5f), -2);
}

// The channel is a number because clips can only write numbers to it through this path; 0.5 and
// above mean on. After 0.49 the value reads back as 0, so it reflects the renderer's state and not
// the number written.
TEST_F(TamselAnimationCurveSpriteTest, TheRendererIsOnFromTheThreshold) {
    Write("_isAnimatingRenderer", 1.0f);
    Write("_isRendererEnabled", 0.49f);
    Frame();
    EXPECT_FALSE(Renderer()->enabled());
    EXPECT_FLOAT_EQ(sprite->IsRendererEnabled(), 0.0f);
    Write("_isRendererEnabled", 0.5f);
    Frame();
    EXPECT_TRUE(Renderer()->enabled());
    sprite->SetIsRendererEnabled(0.2f);
    EXPECT_FALSE(Renderer()->enabled()) << "the property applies at once";
}

TEST_F(TamselAnimationCurveSpriteTest, ASteadyAlphaIsAppliedOnce) {
    // NaN is unequal to every number, itself included, so the first alpha written always counts as
    // a change, whatever its value.
    EXPECT_TRUE(std::isnan(sprite->PrevAlpha));
    Write("_isAnimatingAlpha", 1.0f);
    Write("_alpha", 0.3f);
    EXPECT_FLOAT_EQ(sprite->Color().a, 1.0f) << "not applied before the late update";
    Frame();
    EXPECT_FLOAT_EQ(sprite->Color().a, 0.3f);
    // The mesh version goes up when the mesh is written, so an unchanged number over three frames
    // proves that the steady alpha causes no further writes.
    const auto version = sprite->Mesh()->version();
    Frames(3);
    EXPECT_EQ(sprite->Mesh()->version(), version) << "the same alpha is not written again";
    Write("_alpha", 0.6f);
    Frame();
    EXPECT_FLOAT_EQ(sprite->Color().a, 0.6f);
    EXPECT_NE(sprite->Mesh()->version(), version);
}

TEST_F(TamselAnimationCurveSpriteTest, TheSampleClipDrivesTheSampleScenesCurveSprite) {
    Engine::SceneManager::LoadScene("SpriteSample");
    Frame();
    auto* curve = Engine::GameObject::Find("CurveIcon")->GetComponent<TamselAnimationCurveSprite>();
    ASSERT_NE(curve, nullptr);
    Frames(60);  // one second into the clip
    EXPECT_EQ(curve->CurrentSprite(), "Arrow");
    EXPECT_NEAR(curve->Color().a, 0.3f, 0.05f);
    // With the first frame after loading this makes 1 + 60 + 47 = 108 updates, or 1.8 s at sixty a
    // second.
    Frames(47);  // 1.8 s: hidden
    EXPECT_FALSE(curve->gameObject()->GetComponent<Engine::MeshRenderer>()->enabled());
    // Now 121 updates have run, just over 2 s, and the clip is in its next round. The renderer has
    // to be switched on again, not merely left alone.
    Frames(13);  // round again
    EXPECT_EQ(curve->CurrentSprite(), "Star");
    EXPECT_TRUE(curve->gameObject()->GetComponent<Engine::MeshRenderer>()->enabled());
}

}  // namespace
