// Mixers (groups, snapshots, transitions), audio components in content
// documents, and the capture written as a WAV file.
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/FileUtil.h"
#include "engine/Time.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "tests/engine/audio/AudioTestUtil.h"

using namespace Engine;
using namespace AudioTesting;

namespace {

// Checks mixer loading, snapshot transitions and audio components read from JSON, then the capture
// written to disk. The tests advance the engine with Frame and Frames, where a 1/60 s frame adds
// 800 samples at 48000 Hz, and read results from group volumes or from the interleaved stereo
// samples of Mix(). Mixers come either from a shipped asset or from JSON inside the test, so a
// change to that asset's groups also changes what the tests here expect.
class AudioMixerTest : public AudioTest {};

// Neither snapshot names SFX, so its own -6 dB shows through. Loud leaves Master unnamed while
// Quiet puts it at -80, so going to Quiet moves two levels of the tree at once and the mix has to
// multiply both gains.
std::shared_ptr<AudioMixer> TwoSnapshotMixer(AudioMixerUpdateMode mode = AudioMixerUpdateMode::Normal) {
    auto mixer = AudioMixer::FromJson(nlohmann::json::parse(R"({
        "groups": {"name": "Master", "children": [{"name": "Music"}, {"name": "SFX", "volume": -6}]},
        "snapshots": [{"name": "Loud", "volumes": {"Music": 0}},
                      {"name": "Quiet", "volumes": {"Music": -20, "Master": -80}}]})"),
                                      "Test", "test mixer");
    mixer->setUpdateMode(mode);
    return mixer;
}

}  // namespace

TEST_F(AudioMixerTest, TheShippedMixerHasItsGroupsAndDefaultSnapshot) {
    auto mixer = AudioMixer::LoadAsset("Audio/Mixers/AudioMixer");
    ASSERT_NE(mixer, nullptr);
    std::vector<std::string> paths;
    for (const auto& group : mixer->groups()) paths.push_back(group->path());
    // Groups are listed depth first, a parent before its children: SFXDefault follows SFX and
    // comes before VO. The comparison covers order as well as content.
    EXPECT_EQ(paths,
              (std::vector<std::string>{"Master", "Master/Music", "Master/SFX", "Master/SFX/SFXDefault", "Master/VO"}));
    const auto matching = mixer->FindMatchingGroups("SFXDefault");
    ASSERT_EQ(matching.size(), 1u);
    EXPECT_EQ(matching.front()->name(), "SFXDefault");
    EXPECT_EQ(mixer->FindMatchingGroups("SFX").size(), 2u) << "a sub-path matches every group whose path holds it";
    ASSERT_NE(mixer->FindSnapshot("Default"), nullptr);
    EXPECT_EQ(mixer->currentSnapshot(), mixer->FindSnapshot("Default").get());
    EXPECT_EQ(mixer->FindSnapshot("Nope"), nullptr);
    // A weak pointer owns nothing, so after the reset below only the group handles in `matching`
    // and `group` can keep the mixer alive.
    std::weak_ptr<AudioMixer> watch = mixer;
    auto group = matching.front();
    mixer.reset();
    EXPECT_FALSE(watch.expired()) << "a group's handle keeps its mixer";
}

