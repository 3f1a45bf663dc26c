// Directors and sequences in documents: a director with an inline sequence
// and its bindings read, played on its bound objects, written back the same
// and copied onto the copy's objects; a sequence by resource path shared and
// written as its path; bad values reported, with the sequence still built
// from what was sound.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/motion/Director.h"
#include "tests/support/ContentDocumentTest.h"

using namespace Engine;

namespace {

// Builds templates from JSON text. Problems found while reading a document are checked through
// Reported and issues, while those the director raises itself go to the log and need a
// ScopedLogCapture.
class SequenceContentTest : public EngineTesting::ContentDocumentTest {
protected:
    // This overload hides the base class's Build, so the call inside has to be qualified to reach
    // the two-argument one.
    std::unique_ptr<GameObject> Build(const std::string& document) {
        return ContentDocumentTest::Build(document, "Sequences");
    }
    /// A template whose director has these fields, with children "Door" and "Lamp".
    std::unique_ptr<GameObject> BuildDirector(const std::string& fields) {
        // The fields are pasted in as raw text, so they must be one complete JSON object. The tail
        // then closes the component, the component list and the root, in that order.
        return Build(R"({"name": "Stage", "children": [{"name": "Door"}, {"name": "Lamp"}],
                        "components": [{"type": "Director", "fields": )" +
                     fields + "}]}");
    }
};

// The values are picked so that results can be read off the time. The Slide curve is a straight
// line from 0 at 0 s to 2 at 2 s, so the door's x equals the sequence time, and the lamp is on
// only from 1 to 1.5 s. The bindings name tracks by their name and objects by a path below the
// root.
const char* kDirectorFields = R"({
  "m_PlayableAsset": {"name": "DoorOpens", "duration": 2, "tracks": [
    {"kind": "AnimationTrack", "name": "Door", "clips": [{"start": 0, "duration": 2, "clipIn": 0, "speed": 1,
      "clip": {"name": "Slide", "length": 2, "curves": [{"path": "", "type": "Transform",
               "property": "localPosition.x", "keys": [[0, 0, 1, 1], [2, 2, 1, 1]]}]}}],
     "markers": [{"time": 1.5, "name": "Open"}]},
    {"kind": "ActivationTrack", "name": "Lamp", "postPlaybackState": "Inactive",
     "clips": [{"start": 1, "duration": 0.5}]},
    {"kind": "SignalTrack", "name": "Cues", "muted": true, "markers": [{"time": 0.5, "name": "Knock"}]}]},
  "m_InitialTime": 0.25, "m_WrapMode": "Loop", "m_UpdateMode": "Manual", "m_PlayOnAwake": false, "m_Speed": 2,
  "m_Bindings": [{"track": "Door", "object": {"ref": "Door", "component": "Transform"}},
                 {"track": "Lamp", "object": {"ref": "Lamp"}}]})";

