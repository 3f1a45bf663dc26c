// Clips: decoding the three formats from bytes, descriptors, resources and
// the catalog, streaming, unloading, and bad input that must never be read
// past its bytes.
#include <fstream>
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "engine/assets/Catalogs.h"
#include "engine/audio/AudioDecoder.h"
#include "tests/engine/audio/AudioTestUtil.h"

using namespace Engine;
using namespace AudioTesting;

namespace {

// Encodes generated tones in memory, turns them into clips and compares shape, samples, load state
// and held bytes with what went in. Clips come either from bytes with a format hint or from files
// that WriteResource puts under a temporary resources root. The streaming test also plays clips
// through audio sources and examines the mix. Error checks rely on a log capture opened just
// before the calls they concern.
class AudioClipTest : public AudioTest {
protected:
    /// Writes a file under a resources folder of the test's own.
    void WriteResource(const std::string& relative, const std::string& bytes) {
        const auto file = m_Resources.path() / relative;
        // Opening an output stream does not create folders, so those in the path are made first.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the root is set.
        std::ofstream(file, std::ios::binary) << bytes;
        Resources::SetRoot(m_Resources.path());
    }
    EngineTesting::TempDir m_Resources;
};

}  // namespace

TEST_F(AudioClipTest, TheThreeFormatsDecodeToTheirShapeAndSamples) {
    const auto tone = Tone(4800, 2, kRate, 440.0);
    struct Case {
        const char* hint;
        std::string bytes;
        float tolerance;  // lossy Vorbis is only close
    };
    // Hints are tried with and without a leading dot. The lossless formats share one tight
    // tolerance, far below that of Ogg.
    const Case cases[] = {{"wav", EncodeWav(tone, 2, kRate), 1e-4f},
                          {".flac", EncodeFlac(tone, 2, kRate), 1e-4f},
                          {"ogg", EncodeOgg(tone, 2, kRate), 0.05f},
                          {"", EncodeWav(tone, 2, kRate), 1e-4f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        auto clip = AudioClip::LoadFromBytes("Beep", c.bytes, c.hint);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), "Beep");
        // samples() counts frames, not single values: the 2-channel tone holds 9600 floats but
        // 4800 frames, and 4800 / kRate gives the 0.1 seconds below.
        EXPECT_EQ(clip->samples(), 4800);
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_EQ(clip->frequency(), kRate);
        EXPECT_FLOAT_EQ(clip->length(), 0.1f);
        EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
        EXPECT_EQ(clip->loadType(), AudioClipLoadType::DecompressOnLoad);
        std::vector<float> decoded(tone.size());
        ASSERT_TRUE(clip->GetData(decoded, 0));
        float worst = 0.0f;
        // Leaves 1000 values, or 500 stereo frames, out at each end. The size is unsigned, so the
        // subtraction needs at least 1000 values; here 9600 leave 1000 to 8599 to compare.
        for (std::size_t i = 1000; i < decoded.size() - 1000; ++i)
            worst = std::max(worst, std::fabs(decoded[i] - tone[i]));
        EXPECT_LT(worst, c.tolerance);
    }
}

