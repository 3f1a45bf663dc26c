// The sprite effects: the alpha pulse and its clock, the sequence colour
// channel, colour-ramp sampling, and the pulse ring's growth and fade.
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/motion/AnimatedProperties.h"
#include "engine/motion/Director.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Texture2D.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/effects/ColorRampMappingUtilities.h"
#include "game/framework/effects/PulsingSprite.h"
#include "game/framework/effects/TamselSpritePulsingAnimation.h"
#include "game/framework/effects/TamselSpriteTimeline.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
using Tamsel::Racing::ColorRampMappingUtilities;
using Tamsel::Racing::PulsingSprite;
using Tamsel::Racing::TamselSpritePulsingAnimation;
using Tamsel::Racing::TamselSpriteTimeline;
using Tamsel::Sprites::TamselSprite;

// Checks how the sprite effects turn time and band numbers into alpha, colour and scale. The
// component tests build live game objects in an engine fixture, set public fields directly, step
// the engine with Frame or Frames and read the outcome back from the sprite. The clock and ramp
// arithmetic is reached through static functions, some of it without any engine setup. The ring
// tests extend the same fixture, so they share its raised frame limit and its sprite helper.
constexpr float kPi = std::numbers::pi_v<float>;

class SpriteEffectTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The 5 s frame in the pulse test must arrive as one whole step; a smaller limit would cut
        // it short and the expected clock values would no longer hold.
        Engine::Time::setMaximumDeltaTime(10.0f);  // long frames are part of the cases
    }
    // The component is returned and its game object is reached through it. With no parent the
    // object is created under a null transform; the ring tests pass an owner instead.
    static TamselSprite* NewSprite(const char* name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent ? parent->transform() : nullptr)->AddComponent<TamselSprite>();
    }
};

// --- alpha pulse ------------------------------------------------------------

TEST(TamselSpritePulsingAnimationClock, WrapsByWholeAbsolutePeriodsAndHoldsAtZero) {
    struct Case {
        float time, delta, frequency, expected;
    };
    // One period is 2 pi / |frequency|, so a frequency of pi gives 2 s. The second row runs 0 + 5
    // = 5, takes off two periods and leaves 1. The third lands on 1.5 + 0.5 = 2 and must fold to
    // 0, not stay at 2. With no usable period the delta is dropped and the old time comes back
    // unchanged.
    const Case cases[] = {
        {0.0f, 0.5f, kPi, 0.5f},     // period 2: no wrap yet
        {0.0f, 5.0f, kPi, 1.0f},     // one long frame: two whole periods go
        {1.5f, 0.5f, kPi, 0.0f},     // exactly one period
        {0.0f, 5.0f, -kPi, 1.0f},    // a negative frequency wraps by |period| instead of looping for ever
        {0.25f, 3.0f, 0.0f, 0.25f},  // 0: the clock holds
        {0.25f, 3.0f, NAN, 0.25f},   // not a number: held too
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TamselSpritePulsingAnimation::WrapTime(c.time, c.delta, c.frequency), c.expected, 1e-5f)
            << "time " << c.time << " + " << c.delta << " at frequency " << c.frequency;
}

