// The video decoder against Debian's ffmpeg: frames of a clip whose pictures
// are known (ffmpeg's testsrc2) match the frames ffmpeg itself decodes at
// the same time, in any order of asking; the player puts them in its texture
// and the sound of each track into the audio source it targets; damaged and
// hostile files fail with a reason and the last good picture stays. Skipped
// where ffmpeg is not installed.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 90;
constexpr double kRate = 10.0;
constexpr int kFrames = 30;

bool Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class VideoDecoderTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (!Shell("command -v ffmpeg")) GTEST_SKIP() << "ffmpeg is not installed";
    }

    /// Makes a file with ffmpeg from lavfi sources and output options.
    std::filesystem::path Make(const std::string& name, const std::string& arguments) {
        const auto file = dataDir() / name;
        EXPECT_TRUE(Shell("ffmpeg -loglevel error -y " + arguments + " '" + file.string() + "'")) << arguments;
        return file;
    }
    /// Three seconds of testsrc2, a key frame every ten frames, the boxes first.
    std::filesystem::path Pattern() {
        return Make("pattern.mp4",
                    "-f lavfi -i testsrc2=size=160x90:rate=10:duration=3 -pix_fmt yuv420p "
                    "-c:v libx264 -g 10 -movflags +faststart");
    }
    /// The frame ffmpeg decodes at the frame's time (RGBA, the top row first).
    std::vector<std::uint8_t> Reference(const std::filesystem::path& file, int frame) {
        const auto raw = dataDir() / "reference.rgba";
        const double at = std::max(0.0, (frame - 0.25) / kRate);
        EXPECT_TRUE(Shell("ffmpeg -loglevel error -y -ss " + std::to_string(at) + " -i '" + file.string() +
                          "' -frames:v 1 -f rawvideo -pix_fmt rgba '" + raw.string() + "'"));
        return ReadAll(raw);
    }
    /// Mean difference per channel between a picture (bottom row first) and RGBA rows (top first).
    static double Difference(const std::vector<Color32>& picture, const std::vector<std::uint8_t>& rgba) {
        if (picture.size() * 4 != rgba.size()) return 255.0;
        double sum = 0.0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Color32& p = picture[static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x];
                const std::uint8_t* q = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
                sum += std::abs(p.r - q[0]) + std::abs(p.g - q[1]) + std::abs(p.b - q[2]);
            }
        return sum / (3.0 * kWidth * kHeight);
    }
};

TEST_F(VideoDecoderTest, FramesMatchFfmpegsInAnyOrderOfAsking) {
    const auto file = Pattern();
    std::string error;
    auto decoder = VideoDecoder::OpenFile(file, &error);
    ASSERT_TRUE(decoder) << error;
    EXPECT_EQ(decoder->width(), kWidth);
    EXPECT_EQ(decoder->height(), kHeight);
    EXPECT_EQ(decoder->frameCount(), static_cast<std::uint64_t>(kFrames));
    // On, far on (a seek), back (a seek to the key frame before), on by one, the last.
    for (const int frame : {0, 3, 17, 12, 13, 29, 5}) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const auto* picture = decoder->DecodeFrame(frame, &error);
        ASSERT_TRUE(picture) << error;
        EXPECT_EQ(decoder->pictureFrame(), frame);
        EXPECT_LT(Difference(*picture, Reference(file, frame)), 2.0);
        // The test is sharp: a neighbouring frame is far off.
        EXPECT_GT(Difference(*picture, Reference(file, frame == 29 ? 28 : frame + 1)), 4.0);
    }
    // Bytes in memory decode as the file does, and a frame past the end gives the last.
    auto fromBytes = VideoDecoder::Open(std::make_shared<const std::vector<std::uint8_t>>(ReadAll(file)), &error);
    ASSERT_TRUE(fromBytes) << error;
    const auto* last = fromBytes->DecodeFrame(1000, &error);
    ASSERT_TRUE(last) << error;
    EXPECT_LT(Difference(*last, Reference(file, 29)), 2.0);
}

