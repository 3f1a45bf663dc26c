// The material and screen effects: the shared glow copy, the screen fade
// and its callbacks, the menu overlay and its light, the flip-book, the safe
// tween kill, and the shipped effect content.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Texture2D.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/effects/MaterialGlowHandler.h"
#include "game/framework/effects/Overlay.h"
#include "game/framework/effects/SceneAmbienceData.h"
#include "game/framework/effects/ScreenFadeHandler.h"
#include "game/framework/effects/TextureAnimation.h"
#include "game/framework/effects/TweenUtility.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Material;
using Engine::MeshRenderer;
using Engine::Vector3;
using Tamsel::Racing::MaterialGlowHandler;
using Tamsel::Racing::Overlay;
using Tamsel::Racing::ScreenFadeHandler;
using Tamsel::Racing::TextureAnimation;
using Tamsel::Racing::TweenUtility;

// Exercises the material and screen effects by stepping frames and reading colours, textures and
// active flags from the renderers. Most tests follow one pattern: a renderer gets a source
// material, the effect swaps in a copy, and the test compares pointers to see which of the two is
// in use. The effects change only their copy, so the source must come out unaltered. Each effect
// has its own fixture or set-up on a common base, and its fields are filled in before Initialize
// or before its node wakes. Steps of 0.125 s add up exactly, so an end time such as 0.5 s falls on
// a frame.
constexpr float kEffectFrame = 0.125f;  // exact in binary

// For colours that a tween or other arithmetic has produced. Colours that are simply set, or must
// not change, are compared with == instead.
void ExpectEffectColorNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

class MaterialEffectTest : public EngineTesting::EngineTest {
protected:
    // Sets the shared material directly, so the renderer holds the very pointer passed in until an
    // effect replaces it.
    static MeshRenderer* NewRenderer(const char* name, const std::shared_ptr<Material>& material) {
        auto* renderer = GameObject::Create(name)->AddComponent<MeshRenderer>();
        renderer->setSharedMaterial(material);
        return renderer;
    }
    // Each call makes a separate material, so two renderers share one only if they are given the
    // same pointer.
    static std::shared_ptr<Material> NewMaterial(const char* name) {
        auto material = std::make_shared<Material>("Unlit/Transparent");
        material->setName(name);
        return material;
    }
};

// --- tween kill ------------------------------------------------------------------

TEST_F(MaterialEffectTest, TweenUtilityKillsWithOrWithoutCompletion) {
    float value = 0.0f;
    // Counts across both tweens of the test. The final value of 1 therefore covers all four
    // Destroy calls.
    int completed = 0;
    auto make = [&] {
        // Reset here because the tween reads its start value through the getter. Without it the
        // second tween would start from where the first was killed.
        value = 0.0f;
        return Engine::Tweening::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
            .OnComplete([&] { ++completed; });
    };
    auto tween = make();
    Frame(kEffectFrame);
    // Killing without completion leaves the value where it was, between 0 and 1, and does not call
    // OnComplete.
    TweenUtility::Destroy(tween, false);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_LT(value, 1.0f);

    tween = make();
    // No frame has run since this tween was made. Completion alone takes the value from 0 to 1 and
    // calls back once.
    TweenUtility::Destroy(tween, true);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(value, 1.0f);

    TweenUtility::Destroy(tween, true);  // finished already: nothing
    // A default handle refers to no tween, so owners can pass one that was never started.
    TweenUtility::Destroy({}, true);     // absent: nothing
    EXPECT_EQ(completed, 1);
}

// --- glow -------------------------------------------------------------------------

