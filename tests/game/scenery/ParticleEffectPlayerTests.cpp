// A grid object's delayed particle player: a play reaches the pooled
// effects after its start delay, and a stop before then cancels it.
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/motion/Tweens.h"
#include "engine/render/ParticleSystem.h"
#include "game/rendering/ParticleEffect.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/VFXHandler.h"
#include "game/scenery/ParticleEffectPlayer.h"
#include "game/scenery/RenderingSceneTypes.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using namespace Tamsel::Racing;

// Drives a ParticleEffectPlayer by advancing tween time by hand and counting how many pooled
// effects play. The fixture registers two stopped effects under one name and gives the player a
// single anchor on a grid piece. Tests then call Play, Stop or CleanUp and move time past the
// half-second start delay to see whether an effect begins.
class ParticleEffectPlayerTest : public GridTesting::GridTest {
protected:
    void SetUp() override {
        GridTesting::GridTest::SetUp();
        RegisterRenderingSceneTypes();
        effects = Engine::GameObject::Create("Effects")->AddComponent<VFXHandler>();
        RacingServices::Set(effects);
        for (int i = 0; i < 2; ++i) {
            Engine::GameObject* spark = Engine::GameObject::Create("Spark", effects->transform());
            spark->AddComponent<Engine::ParticleSystem>()->Stop(
                true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
            effects->GetParticleProvider()->AddParticleEffect("Spark", spark->AddComponent<ParticleEffect>());
        }
        GridObject* piece = MakePiece("Fountain", 1, 1);
        player = piece->gameObject()->AddComponent<ParticleEffectPlayer>();
        player->SetSystemToLoad("Spark");
        // Keeps the player silent until a test calls Play, so the delay is measured from a known
        // moment.
        player->SetPlayOnStart(false);
        player->AddParticleAnchor(Engine::GameObject::Create("Anchor", piece->transform())->transform());
        player->Initialize(piece);
        player->SetDelays(0.5f, 0.25f);
    }
    int Playing() const {
        // Adds each isPlaying result as 0 or 1 over both effects, so the count ranges from 0 to 2.
        int playing = 0;
        for (const auto& effect : effects->GetParticleProvider()->Effects("Spark"))
            playing += effect->ParticleSystem()->isPlaying();
        return playing;
    }
    // Moves the tweens on without running a scene frame, with the same step for both time
    // arguments.
    static void Advance(float seconds) { Engine::Tweening::Tweens::ManualUpdate(seconds, seconds); }

    VFXHandler* effects = nullptr;
    ParticleEffectPlayer* player = nullptr;
};

TEST_F(ParticleEffectPlayerTest, APlayReachesTheEffectsAfterItsDelay) {
    player->Play();
    // 0.4 s is still short of the 0.5 s delay; the next step brings the total to 0.6 s and passes
    // it.
    Advance(0.4f);
    EXPECT_EQ(Playing(), 0);
    Advance(0.2f);
    // Two effects are registered but the player has one anchor, so just one of them plays.
    EXPECT_EQ(Playing(), 1);
}

TEST_F(ParticleEffectPlayerTest, AStopBeforeTheStartDelayMeansTheEffectsNeverPlay) {
    player->Play();
    Advance(0.2f);
    player->Stop(Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // Brings the total to 1.2 s, well past the point where the cancelled play would have begun.
    Advance(1.0f);
    EXPECT_EQ(Playing(), 0);
    player->Play();
    player->CleanUp();
    Advance(1.0f);
    EXPECT_EQ(Playing(), 0) << "clean-up kills a delay still running";
}

}  // namespace
