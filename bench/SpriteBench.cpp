// Atlas sprites: switching an image to another that shares its material (a
// mesh rebuild, no load), and one frame of 1,000 sprites playing the HudIcons
// flip-book loop or following animated index and alpha channels. A frame of
// them may not allocate once they run (allocs_per_frame stays 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/sprites/TamselAnimationCurveSprite.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "framework/flow_ui/sprites/animations/TamselAnimatedSprite.h"
#include "framework/flow_ui/sprites/animations/TamselSpriteAnimationData.h"

namespace {

using namespace Tamsel::Sprites;

// Prepares atlas sprites for three measurements and reports an error instead of timing anything
// when the content is absent. The sprites are created, given the shared atlas and run through
// their states before measuring starts, so first-use growth is left out. The frame benchmarks then
// call the sprites' own update methods directly, without an engine tick, which limits the figures
// to sprite work. Each measured run ends by resetting the application.
std::shared_ptr<TamselSpriteAtlasData> StartSpriteBench() {
    Bench::StartApplication(Tamsel::Flow::RegisterFlowUiTypes);
    Engine::Screen::setDpi(132.0f);
    return Engine::Content::LoadAsset<TamselSpriteAtlasData>("UI/Atlases/HudIcons");
}

void BM_SpriteSwitchSharingAMaterial(benchmark::State& state) {
    const auto atlas = StartSpriteBench();
    if (!atlas) {
        state.SkipWithError("the HudIcons atlas was not found (set RALLUX_RESOURCES_DIR)");
        return;
    }
    auto* sprite = Engine::GameObject::Create("Icon")->AddComponent<TamselSprite>();
    sprite->SetAtlasData(atlas);
    // Shows both images once before measuring, so that their first use is not counted. The sprite
    // is left on Star.
    sprite->SwitchSprite("Heart");
    sprite->SwitchSprite("Star");
    bool heart = false;
    Bench::MeasureAllocations(
        state,
        [&] {
            // Flips before switching: the first pass selects Heart while Star is showing, so each
            // call is a real change of image and not a repeat of the current one.
            heart = !heart;
            sprite->SwitchSprite(heart ? "Heart" : "Star");
        },
        "allocs_per_switch");
    Engine::Application::Reset();
}
BENCHMARK(BM_SpriteSwitchSharingAMaterial);

void BM_AnimatedSpritesFrame(benchmark::State& state) {
    const auto atlas = StartSpriteBench();
    Engine::GameObject* clips = Engine::Content::LoadTemplate("Templates/UI/Sprites/HudIconAnimations");
    if (!atlas || clips == nullptr) {
        state.SkipWithError("the HudIcons atlas or its clips were not found (set RALLUX_RESOURCES_DIR)");
        return;
    }
    auto* data = Engine::Instantiate(clips)->GetComponent<Animations::TamselSpriteAnimationData>();
    std::vector<Animations::TamselAnimatedSprite*> sprites;
    for (int i = 0; i < state.range(0); ++i) {
        auto* sprite = Engine::GameObject::Create("Animated")->AddComponent<Animations::TamselAnimatedSprite>();
        sprite->SetAtlasData(atlas);
        sprite->SetAnimationData(data);
        // Starting frames 0 to 3 are dealt out in turn, so neighbouring sprites are at different
        // points of the loop and do not all change image together.
        sprite->PlayFromFrame("Twinkle", i % 4);
        sprites.push_back(sprite);
    }
    // Every frame of the loop once, so meshes and colours have their sizes.
    for (int frame = 0; frame < 60; ++frame) Engine::Application::Tick(1.0f / 60.0f);
    Bench::MeasureAllocations(state, [&] {
        // Called by hand on the listed sprites; the engine does not tick here, so its other work
        // is not in the figure.
        for (auto* sprite : sprites) sprite->Update();
    });
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Application::Reset();
}
BENCHMARK(BM_AnimatedSpritesFrame)->Arg(1000);

void BM_AnimationCurveSpritesFrame(benchmark::State& state) {
    const auto atlas = StartSpriteBench();
    if (!atlas) {
        state.SkipWithError("the HudIcons atlas was not found (set RALLUX_RESOURCES_DIR)");
        return;
    }
    std::vector<TamselAnimationCurveSprite*> sprites;
    for (int i = 0; i < state.range(0); ++i) {
        auto* sprite = Engine::GameObject::Create("Curve")->AddComponent<TamselAnimationCurveSprite>();
        sprite->SetAtlasData(atlas);
        sprite->SetIsAnimatingSpriteId(true);
        sprite->SetIsAnimatingAlpha(true);
        sprite->SetIsAnimatingRenderer(true);
        sprites.push_back(sprite);
    }
    // What a clip writes each frame: an index running over the three images and a fading alpha.
    auto frameOf = [&sprites](std::int64_t frame) {
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            // A 90-frame cycle shifted by one frame per sprite, giving values from 0 up to just
            // under 3. Sprite 0 at frame 45 gets 45 / 30 = 1.5, and sprite 5 gets 50 / 30, about
            // 1.67.
            const float t = static_cast<float>((frame + static_cast<std::int64_t>(i)) % 90) / 30.0f;
            sprites[i]->SetAnimationSpriteId(t);
            // Fades in step with the index: t = 1.5 gives alpha 0.5. Since t stays below 3, alpha
            // ends near 0.011 and never reaches zero.
            sprites[i]->SetAlpha(1.0f - t / 3.0f);
            // Comes after both setters, so the values written for this frame are the ones it works
            // from.
            sprites[i]->LateUpdate();
        }
    };
    // One full cycle takes each sprite through all 90 phases before counting begins.
    for (std::int64_t frame = 0; frame < 90; ++frame) frameOf(frame);
    // Restarting at 0 continues the warm-up without a jump, because frame 90 would have the same
    // phase.
    std::int64_t frames = 0;
    Bench::MeasureAllocations(state, [&] { frameOf(frames++); });
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Application::Reset();
}
BENCHMARK(BM_AnimationCurveSpritesFrame)->Arg(1000);

}  // namespace
