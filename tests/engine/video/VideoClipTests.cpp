// Clips as data: descriptors and ISO media files give the same facts, bad
// files fail with a reason and never read past their bytes, and where
// Debian's ffmpeg is installed, files it makes are read as ffprobe reads them.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/FileUtil.h"
#include "engine/video/VideoClip.h"
#include "tests/engine/video/Mp4TestFiles.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;
using VideoTesting::Bytes;

namespace {

class VideoClipTest : public EngineTesting::EngineTest {};

// Copies the characters only; no closing zero is added to the bytes.
Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

// The box file states its facts indirectly: 50 samples of 512 ticks at 12800 ticks a second make 2
// seconds at 25 frames a second. The descriptor gives length and rate, and its 50 frames follow
// from 2.0 x 25.
TEST_F(VideoClipTest, DescriptorAndContainerGiveTheSameFacts) {
    // The tracks differ in channels, rate and language, so a mixed-up order or a value taken from
    // the wrong track shows in the loop below.
    const std::vector<VideoTesting::SoundTrack> sounds = {
        {"eng", 2, 48000}, {"fre", 2, 48000}, {"ger", 1, 44100}, {"spa", 6, 48000}};
    const auto fromBoxes = VideoClip::FromBytes(VideoTesting::Movie(2.0, 25, 320, 180, sounds), "Movie");
    const auto fromDescriptor =
        VideoClip::FromBytes(Text(R"({"length": 2.0, "frameRate": 25, "width": 320, "height": 180,
        "audioTracks": [{"language": "eng", "channels": 2, "sampleRate": 48000},
                        {"language": "fre", "channels": 2, "sampleRate": 48000},
                        {"language": "ger", "channels": 1, "sampleRate": 44100},
                        {"language": "spa", "channels": 6, "sampleRate": 48000}]})"),
                             "Movie");
    for (const auto& clip : {fromBoxes, fromDescriptor}) {
        ASSERT_TRUE(clip);
        EXPECT_DOUBLE_EQ(clip->length(), 2.0);
        EXPECT_DOUBLE_EQ(clip->frameRate(), 25.0);
        EXPECT_EQ(clip->frameCount(), 50u);
        EXPECT_EQ(clip->width(), 320u);
        EXPECT_EQ(clip->height(), 180u);
        ASSERT_EQ(clip->audioTrackCount(), 4u);
        for (std::uint16_t i = 0; i < 4; ++i) {
            // The container packs a language into five bits a letter: "eng" is 5, 14, 7 and is
            // stored as 0x15C7. It must come back as the same text the descriptor spells out.
            EXPECT_EQ(clip->GetAudioLanguage(i), sounds[i].language);
            EXPECT_EQ(clip->GetAudioChannelCount(i), sounds[i].channels);
            EXPECT_EQ(clip->GetAudioSampleRate(i), static_cast<std::uint32_t>(sounds[i].sampleRate));
        }
        // Index 4 is the first one past the four tracks; asking for it gives an empty string, not
        // a failure.
        EXPECT_EQ(clip->GetAudioLanguage(4), "") << "past the tracks";
    }
}

TEST_F(VideoClipTest, ShippedClipsLoadWithTheirMedia) {
    for (const char* path :
         {"Videos/Clips/Intro", "Videos/Clips/TamselSplashScreen", "Videos/Clips/SteeringDemonstration",
          "Videos/Clips/EdgeTapDemonstration", "Videos/Clips/TwoPlayerExplainer", "Videos/Clips/TestPattern"}) {
        SCOPED_TRACE(path);
        const auto clip = VideoClip::Load(path);
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 0.0);
        EXPECT_GT(clip->frameCount(), 0u);
        EXPECT_EQ(clip->originalPath(), path);
        // A descriptor alone can supply a length and a frame count, so the checks above do not
        // show that there is anything to play.
        EXPECT_TRUE(clip->hasMedia());
    }
    // The looping test clip carries its sound in two languages.
    const auto pattern = VideoClip::Load("Videos/Clips/TestPattern");
    ASSERT_TRUE(pattern);
    // An ASSERT, so the languages are read only when both tracks are there.
    ASSERT_EQ(pattern->audioTrackCount(), 2);
    EXPECT_EQ(pattern->GetAudioLanguage(0), "eng");
    EXPECT_EQ(pattern->GetAudioLanguage(1), "fre");
}