TEST_F(MaterialEffectTest, GlowSharesOneCopyAndStartsFromItsCurrentIntensity) {
    auto source = NewMaterial("Tray");
    source->SetColor(MaterialGlowHandler::GLOW_COLOR_NAME, Color(0.1f, 0.1f, 0.1f, 1));
    MeshRenderer* a = NewRenderer("A", source);
    // Given a different material on purpose. The check after StopGlow can then tell the first
    // renderer's original from B's own.
    MeshRenderer* b = NewRenderer("B", NewMaterial("Other"));
    auto* glow = GameObject::Create("Glow")->AddComponent<MaterialGlowHandler>();
    // Order matters: the copy is made from the first renderer's material, which is also the one
    // kept as the original.
    glow->m_GlowRenderers = {a, b};

    glow->Initialize();
    ASSERT_TRUE(glow->GlowMaterial());
    EXPECT_NE(glow->GlowMaterial(), source);
    EXPECT_EQ(glow->OriginalMaterial(), source);

    glow->StartGlow(1.0f, MaterialGlowHandler::GLOW_COLOR);
    EXPECT_EQ(a->sharedMaterial(), glow->GlowMaterial());
    EXPECT_EQ(b->sharedMaterial(), glow->GlowMaterial()) << "they glow in step";
    // 0.5 s is half of the glow's time, so the red channel must lie between its start of 0.1 and
    // its target.
    Frames(4, kEffectFrame);
    const float half = glow->GlowMaterial()->GetColor(MaterialGlowHandler::GLOW_COLOR_NAME).r;
    EXPECT_GT(half, 0.1f) << "from the copy's value, not from black";
    EXPECT_LT(half, 0.255f);
    Frames(4, kEffectFrame);
    ExpectEffectColorNear(glow->GlowMaterial()->GetColor(MaterialGlowHandler::GLOW_COLOR_NAME),
                          MaterialGlowHandler::GLOW_COLOR);
    EXPECT_EQ(source->GetColor(MaterialGlowHandler::GLOW_COLOR_NAME), Color(0.1f, 0.1f, 0.1f, 1))
        << "the shared material is untouched";

    glow->StartGlow(1.0f, MaterialGlowHandler::FAINT_GLOW_COLOR);
    // One frame of a new 1 s glow, so that StopGlow meets a running tween.
    Frame(kEffectFrame);
    glow->StopGlow(true, true);
    EXPECT_FALSE(glow->GlowTweener().IsActive());
    EXPECT_EQ(glow->GlowMaterial()->GetColor(MaterialGlowHandler::GLOW_COLOR_NAME),
              MaterialGlowHandler::NON_GLOW_COLOR);
    EXPECT_EQ(a->sharedMaterial(), source);
    EXPECT_EQ(b->sharedMaterial(), source) << "every renderer gets the first one's original";
    // 1 s is longer than the stopped glow had left. The colour would move here if its tween were
    // still alive.
    Frames(8, kEffectFrame);
    EXPECT_EQ(glow->GlowMaterial()->GetColor(MaterialGlowHandler::GLOW_COLOR_NAME),
              MaterialGlowHandler::NON_GLOW_COLOR);

    // Holds the copy beyond CleanUp, so it can still be asked whether it was destroyed after the
    // handler has let go of it.
    const std::shared_ptr<Material> copy = glow->GlowMaterial();
    glow->CleanUp();
    Frame(0.0f);  // destruction takes effect at the end of the frame
    EXPECT_TRUE(copy->IsDestroyed());
    EXPECT_FALSE(glow->GlowMaterial());
}

TEST_F(MaterialEffectTest, GlowWithoutRenderersDoesNothing) {
    auto* glow = GameObject::Create("Glow")->AddComponent<MaterialGlowHandler>();
    // With an empty renderer list there is nothing to copy. The later calls must then cope with a
    // missing material and a missing tween.
    glow->Initialize();
    glow->StartGlow(1.0f, MaterialGlowHandler::GLOW_COLOR);
    Frames(2, kEffectFrame);
    glow->StopGlow(true, true);
    glow->CleanUp();
    EXPECT_FALSE(glow->GlowMaterial());
    EXPECT_FALSE(glow->GlowTweener().IsActive());
}

// --- screen fade ------------------------------------------------------------------

class ScreenFadeTest : public MaterialEffectTest {
protected:
    void SetUp() override {
        MaterialEffectTest::SetUp();
        source = NewMaterial("Fade");
        quad = NewRenderer("Quad", source);
        fade = quad->gameObject()->AddComponent<ScreenFadeHandler>();
        // Initialize works on this renderer and this initial colour, so both are set before it is
        // called.
        fade->m_FadeRenderer = quad;
        fade->m_InitialColor = Color(0, 0, 0, 0);
        fade->Initialize();
    }
    // Read through the renderer, so this is the colour actually drawn, from whichever material is
    // in place at the time.
    Color Shown() const { return quad->sharedMaterial()->color(); }