TEST_F(SequenceContentTest, ADirectorReadsItsSequenceAndBindingsPlaysThemAndWritesThemBack) {
    auto root = BuildDirector(kDirectorFields);
    ASSERT_TRUE(root);
    EXPECT_TRUE(issues.empty()) << Issues();
    auto* director = root->GetComponent<Director>();
    ASSERT_NE(director, nullptr);
    const auto& asset = director->playableAsset();
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->name(), "DoorOpens");
    ASSERT_EQ(asset->tracks().size(), 3u);
    EXPECT_DOUBLE_EQ(director->duration(), 2.0);
    EXPECT_DOUBLE_EQ(director->initialTime(), 0.25);
    EXPECT_EQ(director->extrapolationMode(), DirectorWrapMode::Loop);
    EXPECT_EQ(director->timeUpdateMode(), DirectorUpdateMode::Manual);
    EXPECT_FALSE(director->playOnAwake());
    EXPECT_FLOAT_EQ(director->speed(), 2.0f);
    // Tracks keep the order of the document, which is why the muted signal track is found at index
    // 2.
    EXPECT_TRUE(asset->tracks()[2]->muted());
    EXPECT_EQ(asset->tracks()[0]->markers().at(0).name, "Open");

    Transform* door = root->transform()->Find("Door");
    GameObject* lamp = root->transform()->Find("Lamp")->gameObject();
    EXPECT_EQ(director->GetGenericBinding(asset->FindTrack("Door")), door);
    EXPECT_EQ(director->GetGenericBinding(asset->FindTrack("Lamp")), lamp);
    // Evaluate takes a time in the sequence and is not scaled by the director's speed of 2: at
    // 1.25 the door is at x 1.25. The lamp's clip covers 1 to 1.5, so the lamp is on.
    director->Evaluate(1.25);
    EXPECT_NEAR(door->localPosition().x, 1.25f, 1e-4f);
    EXPECT_TRUE(lamp->activeSelf());
    // Going back in time works as well: 0.5 lies before the lamp's clip, so the lamp goes off.
    // This also leaves the door at x 0.5, the value that the last check of this test relies on.
    director->Evaluate(0.5);
    EXPECT_FALSE(lamp->activeSelf());

    // The written document is read and written once more, and the two written forms are compared.
    // Comparing with the source text would fail on harmless differences such as defaults that were
    // left out there.
    const nlohmann::json written = Content::WriteTemplate(*root);
    auto again = Build(written.dump());
    ASSERT_TRUE(again);
    EXPECT_TRUE(issues.empty()) << Issues();
    EXPECT_EQ(Content::WriteTemplate(*again), written);

    // A copy binds its own objects and shares the asset.
    GameObject* copy = Instantiate(root.get());
    // The bindings have to be remapped from the original's children to the copy's. If they still
    // pointed at the original, evaluating the copy at 2.0 would move the original's door from 0.5
    // to 2.
    auto* copied = copy->GetComponent<Director>();
    EXPECT_EQ(copied->playableAsset(), asset);
    EXPECT_EQ(copied->GetGenericBinding(asset->FindTrack("Door")), copy->transform()->Find("Door"));
    copied->Evaluate(2.0);
    EXPECT_NEAR(copy->transform()->Find("Door")->localPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(door->localPosition().x, 0.5f, 1e-4f) << "the original is left as it was";
}

// A resource can be given as a bare string or as an object with a "resource" key. Both spellings
// must lead to the same asset object, not to two equal ones.
TEST_F(SequenceContentTest, ASequenceResourceIsSharedByItsUsersAndWrittenAsItsPath) {
    auto first = BuildDirector(R"({"m_PlayableAsset": "Sequences/TrackPieces/LauncherSpinForward"})");
    auto second = BuildDirector(R"({"m_PlayableAsset": {"resource": "Sequences/TrackPieces/LauncherSpinForward"}})");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(issues.empty()) << Issues();
    const auto& asset = first->GetComponent<Director>()->playableAsset();
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset, second->GetComponent<Director>()->playableAsset());
    EXPECT_EQ(asset->resourcePath(), "Sequences/TrackPieces/LauncherSpinForward");
    // The first director was read from the bare string, yet it is written in the object form, so
    // that form is the one to expect in saved documents.
    const nlohmann::json written = Content::WriteTemplate(*first);
    EXPECT_EQ(written["components"][0]["fields"]["m_PlayableAsset"],
              nlohmann::json({{"resource", "Sequences/TrackPieces/LauncherSpinForward"}}));

    // A path that leads nowhere is reported, but the template itself is still built.
    EXPECT_TRUE(BuildDirector(R"({"m_PlayableAsset": "Sequences/NoSuchSequence"})"));
    EXPECT_TRUE(Reported("no sequence at 'Sequences/NoSuchSequence'")) << Issues();
}

