// MPEG layer III clips: files encoded here with libsndfile (through LAME)
// and files made by Debian's ffmpeg decode to their tone; cut, empty and
// random bytes are refused or read only as far as they reach.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include <gtest/gtest.h>

#include "engine/audio/AudioDecoder.h"
#include "tests/engine/audio/AudioTestUtil.h"

using namespace Engine;
using namespace AudioTesting;

namespace {

constexpr int kMp3Rate = 44100;

std::string EncodeMp3(const std::vector<float>& samples, int channels, int rate) {
    return Encode(samples, channels, rate, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
}

/// The root mean square of the samples in [from, to).
double RmsOf(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

/// Rising zero crossings in [from, to): a tone's cycles.
int RisingCrossings(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) ++crossings;
    return crossings;
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Mp3DecodingTest : public AudioTest {};

}  // namespace

TEST_F(Mp3DecodingTest, AnEncodedToneDecodesToItsShapeAndPitch) {
    const int frames = kMp3Rate / 2;
    for (const int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        const std::string mp3 = EncodeMp3(Tone(frames, channels, kMp3Rate, 441.0), channels, kMp3Rate);
        ASSERT_FALSE(mp3.empty());
        std::vector<float> samples;
        AudioStreamInfo info;
        std::string error;
        ASSERT_TRUE(AudioDecoder::DecodeAll(std::make_shared<const std::string>(mp3), "mp3", samples, info, &error))
            << error;
        EXPECT_EQ(info.format, AudioFileFormat::Mp3);
        EXPECT_EQ(info.channels, channels);
        EXPECT_EQ(info.sampleRate, kMp3Rate);
        // The encoder's delay and padding may add up to about two MPEG frames.
        EXPECT_NEAR(static_cast<double>(info.frames), frames, 2 * 1152.0);
        std::vector<float> left;
        for (std::size_t i = 0; i < samples.size(); i += static_cast<std::size_t>(channels)) left.push_back(samples[i]);
        const std::size_t from = 4000, to = left.size() - 4000;
        EXPECT_NEAR(RmsOf(left, from, to), 0.5 / std::sqrt(2.0), 0.02);
        const double seconds = static_cast<double>(to - from) / kMp3Rate;
        EXPECT_NEAR(RisingCrossings(left, from, to), 441.0 * seconds, 2.0);
    }
    // By hint, with a dot and in capitals, or found from the bytes alone.
    const std::string mono = EncodeMp3(Tone(frames, 1, kMp3Rate, 441.0), 1, kMp3Rate);
    for (const char* hint : {".MP3", ""}) {
        auto clip = AudioClip::LoadFromBytes("Tone", mono, hint);
        ASSERT_NE(clip, nullptr) << hint;
        EXPECT_EQ(clip->channels(), 1);
    }
}

// Debian's ffmpeg encodes a tone with its own LAME settings and decodes the
// file with its own MPEG decoder: our samples match its samples.
TEST_F(Mp3DecodingTest, AFileMadeByFfmpegDecodesToTheSamplesFfmpegReads) {
    if (std::system("command -v ffmpeg >/dev/null 2>&1") != 0) GTEST_SKIP() << "ffmpeg is not installed";
    EngineTesting::TempDir folder;
    const std::string mp3 = (folder.path() / "tone.mp3").string();
    const std::string raw = (folder.path() / "tone.f32").string();
    const std::string quiet = " -nostdin -hide_banner -loglevel error -y ";
    ASSERT_EQ(std::system(("ffmpeg" + quiet +
                           "-f lavfi -i sine=frequency=523:duration=0.4:sample_rate=44100 -ac 1 -c:a libmp3lame "
                           "-b:a 128k '" +
                           mp3 + "'")
                              .c_str()),
              0);
    ASSERT_EQ(std::system(("ffmpeg" + quiet + "-i '" + mp3 + "' -f f32le -ac 1 '" + raw + "'").c_str()), 0);
    const std::string rawBytes = ReadBytes(raw);
    std::vector<float> expected(rawBytes.size() / sizeof(float));
    std::memcpy(expected.data(), rawBytes.data(), expected.size() * sizeof(float));
    ASSERT_GT(expected.size(), 10000u);

    std::vector<float> decoded;
    AudioStreamInfo info;
    std::string error;
    ASSERT_TRUE(
        AudioDecoder::DecodeAll(std::make_shared<const std::string>(ReadBytes(mp3)), "mp3", decoded, info, &error))
        << error;
    EXPECT_EQ(info.format, AudioFileFormat::Mp3);
    EXPECT_EQ(info.sampleRate, 44100);
    EXPECT_EQ(info.channels, 1);
    EXPECT_NEAR(static_cast<double>(decoded.size()), static_cast<double>(expected.size()), 1152.0);
    // The two decoders may trim the encoder's delay differently: compare at the best alignment.
    double best = 1e9;
    for (int shift = -1200; shift <= 1200; ++shift) {
        double worst = 0.0;
        for (std::size_t i = 2000; i + 2000 < expected.size(); i += 7) {
            const auto j = static_cast<std::ptrdiff_t>(i) + shift;
            if (j < 0 || static_cast<std::size_t>(j) >= decoded.size()) {
                worst = 1e9;
                break;
            }
            worst = std::max(worst, std::fabs(static_cast<double>(decoded[static_cast<std::size_t>(j)]) - expected[i]));
        }
        best = std::min(best, worst);
    }
    EXPECT_LT(best, 0.01);
}

TEST_F(Mp3DecodingTest, BadMp3BytesAreRefusedOrReadOnlyAsFarAsTheyReach) {
    const std::string mp3 = EncodeMp3(Tone(kMp3Rate, 1, kMp3Rate, 441.0), 1, kMp3Rate);
    std::mt19937 random(11);
    std::string noise(4000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    const std::string tagOnly = std::string("ID3\x04\x00\x00\x00\x00\x00\x00", 10);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"a file cut in half", mp3.substr(0, mp3.size() / 2)},
        {"a file cut after its first frames", mp3.substr(0, 900)},
        {"an empty tag and nothing else", tagOnly},
        {"random bytes", noise},
        {"a tag before random bytes", tagOnly + noise},
        {"no bytes", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedLogCapture log;
        auto clip = AudioClip::LoadFromBytes("BrokenMp3", c.bytes, "mp3");
        if (clip) {
            // What opens must be readable to the last frame it claims.
            std::vector<float> all(static_cast<std::size_t>(clip->samples()) * clip->channels());
            EXPECT_TRUE(clip->GetData(all, 0));
            continue;
        }
        EXPECT_EQ(log->Count(LogType::Error), 1u);
        EXPECT_TRUE(log->Contains(LogType::Error, "'BrokenMp3'"));
    }
}