TEST_F(VideoDecoderTest, PlayerShowsTheFrameTheClockReachesAndTracksGetTheirSound) {
    const auto file = Make("voiced.mp4",
                           "-f lavfi -i testsrc2=size=160x90:rate=10:duration=3 -f lavfi -i "
                           "sine=frequency=440:duration=3:sample_rate=48000 -f lavfi -i "
                           "sine=frequency=660:duration=3:sample_rate=22050 -map 0 -map 1 -map 2 -pix_fmt yuv420p "
                           "-c:v libx264 -g 10 -c:a aac -metadata:s:a:0 language=eng -metadata:s:a:1 language=fre");
    std::string error;
    auto clip = VideoClip::LoadFile(file, &error);
    ASSERT_TRUE(clip) << error;
    ASSERT_TRUE(clip->hasMedia());
    auto* player = GameObject::Create("Video")->AddComponent<VideoPlayer>();
    player->playOnAwake = false;
    player->renderMode = VideoRenderMode::APIOnly;
    player->setClip(clip);
    player->setControlledAudioTrackCount(2);
    AudioSource* sources[2] = {GameObject::Create("A")->AddComponent<AudioSource>(),
                               GameObject::Create("B")->AddComponent<AudioSource>()};
    for (std::uint16_t i = 0; i < 2; ++i) player->SetTargetAudioSource(i, sources[i]);
    std::vector<std::string> errors;
    player->errorReceived.Add([&errors](VideoPlayer*, const std::string& m) { errors.push_back(m); });
    player->Play();
    Frame();
    ASSERT_TRUE(player->isPlaying());
    Frames(12, 0.1f);  // 1.2 s on
    const std::int64_t shown = player->frame();
    EXPECT_EQ(shown, 12);
    EXPECT_LT(Difference(player->texture()->PixelData(), Reference(file, static_cast<int>(shown))), 2.0);
    player->setTime(2.5);
    EXPECT_LT(Difference(player->texture()->PixelData(), Reference(file, 25)), 2.0);
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Each source holds its track's sound: the rate, about three seconds, and the tone (by its zero crossings).
    const std::pair<int, double> expected[] = {{48000, 440.0}, {22050, 660.0}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("track " + std::to_string(i));
        const auto& sound = sources[i]->clip();
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->frequency(), expected[i].first);
        EXPECT_NEAR(sound->length(), 3.0, 0.1);
        std::vector<float> samples(static_cast<std::size_t>(sound->samples() * sound->channels()));
        ASSERT_TRUE(sound->GetData(samples, 0));
        int crossings = 0;
        const std::size_t step = static_cast<std::size_t>(sound->channels());
        for (std::size_t s = step; s < samples.size(); s += step)
            crossings += (samples[s - step] < 0.0f) != (samples[s] < 0.0f);
        EXPECT_NEAR(crossings / (2.0 * sound->length()), expected[i].second, 15.0);
        EXPECT_TRUE(sources[i]->isPlaying());
    }
}

TEST_F(VideoDecoderTest, DamagedAndHostileFilesFailWithAReason) {
    const auto pattern = ReadAll(Pattern());
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;  // a part of the reason
    };
    std::vector<Case> cases;
    // Cut short before its boxes end (the container's check refuses it).
    cases.push_back({"boxes cut", {pattern.begin(), pattern.begin() + 400}, ""});
    cases.push_back({"no picture track",
                     ReadAll(Make("sound.mp4", "-f lavfi -i sine=duration=1 -c:a aac -movflags +faststart")),
                     "picture"});
    cases.push_back({"unknown codec",
                     ReadAll(Make("mjpeg.mp4", "-f lavfi -i testsrc2=size=64x36:rate=10:duration=1 -c:v mjpeg")),
                     "codec"});
    cases.push_back({"beyond the caps",
                     ReadAll(Make("wide.mp4",
                                  "-f lavfi -i color=size=4112x16:rate=5:duration=0.4 "
                                  "-pix_fmt yuv420p -c:v libx264")),
                     "caps"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(VideoDecoder::Open(std::make_shared<const std::vector<std::uint8_t>>(c.bytes), &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(VideoDecoderTest, ACutShortFileReportsAnErrorAndKeepsTheLastGoodPicture) {
    auto bytes = ReadAll(Pattern());
    bytes.resize(bytes.size() / 2);  // the boxes come first: the media data is cut
    const auto file = dataDir() / "cut.mp4";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::string error;
    auto clip = VideoClip::LoadFile(file, &error);
    ASSERT_TRUE(clip) << error;
    auto* player = GameObject::Create("Video")->AddComponent<VideoPlayer>();
    player->playOnAwake = false;
    player->renderMode = VideoRenderMode::APIOnly;
    player->setClip(clip);
    std::vector<std::string> errors;
    player->errorReceived.Add([&errors](VideoPlayer*, const std::string& m) { errors.push_back(m); });
    player->Prepare();
    Frame();
    ASSERT_TRUE(player->isPrepared());
    player->setTime(0.4);
    ASSERT_TRUE(errors.empty()) << errors.front();
    const auto good = player->texture()->PixelData();
    player->setTime(2.8);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("does not decode"), std::string::npos) << errors[0];
    EXPECT_EQ(player->texture()->PixelData(), good);
    player->setTime(2.9);
    EXPECT_EQ(errors.size(), 1u) << "a run of failing frames is told once";
}

}  // namespace