TEST_F(SequenceContentTest, SwappingAssetsCarriesTheBindingsOverByTrackName) {
    auto root = BuildDirector(kDirectorFields);
    ASSERT_TRUE(root);
    auto* director = root->GetComponent<Director>();
    // Taken by value, so the first asset stays alive while the director holds the other one and
    // can be put back later.
    const auto first = director->playableAsset();
    Transform* door = root->transform()->Find("Door");
    auto other = std::make_shared<SequenceAsset>("Other");
    // The new "Door" is an activation track while the old one was an animation track. The binding
    // still carries over, since only the name is matched.
    auto& otherDoor = other->AddTrack<ActivationTrack>("Door");
    auto& bell = other->AddTrack<SignalTrack>("Bell");
    director->SetGenericBinding(&bell, root.get());  // bound ahead of the swap: kept

    director->setPlayableAsset(other);
    EXPECT_EQ(director->GetGenericBinding(&otherDoor), door);
    EXPECT_EQ(director->GetGenericBinding(&bell), root.get());
    ASSERT_EQ(director->trackBindings().size(), 2u) << "the lamp has no track here and its binding went";

    // Swapping back carries the door's binding over again. The lamp's was dropped in the first
    // swap and is not remembered, so its track is now unbound.
    director->setPlayableAsset(first);
    EXPECT_EQ(director->GetGenericBinding(first->FindTrack("Door")), door);
    EXPECT_EQ(director->GetGenericBinding(first->FindTrack("Lamp")), nullptr);
}

TEST_F(SequenceContentTest, BadValuesAreReportedAndLeftOutWhileTheRestPlays) {
    struct Case {
        const char* name;
        const char* track;       // one more track of the sequence
        const char* reported;    // in the issue
        std::size_t tracks;      // the sequence's tracks after reading (a sound "Door" track first)
        float doorClipDuration;  // of the sound track's clip
    };
    // The track count shows how much a bad value costs. A track without a known kind is dropped
    // whole, leaving 1, while a bad clip, marker, key or state leaves its track in place, giving
    // 2.
    const Case cases[] = {
        {"unknown kind", R"({"kind": "SpinTrack", "name": "Spin"})", "'SpinTrack' is not a kind of track", 1, 2.0f},
        {"no kind", R"({"name": "Spin"})", "is not a kind of track", 1, 2.0f},
        {"negative clip start", R"({"kind": "ActivationTrack", "name": "L", "clips": [{"start": -1, "duration": 1}]})",
         "must be a finite time from 0 to 1000000 seconds", 2, 2.0f},
        {"infinite marker time", R"({"kind": "SignalTrack", "name": "S", "markers": [{"time": "Infinity"}]})",
         "must be a finite time from 0 to 1000000 seconds", 2, 2.0f},
        {"clip start past a million seconds",
         R"({"kind": "ActivationTrack", "name": "L", "clips": [{"start": 3e38, "duration": 3e38}]})",
         "must be a finite time from 0 to 1000000 seconds", 2, 2.0f},
        {"NaN clip duration", R"({"kind": "ActivationTrack", "name": "L", "clips": [{"start": 0, "duration": "NaN"}]})",
         "must be a finite time from 0 to 1000000 seconds", 2, 2.0f},
        {"clip without animation", R"({"kind": "AnimationTrack", "name": "A", "clips": [{"start": 0}]})",
         "has no animation", 2, 2.0f},
        {"misspelt key", R"({"kind": "SignalTrack", "name": "S", "marker": []})", "marker: no such field", 2, 2.0f},
        {"bad post-playback state", R"({"kind": "ActivationTrack", "name": "L", "postPlaybackState": "Off"})",
         "must be Active, Inactive, Revert or LeaveAsIs", 2, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sound "Door" track comes first and the case's track follows it, so a reader that
        // stopped at the first problem or threw the sequence away would be caught. The door's clip
        // gives no duration and therefore takes the 2 s length of its animation.
        const std::string fields = std::string(R"({"m_PlayableAsset": {"tracks": [
            {"kind": "AnimationTrack", "name": "Door", "clips": [{"start": 0,
             "clip": {"name": "Slide", "length": 2}}]}, )") +
                                   c.track + "]}}";
        auto root = BuildDirector(fields);
        ASSERT_TRUE(root);
        EXPECT_TRUE(Reported(c.reported)) << Issues();
        const auto& asset = root->GetComponent<Director>()->playableAsset();
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->tracks().size(), c.tracks);
        // FindTrack returns the base type, so the cast also proves that the track kept its kind.
        const auto* door = dynamic_cast<const AnimationTrack*>(asset->FindTrack("Door"));
        ASSERT_NE(door, nullptr);
        ASSERT_EQ(door->clips().size(), 1u);
        EXPECT_FLOAT_EQ(door->clips()[0].duration, c.doorClipDuration);
        // The door's clip ends at 0 + 2 = 2, the latest end allowed here. An infinite or NaN end
        // would fail this comparison. Without the limit on times, 3e38 + 3e38 would overflow a
        // float to infinity.
        for (const auto& track : asset->tracks()) EXPECT_LE(track->EndTime(), 2.0f) << "every time is finite";
    }

    // A negative or non-finite duration gives way to where the tracks end; a bad clip
    // duration takes the clip's length.
    for (const char* duration : {"-1", "\"NaN\"", "\"-Infinity\"", "1e300"}) {
        SCOPED_TRACE(duration);
        auto root = BuildDirector(std::string(R"({"m_PlayableAsset": {"duration": )") + duration + R"(, "tracks": [
            {"kind": "AnimationTrack", "name": "Door", "clips": [{"start": 0.5, "duration": -3,
             "clip": {"name": "Slide", "length": 2}}]}]}})");
        // 1e300 is a finite double but far beyond the range of a float, and it is turned down like
        // the others.
        ASSERT_TRUE(root);
        EXPECT_TRUE(Reported("the tracks decide it")) << Issues();
        // The clip's duration of -3 is replaced by the animation's length of 2, so the track ends
        // at 0.5 + 2 = 2.5 and the sequence takes that as its duration.
        EXPECT_DOUBLE_EQ(root->GetComponent<Director>()->duration(), 2.5);
    }
}

