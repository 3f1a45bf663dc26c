// The payoff scenes' small components: the colour swap keeps each sprite's
// alpha and switches particles only with the target colours, the light rays
// turn at their rotations per minute forever, and the renderer fader.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/payoffs/Godrays.h"
#include "game/payoffs/PayoffColorSwap.h"
#include "game/payoffs/RacePayoffAlphaController.h"
#include "tests/game/mainmenu/payoffs/PayoffTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Sprites::TamselSprite;

// Checks three payoff components on objects built in code, without opening a payoff scene. Each
// test fills the component's fields directly, runs a frame so that it starts, then calls its
// methods and reads the results off the sprite, particle system, transform or material it acts on.
// The fader also needs Initialize() before frames have an effect, and CleanUp() ends that effect.
class PayoffWidgetTest : public PayoffTesting::PayoffTest {};

TEST_F(PayoffWidgetTest, TheColourSwapKeepsSpriteAlphaAndSwitchesParticlesOnlyForTheTarget) {
    Engine::GameObject* root = Engine::GameObject::Create("Background");
    auto* sprite = Engine::GameObject::Create("Sprite", root->transform())->AddComponent<TamselSprite>();
    // The alpha of 0.4 differs from the alpha of 1 in both swap colours, so a swap that copied the
    // whole colour would show.
    sprite->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.4f));
    auto* stop = Engine::GameObject::Create("Stop", root->transform())->AddComponent<Engine::ParticleSystem>();
    auto* start = Engine::GameObject::Create("Start", root->transform())->AddComponent<Engine::ParticleSystem>();
    stop->Play(true);
    start->Stop(true);
    auto* swap = root->AddComponent<PayoffColorSwap>();
    // The first colour is the target, applied by SwapColors(true); the second is applied by
    // SwapColors(false).
    swap->m_SpriteColorSwaps.push_back({{Engine::Ref<TamselSprite>(sprite)}, {1, 0, 0, 1}, {0, 0, 1, 1}});
    swap->m_ParticlesToStop.emplace_back(stop);
    swap->m_ParticlesToStart.emplace_back(start);
    Frame();

    swap->SwapColors(false);
    EXPECT_TRUE(stop->isPlaying()) << "the secondary colours leave the particles alone";
    EXPECT_FALSE(start->isPlaying());
    EXPECT_FLOAT_EQ(sprite->Color().b, 1.0f);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.4f);

    swap->SwapColors(true);
    EXPECT_FALSE(stop->isPlaying());
    EXPECT_TRUE(start->isPlaying());
    EXPECT_FLOAT_EQ(sprite->Color().r, 1.0f);
    EXPECT_FLOAT_EQ(sprite->Color().b, 0.0f);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.4f) << "the sprite keeps its own alpha";
}

TEST_F(PayoffWidgetTest, LightRaysTurnAtTheirRotationsPerMinuteForever) {
    Engine::GameObject* root = Engine::GameObject::Create("Godrays");
    Engine::Transform* anchor = Engine::GameObject::Create("Rays", root->transform())->transform();
    auto* ray = Engine::GameObject::Create("Ray", anchor)->AddComponent<TamselSprite>();
    auto* godrays = root->AddComponent<Godrays>();
    // A speed of 2 turns a minute about z is 2 * 360 / 60 = 12 degrees a second, so 90 degrees
    // take 7.5 s. The last value, 0.5, is the alpha the ray is expected to reach.
    godrays->m_RotationAnchors.push_back({Engine::Ref<Engine::Transform>(anchor), {0, 0, 2}, {}, 0.5f});
    godrays->GatherSprites();
    ASSERT_EQ(godrays->m_RotationAnchors[0].m_Sprites.size(), 1u);
    Frame();  // started: the rotation runs and the sprites are at full alpha
    EXPECT_FLOAT_EQ(ray->Alpha(), 0.5f);
    // Two turns a minute: a quarter turn every 7.5 s, over several minutes.
    float seconds = 0.0f;
    // Forty quarters are 300 s, ten full turns, long enough to show a rotation that stops after a
    // turn or drifts. Each quarter is 30 frames of 0.25 s.
    for (int quarter = 1; quarter <= 40; ++quarter) {
        while (seconds < quarter * 7.5f - 1e-3f) {
            Frame(0.25f);
            seconds += 0.25f;
        }
        const float z = anchor->localEulerAngles().z;
        const float expected = std::fmod(quarter * 90.0f, 360.0f);
        // Angles wrap, so the difference is taken to the nearest full turn: 359.9 against 0 counts
        // as 0.1 off, not 359.9.
        const float off = std::fabs(std::remainder(z - expected, 360.0f));
        EXPECT_LT(off, 0.5f) << "at " << seconds << " s: z " << z;
    }
    EXPECT_TRUE(godrays->IsRotating());
    godrays->Cleanup();
    EXPECT_FALSE(godrays->IsRotating());
}

TEST_F(PayoffWidgetTest, TheFaderSetsTheAlphaOfItsRenderersOwnMaterialsWhileInitialised) {
    auto duplicator = std::make_shared<MaterialDuplicator>();
    RacingServices::Set(duplicator);
    auto shared = std::make_shared<Engine::Material>("Standard");
    // Distinct channel values let the green check below tell a change of alpha alone from a
    // replaced colour.
    shared->setColor(Engine::Color(0.2f, 0.3f, 0.4f, 1.0f));
    Engine::GameObject* root = Engine::GameObject::Create("Payoff");
    auto* renderer = Engine::GameObject::Create("Mesh", root->transform())->AddComponent<Engine::MeshRenderer>();
    renderer->setSharedMaterial(shared);
    auto* fader = root->AddComponent<RacePayoffAlphaController>();
    fader->m_ToAlpha.emplace_back(renderer);
    fader->m_AlphaAmount = 0.25f;
    Frame();
    EXPECT_FLOAT_EQ(shared->color().a, 1.0f) << "nothing before Initialize";

    fader->Initialize();
    Frame();
    ASSERT_NE(renderer->sharedMaterial(), shared) << "the renderer got its own copy";
    EXPECT_FLOAT_EQ(renderer->sharedMaterial()->color().a, 0.25f);
    EXPECT_FLOAT_EQ(renderer->sharedMaterial()->color().g, 0.3f);
    EXPECT_FLOAT_EQ(shared->color().a, 1.0f) << "the shared material is untouched";

    fader->CleanUp();
    EXPECT_EQ(renderer->sharedMaterial(), shared);
    // With the shared material back on the renderer, a fader still at work would now write 0 into
    // it; the alpha staying at 1 shows that CleanUp() ended the fading.
    fader->m_AlphaAmount = 0.0f;
    Frame();
    EXPECT_FLOAT_EQ(shared->color().a, 1.0f);
}

}  // namespace
