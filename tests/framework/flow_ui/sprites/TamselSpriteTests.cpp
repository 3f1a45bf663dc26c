// The sprite's tint: colour and alpha written into its mesh's vertex colours.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Color;
using Tamsel::Sprites::TamselSprite;

// The mesh filter gets its quad before the sprite is added, so the sprite finds a mesh to tint
// from the start. The quad has four vertices, which is why the tests expect four equal colours.
class TamselSpriteTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        quad = std::make_shared<Engine::Mesh>();
        quad->setVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        quad->setTriangles({0, 1, 2, 0, 2, 3});
        Engine::GameObject* go = Engine::GameObject::Create("Icon");
        filter = go->AddComponent<Engine::MeshFilter>();
        filter->setSharedMesh(quad);
        sprite = go->AddComponent<TamselSprite>();
    }

    /// The colours of the mesh the sprite draws.
    std::vector<Color> Drawn() const { return filter->mesh()->colors(); }

    std::shared_ptr<Engine::Mesh> quad;  // the shared asset
    Engine::MeshFilter* filter = nullptr;
    TamselSprite* sprite = nullptr;
};

TEST_F(TamselSpriteTest, TheTintReachesEveryVertexOfItsOwnMesh) {
    EXPECT_EQ(Drawn(), std::vector<Color>(4, Color(1, 1, 1, 1))) << "white from the start";
    sprite->SetColor(Color(1.0f, 0.5f, 0.0f, 0.8f));
    EXPECT_EQ(Drawn(), std::vector<Color>(4, Color(1.0f, 0.5f, 0.0f, 0.8f)));
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.8f) << "the colour's alpha is recorded";
    EXPECT_TRUE(quad->colors().empty()) << "the shared mesh asset is left alone";
}

TEST_F(TamselSpriteTest, AlphaFadesWithoutTouchingTheHue) {
    sprite->SetColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
    sprite->SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.25f);
    // The new alpha replaces the old one and is not multiplied into the colour channels, so 0.2,
    // 0.4 and 0.6 stay as they were.
    EXPECT_EQ(sprite->Color(), Color(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_EQ(Drawn(), std::vector<Color>(4, Color(0.2f, 0.4f, 0.6f, 0.25f)));
}

TEST_F(TamselSpriteTest, ANearlyEqualColourChangesNothing) {
    sprite->SetColor(Color(0.5f, 0.5f, 0.5f, 0.5f));
    const auto version = filter->mesh()->version();
    // The alpha differs by only 0.000001, which counts as equal, so the mesh is not written. The
    // stored value stays 0.5 as well, and the float comparison below is fine enough to notice
    // 0.500001.
    sprite->SetColor(Color(0.5f, 0.5f, 0.5f, 0.500001f));
    EXPECT_EQ(filter->mesh()->version(), version);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.5f);
}

TEST_F(TamselSpriteTest, WithoutVertexColoursOrWithoutAMeshOnlyTheValuesChange) {
    // Switching vertex colours off empties the colour list. An alpha set meanwhile is only stored,
    // and it reaches the mesh when they are switched on again.
    sprite->SetUseVertexColor(false);
    EXPECT_TRUE(Drawn().empty());
    sprite->SetAlpha(0.5f);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_FLOAT_EQ(sprite->Color().a, 0.5f);
    sprite->SetUseVertexColor(true);
    EXPECT_EQ(Drawn(), std::vector<Color>(4, Color(1, 1, 1, 0.5f)));

    // This object has no mesh filter, so there is nothing to write to and only the value changes.
    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<TamselSprite>();
    bare->SetAlpha(0.3f);
    EXPECT_FLOAT_EQ(bare->Color().a, 0.3f);
}

}  // namespace
