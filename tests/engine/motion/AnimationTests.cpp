/*
 * Runs animation clips against small test behaviours and reads the written fields back. A curve
 * names a child path, a component type and a channel; the value reaches the object through a
 * setter registered in SetUp, through the fields a content type describes, or through the engine's
 * own Transform channels. Most tests start a clip on an Animation component and step time with
 * Frame or Frames, while others sample at a chosen time without a frame. Channels and content
 * types have to be registered before a clip that uses them is sampled. The last test takes another
 * route and builds the component from a JSON document, with clips loaded from a temporary resource
 * folder.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationClip.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/motion/AnimatedProperties.h"
#include "engine/motion/Animation.h"
#include "engine/runtime/EngineTypes.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;

namespace {

// Describes no fields, so its channels are the two setters that SetUp registers by name.
struct Dial : Behaviour {
    float m_Ratio = 0.0f;
    Color m_Color;
};

// A content type whose serialized fields are animatable without registering channels.
struct FieldDial : Behaviour {
    float m_Level = 0.0f;
    Color m_Tint = Color::white;
    int m_Count = 0;
    bool m_On = false;
    // The strings here are the channel names that curves use. An element of the colour is reached
    // with a suffix, as in "m_Tint.g".
    static void DescribeFields(FieldTable<FieldDial>& f) {
        f.Field("m_Level", &FieldDial::m_Level);
        f.Field("m_Tint", &FieldDial::m_Tint);
        f.Field("m_Count", &FieldDial::m_Count);
        f.Field("m_On", &FieldDial::m_On);
    }
};

class AnimationTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A cap of 10 s lets the steps used here, at most 0.5 s, count in full.
        Time::setMaximumDeltaTime(10.0f);
        AnimatedProperties::Register<Dial>("Dial", "m_Ratio", [](Dial& d, float v) { d.m_Ratio = v; });
        // Just the blue element gets a setter, so a curve on it leaves the rest of the colour
        // alone.
        AnimatedProperties::Register<Dial>("Dial", "m_Color.b", [](Dial& d, float v) { d.m_Color.b = v; });
    }

    // A clip of `length` seconds moving the dial's ratio from 0 to `length`.
    static std::shared_ptr<AnimationClip> RatioClip(std::string name, float length) {
        auto clip = std::make_shared<AnimationClip>(std::move(name));
        // The line has slope 1, so m_Ratio reads as the clip time in seconds: a 2 s clip at 1.5 s
        // writes 1.5.
        clip->SetCurve("", "Dial", "m_Ratio", AnimationCurve::Linear(0.0f, 0.0f, length, length));
        return clip;
    }

    // Borrowed pointers for the test body; nothing is deleted through them.
    struct Rig {
        GameObject* go;
        Dial* dial;
        Animation* animation;
    };
    static Rig MakeRig(const char* name) {
        GameObject* go = GameObject::Create(name);
        Dial* dial = go->AddComponent<Dial>();
        Animation* animation = go->AddComponent<Animation>();
        animation->AddClip(RatioClip("Start", 2.0f));
        animation->AddClip(RatioClip("Cycle", 1.0f));
        return {go, dial, animation};
    }
};

}  // namespace

TEST_F(AnimationTest, ClipEndsAfterItsLengthWithTheLastFrameApplied) {
    Rig rig = MakeRig("Loading");
    ASSERT_TRUE(rig.animation->Play("Start"));
    EXPECT_FLOAT_EQ(rig.animation->GetState("Start")->length(), 2.0f);
    Frames(3, 0.5f);
    EXPECT_TRUE(rig.animation->IsPlaying("Start"));
    EXPECT_NEAR(rig.dial->m_Ratio, 1.5f, 1e-5f);
    // From 1.5 s the two steps lead to 2.1 s, past the 2 s length. The final write has to be taken
    // at the clip's end, so the dial shows 2.0 and not 2.1.
    Frame(0.3f);
    Frame(0.3f);
    EXPECT_FALSE(rig.animation->isPlaying());
    EXPECT_FLOAT_EQ(rig.dial->m_Ratio, 2.0f);
    // Rewinding resets the state's time without sampling again, which is why the dial still holds
    // 2.0 while the time is 0.
    EXPECT_FLOAT_EQ(rig.animation->GetState("Start")->time(), 0.0f) << "a stopped clip rewinds";
}

TEST_F(AnimationTest, DisablingFreezesAPlayingClipUntilEnabledAgain) {
    Rig shown = MakeRig("Shown");
    Rig hidden = MakeRig("Hidden");
    // An inactive object drops out of FindObjectsOfType, so the pause loop below reaches the shown
    // rig alone.
    hidden.go->SetActive(false);
    EXPECT_EQ(FindObjectsOfType<Animation>().size(), 1u) << "only components on active objects";

    shown.animation->Play("Start");
    Frame(0.5f);
    // What the global pause does: disable each playing animation, later enable it.
    for (Animation* a : FindObjectsOfType<Animation>())
        if (a->isPlaying()) a->setEnabled(false);
    // One second passes while the component is disabled. None of it may be caught up later: after
    // enabling, a 0.25 s frame leads from 0.5 to 0.75.
    Frames(4, 0.25f);
    EXPECT_NEAR(shown.dial->m_Ratio, 0.5f, 1e-5f);
    EXPECT_TRUE(shown.animation->isPlaying()) << "frozen, still playing";
    shown.animation->setEnabled(true);
    Frame(0.25f);
    EXPECT_NEAR(shown.dial->m_Ratio, 0.75f, 1e-5f);
}

TEST_F(AnimationTest, LoopSpeedAndPlayingAnotherClip) {
    Rig rig = MakeRig("Rig");
    // The state pointer is read again after another clip has been played, so it has to stay valid
    // across Play.
    AnimationState* cycle = rig.animation->GetState("Cycle");
    cycle->setWrapMode(WrapMode::Loop);
    cycle->setSpeed(2.0f);
    rig.animation->Play("Cycle");
    Frames(5, 0.25f);  // 2.5 clip seconds
    EXPECT_TRUE(rig.animation->IsPlaying("Cycle"));
    // Normalized time keeps counting passes instead of wrapping: 2.5 s over a 1 s clip gives 2.5,
    // while the curve is sampled at the fraction 0.5.
    EXPECT_NEAR(cycle->normalizedTime(), 2.5f, 1e-5f);
    EXPECT_NEAR(rig.dial->m_Ratio, 0.5f, 1e-5f);

    // Stopping and rewinding the other clip happens inside Play; no frame runs before the two
    // checks.
    rig.animation->Play("Start");
    EXPECT_FALSE(rig.animation->IsPlaying("Cycle")) << "playing a clip stops the others";
    EXPECT_FLOAT_EQ(cycle->time(), 0.0f);
    // The speed is set after Play and still applies to the running clip.
    rig.animation->GetState("Start")->setSpeed(2.0f);
    // 4 x 0.25 s at speed 2 is exactly 2 clip seconds, so landing on the end already counts as
    // finished.
    Frames(4, 0.25f);
    EXPECT_FALSE(rig.animation->isPlaying()) << "2 s at speed 2 ends after 1 s";

    // Opened before the two failing calls so that it holds their messages. An unknown clip name is
    // a warning and a false return; a null clip is an error and leaves the clip count at 2.
    ScopedLogCapture capture;
    EXPECT_FALSE(rig.animation->Play("Missing"));
    EXPECT_TRUE(capture->Contains(LogType::Warning, "Missing"));
    rig.animation->AddClip(nullptr);
    EXPECT_EQ(capture->Count(LogType::Error), 1u);
    EXPECT_EQ(rig.animation->GetClipCount(), 2);
}

TEST_F(AnimationTest, DefaultClipPlaysByItselfAndSamplingHoldsAtANormalizedTime) {
    GameObject* go = GameObject::Create("Reel");
    Dial* dial = go->AddComponent<Dial>();
    Animation* animation = go->AddComponent<Animation>();
    // Setting the default clip is enough for playback: the first frame starts it without a call to
    // Play.
    animation->setClip(RatioClip("Spin", 4.0f));
    Frame(0.5f);
    EXPECT_TRUE(animation->IsPlaying("Spin")) << "played automatically on start";

    AnimationState* spin = animation->GetState("Spin");
    spin->setSpeed(0.0f);
    // A quarter of the 4 s clip is 1 s, where the ratio curve has the value 1.0.
    spin->setNormalizedTime(0.25f);
    // Writes the pose at once, without waiting for a frame.
    animation->Sample();
    EXPECT_FLOAT_EQ(dial->m_Ratio, 1.0f);
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(dial->m_Ratio, 1.0f) << "speed 0 holds";
}

// Samples a clip directly on an object that has no Animation component. The path "" means the
// sampled root and "Hint" its child of that name.
TEST_F(AnimationTest, PropertyCurvesWriteNamedChannelsAndSkipUnknownOnes) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Hint");
    child->transform()->SetParent(root->transform());
    Dial* dial = child->AddComponent<Dial>();

    AnimationClip clip("Colours");
    // Halfway from 1.0 to 0.7 is 0.85, the value checked after sampling at 0.5 s.
    clip.SetCurve("Hint", "Dial", "m_Color.b", AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.7f));
    clip.SetCurve("", "Transform", "localScale.y", AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f));
    // This curve finds its component but no such channel, and the next finds no such child. Each
    // costs one warning, and the two good curves are still applied.
    clip.SetCurve("Hint", "Dial", "m_Missing", AnimationCurve::Constant(0.0f, 1.0f, 5.0f));
    clip.SetCurve("Nowhere", "Dial", "m_Ratio", AnimationCurve::Constant(0.0f, 1.0f, 5.0f));

    ScopedLogCapture capture;
    clip.SampleAnimation(root, 0.5f);
    EXPECT_NEAR(dial->m_Color.b, 0.85f, 1e-5f);
    EXPECT_NEAR(root->transform()->localScale().y, 2.0f, 1e-5f);
    // The ratio stays 0, so a curve whose path is not found is not redirected to another object's
    // Dial.
    EXPECT_FLOAT_EQ(dial->m_Ratio, 0.0f);
    EXPECT_EQ(capture->Count(LogType::Warning), 2u);

    clip.SetCurve("Hint", "Dial", "m_Missing", AnimationCurve());  // an empty curve removes the channel
    EXPECT_EQ(clip.curves().size(), 3u);
}

TEST_F(AnimationTest, ChannelsFallBackToTheSerializedFieldsOfContentTypes) {
    RegisterEngineTypes();
    // Registered under a qualified name, while the curves below say plain "FieldDial"; lookups
    // accept either form. This has to come before the clip plays.
    TypeRegistry::Register<FieldDial, Behaviour>("Tamsel.Testing.FieldDial");
    GameObject* go = GameObject::Create("Gauge");
    FieldDial* dial = go->AddComponent<FieldDial>();

    auto clip = std::make_shared<AnimationClip>("Fill");
    clip->SetCurve("", "FieldDial", "m_Level", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f));
    clip->SetCurve("", "FieldDial", "m_Tint.g", AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    clip->SetCurve("", "FieldDial", "m_Count", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f));
    clip->SetCurve("", "FieldDial", "m_On", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    // A colour has no element q, so this channel cannot be resolved and accounts for the single
    // warning.
    clip->SetCurve("", "FieldDial", "m_Tint.q", AnimationCurve::Constant(0.0f, 1.0f, 1.0f));

    ScopedLogCapture capture;
    Animation* animation = go->AddComponent<Animation>();
    animation->AddClip(clip);
    animation->Play("Fill");
    Frame(0.25f);
    EXPECT_EQ(capture->Count(LogType::Warning), 1u) << "the channel that names no element";
    EXPECT_NEAR(dial->m_Level, 0.5f, 1e-5f);
    EXPECT_NEAR(dial->m_Tint.g, 0.75f, 1e-5f);
    EXPECT_FLOAT_EQ(dial->m_Tint.r, 1.0f);
    // The curve gives 2.5 at 0.25 s and the integer field takes 3; at 0.75 s it gives 7.5 and the
    // field takes 8. Halves round up here, not to the even neighbour and not down.
    EXPECT_EQ(dial->m_Count, 3);
    // The bool channel follows a curve from 0 to 1: 0.25 leaves it false and 0.75 makes it true.
    EXPECT_FALSE(dial->m_On);
    Frame(0.5f);
    EXPECT_EQ(dial->m_Count, 8);
    EXPECT_TRUE(dial->m_On);
    EXPECT_TRUE(AnimatedProperties::IsRegistered("Tamsel.Testing.FieldDial"));
    // A field that DescribeFields does not list has no channel, and the lookup returns null.
    EXPECT_EQ(AnimatedProperties::Find("FieldDial", "m_Missing"), nullptr);
}

TEST_F(AnimationTest, ClipFieldsOfADocumentLoadTheClipsTheyName) {
    RegisterEngineTypes();
    EngineTesting::TempDir resources;
    // The root has to point at the temporary folder before the template is built, since building
    // it loads the clips.
    Resources::SetRoot(resources.path());
    const auto clips = resources.path() / "Clips";
    // The file is Clips/Show.json under the root; documents name it "Clips/Show", without the
    // extension.
    ASSERT_TRUE(FileUtil::WriteAllAtomic(clips / "Show.json", R"({"name": "Show", "length": 0.5,
        "events": [{"time": 0.5, "functionName": "OnShown"}]})"));
    ASSERT_TRUE(FileUtil::WriteAllAtomic(clips / "Hide.json", R"({"name": "Hide", "length": 0.25})"));
    // The list holds four forms of entry: an object with a resource path, a plain path, an inline
    // clip and a path with no file behind it. The default clip repeats the first path.
    const auto document = nlohmann::json::parse(R"({"name": "Panel", "components": [{"type": "Animation", "fields": {
        "m_Animations": [{"resource": "Clips/Show"}, "Clips/Hide", {"name": "Inline", "length": 2},
                         {"resource": "Clips/Missing"}],
        "m_Animation": {"resource": "Clips/Show"}}}]})");
    ScopedLogCapture capture;
    std::vector<ContentIssue> issues;
    std::unique_ptr<GameObject> root = Content::BuildTemplate(document, "Tests/ClipForms", &issues);
    ASSERT_NE(root, nullptr);
    // An ASSERT, because the next lines index into the list.
    ASSERT_EQ(issues.size(), 1u) << "only the missing clip is a problem";
    EXPECT_EQ(issues[0].kind, eContentIssue::DanglingReference);
    // The index is zero-based, so [3] is the fourth entry.
    EXPECT_EQ(issues[0].place, "Panel: Animation.m_Animations[3]");

    const Animation* animation = root->GetComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    // Four entries less the missing one; the default clip is the same as "Show" and adds no
    // fourth.
    EXPECT_EQ(animation->GetClipCount(), 3);
    // Loading the same path again yields the same instance, which lets the checks compare
    // pointers.
    const auto show = AnimationClip::LoadAsset("Clips/Show");
    EXPECT_EQ(animation->sharedClip(), show) << "{\"resource\": path} names the shared resource clip";
    EXPECT_EQ(animation->GetClip("Show"), show.get());
    EXPECT_EQ(show->events().size(), 1u);
    EXPECT_EQ(animation->GetClip("Hide"), AnimationClip::LoadAsset("Clips/Hide").get()) << "a plain path names it too";
    ASSERT_NE(animation->GetClip("Inline"), nullptr) << "an object without \"resource\" is an inline clip";
    EXPECT_FLOAT_EQ(animation->GetClip("Inline")->length(), 2.0f);
}
