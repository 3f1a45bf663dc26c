// The video player on the frame clock: the order of its notices, looping
// and ending, pausing, seeking, the clocks it follows, the audio sources of
// its tracks, its errors (a later frame, never "prepared"), and its picture.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/SerializationContext.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "tests/engine/render/RenderTestUtil.h"
#include "tests/engine/video/Mp4TestFiles.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;

namespace {

// Builds players around clips that exist only in memory, so most tests need no movie file.
// Playback begins when a test asks for it, and time passes through Frame and Frames, whose default
// step is 1/60 s. Times can therefore be worked out from frame counts: 30 frames are 0.5 s.
class VideoPlayerTest : public EngineTesting::EngineTest {
protected:
    // The frame count is derived from length and rate: 0.5 s at 30 fps gives 15 frames, numbered 0
    // to 14. Rounding rather than cutting off keeps a product such as 14.999 from losing its last
    // frame. The clip has no audio tracks of its own.
    static std::shared_ptr<VideoClip> Clip(double seconds, double fps = 30.0, unsigned w = 32, unsigned h = 18) {
        return std::make_shared<VideoClip>("Clip", seconds, fps,
                                           static_cast<std::uint64_t>(std::llround(seconds * fps)), w, h,
                                           std::vector<VideoClip::AudioTrack>{});
    }
    // Play on awake is switched off before a frame can pass, so preparing begins when the test
    // calls Play or Prepare. APIOnly leaves the picture in texture(); tests that draw it elsewhere
    // choose another mode afterwards. A null clip is allowed, for tests that set a URL or expect
    // an error.
    static VideoPlayer* Player(std::shared_ptr<VideoClip> clip) {
        auto* player = GameObject::Create("Video")->AddComponent<VideoPlayer>();
        player->playOnAwake = false;
        player->renderMode = VideoRenderMode::APIOnly;
        player->setClip(std::move(clip));
        return player;
    }
    /// The notices of a player, in order, as short names.
    static void Record(VideoPlayer* player, std::vector<std::string>& log) {
        // The handlers keep a reference to the log and are not taken off again, so the vector must
        // live as long as the player can still raise a notice.
        player->prepareCompleted.Add([&log](VideoPlayer*) { log.push_back("prepared"); });
        player->started.Add([&log](VideoPlayer*) { log.push_back("started"); });
        player->frameReady.Add([&log](VideoPlayer*, std::int64_t f) { log.push_back("frame " + std::to_string(f)); });
        player->loopPointReached.Add([&log](VideoPlayer*) { log.push_back("loop"); });
        player->seekCompleted.Add([&log](VideoPlayer*) { log.push_back("seeked"); });
        player->errorReceived.Add([&log](VideoPlayer*, const std::string&) { log.push_back("error"); });
    }
};

TEST_F(VideoPlayerTest, PlayPreparesInALaterFrameThenStartsAndShowsFrames) {
    VideoPlayer* player = Player(Clip(2.0));
    player->sendFrameReadyEvents = true;
    std::vector<std::string> log;
    Record(player, log);
    player->Play();
    EXPECT_TRUE(log.empty()) << "preparing never completes in the calling frame";
    EXPECT_FALSE(player->isPrepared());
    // One frame brings all three notices, in this order: a handler of started can count on a
    // prepared player, and the first picture comes after the start.
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"prepared", "started", "frame 0"}));
    EXPECT_TRUE(player->isPlaying());
    Frame(1.0f / 30.0f);
    EXPECT_EQ(player->frame(), 1) << "the clock starts with the frame after the start";
    EXPECT_EQ(log.back(), "frame 1");

    // A slower prepare.
    VideoPlayer* slow = Player(Clip(1.0));
    slow->prepareFrames = 3;
    slow->Prepare();
    Frames(2);
    EXPECT_FALSE(slow->isPrepared());
    Frame();
    EXPECT_TRUE(slow->isPrepared());
    EXPECT_FALSE(slow->isPlaying());
}