TEST_F(VideoClipTest, BadFilesFailWithAReason) {
    const Bytes good = VideoTesting::Movie(1.0, 30, 64, 64, {{"eng", 2, 48000}});
    Bytes pastTheEnd = good;
    // A box starts with its length as four bytes, the highest first. The file type box is 20 bytes
    // long, 00 00 00 14, and the change makes it 0x7F000014, about 2.1 billion.
    pastTheEnd[0] = 0x7F;  // the file type box claims more bytes than there are
    Bytes huge64 = good;   // a 64-bit length past the end
    {
        // A 32-bit length of 1 means that the real length follows the type as eight bytes. Here it
        // is the largest signed 64-bit number, so adding any offset to it would overflow a signed
        // sum. The box comes after a complete movie, so the file must be refused although its
        // picture track has already gone by.
        Bytes box = {0, 0, 0, 1, 'f', 'r', 'e', 'e', 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        huge64.insert(huge64.end(), box.begin(), box.end());
    }
    Bytes noPicture =
        VideoTesting::Join({VideoTesting::Box("ftyp", Text("isom\0\0\0\0")), VideoTesting::Box("moov", Bytes(8, 0))});
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The movie box is the last in the file, so dropping 7 bytes leaves its length reaching 7
    // bytes too far. Six bytes are fewer than the 8 of a single box header. The descriptor cases
    // are a missing length, a picture of 10 billion pixels, a negative channel count and JSON that
    // ends inside its object.
    const Case cases[] = {
        {"empty", {}},
        {"truncated", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() - 7))},
        {"header only", Bytes(good.begin(), good.begin() + 6)},
        {"box length past the end", pastTheEnd},
        {"64-bit box length past the end", huge64},
        {"no picture track", noPicture},
        {"not a movie", Text("RIFF....AVI ")},
        {"descriptor without a length", Text(R"({"frameRate": 30, "width": 4, "height": 4})")},
        {"descriptor of 100000 x 100000", Text(R"({"length": 1, "frameRate": 30, "width": 100000, "height": 100000})")},
        {"descriptor with a bad track", Text(R"({"length": 1, "frameRate": 30, "width": 4, "height": 4,
            "audioTracks": [{"channels": -3}]})")},
        {"broken descriptor", Text(R"({"length": 1,)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, so a reason left from the case before cannot pass for this one's.
        std::string error;
        EXPECT_FALSE(VideoClip::FromBytes(c.bytes, "Bad", &error));
        EXPECT_FALSE(error.empty());
    }
    // The file reader skips the media data and checks the same lengths.
    ASSERT_TRUE(FileUtil::WriteAllAtomic(
        dataDir() / "cut.mp4", std::string_view(reinterpret_cast<const char*>(pastTheEnd.data()), pastTheEnd.size())));
    std::string error;
    EXPECT_FALSE(VideoClip::LoadFile(dataDir() / "cut.mp4", &error));
    // The table above asks only for some reason; here the wording is checked too, to show that the
    // box length was what stopped the file reader.
    EXPECT_NE(error.find("past the end"), std::string::npos) << error;
}

TEST_F(VideoClipTest, DescriptorBesideAFileWins) {
    const Bytes movie = VideoTesting::Movie(1.0, 30, 64, 64);
    ASSERT_TRUE(FileUtil::WriteAllAtomic(dataDir() / "a.mp4",
                                         std::string_view(reinterpret_cast<const char*>(movie.data()), movie.size())));
    // Loaded once before the descriptor exists, to show that the movie's own length is 1 second.
    const auto plain = VideoClip::LoadFile(dataDir() / "a.mp4");
    ASSERT_TRUE(plain);
    EXPECT_DOUBLE_EQ(plain->length(), 1.0);
    ASSERT_TRUE(
        FileUtil::WriteAllAtomic(dataDir() / "a.json", R"({"length": 3, "frameRate": 10, "width": 8, "height": 8})"));
    // The same path again, now with a.json beside it: 3 seconds instead of 1. An answer kept from
    // the first load would fail here.
    const auto described = VideoClip::LoadFile(dataDir() / "a.mp4");
    ASSERT_TRUE(described);
    EXPECT_DOUBLE_EQ(described->length(), 3.0);
}

// Two short files made by Debian's ffmpeg, read by us and by ffprobe;
// skipped where ffmpeg is not installed.
TEST_F(VideoClipTest, ContainerFactsMatchFfprobe) {
    // The shell gives 0 only when both programs are found; the skip returns from the test before
    // any file is made.
    if (std::system("command -v ffmpeg >/dev/null 2>&1 && command -v ffprobe >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ffmpeg and ffprobe are not installed";
    const auto dir = dataDir();
    const std::string plain = (dir / "plain.mp4").string();
    const std::string voiced = (dir / "voiced.mp4").string();
    // With -y ffmpeg overwrites an existing file instead of asking, which would hold up the test.
    const std::string quiet = " -loglevel error -y ";
    // A silent clip whose length is not a whole number of seconds: 1.2 s at 25 frames a second is
    // 30 frames.
    ASSERT_EQ(std::system(("ffmpeg" + quiet + "-f lavfi -i testsrc=size=96x54:rate=25:duration=1.2 -pix_fmt yuv420p '" +
                           plain + "'")
                              .c_str()),
              0);
    // The three -map options keep both sounds; by default ffmpeg would take just one audio stream.
    // The second sound has its own rate of 22050, so the rates must be read track by track.
    ASSERT_EQ(
        std::system(("ffmpeg" + quiet +
                     "-f lavfi -i testsrc=size=64x48:rate=30:duration=2 -f lavfi -i sine=frequency=440:duration=2 "
                     "-f lavfi -i sine=frequency=660:duration=2:sample_rate=22050 -map 0 -map 1 -map 2 "
                     "-metadata:s:a:0 language=eng -metadata:s:a:1 language=fre -pix_fmt yuv420p -c:a aac '" +
                     voiced + "'")
                        .c_str()),
        0);
    for (const std::string& file : {plain, voiced}) {
        SCOPED_TRACE(file);
        const std::string json = (dir / "probe.json").string();
        // With -count_frames ffprobe decodes the pictures and counts them, so nb_read_frames does
        // not rest on the container's tables. The probe file is overwritten for each clip.
        ASSERT_EQ(std::system(("ffprobe -v error -count_frames -show_streams -show_format -of json '" + file + "' > '" +
                               json + "'")
                                  .c_str()),
                  0);
        std::ifstream in(json);
        const nlohmann::json probe = nlohmann::json::parse(in);
        std::string error;
        const auto clip = VideoClip::LoadFile(file, &error);
        ASSERT_TRUE(clip) << error;
        // ffprobe writes the duration, the frame count and the sample rate as strings, hence the
        // conversions, but width, height and channels as numbers. The tolerance leaves room for
        // sound that ends on a whole AAC frame: 1024 samples at 22050 are about 0.046 s.
        EXPECT_NEAR(clip->length(), std::stod(probe["format"]["duration"].get<std::string>()), 0.05);
        std::vector<nlohmann::json> audio;
        for (const auto& stream : probe["streams"]) {
            if (stream["codec_type"] == "video") {
                EXPECT_EQ(clip->width(), stream["width"].get<unsigned>());
                EXPECT_EQ(clip->height(), stream["height"].get<unsigned>());
                EXPECT_EQ(clip->frameCount(), std::stoull(stream["nb_read_frames"].get<std::string>()));
            } else if (stream["codec_type"] == "audio") {
                audio.push_back(stream);
            }
        }
        // Sound streams are gathered in ffprobe's order, which must be the clip's track order too.
        // For the silent clip the list is empty, so the clip must report no tracks and the loop
        // does not run.
        ASSERT_EQ(clip->audioTrackCount(), audio.size());
        for (std::uint16_t i = 0; i < audio.size(); ++i) {
            EXPECT_EQ(clip->GetAudioChannelCount(i), audio[i]["channels"].get<int>());
            EXPECT_EQ(clip->GetAudioSampleRate(i), std::stoul(audio[i]["sample_rate"].get<std::string>()));
            // A stream whose tags name no language counts as "und", the code for undetermined.
            EXPECT_EQ(clip->GetAudioLanguage(i), audio[i]["tags"].value("language", "und"));
        }
    }
}

}  // namespace
