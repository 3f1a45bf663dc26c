/*
 * Plays sequence assets through a Director and checks its time, the values its tracks write, the
 * markers it pushes and the events it raises. The fixture builds a 2 s sequence, binds its
 * animation track to a lever and puts a marker log on the director's own object. Under game time,
 * frames move the sequence; in manual mode Advance moves it and can push markers, while setTime
 * followed by Evaluate writes the pose and pushes none. Later tests swap in their own assets for
 * fades between clips, activation, signals and material properties.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationClip.h"
#include "engine/motion/AnimatedProperties.h"
#include "engine/motion/Director.h"
#include "engine/motion/SignalReceiver.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;

namespace {

struct Gauge : Behaviour {
    float m_Value = 0.0f;
};

// Keeps marker names in the order they arrive, so the tests can check order and repeats as well as
// presence. It receives them by sitting on the director's object, without a binding.
struct MarkerLog : Behaviour, INotificationReceiver {
    std::vector<std::string> names;
    void OnNotify(Director&, const SequenceTrack&, const Engine::Marker& marker) override {
        names.push_back(marker.name);
    }
};

// Records what the track's mixer is given each frame.
struct WeightMixer : PlayableBehaviourOf<WeightMixer> {
    // Shared with the test, because the mixer is created by the track's factory and destroyed with
    // the playback, while the results are read afterwards.
    std::shared_ptr<std::vector<std::vector<float>>> frames;
    std::shared_ptr<int> destroyed;
    void ProcessFrame(const FrameInfo& info, Object*) override {
        std::vector<float> weights;
        // One weight per clip in the order the clips were added; a clip that is not running at
        // that time still has its entry, with weight 0.
        for (const auto& input : info.inputs) weights.push_back(input.weight);
        frames->push_back(weights);
    }
    void OnPlayableDestroy() override { ++*destroyed; }
};

// Fills the clips of the custom track; the test looks at their weights and not at the tint.
struct TintClip : PlayableBehaviourOf<TintClip> {
    float tint = 0.0f;
};

class DirectorTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Time::setMaximumDeltaTime(10.0f);  // long frames are part of the cases
        // Registered with a getter as well as a setter, so the channel can be read as well as
        // written.
        AnimatedProperties::Register<Gauge>(
            "Gauge", "m_Value", [](Gauge& g, float v) { g.m_Value = v; }, [](const Gauge& g) { return g.m_Value; });

        // A 2 s lever pull: x from 0 to 10, the knob's gauge from 1 to 3, and four markers.
        asset = std::make_shared<SequenceAsset>("Pull");
        auto clip = std::make_shared<AnimationClip>("Lever");
        clip->SetCurve("", "Transform", "localPosition.x", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f));
        clip->SetCurve("Knob", "Gauge", "m_Value", AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 3.0f));
        // The track's name is the key that Bind uses further down.
        asset->AddTrack<AnimationTrack>("Animation Track (1)").AddClip(clip, 0.0f);
        // The markers are added out of time order on purpose: the expected lists are in time
        // order, so the order of adding must not matter.
        auto& signals = asset->AddTrack<SignalTrack>("Signals");
        signals.AddMarker(2.0f, "m2");
        signals.AddMarker(0.0f, "m0");
        signals.AddMarker(1.0f, "m1");
        signals.AddMarker(0.5f, "m0.5");

        lever = GameObject::Create("Lever");
        GameObject* knob = GameObject::Create("Knob");
        // The curve path "Knob" is resolved from the bound object, so the knob has to be a child
        // of the lever under exactly this name.
        knob->transform()->SetParent(lever->transform());
        gauge = knob->AddComponent<Gauge>();

        GameObject* player = GameObject::Create("Player");
        markers = player->AddComponent<MarkerLog>();
        director = player->AddComponent<Director>();
        // Keeps the director idle until a test calls Play, so that each test can set its modes
        // first.
        director->setPlayOnAwake(false);
        director->setPlayableAsset(asset);
        // Bind looks the track up by name, so the asset is set before it.
        EXPECT_TRUE(director->Bind("Animation Track (1)", lever));
        director->played.Add({this, [this](Director*) { events.push_back("played"); }});
        director->paused.Add({this, [this](Director*) { events.push_back("paused"); }});
        director->stopped.Add({this, [this](Director*) { events.push_back("stopped"); }});
    }

    float LeverX() const { return lever->transform()->localPosition().x; }

    std::shared_ptr<SequenceAsset> asset;
    GameObject* lever = nullptr;
    Gauge* gauge = nullptr;
    MarkerLog* markers = nullptr;
    Director* director = nullptr;
    std::vector<std::string> events;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(DirectorTest, HoldStaysOnTheLastFrameAndWritesBoundFields) {
    director->setExtrapolationMode(DirectorWrapMode::Hold);
    director->Play();
    // One second is halfway: x is 5 of 10 and the gauge is 2, between 1 and 3.
    Frames(4, 0.25f);
    EXPECT_DOUBLE_EQ(director->time(), 1.0);
    EXPECT_NEAR(LeverX(), 5.0f, 1e-4f);
    EXPECT_NEAR(gauge->m_Value, 2.0f, 1e-4f) << "a field of a child, written by name";
    // Another 1.5 s would lead to 2.5; the time stays at 2 and the director keeps playing, so no
    // stopped event follows. The marker at 2.0 is pushed once, though several frames are spent
    // there.
    Frames(6, 0.25f);
    EXPECT_DOUBLE_EQ(director->time(), 2.0);
    EXPECT_TRUE(director->isPlaying());
    EXPECT_NEAR(LeverX(), 10.0f, 1e-4f);
    EXPECT_EQ(markers->names, (Names{"m0", "m0.5", "m1", "m2"}));
    EXPECT_EQ(events, (Names{"played"}));
}

TEST_F(DirectorTest, LoopPushesEveryMarkerOncePerPassAlsoWhenFramesLandOnThem) {
    director->setExtrapolationMode(DirectorWrapMode::Loop);
    director->Play();
    // The eighth frame ends at 4 s, which is time 0 of a third pass. That is why the list closes
    // with an extra m0, after the m2 at the same instant.
    Frames(8, 0.5f);  // two passes, every frame ending exactly on a marker
    EXPECT_EQ(markers->names, (Names{"m0", "m0.5", "m1", "m2", "m0", "m0.5", "m1", "m2", "m0"}));
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    EXPECT_TRUE(director->isPlaying());

    markers->names.clear();
    // Starts at 0, whose m0 was pushed by the frame before, so the list begins with m0.5. 4.75 s
    // is two passes of 2 s and 0.75 s more, which puts the lever at 0.75 x 5 = 3.75.
    Frame(4.75f);  // a frame longer than two passes
    EXPECT_EQ(markers->names, (Names{"m0.5", "m1", "m2", "m0", "m0.5", "m1", "m2", "m0", "m0.5"}));
    EXPECT_NEAR(director->time(), 0.75, 1e-6);
    EXPECT_NEAR(LeverX(), 3.75f, 1e-4f);
}

TEST_F(DirectorTest, NoneStopsAtTheEndWithTheLastFrameApplied) {
    director->setExtrapolationMode(DirectorWrapMode::None);
    director->Play();
    // Six frames reach 1.8 s and the seventh would reach 2.1. The pose is written at the end, x
    // 10, before the director stops.
    Frames(6, 0.3f);
    EXPECT_TRUE(director->isPlaying());
    Frame(0.3f);
    EXPECT_FALSE(director->isPlaying());
    EXPECT_EQ(director->state(), PlayState::Stopped);
    EXPECT_NEAR(LeverX(), 10.0f, 1e-4f);
    EXPECT_EQ(markers->names, (Names{"m0", "m0.5", "m1", "m2"}));
    // Frames after the stop must raise no second stopped event and push no further marker.
    Frames(3, 0.3f);
    EXPECT_EQ(events, (Names{"played", "stopped"}));
    EXPECT_EQ(markers->names.size(), 4u);

    // After a stop, Play begins at 0 again; after a pause it goes on from where it was.
    director->Play();  // from the initial time again
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
}

TEST_F(DirectorTest, AMarkerAtAFixedEndThatIsNotExactInAFloatIsPushedOnceAtTheEnd) {
    // 0.3f lies just past a duration of 0.3; the marker must still be pushed on reaching the end.
    struct Case {
        DirectorWrapMode mode;
        int frames;
        Names expected;
    };
    // Six frames of 0.1 s cover the 0.3 s sequence twice. Hold and None reach the end once and
    // must not repeat the marker; Loop reaches it in both passes.
    const Case cases[] = {
        {DirectorWrapMode::Hold, 6, {"end"}},
        {DirectorWrapMode::None, 6, {"end"}},
        {DirectorWrapMode::Loop, 6, {"end", "end"}},  // 0.6 s: two passes
    };
    auto shortAsset = std::make_shared<SequenceAsset>("Short");
    // The duration is a double and the marker time a float, and 0.3f is slightly greater than 0.3.
    // Comparing the two directly would put the marker outside the sequence.
    shortAsset->setFixedDuration(0.3);
    shortAsset->AddTrack<SignalTrack>("Signals").AddMarker(0.3f, "end");
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.mode));
        markers->names.clear();
        // Ends the round before, which under Hold is still playing, so that the next Play starts
        // from the beginning.
        director->Stop();
        director->setExtrapolationMode(c.mode);
        director->setTimeUpdateMode(DirectorUpdateMode::GameTime);
        director->Play(shortAsset);
        Frames(c.frames, 0.1f);
        EXPECT_EQ(markers->names, c.expected);
    }

    markers->names.clear();
    director->Stop();
    director->setTimeUpdateMode(DirectorUpdateMode::Manual);
    director->Play(shortAsset);
    // The arguments are the step, whether to wrap at the end and whether to push markers. The
    // result tells whether the sequence goes on: 0.2 is inside, 0.4 is past the end and gives
    // false.
    EXPECT_TRUE(director->Advance(0.2, false, true));
    EXPECT_FALSE(director->Advance(0.2, false, true));
    EXPECT_EQ(markers->names, (Names{"end"})) << "a hand advance reaching the end";
}

TEST_F(DirectorTest, ManualModeMovesOnlyByHand) {
    director->setTimeUpdateMode(DirectorUpdateMode::Manual);
    director->Play();
    // A whole second of frames passes without moving the time or the lever.
    Frames(5, 0.2f);
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    EXPECT_FLOAT_EQ(LeverX(), 0.0f);

    // Setting the time alone does not move the lever; Evaluate writes the pose, here 1.5 x 5 =
    // 7.5.
    director->setTime(1.5);
    director->Evaluate();
    EXPECT_NEAR(LeverX(), 7.5f, 1e-4f);
    EXPECT_TRUE(markers->names.empty()) << "evaluating pushes no markers";

    // The hand advance: a 2 s sequence at 1.9 advanced by 0.5 ends at 2.
    director->setTime(1.9);
    // Jumping to 1.9 skips earlier markers without pushing them, and they are not made up for
    // later: the advance below yields m2 alone.
    EXPECT_TRUE(markers->names.empty());
    EXPECT_FALSE(director->Advance(0.5, false, true));
    // The time rests at the end although the director has stopped, unlike Stop followed by Play,
    // which leads back to 0.
    EXPECT_DOUBLE_EQ(director->time(), 2.0);
    EXPECT_EQ(markers->names, (Names{"m2"}));
    EXPECT_FALSE(director->isPlaying());
    EXPECT_FALSE(director->Advance(0.5, false, true)) << "a stopped director does not move";
}

TEST_F(DirectorTest, HandAdvanceAcrossAWrapPushesBothSides) {
    director->setTimeUpdateMode(DirectorUpdateMode::Manual);
    director->Play();
    // The first advance includes its starting point, so the marker at 0 is pushed along with m0.5.
    EXPECT_TRUE(director->Advance(0.75, true, true));
    EXPECT_EQ(markers->names, (Names{"m0", "m0.5"}));
    EXPECT_TRUE(director->Advance(1.5, true, true));  // 0.75 -> 2.25, wraps to 0.25
    // The end of the old pass comes before the start of the new one: m1, m2, then m0. The advance
    // stops at 0.25, short of m0.5.
    EXPECT_EQ(markers->names, (Names{"m0", "m0.5", "m1", "m2", "m0"}));
    // Goes from 0.25 to 1.25 past m0.5 and m1, yet the count stays at 5 because marker pushing is
    // turned off.
    EXPECT_TRUE(director->Advance(1.0, true, false));
    EXPECT_EQ(markers->names.size(), 5u) << "signals off";
    EXPECT_NEAR(director->time(), 1.25, 1e-9);
}

TEST_F(DirectorTest, PauseResumeStopAndUnboundTracks) {
    director->Play();
    Frame(0.5f);
    director->Pause();
    // A paused director ignores frames, so the time is still 0.5 when it resumes.
    Frames(2, 0.5f);
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
    director->Play();  // resumes
    Frame(0.5f);
    EXPECT_DOUBLE_EQ(director->time(), 1.0);
    director->Stop();
    // Resuming raises played a second time.
    EXPECT_EQ(events, (Names{"played", "paused", "played", "stopped"}));

    // A director without the binding writes nothing; a destroyed binding is skipped.
    GameObject* other = GameObject::Create("Other");
    // Bindings belong to the director and not to the shared asset. Evaluating at 2.0 would put a
    // bound lever at x 10, but it stays at 5.
    auto* second = other->AddComponent<Director>();
    second->setPlayOnAwake(false);
    second->setPlayableAsset(asset);
    second->setTime(2.0);
    second->Evaluate();
    EXPECT_NEAR(LeverX(), 5.0f, 1e-4f);
    director->setTime(1.0);
    // The binding still names the lever after this, and the Evaluate below must cope with it. The
    // fixture's lever pointer dangles from here on, so LeverX must not be called again in this
    // test.
    Object::DestroyImmediate(lever);
    director->Evaluate();

    ScopedLogCapture capture;
    // Playing without an asset gives a warning and leaves the director stopped.
    auto* empty = GameObject::Create("Empty")->AddComponent<Director>();
    empty->Play();
    EXPECT_TRUE(capture->Contains(LogType::Warning, "no sequence asset"));
    EXPECT_FALSE(empty->isPlaying());
}

TEST_F(DirectorTest, CustomTrackMixesItsClipsByWeight) {
    auto frames = std::make_shared<std::vector<std::vector<float>>>();
    auto destroyed = std::make_shared<int>(0);
    auto sprite = std::make_shared<SequenceAsset>("Sprite");
    auto& track = sprite->AddTrack<CustomTrack>("Sprite Track");
    track.AddClip(0.0f, 1.0f, std::make_shared<TintClip>());
    // Starts at 0.5 and lasts 1 s, so it ends at 1.5, which becomes the duration of the sequence.
    track.AddClip(0.5f, 1.0f, std::make_shared<TintClip>());  // overlaps the first by 0.5
    // A factory and not an instance: the mixer is made for a playback. It captures the shared
    // pointers by value, so they live as long as the track needs them.
    track.setMixer([frames, destroyed] {
        auto mixer = std::make_unique<WeightMixer>();
        mixer->frames = frames;
        mixer->destroyed = destroyed;
        return mixer;
    });
    EXPECT_DOUBLE_EQ(sprite->duration(), 1.5);

    director->setTimeUpdateMode(DirectorUpdateMode::Manual);
    director->Play(sprite);
    // Covers the first clip alone, the middle of the overlap from 0.5 to 1.0, the second clip
    // alone, and a time past the end at 1.5, where neither clip has weight.
    for (double t : {0.25, 0.75, 1.25, 2.0}) {
        director->setTime(t);
        director->Evaluate();
    }
    // Four evaluations give four records, so neither Play nor setTime processes a frame of its own
    // here.
    ASSERT_EQ(frames->size(), 4u);
    EXPECT_EQ((*frames)[0], (std::vector<float>{1.0f, 0.0f}));
    EXPECT_EQ((*frames)[1], (std::vector<float>{0.5f, 0.5f})) << "a cross-fade over the overlap";
    EXPECT_EQ((*frames)[2], (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ((*frames)[3], (std::vector<float>{0.0f, 0.0f}));
    director->Stop();
    EXPECT_EQ(*destroyed, 1) << "the mixer instance ends with the playback";
}

TEST_F(DirectorTest, ActivationTrackAndSignalReceiver) {
    auto show = std::make_shared<SequenceAsset>("Show");
    auto& activation = show->AddTrack<ActivationTrack>("Panel");
    // The panel is active from 0.5 to 1.5 s and inactive in the rest of the sequence.
    activation.AddClip(0.5f, 1.0f);
    activation.setPostPlaybackState(ActivationTrack::PostPlaybackState::Revert);
    show->AddTrack<SignalTrack>("Signals").AddMarker(1.0f, "OnShown");
    // Extends the sequence past the clip's end at 1.5, so the last frame, at 1.75 s, is still
    // inside it.
    show->setFixedDuration(2.0);

    GameObject* panel = GameObject::Create("Panel");
    auto* receiver = director->gameObject()->AddComponent<SignalReceiver>();
    int shown = 0;
    // The reaction refers to a local variable, so no signal may be pushed once the test body has
    // returned.
    receiver->AddReaction("OnShown", [&] { ++shown; });

    director->setPlayableAsset(show);
    // Binds by the track object instead of by name, the other way to do what Bind does.
    director->SetGenericBinding(show->FindTrack("Panel"), panel);
    director->setExtrapolationMode(DirectorWrapMode::Hold);
    director->Play();
    // At 0.25 s the clip has not begun, so the track switches off a panel that was active when
    // created.
    Frame(0.25f);
    EXPECT_FALSE(panel->activeSelf());
    Frame(0.5f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(shown, 0);
    // Moves from 0.75 to 1.75 s: this passes the marker at 1.0 and leaves the active span in a
    // single frame.
    Frame(1.0f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(shown, 1);
    director->Stop();
    EXPECT_TRUE(panel->activeSelf()) << "reverted to how it was before playing";
    EXPECT_EQ(shown, 1);
}

// A renderer's material alpha and a named float, animated by a track: the
// values go to that renderer's property block; the material asset and the
// other renderers drawing with it keep theirs.
TEST_F(DirectorTest, AnimationTrackWritesARenderersMaterialProperties) {
    auto shared = std::make_shared<Material>(std::shared_ptr<Shader>());
    // Alpha starts at 0 and the other channels differ from one another, so the checks can tell an
    // animated value from one copied from the material.
    shared->SetColor("_Color", Color(0.2f, 0.4f, 0.6f, 0.0f));
    shared->SetFloat("_Glow", 1.0f);
    GameObject* quad = GameObject::Create("Quad");
    auto* flashing = quad->AddComponent<MeshRenderer>();
    flashing->setSharedMaterial(shared);
    auto* other = GameObject::Create("Other")->AddComponent<MeshRenderer>();
    other->setSharedMaterial(shared);

    auto fade = std::make_shared<SequenceAsset>("Fade");
    auto clip = std::make_shared<AnimationClip>("Fade");
    clip->SetCurve("", "MeshRenderer", "material._Color.a", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.8f));
    clip->SetCurve("", "MeshRenderer", "material._Glow", AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f));
    // This curve and the next cannot be applied: a transform has no material, and q is no colour
    // element.
    clip->SetCurve("", "Transform", "material._Color.a", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    clip->SetCurve("", "MeshRenderer", "material._Color.q", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    fade->AddTrack<AnimationTrack>("Quad").AddClip(clip, 0.0f);
    director->setPlayableAsset(fade);
    ASSERT_TRUE(director->Bind("Quad", quad));
    director->setExtrapolationMode(DirectorWrapMode::Hold);

    ScopedLogCapture log;
    director->Play();
    // Half a second in, alpha is 0.4 of 0.8 and the glow is 2, halfway from 1 to 3.
    Frames(2, 0.25f);
    const MaterialPropertyBlock& block = flashing->propertyBlock();
    const Color colour = block.GetColor("_Color");
    EXPECT_NEAR(colour.a, 0.4f, 1e-4f);
    EXPECT_NEAR(colour.r, 0.2f, 1e-4f) << "the other channels come from the material";
    EXPECT_NEAR(colour.b, 0.6f, 1e-4f);
    EXPECT_NEAR(block.GetFloat("_Glow"), 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(shared->GetColor("_Color").a, 0.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Glow"), 1.0f);
    // The second renderer shares the material and gets no block, so the fade stays with the bound
    // one.
    EXPECT_FALSE(other->HasPropertyBlock());
    // Two frames have run and there are two bad channels, so each is reported once and not again
    // per frame.
    EXPECT_EQ(log->Count(LogType::Warning), 2) << "a material channel on a transform, and an unknown element";
}