TEST_F(VideoPlayerTest, LoopingClipAtDoubleSpeedLoopsEverySecondAndNeverEnds) {
    VideoPlayer* player = Player(Clip(2.0));
    player->isLooping = true;
    player->setPlaybackSpeed(2.0f);
    int loops = 0;
    player->loopPointReached.Add([&loops](VideoPlayer*) { ++loops; });
    player->Play();
    Frame();  // prepared and started; the clock runs from the next frame
    // Frames of 1/60 s since the start, and the loops raised by then.
    const std::pair<int, int> checks[] = {{55, 0}, {65, 1}, {115, 1}, {125, 2}, {175, 2}, {185, 3}};
    // The checks lie five frames before and after each loop point (60, 120, 180), so small
    // rounding in the summed steps cannot change the count. Their frame numbers count from the
    // start, hence just the difference is played: 55, then 65 - 55 = 10, then 50.
    int run = 0;
    for (const auto& [frames, expected] : checks) {
        Frames(frames - run);
        run = frames;
        EXPECT_EQ(loops, expected) << "after " << frames << " frames";
        EXPECT_TRUE(player->isPlaying());
        EXPECT_LT(player->time(), 2.0);
    }
    // 185 frames at double speed: 6.17 s of clip time, 0.17 s into the fourth round.
    EXPECT_NEAR(player->time(), 185.0 / 30.0 - 6.0, 0.01);
    // The expected number comes from the player's own time and is not written as 5: 0.1667 s * 30
    // lies right on a frame boundary, where a tiny rounding error decides between 4 and 5.
    EXPECT_EQ(player->frame(), static_cast<std::int64_t>(std::floor(player->time() * 30.0)));
}

TEST_F(VideoPlayerTest, AClipThatDoesNotLoopStopsAtItsEnd) {
    VideoPlayer* player = Player(Clip(0.5));
    std::vector<std::string> log;
    player->Play();
    Frame();
    Record(player, log);
    Frames(40);
    EXPECT_EQ(log, std::vector<std::string>{"loop"});
    EXPECT_FALSE(player->isPlaying());
    // The time rests on the full length, where 0.5 * 30 would name frame 15. The frames end at 14,
    // so the number is held at the last one that exists.
    EXPECT_DOUBLE_EQ(player->time(), 0.5);
    EXPECT_EQ(player->frame(), 14) << "the last frame stays shown";
}

TEST_F(VideoPlayerTest, PauseKeepsTheTimeAndSeekingCompletesInTheNextFrame) {
    VideoPlayer* player = Player(Clip(4.0));
    std::vector<std::string> log;
    Record(player, log);
    player->Play();
    // The first of the 31 frames prepares and starts the player; the other 30 add 30 / 60 = 0.5 s.
    Frames(31);
    const double atPause = player->time();
    EXPECT_NEAR(atPause, 0.5, 1e-4);
    player->Pause();
    EXPECT_TRUE(player->isPaused());
    EXPECT_FALSE(player->isPlaying());
    Frames(30);
    EXPECT_DOUBLE_EQ(player->time(), atPause);
    // Resuming needs no new preparation, so all 30 frames count: 0.5 s at the pause plus 0.5 s
    // gives 1.0. Had the clock run on during the pause, the time would be near 1.5.
    player->Play();
    Frames(30);
    EXPECT_NEAR(player->time(), 1.0, 1e-4) << "the paused frames add nothing";

    log.clear();
    // A seek takes effect within the call, 3.2 * 30 = 96, while its notice waits for the next
    // frame. Code that depends on the notice must let a frame pass.
    player->setTime(3.2);
    EXPECT_EQ(player->frame(), 96);
    EXPECT_TRUE(log.empty());
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"seeked"});
    player->setTime(99.0);
    EXPECT_DOUBLE_EQ(player->time(), 4.0) << "clamped to the clip";

    player->Stop();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
    EXPECT_EQ(player->frame(), -1);
}