    std::shared_ptr<Material> source;
    MeshRenderer* quad = nullptr;
    ScreenFadeHandler* fade = nullptr;
};

TEST_F(ScreenFadeTest, InitializeHidesAnOwnCopyAndOnlyTheLastFadeCallsBack) {
    const Color sourceColor = source->color();
    EXPECT_NE(quad->sharedMaterial(), source);
    // The quad is disabled while no fade needs it. StartFade enables it again, as checked below.
    EXPECT_FALSE(quad->enabled());
    ExpectEffectColorNear(Shown(), Color(0, 0, 0, 0));

    std::vector<int> calls;
    fade->StartFade(Color(0, 0, 0, 1), 1.0f, false, [&] { calls.push_back(1); });
    EXPECT_TRUE(quad->enabled());
    Frames(4, kEffectFrame);
    // Replaces the first fade halfway. Both would end at 1 s, the first at 0 + 1 and the second at
    // 0.5 + 0.5, so a list with only 2 in it shows that the first one was dropped.
    fade->StartFade(Color(1, 1, 1, 1), 0.5f, true, [&] { calls.push_back(2); });
    // 0.375 s of 0.5 s. The next frame lands exactly on the end.
    Frames(3, kEffectFrame);
    EXPECT_TRUE(calls.empty()) << "the end comes only once the colour is reached";
    Frame(kEffectFrame);
    EXPECT_EQ(calls, std::vector<int>{2});
    ExpectEffectColorNear(Shown(), Color(1, 1, 1, 1));
    EXPECT_FALSE(quad->enabled()) << "hidden at the end when asked";
    // Another second passes, in which neither callback may come again.
    Frames(8, kEffectFrame);
    EXPECT_EQ(calls, std::vector<int>{2});
    EXPECT_EQ(source->color(), sourceColor) << "the shared material keeps its own colour";
}

TEST_F(ScreenFadeTest, StoppedFadeNeverCallsBack) {
    int calls = 0;
    fade->StartFade(Color(0, 0, 0, 1), 0.5f, false, [&] { ++calls; });
    Frame(kEffectFrame);
    // The quad is hidden at once, without waiting for a frame.
    fade->StopFade(true);
    EXPECT_FALSE(quad->enabled());
    // 1.125 s since the start, more than twice the length of the stopped fade.
    Frames(8, kEffectFrame);
    EXPECT_EQ(calls, 0);
}

TEST_F(ScreenFadeTest, SettingTheCurrentColourIsIgnoredUnlessForced) {
    fade->SetFadeColor(Color(0.2f, 0, 0, 1), false);
    ExpectEffectColorNear(Shown(), Color(0.2f, 0, 0, 1));
    // An empty callback is allowed, so a fade may end without telling anyone.
    fade->StartFade(Color(1, 1, 1, 1), 0.25f, false, {});
    // Two frames are the whole 0.25 s. White is now shown while CurrentColor still holds the value
    // last given to SetFadeColor.
    Frames(2, kEffectFrame);
    ExpectEffectColorNear(Shown(), Color(1, 1, 1, 1));
    EXPECT_EQ(fade->CurrentColor(), Color(0.2f, 0, 0, 1)) << "a fade does not update the current colour";

    // Compared with the stored colour and not with the one on screen, so this call changes nothing
    // although the quad is white. After a fade, going back to the stored colour needs the forced
    // form.
    fade->SetFadeColor(Color(0.2f, 0, 0, 1), false);
    ExpectEffectColorNear(Shown(), Color(1, 1, 1, 1));  // ignored: it is the current colour
    fade->SetFadeColor(Color(0.2f, 0, 0, 1), true);
    ExpectEffectColorNear(Shown(), Color(0.2f, 0, 0, 1));

    // Taken before the node goes, because the handler can't be asked for it afterwards.
    const auto copy = fade->DuplicatedMaterial();
    Engine::Object::DestroyImmediate(quad->gameObject());
    Frame(0.0f);
    EXPECT_TRUE(copy->IsDestroyed()) << "the copy goes with the effect";
}

// --- overlay ----------------------------------------------------------------------