TEST_F(SpriteEffectTest, PulseRunsThroughTheAlphaRangeAndWrapsLongFrames) {
    TamselSprite* sprite = NewSprite("Glow");
    auto* pulse = sprite->gameObject()->AddComponent<TamselSpritePulsingAnimation>();  // finds the sprite itself
    pulse->m_Frequency = kPi;
    pulse->m_AlphaRange = {0.2f, 1.0f};

    std::vector<float> alphas;
    for (int i = 0; i < 4; ++i) {
        Frame(0.5f);
        alphas.push_back(sprite->Alpha());
    }
    // 0.5 s: the top; 1 s: the middle again; 1.5 s: the bottom; 2 s: a whole period.
    const std::vector<float> expected = {1.0f, 0.6f, 0.2f, 0.6f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(alphas[i], expected[i], 1e-4f) << "frame " << i;
    // At time zero with no offset the pulse stands in the middle of the range, not at either end.
    EXPECT_NEAR(pulse->AlphaAt(0.0f), 0.6f, 1e-5f);

    Frame(5.0f);  // 7 s in all: 3 whole periods and 1 s
    // The clock is checked as well as the alpha because the alpha is 0.6 at both 0 s and 1 s of a
    // period, so by itself it could not show that the wrap left the right remainder.
    EXPECT_NEAR(pulse->Time(), 1.0f, 1e-4f);
    EXPECT_NEAR(sprite->Alpha(), 0.6f, 1e-4f);
}

// A zero frequency has no finite period, so the clock stays put and the offset alone sets the
// phase. The offset counts in cycles, not seconds or radians: 0.25 is sin(pi / 2) = 1, which gives
// 0.6 + 0.4 = 1.0.
TEST_F(SpriteEffectTest, PulseAtZeroFrequencyHoldsThePhaseOfTheOffset) {
    TamselSprite* sprite = NewSprite("Still");
    auto* pulse = sprite->gameObject()->AddComponent<TamselSpritePulsingAnimation>();
    pulse->m_Frequency = 0.0f;
    pulse->m_TimeOffset = 0.25f;  // a quarter cycle: the top
    pulse->m_AlphaRange = {0.2f, 1.0f};
    Frames(3, 0.7f);
    EXPECT_NEAR(sprite->Alpha(), 1.0f, 1e-5f);
    // Three frames of 0.7 s would have brought a running clock to 2.1 s, so zero shows that
    // nothing was added.
    EXPECT_FLOAT_EQ(pulse->Time(), 0.0f);
}

// --- colour channel of sequences ------------------------------------------------

TEST_F(SpriteEffectTest, TimelineColourReachesTheSpriteWhenAskedOrEveryFrame) {
    // The channel is looked up further down by type name and property path, so the types are
    // registered before anything else happens.
    Tamsel::Racing::RegisterGameFrameworkTypes();
    TamselSprite* sprite = NewSprite("Badge");
    auto* timeline = sprite->gameObject()->AddComponent<TamselSpriteTimeline>();
    // No sprite is assigned to the timeline; it has to find the one on its own game object.
    ASSERT_EQ(timeline->Sprite(), sprite);

    // A direct write to the field changes only the timeline. With the refresh flag left at its
    // default, the sprite keeps its white through a frame until the update is asked for.
    timeline->m_Color = Color(0.1f, 0.2f, 0.3f, 0.4f);
    Frame();
    EXPECT_EQ(sprite->Color(), Color(1, 1, 1, 1)) << "not refreshed on its own";
    timeline->UpdateTamselSprite();
    EXPECT_EQ(sprite->Color(), Color(0.1f, 0.2f, 0.3f, 0.4f));

    // Unlike the field write above, the setter hands the colour to the sprite at once, which is
    // why no frame runs before the check.
    timeline->SetColor(Color(1, 1, 0.7f, 1));  // a pressed mode button's blue
    EXPECT_EQ(sprite->Color(), Color(1, 1, 0.7f, 1));

    // A clip writes the channels; with the refresh on the sprite follows each frame.
    const auto* blue = Engine::AnimatedProperties::Find(TamselSpriteTimeline::kTypeName, "m_Color.b");
    ASSERT_NE(blue, nullptr);
    timeline->m_RefreshSpriteOnEngineUpdate = true;
    // The property writes just the blue component of the field and does not touch the sprite. The
    // sprite still has 0.7 in blue at this point, so reading 0.25 after the frame proves that the
    // refresh carried it over.
    blue->set(*timeline, 0.25f);
    EXPECT_FLOAT_EQ(blue->get(*timeline), 0.25f);
    Frame();
    EXPECT_FLOAT_EQ(sprite->Color().b, 0.25f);
}

// Follows one value through the whole chain: curve, clip, track, director, timeline field, sprite.
// The sprite is reached only by the last step, so the refresh flag must be on.
TEST_F(SpriteEffectTest, SequenceClipAnimatesTheTimelineChannel) {
    Tamsel::Racing::RegisterGameFrameworkTypes();
    TamselSprite* sprite = NewSprite("Hud");
    auto* timeline = sprite->gameObject()->AddComponent<TamselSpriteTimeline>();
    timeline->m_RefreshSpriteOnEngineUpdate = true;

    auto clip = std::make_shared<Engine::AnimationClip>("Flash");
    // The empty path addresses the bound object itself, where the timeline component sits. The
    // curve rises from 0 at 0 s to 1 at 1 s, so evaluating at 0.5 s must give an alpha of 0.5.
    clip->SetCurve("", TamselSpriteTimeline::kTypeName, "m_Color.a", Engine::AnimationCurve::Linear(0, 0, 1, 1));
    auto asset = std::make_shared<Engine::SequenceAsset>("Flash");
    asset->AddTrack<Engine::AnimationTrack>("Hud").AddClip(clip, 0.0f);
    auto* director = GameObject::Create("Director")->AddComponent<Engine::Director>();
    director->setPlayableAsset(asset);
    // The binding key has to equal the track name given above, since that name is what joins the
    // track to the game object.
    director->Bind("Hud", sprite->gameObject());
    director->Evaluate(0.5);
    EXPECT_NEAR(timeline->Color().a, 0.5f, 1e-5f);
    // Evaluating fills the timeline field; the sprite follows in the engine update. A frame of
    // zero length runs that update without adding any time.
    Frame(0.0f);
    EXPECT_NEAR(sprite->Color().a, 0.5f, 1e-5f);
}

// --- colour-ramp sampling -----------------------------------------------------

TEST(ColorRampSampling, SamplingColoursAreTheBandCentresInRed) {
    struct Case {
        int index, count;
        float red;
    };
    // The red value is (index + 0.5) / count, the centre of the band: 1.5 / 3 = 0.5, 0.5 / 31 = 1
    // / 62 and 30.5 / 31 = 61 / 62. Using centres keeps the value away from the border between two
    // bands.
    const Case cases[] = {
        {1, 3, 0.5f}, {0, 31, 1.0f / 62.0f}, {2, 3, 5.0f / 6.0f}, {30, 31, 61.0f / 62.0f},
        {0, 0, 0.0f},  // no bands: the bottom row, not a NaN
    };
    for (const Case& c : cases) {
        const Color color = ColorRampMappingUtilities::GetSamplingColor(c.index, c.count);
        EXPECT_FLOAT_EQ(color.r, c.red) << c.index << " of " << c.count;
        EXPECT_EQ(color.g, 0.0f);
        EXPECT_EQ(color.b, 0.0f);
        // Alpha stays at 1 even for the row with no bands, so only red falls back to zero there.
        EXPECT_EQ(color.a, 1.0f);
    }
}

TEST_F(SpriteEffectTest, RampPixelsAreReadInTheMiddleRowOfTheBand) {
    // A 256 x 100 ramp whose red channel tells the column and green the row.
    auto texture = std::make_shared<Engine::Texture2D>(256, 100, Engine::TextureFormat::RGBA32, false);
    // Columns 0 to 255 fit one 8-bit channel exactly, so multiplying a pixel read back by 255
    // returns the column and row it came from.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 256; ++x) texture->SetPixel(x, y, Color(x / 255.0f, y / 255.0f, 0, 1));
    texture->Apply();
    struct Case {
        int index, count;
        float ratio;
        int x, y;
    };
    // The band height is a whole number of rows, 100 / 3 = 33, and half of it is added before the
    // fraction is dropped: band 0 reads row 16 and band 2 reads row 82. Across the width, 0.25 x
    // 256 = 64, and 0.999 x 256 = 255.7 must stay on the last column, 255.
    const Case cases[] = {
        {2, 3, 0.5f, 128, 82},  // bands of 33 rows: 2 x 33 + 16.5, truncated
        {2, 3, -0.5f, 0, 82},   // the ratio is clamped
        {1, 0, 0.25f, 64, 0},   // no bands: row 0
        {0, 3, 0.999f, 255, 16},
    };
    for (const Case& c : cases) {
        const Color pixel = ColorRampMappingUtilities::GetColorOnColorRamp(texture.get(), c.index, c.count, c.ratio);
        EXPECT_NEAR(pixel.r * 255.0f, c.x, 1e-3f) << c.index << " of " << c.count << " at " << c.ratio;
        EXPECT_NEAR(pixel.g * 255.0f, c.y, 1e-3f) << c.index << " of " << c.count << " at " << c.ratio;
    }
    // Without a texture the result is fully transparent black, so a caller can tell it from the
    // opaque pixels used above.
    EXPECT_EQ(ColorRampMappingUtilities::GetColorOnColorRamp(nullptr, 0, 3, 0.5f), Color(0, 0, 0, 0));
}

TEST_F(SpriteEffectTest, TheShippedThreeBandRampHasOneColourPerBand) {
    auto ramp = Engine::RenderAssets::Load<Engine::Texture2D>("UI/Ramps/ThreeBandRamp");
    // Fatal on purpose, because the pointer is used right after this.
    ASSERT_TRUE(ramp);
    std::vector<Color> bands;
    for (int band = 0; band < 3; ++band)
        bands.push_back(ColorRampMappingUtilities::GetColorOnColorRamp(ramp.get(), band, 3, 0.5f));
    EXPECT_NE(bands[0], bands[1]);
    EXPECT_NE(bands[1], bands[2]);
    // Each band reads the same colour across its width.
    for (int band = 0; band < 3; ++band)
        EXPECT_EQ(ColorRampMappingUtilities::GetColorOnColorRamp(ramp.get(), band, 3, 0.0f), bands[band]);
}

// Both lists carry a null in the middle, so an entry after it is coloured only if the null is
// skipped and does not end the loop.
TEST_F(SpriteEffectTest, MeshesAndSpritesTakeTheSamplingColour) {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->setVertices({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)});
    auto other = std::make_shared<Engine::Mesh>();
    other->setVertices({Vector3(0, 0, 0)});
    std::vector<Engine::Mesh*> meshes = {mesh.get(), nullptr, other.get()};
    ColorRampMappingUtilities::SetMeshesToSamplingColor(1, 3, meshes);
    // A mesh receives one colour per vertex, three here and one for the other mesh; band 1 of 3
    // has its centre at 0.5.
    EXPECT_EQ(mesh->colors(), std::vector<Color>(3, Color(0.5f, 0, 0, 1)));
    EXPECT_EQ(other->colors(), std::vector<Color>(1, Color(0.5f, 0, 0, 1)));

    std::vector<TamselSprite*> sprites = {NewSprite("A"), nullptr, NewSprite("B")};
    ColorRampMappingUtilities::SetTamselSpritesToSamplingColor(0, 31, sprites);
    EXPECT_FLOAT_EQ(sprites[0]->Color().r, 1.0f / 62.0f);
    EXPECT_FLOAT_EQ(sprites[2]->Color().r, 1.0f / 62.0f);
}

