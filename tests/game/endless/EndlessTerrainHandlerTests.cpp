// The endless terrain: the private material copy, the first terrain, the
// queue of switches shown one at a time, the pass test (a car on the point
// does not pass it), the terrain moved under the car, the restart, and a
// handler without a renderer.
#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/endless/EndlessTerrainBlendShader.h"
#include "game/endless/EndlessTerrainHandler.h"
#include "game/endless/EndlessTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Engine::Vector3;
using Engine::Vector4;

// Runs a terrain handler on a small scene: a root object carries the handler and its child, the
// ground, carries the renderer and a shared material asset. Switches go in through
// InitializeNextTerrain and car positions through SetTerrainTilePosition. The results are read
// from the private material copy, the ground's transform and the list of waiting switches. The
// renderer and transform fields have to be set before Initialize, and the material copy can be
// read only from Initialize until CleanUp. The blend weight is tested by itself, without a scene.
class EndlessTerrainTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterEndlessTypes();
        auto* root = Engine::GameObject::Create("Terrain");
        ground = Engine::GameObject::Create("Ground", root->transform());
        // The ground starts off the origin, so a move under the car and the return on a restart
        // both show in its position.
        ground->transform()->setPosition({1, 0, 2});
        renderer = ground->AddComponent<Engine::MeshRenderer>();
        asset = std::make_shared<Engine::Material>(std::string(EndlessTerrainBlendShader::SHADER_NAME));
        renderer->setSharedMaterial(asset);
        handler = root->AddComponent<EndlessTerrainHandler>();
        handler->m_TerrainRenderer = renderer;
        handler->m_TerrainTransform = ground->transform();
        handler->Initialize();
    }
    // Each call makes a new texture, so comparing pointers is enough to tell one biome from
    // another.
    static std::shared_ptr<Engine::Texture> Texture() { return std::make_shared<Engine::Texture2D>(2, 2); }
    /// A switch at z along the road, which runs toward +z.
    static EndlessTerrainHandler::TerrainData SwitchAt(float z, std::shared_ptr<Engine::Texture> texture,
                                                       float offset) {
        return {std::move(texture), {0, 0, z}, {0, 0, 1}, offset};
    }
    // Reads the copy afresh at each call; it must not be used after CleanUp, when the pointer is
    // null.
    Engine::Material& Shown() { return *handler->DuplicateTerrainMaterial(); }

    Engine::GameObject* ground = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
    std::shared_ptr<Engine::Material> asset;
    EndlessTerrainHandler* handler = nullptr;
};

TEST_F(EndlessTerrainTest, TheFirstTerrainGoesOnAPrivateCopyOfTheMaterial) {
    ASSERT_NE(handler->DuplicateTerrainMaterial(), nullptr);
    EXPECT_NE(renderer->sharedMaterial(), asset);
    EXPECT_EQ(renderer->sharedMaterial().get(), handler->DuplicateTerrainMaterial());
    const auto city = Texture();
    // The true flag marks the first terrain. It fills both texture slots and both height offsets,
    // so the blend gives the same ground on either side of the point.
    handler->InitializeNextTerrain({city, {3, 0, 4}, {0, 0, 1}, 0.25f}, true);
    EXPECT_EQ(Shown().GetTexture("_PrimaryTerrain"), city);
    EXPECT_EQ(Shown().GetTexture("_SecondaryTerrain"), city);
    EXPECT_EQ(Shown().GetVector("_NextTerrainPosition"), (Vector4{3, 0, 4, 0}));
    EXPECT_FLOAT_EQ(Shown().GetFloat("_PrimaryHeightOffset"), 0.25f);
    EXPECT_FLOAT_EQ(Shown().GetFloat("_SecondaryHeightOffset"), 0.25f);
    EXPECT_EQ(asset->GetTexture("_PrimaryTerrain"), nullptr) << "the asset itself is never changed";
    EXPECT_FALSE(handler->NextTerrainPositionShown().has_value()) << "the first terrain queues nothing";
}