class OverlayTest : public MaterialEffectTest {
protected:
    void SetUp() override {
        MaterialEffectTest::SetUp();
        source = NewMaterial("Overlay");
        // The three channels differ from each other and from 0, so a fade that touched more than
        // alpha would show in the colour checks.
        source->setColor(Color(0.1f, 0.2f, 0.3f, 1));
        // Registered before any test calls Initialize, which uses it to give the renderer a copy.
        // Without it the renderer keeps its shared material at that point.
        Tamsel::Racing::RacingServices::Set(duplicator);
        GameObject* root = GameObject::Create("Menu");
        renderer = NewRenderer("OverlayQuad", source);
        renderer->transform()->SetParent(root->transform());
        light = GameObject::Create("Sun")->transform();
        // The overlay sits on the root and not on the quad, so switching the quad off at the end
        // of a hide does not put the overlay itself to sleep.
        overlay = root->AddComponent<Overlay>();
        overlay->m_OverlayRenderer = renderer;
        overlay->m_DirectionalLight = light;
    }
    // Services are shared by all tests of the process, so one left registered would reach the next
    // test. One test removes the duplicator itself, which makes this a second removal.
    void TearDown() override {
        Tamsel::Racing::RacingServices::Remove<Tamsel::Racing::MaterialDuplicator>();
        MaterialEffectTest::TearDown();
    }
    float Alpha() const { return renderer->sharedMaterial()->color().a; }

    std::shared_ptr<Tamsel::Racing::MaterialDuplicator> duplicator =
        std::make_shared<Tamsel::Racing::MaterialDuplicator>();
    std::shared_ptr<Material> source;
    MeshRenderer* renderer = nullptr;
    Engine::Transform* light = nullptr;
    Overlay* overlay = nullptr;
};

TEST_F(OverlayTest, HideDuringAShowFadesFromTheReachedAlphaAndDeactivatesAtTheEnd) {
    overlay->Initialize();
    ASSERT_NE(renderer->sharedMaterial(), source);
    // Switched off to show that ShowOverlay activates the quad by itself.
    renderer->gameObject()->SetActive(false);

    overlay->ShowOverlay(1.0f);
    EXPECT_TRUE(renderer->gameObject()->activeSelf());
    // Showing starts from alpha 0 before any frame has run, although the source colour has alpha
    // 1.
    EXPECT_EQ(Alpha(), 0.0f);
    ExpectEffectColorNear(renderer->sharedMaterial()->color(), Color(0.1f, 0.2f, 0.3f, 0.0f));
    // 0.5 s of the 1 s show, so the alpha is on its way and below the maximum.
    Frames(4, kEffectFrame);
    const float reached = Alpha();
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, Overlay::MAX_OVERLAY);

    // Replaces the running show. Its fade begins at the value in reached, so the alpha does not
    // jump to the maximum first.
    overlay->HideOverlay(1.0f);
    Frame(kEffectFrame);
    EXPECT_LT(Alpha(), reached) << "from the reached alpha down";
    EXPECT_GT(Alpha(), 0.0f);
    // Seven frames, 0.875 s of 1 s. The quad has to stay active until the fade is over, or the
    // rest of it would not be seen.
    Frames(6, kEffectFrame);
    EXPECT_TRUE(renderer->gameObject()->activeSelf()) << "still fading";
    Frame(kEffectFrame);
    EXPECT_FALSE(renderer->gameObject()->activeSelf());
    EXPECT_NEAR(Alpha(), 0.0f, 1e-5f);
    // The overlay also turns the directional light. The test never sets an angle, so these values
    // come from the overlay.
    EXPECT_NEAR(light->localEulerAngles().x, 60.0f, 1e-3f);
    EXPECT_NEAR(light->localEulerAngles().y, 325.3f, 1e-3f);
    EXPECT_EQ(source->color(), Color(0.1f, 0.2f, 0.3f, 1)) << "the shared material is untouched";

    overlay->CleanUp();
    EXPECT_EQ(renderer->sharedMaterial(), source);
}

