// The terrain paint splash: the frame and ramp colour of the new terrain,
// or of the one painted over when the paint goes between solid and liquid.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/events/GridPainterEvents.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/TerrainParticleEffects.h"
#include "game/rendering/VFXHandler.h"
#include "game/scenery/GridVFXHandler.h"
#include "game/scenery/RenderingSceneTypes.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using namespace Tamsel::Racing;

// Runs paint events through a GridVFXHandler and reads the result off real particle systems. The
// fixture registers one stopped splash with its child under the handler's paint effect key, then
// each table row dispatches a TilePaintedEvent and checks both systems. The two systems are shared
// by all rows, so they have to be stopped and cleared between events.
class GridVFXHandlerTest : public GridTesting::GridTest {
protected:
    void SetUp() override {
        GridTesting::GridTest::SetUp();
        RegisterRenderingSceneTypes();
        MakeGrid(3, 3);
        vfx = Engine::GameObject::Create("Effects")->AddComponent<VFXHandler>();
        splash = Engine::GameObject::Create("Splash", vfx->transform())->AddComponent<Engine::ParticleSystem>();
        child = Engine::GameObject::Create("Drops", splash->transform())->AddComponent<Engine::ParticleSystem>();
        // Starts the splash from rest, so a playing system can only come from a paint event.
        splash->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        auto* terrain = splash->gameObject()->AddComponent<TerrainParticleEffect>();
        terrain->SetChildSystem(child);
        vfx->GetParticleProvider()->AddParticleEffect(GridVFXHandler::TILE_PAINT_PS, terrain);
        paint = Engine::GameObject::Create("GridVFX")->AddComponent<GridVFXHandler>();
        paint->Initialize(vfx);
    }
    void TearDown() override {
        // Pairs with Initialize and comes before the base teardown, so the handler is shut down
        // first.
        paint->Cleanup();
        GridTesting::GridTest::TearDown();
    }

    VFXHandler* vfx = nullptr;
    Engine::ParticleSystem* splash = nullptr;
    Engine::ParticleSystem* child = nullptr;
    GridVFXHandler* paint = nullptr;
};

TEST_F(GridVFXHandlerTest, TheSplashShowsTheNewTerrainOrThePaintedOverOneBetweenSolidAndLiquid) {
    struct Case {
        eTerrainType previous, current;
        int frame;
        float ramp;  // 1 - (colour entry + 0.5) / 6
    };
    // Solving the ramp formula for the entry gives 0, 1, 3, 4 and 2 for the rows in order: 5/12,
    // for example, is 1 - 3.5/6, so entry 3. No two rows share a ramp, so a value left over from
    // the row before fails the check.
    const Case cases[] = {
        {eTerrainType::GRASS, eTerrainType::SAND, 3, 11.0f / 12.0f},  // DIRT
        {eTerrainType::GRASS, eTerrainType::LAVA, 3, 0.75f},          // set up twice: GRASS last
        {eTerrainType::LAVA, eTerrainType::ICE, 4, 5.0f / 12.0f},     // LAVA last
        {eTerrainType::LAVA, eTerrainType::ACID, 4, 0.25f},           // liquid to liquid: once
        {eTerrainType::SWAMP, eTerrainType::MUD, 4, 7.0f / 12.0f},    // WATER both times
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.previous) << " -> " << static_cast<int>(c.current));
        // Without this the splash of the previous row would still be playing, and isPlaying would
        // pass even if the new event did nothing.
        splash->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        TilePaintedEvent::Dispatch(4, c.previous, c.current);
        EXPECT_TRUE(splash->isPlaying());
        // The drops have to match the splash, so the child gets the same checks as its parent.
        for (const Engine::ParticleSystem* system : {splash, child}) {
            EXPECT_FLOAT_EQ(system->textureSheetAnimation().startFrame.constant(), static_cast<float>(c.frame));
            EXPECT_NEAR(system->main().startColor.colorMax.r, c.ramp, 1e-5f);
        }
        EXPECT_EQ(splash->transform()->position(), TileCentre(4));
    }
}

}  // namespace