// --- pulse ring ---------------------------------------------------------------

class PulsingSpriteTest : public SpriteEffectTest {
protected:
    void SetUp() override {
        SpriteEffectTest::SetUp();
        GameObject* owner = GameObject::Create("Pulse");
        // The ring is a child of the object that carries the pulse component. The ring can
        // therefore be switched off and on while the component's own object stays active.
        ring = NewSprite("Ring", owner);
        pulse = owner->AddComponent<PulsingSprite>();
        pulse->m_PulseSprite = ring;
        pulse->m_FinalScale = Vector3(2, 2, 1);
        pulse->m_AnimationDuration = 1.0f;
    }
    // The x axis stands for the whole scale; it ends at 2 in these tests.
    float Scale() const { return ring->transform()->localScale().x; }

    TamselSprite* ring = nullptr;
    PulsingSprite* pulse = nullptr;
};

// The fade is aligned to the end of the growth, so it begins at 1.0 - 0.4 = 0.6 s. Starting from
// an inactive ring also shows that playing switches it on and sets its scale to zero before the
// first frame.
TEST_F(PulsingSpriteTest, RingGrowsFromNothingAndFadesOverTheEndOfItsGrowth) {
    pulse->m_FadeDuration = 0.4f;
    ring->gameObject()->SetActive(false);
    pulse->PlayPulseAnimation();
    EXPECT_TRUE(ring->gameObject()->activeSelf());
    EXPECT_EQ(ring->transform()->localScale(), Vector3(0, 0, 0));

    std::vector<float> alphas;
    float lastScale = 0.0f;
    for (int i = 0; i < 10; ++i) {
        Frame(0.1f);
        EXPECT_GT(Scale(), lastScale) << "growing at frame " << i;
        lastScale = Scale();
        alphas.push_back(ring->Alpha());
    }
    // Entry i is taken after (i + 1) x 0.1 s. Entry 5 is thus the moment the fade begins, still
    // opaque, entry 6 at 0.7 s is the first below 1, and entry 9 is the end of the growth.
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(alphas[i], 1.0f) << "opaque until 0.6 s, at frame " << i;
    EXPECT_LT(alphas[6], 1.0f);
    EXPECT_NEAR(alphas[9], 0.0f, 1e-5f);
    EXPECT_NEAR(Scale(), 2.0f, 1e-5f);
    EXPECT_FALSE(pulse->AnimationSequence().IsActive()) << "plays once";
}