TEST_F(AudioMixerTest, ASnapshotTransitionMovesVolumesLinearlyInDecibelsOnTheMixersClock) {
    auto mixer = TwoSnapshotMixer();
    auto music = mixer->FindMatchingGroups("Music").front();
    auto sfx = mixer->FindMatchingGroups("SFX").front();
    EXPECT_FLOAT_EQ(sfx->volumeDecibels(), -6.0f) << "a group's own volume where a snapshot names none";
    // The clip lasts 10 s, longer than the frames run below, so a zero in the mix comes from the
    // gains and not from the clip's end.
    AudioSource* source = Source(Level(1.0f, 10 * kRate));
    source->setOutputAudioMixerGroup(music);
    source->Play();

    mixer->FindSnapshot("Quiet")->TransitionTo(1.0f);
    Frames(30);
    EXPECT_NEAR(music->volumeDecibels(), -10.0f, 1e-3f) << "half way in time is half way in decibels";
    // size() - 2 is the left sample of the newest frame. Half way, Music stands at -10 dB (gain
    // 0.316) and Master at -40 dB (gain 0.01), so the clip's level of 1.0 arrives as about
    // 0.00316.
    EXPECT_NEAR(Mix()[Mix().size() - 2], std::pow(10.0f, -10.0f / 20.0f) * std::pow(10.0f, -40.0f / 20.0f), 1e-5f)
        << "the mix hears the group and the master above it";
    Time::setTimeScale(0.0f);
    Frames(30);
    EXPECT_NEAR(music->volumeDecibels(), -10.0f, 1e-3f) << "a normal mixer's transition stands with the time scale";
    Time::setTimeScale(1.0f);
    // Half a second is left, which is 30 frames. The 31st carries the clock past the end, so
    // rounding in the summed frame times cannot leave the transition just short.
    Frames(31);
    EXPECT_FLOAT_EQ(music->volumeDecibels(), -20.0f);
    // As a plain gain, -80 dB would be 0.0001, leaving a sample of about 0.00001 after Music's -20
    // dB. The exact zero shows that this level mutes.
    EXPECT_EQ(Mix()[Mix().size() - 2], 0.0f) << "-80 dB on the master is silence";
    EXPECT_FALSE(mixer->isTransitioning());

    mixer->FindSnapshot("Loud")->TransitionTo(0.0f);
    // No frame runs after the call, so a zero-length transition has to take effect inside
    // TransitionTo itself.
    EXPECT_FLOAT_EQ(music->volumeDecibels(), 0.0f) << "a transition of 0 s is at once";

    auto unscaled = TwoSnapshotMixer(AudioMixerUpdateMode::UnscaledTime);
    unscaled->FindSnapshot("Quiet")->TransitionTo(1.0f);
    // The scale drops to 0 before the first frame, so the 10 dB covered can come only from
    // unscaled time.
    Time::setTimeScale(0.0f);
    Frames(30);
    EXPECT_NEAR(unscaled->FindMatchingGroups("Music").front()->volumeDecibels(), -10.0f, 1e-3f);
}

