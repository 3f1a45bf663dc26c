// Video resources: their defaults, the track records a clip fills (named by
// the clip's channels, rate and language, a language set by hand kept), the
// track of a language (the last match, ignoring case), the viewings counted
// in the preferences and the skip they allow; and the six ways a picture is
// scaled into its target.
#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "engine/video/VideoClip.h"
#include "framework/device/videos/ScalingMethods.h"
#include "framework/device/videos/VideoResource.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::VideoClip;
using Tamsel::Videos::Assets::VideoAudioTrackData;
using Tamsel::Videos::Assets::VideoResource;
using Tamsel::Videos::Assets::VideoResourceControlFlags;

std::shared_ptr<VideoClip> Clip(std::string name, std::vector<VideoClip::AudioTrack> tracks) {
    return std::make_shared<VideoClip>(std::move(name), 2.0, 30.0, 60, 64, 36, std::move(tracks));
}

class VideoResourceTest : public EngineTesting::EngineTest {};

TEST_F(VideoResourceTest, ANewResourceHasTheDefaultsAndNoClip) {
    VideoResource resource;
    resource.setName("Own");
    EXPECT_EQ(resource.ControlledAudioTrackCount(), 1);
    EXPECT_EQ(resource.AspectRatio, Engine::VideoAspectRatio::FitInside);
    EXPECT_TRUE(resource.GLClearOnLoad());
    EXPECT_EQ(resource.ClearOnLoadColor(), Engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(resource.GLClearOnClose());
    EXPECT_EQ(resource.ClearOnCloseColor(), Engine::Color(0, 0, 0, 0));
    EXPECT_FALSE(resource.IsLooping);
    EXPECT_FALSE(resource.SendFrameReadyEvents());
    EXPECT_TRUE(resource.WaitForFirstFrame());
    EXPECT_EQ(resource.PlaybackSpeed(), 1.0f);
    EXPECT_EQ(resource.UIControlsMask,
              VideoResourceControlFlags::FullscreenButton | VideoResourceControlFlags::SkipButton);
    EXPECT_EQ(resource.UIControlsHideDelay(), 3.0f);
    EXPECT_EQ(resource.UIControlsShowDelay(), 3.0f);
    EXPECT_EQ(resource.ViewsBeforeSkipEnabled, 1);
    resource.SetClip(nullptr);
    EXPECT_EQ(resource.ControlledAudioTrackCount(), 0);
    EXPECT_EQ(resource.Name(), "Own");
    EXPECT_EQ(resource.GetAudioLanguageIndex("eng"), VideoResource::ErrorCodes::IndexNotFound);
}

TEST_F(VideoResourceTest, SettingAClipFillsTheTrackRecords) {
    VideoResource resource;
    resource.SetClip(Clip("Two", {{"en", 2, 48000}, {"fre", 1, 22050}}));
    ASSERT_EQ(resource.AudioTracks().size(), 2u);
    EXPECT_EQ(resource.ControlledAudioTrackCount(), 2);
    EXPECT_EQ(resource.AudioTracks()[0]->Name, "Track 0 (2 ch, 48000 Hz) [en]");
    EXPECT_EQ(resource.AudioTracks()[1]->Name, "Track 1 (1 ch, 22050 Hz) [fre]");
    EXPECT_EQ(resource.Name(), "Two") << "the clip's name";
    EXPECT_EQ(resource.AudioTracks()[0]->ToString(),
              "VideoAudioTrackData (ChannelCount=\"2\", IsEnabled=\"True\", IsMuted=\"False\", Language=\"en\", "
              "Name=\"Track 0 (2 ch, 48000 Hz) [en]\", SampleRate=\"48000\", Volume=\"1\")");

    // A language set by hand stays; the clip's shape is taken again.
    VideoResource edited;
    auto record = std::make_shared<VideoAudioTrackData>();
    record->Language = "ger";
    edited.SetAudioTracks({record, nullptr});
    edited.SetClip(Clip("Two", {{"en", 2, 48000}, {"fre", 1, 22050}}));
    EXPECT_EQ(edited.AudioTracks()[0]->Name, "Track 0 (2 ch, 48000 Hz) [ger]");
    ASSERT_TRUE(edited.AudioTracks()[1]);
    EXPECT_EQ(edited.AudioTracks()[1]->Language, "fre");
}

TEST_F(VideoResourceTest, TheTrackOfALanguageIsTheLastMatchIgnoringCase) {
    VideoResource resource;
    resource.SetClip(Clip("Four", {{"eng", 2, 48000}, {"fre", 2, 48000}, {"ger", 2, 48000}, {"eng", 2, 48000}}));
    const std::pair<const char*, std::uint16_t> cases[] = {{"eng", 3},
                                                           {"ENG", 3},
                                                           {"fre", 1},
                                                           {"ger", 2},
                                                           {"spa", VideoResource::ErrorCodes::IndexNotFound},
                                                           {"", VideoResource::ErrorCodes::IndexNotFound}};
    for (const auto& [language, expected] : cases)
        EXPECT_EQ(resource.GetAudioLanguageIndex(language), expected) << language;
    VideoResource silent;
    silent.SetClip(Clip("Silent", {}));
    EXPECT_EQ(silent.GetAudioLanguageIndex("eng"), VideoResource::ErrorCodes::IndexNotFound);
}

TEST_F(VideoResourceTest, ViewingsAreStoredAtOnceAndAllowTheSkip) {
    VideoResource resource;
    resource.SetClip(Clip("Intro", {}));
    EXPECT_EQ(resource.ViewCountKey(), "Intro_ViewCount");
    EXPECT_EQ(resource.ViewCount(), 0);
    EXPECT_FALSE(resource.IsSkippable()) << "the first viewing";
    resource.SetViewCount(resource.ViewCount() + 1);
    EXPECT_TRUE(resource.IsSkippable()) << "after one complete viewing";
    // Saved at once: read again from the file, as after a restart.
    Engine::PlayerPrefs::Reset();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Intro_ViewCount"), 1);
    resource.ViewsBeforeSkipEnabled = 2;
    EXPECT_FALSE(resource.IsSkippable());
}

TEST(ScalingMethodsTest, EachAspectRatioScalesAFullHdPictureIntoASquare) {
    using Tamsel::Videos::Output::ScalingMethods;
    using AR = Engine::VideoAspectRatio;
    const Engine::Vector2 source(1920, 1080), target(1000, 1000);
    const std::pair<AR, Engine::Vector2> cases[] = {
        {AR::NoScaling, {1920, 1080}},   {AR::FitVertically, {1777.78f, 1000}}, {AR::FitHorizontally, {1000, 562.5f}},
        {AR::FitInside, {1000, 562.5f}}, {AR::FitOutside, {1777.78f, 1000}},    {AR::Stretch, {1000, 1000}}};
    for (const auto& [ratio, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(ratio));
        const auto method = ScalingMethods::GetMethod(ratio);
        ASSERT_TRUE(method);
        const Engine::Vector2 scaled = method(source, target);
        EXPECT_NEAR(scaled.x, expected.x, 0.01f);
        EXPECT_NEAR(scaled.y, expected.y, 0.01f);
    }
    EXPECT_FALSE(ScalingMethods::GetMethod(static_cast<AR>(9)));
    EXPECT_EQ(ScalingMethods::GetAspectRatio({0, 5}), 0.0f);
    const Engine::Vector2 tall = ScalingMethods::GetMethod(AR::FitOutside)({100, 400}, {1000, 1000});
    EXPECT_NEAR(tall.x, 1000, 0.01f) << "a tall source fills the width";
    EXPECT_NEAR(tall.y, 4000, 0.01f);
}

}  // namespace