// A fade of 2 s is longer than the growth of 1 s, so its start would lie at -1 s. It begins at
// zero instead, and the ring has not faded out when the growth is over.
TEST_F(PulsingSpriteTest, LongerFadeStartsAtOnceAndStopHidesTheRing) {
    pulse->m_FadeDuration = 2.0f;
    pulse->PlayPulseAnimation();
    Frame(0.1f);
    EXPECT_LT(ring->Alpha(), 1.0f);
    Frames(9, 0.1f);
    EXPECT_GT(ring->Alpha(), 0.0f) << "still visible when the growth ends";

    // The ring is large and partly faded by now, so zero scale and full alpha straight after the
    // call, with no frame between, can only come from a reset.
    pulse->PlayPulseAnimation();  // starts over
    EXPECT_EQ(ring->transform()->localScale(), Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(pulse->CurrentSpriteAlpha(), 1.0f);
    Frame(0.1f);
    pulse->StopAnimation();
    EXPECT_FALSE(ring->gameObject()->activeSelf());
    const float scale = Scale();
    // The pulse was stopped 0.1 s into its growth; a sequence still running would enlarge the ring
    // during these 0.5 s.
    Frames(5, 0.1f);
    EXPECT_EQ(Scale(), scale) << "the killed sequence moves nothing";
}

}  // namespace
