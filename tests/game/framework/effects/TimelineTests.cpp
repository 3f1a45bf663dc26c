// The sprite track of sequences (the mixer's blend, its chosen name and the
// defaults it restores), track and virtual-camera binding, and sequence
// documents.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/rig/ShotClip.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "game/framework/timelines/SpriteSequenceDocument.h"
#include "game/framework/timelines/TamselSpriteBehaviour.h"
#include "game/framework/timelines/TamselSpriteTrack.h"
#include "game/framework/timelines/TimelineUtility.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Color;
using Engine::Director;
using Engine::GameObject;
using Engine::PlayableBehaviour;
using Engine::SequenceAsset;
using Tamsel::Racing::TimelineUtility;
using Tamsel::Racing::Timelines::SpriteSequenceDocument;
using Tamsel::Racing::Timelines::Behaviours::TamselSpriteBehaviour;
using Tamsel::Racing::Timelines::Behaviours::TamselSpriteMixerBehaviour;
using Tamsel::Racing::Timelines::Playables::TamselSpriteAsset;
using Tamsel::Racing::Timelines::Playables::TamselSpriteTrack;
using Tamsel::Sprites::TamselSprite;

// Checks that sprite clips on a sequence blend onto a bound sprite, that the sprite gets its old
// look back, and that sequences are bound and read as expected. The fixture sets up one blue
// sprite as the default look and a red and a green clip. Mixer tests feed weights straight to the
// mixer, while the shipped sequence goes through a director, which must have its asset before a
// binding can find a track. The binding and document tests build small assets in memory. Colours
// are compared with a tolerance because blending adds up rounded floats.
void ExpectMixedColorNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

class SpriteTrackTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Flow::RegisterFlowUiTypes();
        // A fatal failure in SetUp also keeps the test body from running, so the bodies can use
        // the sprite without checking it for null.
        atlas = Engine::Content::LoadAsset<Tamsel::Sprites::TamselSpriteAtlasData>("UI/Atlases/Buttons");
        ASSERT_TRUE(atlas);
        sprite = GameObject::Create("Badge")->AddComponent<TamselSprite>();
        sprite->SetCurrentSprite("Button_Up");
        sprite->SetAtlasData(atlas);
        // Blue is the default look, and the clips are pure red and pure green. Each source
        // therefore has a colour channel to itself, and a mixed colour shows the weights directly.
        sprite->SetColor(Color(0, 0, 1, 1));
    }

    /// One evaluated frame of the mixer with two clips at these weights.
    void Mix(TamselSpriteMixerBehaviour& mixer, float first, float second, Engine::Object* bound) {
        // The inputs point at the fixture's own clips and not at copies, so a test that edits a
        // clip between two calls changes what the mixer sees next.
        const PlayableBehaviour::Input inputs[] = {{&red, first}, {&green, second}};
        PlayableBehaviour::FrameInfo info;
        info.inputs = inputs;
        mixer.ProcessFrame(info, bound);
    }

    std::shared_ptr<Tamsel::Sprites::TamselSpriteAtlasData> atlas;
    TamselSprite* sprite = nullptr;
    // Built anew with the fixture for each test, so a test may alter the clip without affecting
    // another.
    TamselSpriteBehaviour red = [] {
        TamselSpriteBehaviour b;
        b.m_Color = Color(1, 0, 0, 1);
        b.m_SpriteName = "Button_Down";
        return b;
    }();
    TamselSpriteBehaviour green = [] {
        TamselSpriteBehaviour b;
        b.m_Color = Color(0, 1, 0, 1);
        b.m_SpriteName = "Button_Disabled";
        return b;
    }();
};