TEST_F(OverlayTest, ShowDuringAHideCancelsTheDeactivationAndReachesTheMaximum) {
    overlay->Initialize();
    overlay->ShowOverlay(0.5f);
    // Four frames are the full 0.5 s, so the hide below starts from the maximum.
    Frames(4, kEffectFrame);
    EXPECT_NEAR(Alpha(), Overlay::MAX_OVERLAY, 1e-5f);
    overlay->HideOverlay(0.5f);
    // Halfway through the hide, with 0.25 s to go before it would switch the quad off.
    Frames(2, kEffectFrame);
    overlay->ShowOverlay(0.5f);
    // 1 s covers both the new show of 0.5 s and the moment at which the cancelled hide would have
    // ended.
    Frames(8, kEffectFrame);
    EXPECT_TRUE(renderer->gameObject()->activeSelf());
    EXPECT_NEAR(Alpha(), Overlay::MAX_OVERLAY, 1e-5f);
}

TEST_F(OverlayTest, WithoutADuplicatorTheOverlayFadesItsOwnCopy) {
    // Has to happen before Initialize, which is where the duplicator would be used.
    Tamsel::Racing::RacingServices::Remove<Tamsel::Racing::MaterialDuplicator>();
    // The light is optional: showing must work without one.
    overlay->m_DirectionalLight = nullptr;
    overlay->Initialize();  // nothing to do
    EXPECT_EQ(renderer->sharedMaterial(), source);
    overlay->ShowOverlay(0.25f);
    Frames(2, kEffectFrame);
    // Reads material() and not sharedMaterial(), since without a duplicator the fade works on the
    // renderer's own copy.
    EXPECT_NEAR(renderer->material()->color().a, Overlay::MAX_OVERLAY, 1e-5f);
    EXPECT_EQ(source->color().a, 1.0f) << "never the shared material";
    overlay->CleanUp();  // nothing to revert without a duplicator
}

// --- flip-book --------------------------------------------------------------------

class FlipBookTest : public MaterialEffectTest {
protected:
    void SetUp() override {
        MaterialEffectTest::SetUp();
        for (int i = 0; i < 3; ++i) pages.push_back(std::make_shared<Engine::Texture2D>(2, 2));
        source = NewMaterial("Flip");
        source->setMainTexture(pages[0]);
        renderer = NewRenderer("Book", source);
        // Asleep until its textures and rate are set. Each test wakes the node when it is ready,
        // so a test can still change the rate first.
        renderer->gameObject()->SetActive(false);
        // m_Renderer is left unset because the component shares its node with the renderer and
        // finds it there.
        book = renderer->gameObject()->AddComponent<TextureAnimation>();
        book->m_Textures = {pages[0], pages[1], pages[2]};
        book->m_Framerate = 30.0f;
    }
    // Finds the page by texture pointer on the material in use. A result of -1 means it shows none
    // of the three.
    int Page() const {
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (book->SharedMaterial()->mainTexture() == pages[i]) return static_cast<int>(i);
        return -1;
    }

    std::vector<std::shared_ptr<Engine::Texture2D>> pages;
    std::shared_ptr<Material> source;
    MeshRenderer* renderer = nullptr;
    TextureAnimation* book = nullptr;
};

TEST_F(FlipBookTest, ALongFrameStepsOncePerUpdateUntilTheSurplusIsUsed) {
    renderer->gameObject()->SetActive(true);
    Frame(0.0f);  // started: the renderer draws with a copy
    ASSERT_TRUE(book->SharedMaterial());
    EXPECT_NE(renderer->sharedMaterial(), source);
    EXPECT_EQ(Page(), 0);

    std::vector<int> pagesShown;
    // A frame lasts 1/30 s, about 0.0333. The first update steps to 1 and keeps 0.0667, the next
    // steps to 2 and keeps just under 0.0333, and the remaining two have too little for a step.
    book->UpdateAnimation(0.1f);  // at 30 fps, just under three frames in floats
    pagesShown.push_back(Page());
    for (int i = 0; i < 3; ++i) {
        // Adds no time, so any step it makes is paid for by what earlier updates left over.
        book->UpdateAnimation(0.0f);
        pagesShown.push_back(Page());
    }
    EXPECT_EQ(pagesShown, (std::vector<int>{1, 2, 2, 2})) << "one step an update, the first to index 1";
    EXPECT_LT(book->Timer(), 1.0f / 30.0f);
    EXPECT_GT(book->Timer(), 0.03f) << "the rest waits for the next frame's time";

    // About 0.033 s is still on the timer, so adding 0.375 s gives 0.408 s. Three steps of 0.125 s
    // lead from page 2 to 0, 1 and 2 and leave about 0.033 s again.
    book->m_Framerate = 8.0f;  // frames of 0.125 s: 0.375 s more is three steps
    book->UpdateAnimation(0.375f);
    for (int i = 0; i < 3; ++i) {
        // Recorded before the next update, so the first entry is the page reached by the 0.375 s
        // call.
        pagesShown.push_back(Page());
        book->UpdateAnimation(0.0f);
    }
    EXPECT_EQ(pagesShown, (std::vector<int>{1, 2, 2, 2, 0, 1, 2})) << "wraps round the pages";
    EXPECT_EQ(Page(), 2) << "the surplus is used up";
    EXPECT_EQ(source->mainTexture(), pages[0]);

    const auto copy = book->SharedMaterial();
    Engine::Object::DestroyImmediate(renderer->gameObject());
    Frame(0.0f);
    EXPECT_TRUE(copy->IsDestroyed());
}