TEST_F(SequenceContentTest, BindingsToMissingTracksOrObjectsAndBadModesAreLoggedAndLeftOut) {
    // The capture has to be in place before the build, because the director logs its complaints
    // while the document is being read.
    ScopedLogCapture capture;
    auto root = BuildDirector(R"({
      "m_PlayableAsset": {"tracks": [{"kind": "ActivationTrack", "name": "Lamp", "clips": [{"duration": 1}]}]},
      "m_WrapMode": 9, "m_UpdateMode": "Sometimes", "m_InitialTime": "NaN", "m_Speed": -2,
      "m_Bindings": [{"track": "Gate", "object": {"ref": "Door"}},
                     {"track": "Lamp", "object": {"ref": "NoSuchChild"}},
                     {"track": "Lamp", "objekt": {"ref": "Lamp"}}]})");
    ASSERT_TRUE(root);
    auto* director = root->GetComponent<Director>();
    // "Gate" names an object that exists but a track that does not, and the two "Lamp" bindings
    // have it the other way round. The first of those points to a missing child, the second
    // misspells the key.
    EXPECT_TRUE(capture->Contains("has no track 'Gate'"));
    EXPECT_TRUE(capture->Contains("the binding of track 'Lamp' names no object"));
    EXPECT_TRUE(capture->Contains("9 is not a wrap mode"));
    EXPECT_TRUE(Reported("NoSuchChild")) << Issues();
    EXPECT_TRUE(Reported("objekt: no such field")) << Issues();
    EXPECT_TRUE(Reported("'Sometimes' is not a value")) << Issues();
    // None of the three bindings may leave a half-filled entry behind.
    EXPECT_TRUE(director->trackBindings().empty());
    // Each bad setting falls back by itself: wrap mode 9 to Hold, "Sometimes" to GameTime, a NaN
    // initial time to 0 and a speed of -2 to 0.
    EXPECT_EQ(director->extrapolationMode(), DirectorWrapMode::Hold);
    EXPECT_EQ(director->timeUpdateMode(), DirectorUpdateMode::GameTime);
    EXPECT_DOUBLE_EQ(director->initialTime(), 0.0);
    EXPECT_FLOAT_EQ(director->speed(), 0.0f);
    director->Evaluate(0.5);  // an unbound track acts on nothing

    // Bindings without an asset have no track to find.
    BuildDirector(R"({"m_Bindings": [{"track": "Lamp", "object": {"ref": "Lamp"}}]})");
    // With no asset the message still names a sequence, using "(none)" in place of the name.
    EXPECT_TRUE(capture->Contains("the sequence '(none)' has no track 'Lamp'"));
}

}  // namespace