TEST_F(AudioMixerTest, MalformedMixersAreRefusedWithTheirReason) {
    struct Case {
        const char* what;
        const char* document;
        const char* reason;
    };
    // The documents are well-formed JSON, so parse succeeds and the refusal comes from FromJson.
    // `reason` is a fragment looked for in the logged error. The duplicate case nests A inside A,
    // so names must differ between parent and child, not just among siblings.
    const Case cases[] = {
        {"no groups", R"({"snapshots": []})", "groups"},
        {"a name used twice", R"({"groups": {"name": "A", "children": [{"name": "A"}]}})", "twice"},
        {"a snapshot of an unknown group",
         R"({"groups": {"name": "A"}, "snapshots": [{"name": "S", "volumes": {"B": 0}}]})", "'B'"},
        {"a volume that is no number", R"({"groups": {"name": "A", "volume": "loud"}})", "decibels"},
        {"an unknown start snapshot", R"({"groups": {"name": "A"}, "startSnapshot": "X"})", "startSnapshot"},
        {"an unknown update mode", R"({"groups": {"name": "A"}, "updateMode": "Sometimes"})", "updateMode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture per case keeps an earlier case's error from satisfying this one's check.
        ScopedLogCapture log;
        EXPECT_EQ(AudioMixer::FromJson(nlohmann::json::parse(c.document), "Bad", "bad mixer"), nullptr);
        EXPECT_TRUE(log->Contains(LogType::Error, c.reason));
    }
}

TEST_F(AudioMixerTest, AudioComponentsComeFromDocumentsWithTheirClipGroupAndFilter) {
    const auto document = nlohmann::json::parse(R"({
        "name": "Jukebox",
        "components": [
            {"type": "AudioSource", "fields": {
                "clip": {"resource": "Audio/SFX/RXNA_Race_Boost"},
                "outputAudioMixerGroup": {"mixer": "Audio/Mixers/AudioMixer", "group": "SFXDefault"},
                "volume": 0.5, "loop": true, "spatialBlend": 1, "rolloffMode": "Linear", "maxDistance": 30}},
            {"type": "AudioLowPassFilter", "fields": {"cutoffFrequency": 2000}}]})");
    std::vector<ContentIssue> issues;
    auto tree = Content::BuildTemplate(document, "Jukebox", &issues);
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(issues.empty()) << (issues.empty() ? "" : issues.front().message);
    // The checks run on the copy and not on the template, so the clip, group and filter settings
    // must also survive instantiation.
    GameObject* copy = Instantiate(tree.get());
    auto* source = copy->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name(), "RXNA_Race_Boost");
    ASSERT_NE(source->outputAudioMixerGroup(), nullptr);
    // The document gives the bare name SFXDefault, which resolves to a group two levels down in
    // the named mixer.
    EXPECT_EQ(source->outputAudioMixerGroup()->path(), "Master/SFX/SFXDefault");
    EXPECT_EQ(source->rolloffMode(), AudioRolloffMode::Linear);
    // The document has no field for this, so it shows the default. The Source helper switches it
    // off for the other tests.
    EXPECT_TRUE(source->isPlaying()) << "plays on awake";
    EXPECT_FLOAT_EQ(copy->GetComponent<AudioLowPassFilter>()->cutoffFrequency(), 2000.0f);

    // Written back, the live clip and group must turn into a resource path and a group name again,
    // the same form the document above uses.
    const auto written = Content::WriteTemplate(*copy);
    const auto& fields = written["components"][0]["fields"];
    EXPECT_EQ(fields["clip"]["resource"], "Audio/SFX/RXNA_Race_Boost");
    EXPECT_EQ(fields["outputAudioMixerGroup"]["group"], "SFXDefault");
}

TEST_F(AudioMixerTest, TheCaptureIsAWholeWavFileThatStandardReadersOpen) {
    EngineTesting::TempDir folder;
    const auto path = folder.path() / "capture.wav";
    AudioCapture::Start(path);
    AudioSource* source = Source(ClipOf(Tone(kRate, 1, kRate, 440.0)));
    source->Play();
    // 45 frames of 800 samples make 36000 per channel, or 0.75 s. The capture, the reloaded clip
    // and the Python check expect that same count.
    Frames(45);
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing is written before the capture ends";
    EXPECT_EQ(AudioCapture::Frames(), 45 * 800);
    ASSERT_TRUE(AudioCapture::Stop());
    ASSERT_TRUE(std::filesystem::exists(path));

    // The engine's own decoder reads the file first, so these checks run even where Python is
    // missing and the rest is skipped.
    auto clip = AudioClip::LoadFromBytes("capture", *FileUtil::ReadAll(path), "wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 45 * 800);
    EXPECT_EQ(clip->channels(), 2);

    if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    // The path arrives as argv[1]. The tuple holds rate, channels, bytes per sample and frames;
    // its literal 36000 must follow any change to the 45 frames played above. The script exits
    // with 0 on a match and 1 otherwise.
    const std::string check =
        "python3 -c \"import sys, wave; w = wave.open(sys.argv[1]); "
        "sys.exit(0 if (w.getframerate(), w.getnchannels(), w.getsampwidth(), w.getnframes()) "
        "== (48000, 2, 2, 36000) else 1)\" '" +
        path.string() + "'";
    EXPECT_EQ(std::system(check.c_str()), 0) << "Python's wave module reads the rate, channels and frame count";
}