TEST_F(SpriteTrackTest, MixerBlendsByWeightAndNamesTheHeaviestClipAboveHalf) {
    struct Case {
        float first, second;
        Color color;
        const char* name;
    };
    // The colour is the weighted sum of the clips plus the default for whatever weight is missing:
    // 0.2 red and 0.5 green leave 1 - 0.7 = 0.3 blue. The name follows the heaviest clip once the
    // sum of the weights exceeds 0.5. It is the sum that counts: at 0.3 and 0.3 neither clip
    // passes one half, yet a clip name is used.
    const Case cases[] = {
        {0.2f, 0.2f, Color(0.2f, 0.2f, 0.6f, 1), "Button_Up"},    // 0.6 of the default; the sum is not above 0.5
        {0.3f, 0.3f, Color(0.3f, 0.3f, 0.4f, 1), "Button_Down"},  // equal weights: the first wins
        {0.2f, 0.5f, Color(0.2f, 0.5f, 0.3f, 1), "Button_Disabled"}, {0.0f, 0.0f, Color(0, 0, 1, 1), "Button_Up"},
        {0.0f, 1.0f, Color(0, 1, 0, 1), "Button_Disabled"},
    };
    // One mixer serves all the cases in turn. The row with zero weights comes after blended ones,
    // so it returns to blue only if the mixer blends from the remembered default and not from the
    // sprite's current colour.
    TamselSpriteMixerBehaviour mixer;
    for (const Case& c : cases) {
        Mix(mixer, c.first, c.second, sprite);
        ExpectMixedColorNear(sprite->Color(), c.color);
        EXPECT_EQ(sprite->CurrentSprite(), c.name) << c.first << " and " << c.second;
    }
    // Taking the default again on the second case would have stored the first blend, (0.2, 0.2,
    // 0.6).
    EXPECT_EQ(mixer.DefaultColor(), Color(0, 0, 1, 1)) << "remembered on the first frame only";

    green.m_SpriteName.clear();  // a clip without a name keeps the default
    // At full weight the clip would otherwise set its name; with an empty one the name goes back
    // to the default, while the colour still turns green.
    Mix(mixer, 0.0f, 1.0f, sprite);
    EXPECT_EQ(sprite->CurrentSprite(), "Button_Up");

    // The sprite is green after the last mix, so blue here shows that destroying the playable
    // writes the remembered look back. The mixer then counts as uninitialised again.
    mixer.OnPlayableDestroy();
    EXPECT_EQ(sprite->Color(), Color(0, 0, 1, 1));
    EXPECT_EQ(sprite->CurrentSprite(), "Button_Up");
    EXPECT_FALSE(mixer.IsInitialized());
}

// The bound object may be of another type or null. In both cases the mixer must remember nothing,
// since a default stored here would be written back to something when the playable is destroyed.
TEST_F(SpriteTrackTest, MixerLeavesAnythingButASpriteAlone) {
    TamselSpriteMixerBehaviour mixer;
    GameObject* other = GameObject::Create("NotASprite");
    Mix(mixer, 1.0f, 0.0f, other);
    Mix(mixer, 1.0f, 0.0f, nullptr);
    EXPECT_FALSE(mixer.IsInitialized());
    EXPECT_EQ(mixer.BoundSprite(), nullptr);
    // With nothing remembered there is nothing to restore, and the fixture's sprite, which was
    // never bound, keeps its colour.
    mixer.OnPlayableDestroy();
    EXPECT_EQ(sprite->Color(), Color(0, 0, 1, 1));
}