TEST_F(EndlessTerrainTest, QueuedSwitchesAreShownOneAtATimeAsTheCarPassesThem) {
    const auto city = Texture();
    const auto jungle = Texture();
    const auto ocean = Texture();
    handler->InitializeNextTerrain({city, {}, {0, 0, 1}, 0.0f}, true);
    // Nothing is shown yet, so the switch at 20 goes straight to the material; the one at 40 finds
    // that place taken and has to wait.
    handler->InitializeNextTerrain(SwitchAt(20, jungle, 0.5f), false);
    handler->InitializeNextTerrain(SwitchAt(40, ocean, 1.0f), false);
    EXPECT_EQ(handler->NextTerrainPositionShown(), (Vector3{0, 0, 20}));
    EXPECT_EQ(handler->PendingTerrainPositions().size(), 1u) << "the second waits";
    EXPECT_EQ(Shown().GetTexture("_PrimaryTerrain"), city);
    EXPECT_EQ(Shown().GetTexture("_SecondaryTerrain"), jungle);
    EXPECT_EQ(Shown().GetVector("_TerrainForward"), (Vector4{0, 0, 1, 0}));

    // The switch faces +z at 20, so a car at 19 is at -1 along the road and a car at 20 is at 0.
    // Passing needs more than 0.
    handler->SetTerrainTilePosition({0.5f, 3, 19}, {0, 30, 0});
    EXPECT_EQ(ground->transform()->position(), (Vector3{1, 0, 2})) << "not passed yet";
    handler->SetTerrainTilePosition({0, 0, 20}, {0, 30, 0});
    EXPECT_EQ(handler->NextTerrainPositionShown(), (Vector3{0, 0, 20})) << "a car on the point does not pass it";

    // At 21 the car is 1 past the point. The ground takes the car's x and z but not its height of
    // 3, and the yaw of 30 but not the pitch of 10 or the roll of 5, so it stays level.
    handler->SetTerrainTilePosition({0.5f, 3, 21}, {10, 30, 5});
    EXPECT_EQ(ground->transform()->position(), (Vector3{0.5f, 0, 21})) << "moved under the car, at height 0";
    EXPECT_NEAR(ground->transform()->eulerAngles().y, 30.0f, 1e-3f);
    EXPECT_NEAR(ground->transform()->eulerAngles().x, 0.0f, 1e-3f);
    EXPECT_EQ(handler->NextTerrainPositionShown(), (Vector3{0, 0, 40})) << "the second is shown at once";
    EXPECT_EQ(Shown().GetTexture("_PrimaryTerrain"), jungle) << "the biome being left becomes the primary";
    EXPECT_EQ(Shown().GetTexture("_SecondaryTerrain"), ocean);
    EXPECT_FLOAT_EQ(Shown().GetFloat("_PrimaryHeightOffset"), 0.5f);
    EXPECT_FLOAT_EQ(Shown().GetFloat("_SecondaryHeightOffset"), 1.0f);

    // Passing 40 uses up the last switch, and the ground moves once more, to z 41.
    handler->SetTerrainTilePosition({0, 0, 41}, {0, 0, 0});
    EXPECT_FALSE(handler->NextTerrainPositionShown().has_value());
    handler->SetTerrainTilePosition({0, 0, 90}, {0, 0, 0});
    EXPECT_EQ(ground->transform()->position(), (Vector3{0, 0, 41})) << "nothing to pass: no further move";
    // The switch at 60 lies behind the car's last position of 90 and is still shown: queuing does
    // not test for passing, only a later SetTerrainTilePosition does.
    handler->InitializeNextTerrain(SwitchAt(60, city, 0.0f), false);
    EXPECT_EQ(handler->NextTerrainPositionShown(), (Vector3{0, 0, 60})) << "the next switch is shown at once";
}

TEST_F(EndlessTerrainTest, ARestartEmptiesTheQueueAndPutsTheTerrainBack) {
    handler->InitializeNextTerrain(SwitchAt(20, Texture(), 0.0f), false);
    handler->InitializeNextTerrain(SwitchAt(40, Texture(), 0.0f), false);
    // At 25 the car passes the switch at 20, so the ground has moved and the one at 40 is shown;
    // the restart then has a moved ground and a shown switch to undo.
    handler->SetTerrainTilePosition({0, 0, 25}, {0, 90, 0});
    handler->PrepareRestart();
    EXPECT_TRUE(handler->PendingTerrainPositions().empty());
    EXPECT_FALSE(handler->NextTerrainPositionShown().has_value());
    EXPECT_EQ(ground->transform()->position(), (Vector3{1, 0, 2}));
    EXPECT_EQ(Shown().GetVector("_TerrainForward"), (Vector4{0, 0, 1, 0}));
    handler->CleanUp();
    EXPECT_FALSE(ground->activeSelf());
    EXPECT_EQ(handler->DuplicateTerrainMaterial(), nullptr);
}

TEST_F(EndlessTerrainTest, WithoutARendererTheHandlerRemovesItself) {
    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<EndlessTerrainHandler>();
    // Initialize marks the component as removed at once, but the reference reads null only after
    // the next frame. Calls made in between must do nothing, so the switch is not queued.
    Engine::Ref<EndlessTerrainHandler> ref = bare;
    bare->Initialize();
    EXPECT_TRUE(bare->IsRemoved());
    bare->InitializeNextTerrain(SwitchAt(20, Texture(), 0.0f), false);
    bare->SetTerrainTilePosition({0, 0, 30}, {});
    EXPECT_TRUE(bare->PendingTerrainPositions().empty());
    Frame();
    EXPECT_EQ(ref.get(), nullptr);
}

// The argument is the distance past the switch point, negative on the side the car comes from. The
// two biomes mix evenly at 0, and 5 units either way is already outside the band.
TEST(EndlessTerrainBlendShader, TheSoftBandLiesAcrossTheSwitchPoint) {
    EXPECT_FLOAT_EQ(EndlessTerrainBlendShader::SecondaryWeight(-5.0f), 0.0f) << "the car's side keeps the primary";
    EXPECT_FLOAT_EQ(EndlessTerrainBlendShader::SecondaryWeight(0.0f), 0.5f);
    EXPECT_FLOAT_EQ(EndlessTerrainBlendShader::SecondaryWeight(5.0f), 1.0f) << "past the point: the new biome";
}

}  // namespace