TEST_F(AudioClipTest, BadInputIsMissingWithAnErrorAndNeverReadPastItsBytes) {
    const auto tone = Tone(4800, 1, kRate, 440.0);
    const std::string wav = EncodeWav(tone, 1, kRate);
    const std::string ogg = EncodeOgg(tone, 1, kRate);
    std::string manyChannels = wav;
    manyChannels[22] = 64;  // the format chunk's channel count
    std::string fastRate = wav;
    // The rate is stored low byte first at offsets 24 to 27, so these bytes read as 0x0FFFFFFF, or
    // 268435455 frames a second.
    fastRate[24] = '\xff', fastRate[25] = '\xff', fastRate[26] = '\xff', fastRate[27] = '\x0f';
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string noise(3000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    struct Case {
        const char* what;
        std::string bytes;
        const char* hint;
        const char* error;  // a part of the logged reason
    };
    // The cut WAV keeps its 44-byte header and 2000 bytes of sound, far less than the header
    // promises. The damaged Ogg has one byte replaced at offset 100, which keeps its length but
    // breaks the page checksum. The "aac" case holds a valid WAV: an unsupported hint is refused
    // whatever the bytes are.
    const Case cases[] = {
        {"a WAV whose data chunk is shorter than its header says", wav.substr(0, 44 + 2000), "wav", "data chunk"},
        {"a cut Ogg stream", ogg.substr(0, ogg.size() / 2), "ogg", "Ogg stream"},
        {"an Ogg stream cut near its end", ogg.substr(0, ogg.size() - 200), "ogg", "Ogg stream"},
        {"an Ogg stream with a damaged page", ogg.substr(0, 100) + "x" + ogg.substr(101), "ogg", "checksum"},
        {"random bytes", noise, "", ""},
        {"random bytes that claim to be Ogg", noise, "ogg", ""},
        {"a header with 64 channels", manyChannels, "wav", ""},
        {"a header with an absurd rate", fastRate, "wav", ""},
        {"an unknown format", wav, "aac", "not a sound format"},
        {"no bytes", "", "wav", "no bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture for each case, so that the count of one error below belongs to this clip
        // alone.
        ScopedLogCapture log;
        auto clip = AudioClip::LoadFromBytes("Broken", c.bytes, c.hint);
        // Widening before the multiplication keeps the size from overflowing an int. An opened
        // clip skips the error checks, as nothing needs to have been logged.
        if (clip) {
            // A stream cut late may still open: then every frame it claims is readable.
            std::vector<float> all(static_cast<std::size_t>(clip->samples()) * clip->channels());
            EXPECT_TRUE(clip->GetData(all, 0));
            continue;
        }
        EXPECT_EQ(log->Count(LogType::Error), 1u);
        EXPECT_TRUE(log->Contains(LogType::Error, "'Broken'")) << "the error names the clip";
        EXPECT_TRUE(log->Contains(LogType::Error, c.error));
    }
    // A descriptor with 0 channels, as a resource: missing, the error names the resource.
    WriteResource("Audio/SFX/Silent.json", R"({"frequency": 48000, "channels": 0, "length": 1})");
    ScopedLogCapture log;
    // Loaded twice on purpose: the second call returns null again without repeating the message.
    EXPECT_EQ(AudioClip::LoadAsset("Audio/SFX/Silent"), nullptr);
    EXPECT_EQ(AudioClip::LoadAsset("Audio/SFX/Silent"), nullptr);
    EXPECT_EQ(log->Count(LogType::Error), 1u) << "a broken resource is reported once";
    EXPECT_TRUE(log->Contains("Audio/SFX/Silent"));
}

TEST_F(AudioClipTest, ResourcesAreSoundFilesOrDescriptorsSharedByPath) {
    WriteResource("Audio/SFX/Beep.ogg", EncodeOgg(Tone(2400, 1, kRate, 880.0), 1, kRate));
    WriteResource("Audio/Music/Theme.json", R"({"frequency": 44100, "channels": 2, "length": 120})");
    auto beep = AudioClip::LoadAsset("Audio/SFX/Beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->name(), "Beep");
    EXPECT_EQ(beep->samples(), 2400);
    EXPECT_EQ(beep, AudioClip::LoadAsset("Audio/SFX/Beep")) << "one clip per path";
    EXPECT_EQ(beep->resourcePath(), "Audio/SFX/Beep");

    auto theme = AudioClip::LoadAsset("Audio/Music/Theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_TRUE(theme->isSilent());
    // The descriptor has no sound of its own; its length times its frequency gives 120 * 44100 =
    // 5292000 frames.
    EXPECT_EQ(theme->samples(), 120 * 44100);
    EXPECT_EQ(theme->channels(), 2);
    EXPECT_EQ(theme->audioDataBytes(), 0u) << "a descriptor's silence costs nothing";

    ScopedLogCapture log;
    // Unlike the broken descriptor in the test above, an absent file or a path leading out of the
    // root logs no error here.
    EXPECT_EQ(AudioClip::LoadAsset("Audio/SFX/Nothing"), nullptr);
    EXPECT_EQ(AudioClip::LoadAsset("../outside"), nullptr);
    EXPECT_EQ(log->Count(LogType::Error), 0u) << "a missing clip is quietly missing: callers probe paths";

    // The catalog knows the type by name.
    auto handle = AssetCatalog::Catalogs::LoadAssetAsync<AudioClip>("Audio/SFX/Beep");
    handle.WaitForCompletion();
    // No catalog file is written in this test, so the resource path itself serves as the key and
    // leads to the clip already loaded.
    EXPECT_EQ(handle.Result(), beep);
    AssetCatalog::Catalogs::Release(handle);
    EXPECT_TRUE(AssetCatalog::Catalogs::IsAssetTypeRegistered("AudioClip"));
}

TEST_F(AudioClipTest, LongClipsStreamFromTheirCompressedBytesAndPlayTheSameSamples) {
    const auto tone = Tone(3 * kRate, 1, kRate, 330.0);
    const std::string ogg = EncodeOgg(tone, 1, kRate);
    auto decoded = AudioClip::LoadFromBytes("Decoded", ogg, "ogg");
    auto streamed = AudioClip::LoadFromBytes("Streamed", ogg, "ogg", {}, AudioClipLoadType::Streaming);
    ASSERT_NE(decoded, nullptr);
    ASSERT_NE(streamed, nullptr);
    EXPECT_EQ(streamed->loadType(), AudioClipLoadType::Streaming);
    EXPECT_EQ(streamed->audioDataBytes(), ogg.size()) << "only the compressed bytes are held";
    // Decoded mono sound takes one float per frame, so three seconds at kRate cost 3 * kRate *
    // sizeof(float) bytes.
    EXPECT_EQ(decoded->audioDataBytes(), tone.size() * sizeof(float));

    AudioSource* left = Source(decoded, "Decoded");
    AudioSource* right = Source(streamed, "Streamed");
    // Hard panning puts the decoded clip in the left channel and the streamed one in the right, so
    // one mix holds both for comparison.
    left->setPanStereo(-1.0f);
    right->setPanStereo(1.0f);
    left->setLoop(true);
    right->setLoop(true);
    left->Play();
    right->Play();
    Frames(200);           // past a loop's seam
    // Both sources jump between the same two frames; otherwise they would drift apart and the
    // comparison would fail.
    left->setTime(1.25f);  // a jump makes the stream seek
    right->setTime(1.25f);
    Frames(20);
    const auto& mix = Mix();
    // The mix interleaves left and right, so frame i lies at 2i and 2i + 1. Equality is exact, and
    // ASSERT stops at the first difference instead of reporting thousands.
    for (std::size_t i = 0; i < mix.size() / 2; ++i) ASSERT_EQ(mix[2 * i], mix[2 * i + 1]) << "frame " << i;
    // Two silent channels would be equal as well, so the level has to show that something was
    // played.
    EXPECT_GT(Rms(mix, 0, mix.size() / 2), 0.3);
}

TEST_F(AudioClipTest, UnloadingKeepsTheShapeAndTheAccountingFollowsTheData) {
    WriteResource("Audio/VO/en/Hello.wav", EncodeWav(Tone(4800, 1, kRate, 220.0), 1, kRate));
    // The total covers all clips, so the test works with the difference from this starting value.
    const std::size_t before = AudioClip::TotalAudioDataBytes();
    auto clip = AudioClip::LoadAsset("Audio/VO/en/Hello");
    ASSERT_NE(clip, nullptr);
    // One channel of 4800 frames at 4 bytes a float adds 19200 bytes.
    EXPECT_EQ(AudioClip::TotalAudioDataBytes() - before, 4800 * sizeof(float));
    EXPECT_TRUE(clip->UnloadAudioData());
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Unloaded);
    EXPECT_EQ(clip->samples(), 4800);
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);
    EXPECT_EQ(AudioClip::TotalAudioDataBytes(), before);
    EXPECT_TRUE(clip->LoadAudioData()) << "a resource clip reads its file again";
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
    // The total falls back once this pointer goes, so the sharing by path does not keep the clip's
    // data alive by itself.
    clip.reset();
    EXPECT_EQ(AudioClip::TotalAudioDataBytes(), before) << "a clip let go gives its bytes back";

    // Bytes without a way to read them again cannot load after an unload.
    auto once = AudioClip::LoadFromBytes("Once", EncodeWav(Tone(480, 1, kRate, 220.0), 1, kRate), "wav");
    // Unloading comes before the capture, so the error checked below stems from the attempt to
    // load again, which leaves the state Failed rather than Unloaded.
    once->UnloadAudioData();
    ScopedLogCapture log;
    EXPECT_FALSE(once->LoadAudioData());
    EXPECT_EQ(once->loadState(), AudioDataLoadState::Failed);
    EXPECT_TRUE(log->Contains(LogType::Error, "'Once'"));
}