TEST_F(SpriteTrackTest, ShippedSequenceBlendsTwoClipsOnTheBoundSpriteAndRestoresItWhenStopped) {
    auto asset = SpriteSequenceDocument::Load("Timelines/BadgeHighlight");
    ASSERT_TRUE(asset);
    auto* track = dynamic_cast<TamselSpriteTrack*>(asset->FindTrack("Badge"));
    ASSERT_NE(track, nullptr);
    // The test indexes clips 0 and 1 below, so any other count has to end it here.
    ASSERT_EQ(track->clips().size(), 2u);

    auto* director = GameObject::Create("Director")->AddComponent<Director>();
    director->setPlayOnAwake(false);
    // Manual mode, together with no play on awake, leaves the calls to Evaluate as the only thing
    // that picks the time.
    director->setTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
    director->setPlayableAsset(asset);
    // The binding searches the director's asset for the track name, so it comes after the asset is
    // set; it is also in place before playback starts.
    TimelineUtility::Bind(director, "Badge", sprite);
    director->Play();

    // Where the clips overlap their weights cross; before it the first rules.
    std::vector<std::string> names;
    // The samples fall inside the first clip, just after the second starts, just before the first
    // ends and near the end of the second. All but the first are computed from the clips
    // themselves, so new timings in the document move them along.
    for (double t : {0.25, track->clips()[1].start + 0.01, track->clips()[0].start + track->clips()[0].duration - 0.01,
                     static_cast<double>(track->clips()[1].start + track->clips()[1].duration - 0.05)}) {
        director->Evaluate(t);
        names.push_back(sprite->CurrentSprite());
    }
    // The expected names are read from the loaded clips and not written out here, so the test
    // checks which clip wins and does not depend on the sprites the document uses.
    const auto* first = dynamic_cast<const TamselSpriteBehaviour*>(track->clips()[0].behaviour.get());
    const auto* second = dynamic_cast<const TamselSpriteBehaviour*>(track->clips()[1].behaviour.get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(names[0], first->SpriteName());
    EXPECT_EQ(names[1], first->SpriteName()) << "the second has just begun";
    EXPECT_EQ(names[2], second->SpriteName()) << "the first is nearly over";
    EXPECT_EQ(names[3], second->SpriteName());

    // The last evaluation left the second clip's look on the sprite; stopping must undo it just as
    // destroying the mixer does in the test above.
    director->Stop();
    EXPECT_EQ(sprite->Color(), Color(0, 0, 1, 1));
    EXPECT_EQ(sprite->CurrentSprite(), "Button_Up");
}

// --- binding ------------------------------------------------------------------------

TEST_F(SpriteTrackTest, BindTakesTheFirstTrackOfTheNameOnly) {
    // Two tracks share one name, so the name alone is ambiguous and the order in which they were
    // added decides.
    auto asset = std::make_shared<SequenceAsset>("Twins");
    auto& a = asset->AddTrack<TamselSpriteTrack>("Icon");
    auto& b = asset->AddTrack<TamselSpriteTrack>("Icon");
    auto* director = GameObject::Create("Director")->AddComponent<Director>();
    director->setPlayOnAwake(false);

    TimelineUtility::Bind(director, "Icon", sprite);  // no asset yet: nothing
    director->setPlayableAsset(asset);
    // The call made before the asset was set left nothing behind that could be applied later;
    // binding has to be repeated once the asset is there.
    EXPECT_EQ(director->GetGenericBinding(&a), nullptr);

    TimelineUtility::Bind(director, "Icon", sprite);
    EXPECT_EQ(director->GetGenericBinding(&a), sprite);
    EXPECT_EQ(director->GetGenericBinding(&b), nullptr);
    // These last two calls have no result to compare. They pass when an unknown name and a null
    // director return quietly.
    TimelineUtility::Bind(director, "Missing", sprite);  // no such track: nothing
    TimelineUtility::Bind(nullptr, "Icon", sprite);
}

// The shots are matched by display name within one track. The name WideCam also appears in a
// second track called Cameras, and that copy shows whether the search goes on past the first.
TEST_F(SpriteTrackTest, BindVirtualCameraNamesTheMatchingShotsOfTheFirstTrack) {
    auto asset = std::make_shared<SequenceAsset>("Intro");
    auto shot = [](const char* name) {
        auto clip = std::make_shared<Engine::Rig::ShotClip>();
        clip->DisplayName = name;
        return clip;
    };
    auto wide = shot("WideCam");
    auto close = shot("CloseCam");
    auto later = shot("WideCam");
    auto& cameras = asset->AddTrack<Engine::CustomTrack>("Cameras");
    cameras.AddClip(0.0f, 1.0f, wide);
    // It lies between the two shots, so the walk over the clips has to cope with a behaviour that
    // is not a shot.
    cameras.AddClip(1.0f, 1.0f, std::make_shared<TamselSpriteBehaviour>());  // another kind: skipped
    cameras.AddClip(2.0f, 1.0f, close);
    asset->AddTrack<Engine::CustomTrack>("Cameras").AddClip(0.0f, 1.0f, later);

    auto* director = GameObject::Create("Director")->AddComponent<Director>();
    director->setPlayOnAwake(false);
    director->setPlayableAsset(asset);
    GameObject* rig = GameObject::Create("BuilderRig");
    // Two things happen for a matching shot: its camera reference gets the camera's name, and the
    // director learns which object that name stands for.
    TimelineUtility::BindVirtualCamera(director, "Cameras", "WideCam", rig);

    EXPECT_EQ(wide->VirtualCamera->exposedName, "WideCam");
    // The shot holds only a name, so the object can be found only by asking the director that was
    // bound.
    EXPECT_EQ(wide->VirtualCamera->Resolve(*director), rig);
    EXPECT_EQ(close->VirtualCamera->exposedName, "");
    EXPECT_EQ(later->VirtualCamera->exposedName, "") << "later tracks of the name are not visited";
    // CloseCam does exist as a shot, but not in a track called Nowhere, so it must stay unnamed.
    TimelineUtility::BindVirtualCamera(director, "Nowhere", "CloseCam", rig);
    EXPECT_EQ(close->VirtualCamera->exposedName, "");
}

// --- documents ----------------------------------------------------------------------

TEST_F(SpriteTrackTest, DocumentsWithBadPartsKeepWhatReads) {
    // The faults are placed at different levels: an ease that is text, a colour with two numbers,
    // a clip that is a bare number and a track of unknown kind. Each may cost only its own field,
    // clip or track, and the valid parts around it must survive.
    const auto document = nlohmann::json::parse(R"({
        "duration": 3,
        "tracks": [
            {"kind": "TamselSpriteTrack", "name": "Badge", "clips": [
                {"start": 0, "duration": 2, "easeIn": "soon", "m_Color": [1, 0], "m_SpriteName": "Icon_Play"},
                7],
             "markers": [{"time": 1, "name": "Half"}]},
            {"kind": "Wobble", "name": "Odd"},
            {"kind": "SignalTrack", "name": "Signals", "markers": [{"time": 2.5, "name": "End"}]}]})");
    auto asset = SpriteSequenceDocument::Read(document, "Broken");
    ASSERT_TRUE(asset);
    // The length comes from the document; the last clip ends at 2 s and the last marker sits at
    // 2.5 s, so neither would give 3.
    EXPECT_DOUBLE_EQ(asset->duration(), 3.0);
    ASSERT_EQ(asset->tracks().size(), 2u) << "the unknown kind is left out";
    auto* badge = dynamic_cast<TamselSpriteTrack*>(asset->FindTrack("Badge"));
    ASSERT_NE(badge, nullptr);
    // The bare 7 is dropped, while the clip before it stays although two of its fields do not
    // read.
    ASSERT_EQ(badge->clips().size(), 1u);
    EXPECT_EQ(badge->clips()[0].easeIn, 0.0f);
    const auto* clip = dynamic_cast<const TamselSpriteBehaviour*>(badge->clips()[0].behaviour.get());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Color(), Color(1, 1, 1, 1)) << "a bad colour keeps the default";
    EXPECT_EQ(clip->SpriteName(), "Icon_Play");
    EXPECT_EQ(badge->markers().size(), 1u);
    EXPECT_EQ(asset->FindTrack("Signals")->markers().at(0).name, "End");

    // A root that is not an object, or a document that is not found, yields a null asset instead
    // of an empty one.
    EXPECT_FALSE(SpriteSequenceDocument::Read(nlohmann::json::array(), "NotAnObject"));
    EXPECT_FALSE(SpriteSequenceDocument::Load("Timelines/DoesNotExist"));
}

}  // namespace