TEST_F(VideoPlayerTest, TimeFollowsTheChosenClock) {
    struct Case {
        VideoTimeUpdateMode mode;
        double seconds;  // after 60 frames of 1/60 s at time scale 0.5
    };
    // 60 frames of 1/60 s are one second of real time. Game time takes the scale of 0.5 and
    // reaches 0.5 s; the unscaled clock and the audio clock ignore it and reach 1.0 s.
    const Case cases[] = {{VideoTimeUpdateMode::GameTime, 0.5},
                          {VideoTimeUpdateMode::UnscaledGameTime, 1.0},
                          {VideoTimeUpdateMode::DSPTime, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        VideoPlayer* player = Player(Clip(10.0));
        player->timeUpdateMode = c.mode;
        Time::setTimeScale(0.5f);
        player->Play();
        Frame();
        Frames(60);
        EXPECT_NEAR(player->time(), c.seconds, 1e-3);
        // The time scale is shared by the whole engine, so it goes back to 1 before the next case.
        // The player goes too, and the extra frame lets its destruction be carried out.
        Time::setTimeScale(1.0f);
        Object::Destroy(player->gameObject());
        Frame();
    }
}

TEST_F(VideoPlayerTest, TrackAudioSourcesFollowThePlayer) {
    VideoPlayer* player = Player(Clip(3.0));
    auto* source = GameObject::Create("Sound")->AddComponent<AudioSource>();
    source->setClip(AudioClip::Create("Track", 48000 * 3, 2, 48000));
    // Track numbers start at 0, so a count of 2 covers tracks 0 and 1. The clip lists no audio
    // tracks; the count set here and the target source decide what is driven.
    player->setControlledAudioTrackCount(2);
    player->SetTargetAudioSource(1, source);
    player->Play();
    EXPECT_FALSE(source->isPlaying()) << "the sound waits for the picture";
    Frame();
    EXPECT_TRUE(source->isPlaying());
    Frames(30);
    player->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Pause, resume, seek and stop act on the source within the call, with no frame in between.
    // The start from unprepared is the one that waits, so that sound does not run ahead of the
    // picture.
    player->Play();
    EXPECT_TRUE(source->isPlaying());
    player->setTime(2.0);
    EXPECT_NEAR(source->time(), 2.0f, 1e-3f);
    player->Stop();
    EXPECT_FALSE(source->isPlaying());

    // A track the player does not control, or one switched off, is left alone.
    player->setControlledAudioTrackCount(1);
    // The source is still the target of track 1, but a count of 1 covers track 0 alone, so the
    // start passes it by.
    player->Play();
    Frame();
    EXPECT_FALSE(source->isPlaying());
    player->Stop();
    player->setControlledAudioTrackCount(2);
    player->EnableAudioTrack(1, false);
    player->Play();
    Frame();
    EXPECT_FALSE(source->isPlaying());

    player->SetDirectAudioVolume(3, 0.25f);
    player->SetDirectAudioMute(3, true);
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(3), 0.25f);
    EXPECT_TRUE(player->GetDirectAudioMute(3));
    EXPECT_FALSE(player->GetDirectAudioMute(0));
}

TEST_F(VideoPlayerTest, MissingSourcesRaiseTheErrorInALaterFrameAndNeverPrepare) {
    const auto persistent = Application::persistentDataPath();
    // The file has to exist, so that its case gets past the lookup and fails while the movie is
    // read.
    ASSERT_TRUE(FileUtil::WriteAllAtomic(persistent / "broken.mp4", "not a movie"));
    struct Case {
        const char* name;
        VideoSource source;
        std::string url;
        const char* message;
    };
    const Case cases[] = {
        {"no clip", VideoSource::VideoClip, "", "has no clip"},
        {"remote URL", VideoSource::Url, "https://example.com/a.mp4", "not streamed"},
        {"URL naming nothing", VideoSource::Url, "Videos/None.mp4", "names no file"},
        {"URL leaving the folders", VideoSource::Url, "../outside.mp4", "not a path inside"},
        {"absolute path elsewhere", VideoSource::Url, "/etc/passwd", "outside the streaming-assets"},
        {"unreadable file", VideoSource::Url, "broken.mp4", "unreadable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VideoPlayer* player = Player(nullptr);
        player->source = c.source;
        player->setUrl(c.url);
        std::vector<std::string> log;
        std::string message;
        Record(player, log);
        player->errorReceived.Add([&message](VideoPlayer*, const std::string& m) { message = m; });
        ScopedLogCapture capture;
        player->Play();
        EXPECT_TRUE(log.empty());
        // Three frames are more than a default preparation needs, so a repeated error or a late
        // prepared notice would show up in the log.
        Frames(3);
        EXPECT_EQ(log, std::vector<std::string>{"error"});
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        EXPECT_FALSE(player->isPrepared());
        EXPECT_FALSE(player->isPlaying());
        EXPECT_EQ(capture->Count(LogType::Error), 1u);
    }
}

TEST_F(VideoPlayerTest, UrlPlaysALocalFileForItsRealLength) {
    const auto persistent = Application::persistentDataPath();
    // 1.5 s at 24 fps gives the 36 frames expected below; that the height is 36 as well is a
    // coincidence. The player has no clip, so length, count and size must come from the file.
    const auto movie = VideoTesting::Movie(1.5, 24, 64, 36);
    ASSERT_TRUE(FileUtil::WriteAllAtomic(persistent / "Media" / "clip.mp4",
                                         std::string_view(reinterpret_cast<const char*>(movie.data()), movie.size())));
    VideoPlayer* player = Player(nullptr);
    player->source = VideoSource::Url;
    player->setUrl("file://" + (persistent / "Media" / "clip.mp4").string());
    int loops = 0;
    player->loopPointReached.Add([&loops](VideoPlayer*) { ++loops; });
    player->Play();
    Frame();
    ASSERT_TRUE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->length(), 1.5);
    EXPECT_EQ(player->frameCount(), 36u);
    EXPECT_EQ(player->width(), 64u);
    ASSERT_TRUE(player->texture());
    EXPECT_EQ(player->texture()->width(), 64);
    // 89 frames are 1.483 s, just short of the end; two more make 1.517 s and pass it.
    Frames(89);
    EXPECT_EQ(loops, 0);
    Frames(2);
    EXPECT_EQ(loops, 1);

    // A relative URL names a file of the streaming-assets folder when the persistent one has none.
    const auto shipped = dataDir() / "Shipped";
    const auto small = VideoTesting::Movie(0.5, 10, 8, 8);
    ASSERT_TRUE(FileUtil::WriteAllAtomic(shipped / "Videos" / "short.mp4",
                                         std::string_view(reinterpret_cast<const char*>(small.data()), small.size())));
    // The streaming-assets path belongs to the whole application. The destructor empties it again
    // whichever way the test is left, so later tests do not find this folder.
    struct StreamingAssetsReset {
        ~StreamingAssetsReset() { Application::setStreamingAssetsPath({}); }
    } reset;
    Application::setStreamingAssetsPath(shipped);
    player->setUrl("Videos/short.mp4");
    player->Play();
    Frame();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->frameCount(), 5u);
}