TEST_F(FlipBookTest, NoFrameRateHoldsThePageAndNoTexturesNeverRun) {
    // With no rate there is no frame length to divide time into. The timer must stay at 0 too, or
    // the stored time would turn pages as soon as a rate was set.
    book->m_Framerate = 0.0f;
    renderer->gameObject()->SetActive(true);
    Frame(0.0f);
    for (int i = 0; i < 5; ++i) book->UpdateAnimation(1.0f);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(book->Timer(), 0.0f);
    // A negative rate would give a negative frame length, which any timer value exceeds. It has to
    // hold the page just as zero does.
    book->m_Framerate = -5.0f;
    book->UpdateAnimation(1.0f);
    EXPECT_EQ(Page(), 0);

    auto* empty = GameObject::Create("Empty")->AddComponent<TextureAnimation>();
    // Set by hand, because this node has no renderer of its own. The missing textures are then the
    // only reason why no copy is made.
    empty->m_Renderer = NewRenderer("Plain", source);
    Frames(3, kEffectFrame);
    EXPECT_FALSE(empty->SharedMaterial());
}

// --- shipped content ----------------------------------------------------------------

TEST_F(MaterialEffectTest, EffectContentReads) {
    // The base fixture here does not register the framework's types, and the ambience asset is of
    // one of them.
    Tamsel::Racing::RegisterGameFrameworkTypes();
    auto ambience =
        Engine::Content::LoadAsset<Tamsel::Racing::SceneAmbienceData>("DataAssets/Effects/MainMenuAmbience");
    ASSERT_TRUE(ambience);
    EXPECT_TRUE(ambience->SkyBoxMaterial());
    EXPECT_EQ(ambience->FogMode(), Engine::FogMode::Exponential);
    EXPECT_GT(ambience->FogDensity(), 0.0f);

    // Built directly and not loaded, so the checks below see the values a field has when no asset
    // sets it.
    const Tamsel::Racing::SceneAmbienceData defaults;
    EXPECT_FLOAT_EQ(defaults.SkyBoxIntensityMultiplier(), 1.3f);
    EXPECT_EQ(defaults.FogColor(), Color(0.5f, 0.85f, 1, 1));
    EXPECT_FLOAT_EQ(defaults.FogDensity(), 0.0001f);

    for (const char* path : {"Effects/Materials/FadeQuad", "Effects/Materials/Overlay", "Effects/Materials/Glow"})
        EXPECT_TRUE(Engine::RenderAssets::Load<Material>(path)) << path;
    // The glow handler writes its colour under this name, so the shipped material has to have that
    // property.
    EXPECT_TRUE(
        Engine::RenderAssets::Load<Material>("Effects/Materials/Glow")->HasColor(MaterialGlowHandler::GLOW_COLOR_NAME));
    for (const char* path : {"Effects/FlipBook/Page0", "Effects/FlipBook/Page1", "Effects/FlipBook/Page2"})
        EXPECT_TRUE(Engine::RenderAssets::Load<Engine::Texture2D>(path)) << path;
}

}  // namespace