TEST_F(VideoPlayerTest, ThePictureChangesWithTheFrame) {
    VideoPlayer* player = Player(Clip(2.0, 30.0, 48, 32));
    player->renderMode = VideoRenderMode::RenderTexture;
    player->targetTexture = std::make_shared<RenderTexture>(48, 32, 0);
    player->Play();
    Frame();
    const std::vector<Color32> first = player->texture()->GetPixels32();
    const Color32 targetFirst = player->targetTexture->ColorBuffer()[5];
    Frames(10, 1.0f / 30.0f);
    EXPECT_EQ(player->frame(), 10);
    EXPECT_NE(player->texture()->GetPixels32(), first);
    EXPECT_NE(player->targetTexture->ColorBuffer()[5], targetFirst) << "the render texture shows the new frame";
    // A step moves the picture within the call and leaves the player paused, so the clock does not
    // carry it further on its own.
    player->StepForward();
    EXPECT_EQ(player->frame(), 11);
    EXPECT_TRUE(player->isPaused());
}

TEST_F(VideoPlayerTest, CameraPlanesShowThePictureBehindOrOverTheScene) {
    for (const bool nearPlane : {false, true}) {
        SCOPED_TRACE(nearPlane ? "near plane" : "far plane");
        auto target = std::make_shared<RenderTexture>(32, 32, 24);
        Camera* camera = RenderTesting::MakeCamera(true, target);
        // A green quad over the left half of the view.
        RenderTesting::AddDrawable("Quad", RenderTesting::MakeQuad(-1.0f, -1.0f, 0.0f, 1.0f),
                                   RenderTesting::MakeMaterial(Color::green));
        // Video and target are both 32 by 32 and Stretch fills the whole view, so a target pixel
        // can be compared with the video pixel at the same place.
        VideoPlayer* player = Player(Clip(2.0, 30.0, 32, 32));
        player->renderMode = nearPlane ? VideoRenderMode::CameraNearPlane : VideoRenderMode::CameraFarPlane;
        player->aspectRatio = VideoAspectRatio::Stretch;
        player->targetCamera = camera;
        player->Play();
        Frame();
        camera->Render();
        // Pixels lie row by row, so x 28, y 8 is index 8 * 32 + 28 = 284. This column is in the
        // right half, clear of the quad.
        const Color32 video = player->texture()->GetPixels32()[static_cast<std::size_t>(8) * 32 + 28];
        EXPECT_TRUE(RenderTesting::SameColor(RenderTesting::PixelAt(*target, 28, 8), video))
            << "the background shows the video";
        const Color32 left = RenderTesting::PixelAt(*target, 4, 8);
        if (nearPlane)
            EXPECT_TRUE(
                RenderTesting::SameColor(left, player->texture()->GetPixels32()[static_cast<std::size_t>(8) * 32 + 4]));
        else
            EXPECT_TRUE(RenderTesting::SameColor(left, Color32(0, 255, 0, 255))) << "the scene stays in front";
        Object::Destroy(camera->gameObject());
        Frame();
    }
}

TEST_F(VideoPlayerTest, AFarPlaneVideoIsTheBackgroundTheWholeSceneIsDrawnOver) {
    auto target = std::make_shared<RenderTexture>(32, 32, 24);
    Camera* camera = RenderTesting::MakeCamera(true, target, Color::blue);
    // Half-transparent red glass over the left half: it writes no depth, so
    // only a background drawn before it shows through it.
    RenderTesting::AddDrawable("Glass", RenderTesting::MakeQuad(-1.0f, -1.0f, 0.0f, 1.0f),
                               RenderTesting::MakeMaterial(Color(1.0f, 0.0f, 0.0f, 0.5f), "Sprites/Default"));
    VideoPlayer* player = Player(Clip(2.0, 30.0, 32, 32));
    player->renderMode = VideoRenderMode::CameraFarPlane;
    player->aspectRatio = VideoAspectRatio::Stretch;
    player->targetCamera = camera;
    player->Play();
    Frame();
    camera->Render();
    // Reads the texture at the time of the call, so after a further frame it returns the pixel of
    // the new picture.
    auto videoAt = [&](int x, int y) { return player->texture()->GetPixels32()[static_cast<std::size_t>(y) * 32 + x]; };
    // Works out the expected blend channel by channel: a half-transparent 255 over 100 gives 100 +
    // 155 * 0.5 = 177.5, rounded to 178. The result is opaque, whatever the alpha of the inputs.
    auto mix = [](Color32 under, Color32 over, float a) {
        auto m = [a](int u, int o) { return static_cast<std::uint8_t>(std::lround(u + (o - u) * a)); };
        return Color32(m(under.r, over.r), m(under.g, over.g), m(under.b, over.b), 255);
    };
    EXPECT_TRUE(RenderTesting::SameColor(RenderTesting::PixelAt(*target, 4, 8),
                                         mix(videoAt(4, 8), Color32(255, 0, 0, 255), 0.5f), 2))
        << "the glass blends over the video";
    EXPECT_TRUE(RenderTesting::SameColor(RenderTesting::PixelAt(*target, 28, 8), videoAt(28, 8)));

    // The camera alpha blends the video over the camera's clear colour; a
    // change while it plays shows in the next frame.
    player->targetCameraAlpha = 0.5f;
    Frame();
    camera->Render();
    EXPECT_TRUE(RenderTesting::SameColor(RenderTesting::PixelAt(*target, 28, 8),
                                         mix(Color32(0, 0, 255, 255), videoAt(28, 8), 0.5f), 2));

    // Stopped, the camera shows its own background again.
    player->Stop();
    // No frame passes between Stop and Render: the video has to be gone from the camera at once.
    camera->Render();
    EXPECT_TRUE(RenderTesting::SameColor(RenderTesting::PixelAt(*target, 28, 8), Color32(0, 0, 255, 255)));
    Object::Destroy(camera->gameObject());
    Frame();
}

// A scene document holds a player: its clip by resource path, its camera by
// reference, its options; it plays on awake and writes back the same way.
TEST_F(VideoPlayerTest, AScenePlayerReadsItsClipAndCameraAndWritesThemBack) {
    RegisterEngineTypes();
    ScopedLogCapture log;
    SceneManager::LoadScene("VideoSample");
    Frames(3);
    for (const auto& entry : log->Entries())
        EXPECT_TRUE(entry.type != LogType::Warning && entry.type != LogType::Error) << entry.message;
    GameObject* cameraObject = GameObject::Find("Main Camera");
    ASSERT_NE(cameraObject, nullptr);
    auto* player = cameraObject->GetComponent<VideoPlayer>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->clip(), nullptr);
    EXPECT_EQ(player->clip()->resourcePath(), "Videos/Clips/TestPattern");
    EXPECT_EQ(player->targetCamera.get(), cameraObject->GetComponent<Camera>());
    EXPECT_EQ(player->renderMode, VideoRenderMode::CameraFarPlane);
    EXPECT_TRUE(player->isLooping);
    EXPECT_TRUE(player->isPlaying()) << "played on awake";

    const nlohmann::json scene = Content::WriteScene(SceneManager::GetActiveScene());
    // dump without an indent writes no spaces, and nlohmann::json keeps object keys sorted, so
    // component stands before ref. The plain text searches below rely on both.
    const std::string text = scene.dump();
    EXPECT_NE(text.find(R"("clip":{"resource":"Videos/Clips/TestPattern"})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("targetCamera":{"component":"Camera","ref":"Main Camera"})"), std::string::npos) << text;

    // A clip path that names nothing is reported and reads as no clip.
    ReadContext context("Broken");
    std::shared_ptr<VideoClip> clip = Clip(1.0);
    // Read reports the failure twice, by returning false and by adding one issue to the context,
    // so a caller that goes on reading still has a record of it.
    EXPECT_FALSE(FieldCodec<std::shared_ptr<VideoClip>>::Read("Videos/Clips/NoSuchClip", clip, context));
    EXPECT_EQ(context.issueCount(), 1u);
}

}  // namespace
