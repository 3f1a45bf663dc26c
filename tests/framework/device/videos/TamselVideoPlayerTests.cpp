// The resource's player over the engine's: the sound track of the locale's
// language routed to the audio target, views counted at each loop point,
// only the first frame reported by default with the video target sized from
// it (a render texture replaced and the old one released), the skip, and
// the normalized time.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/device/videos/VideoResource.h"
#include "framework/device/videos/VideoTargets.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::VideoClip;
using Tamsel::Videos::TamselVideoPlayer;
using Tamsel::Videos::Assets::VideoResource;

class TamselVideoPlayerTest : public EngineTesting::EngineTest {
protected:
    void TearDown() override {
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(nullptr);
        EngineTest::TearDown();
    }
    static void SetLocale(const char* id) {
        auto service = std::make_shared<Tamsel::Localization::TableLocalizationService>();
        service->CurrentLocale = Tamsel::Localization::Locale::Parse(id);
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(service);
    }
    static std::shared_ptr<VideoResource> Resource(std::string name, double seconds,
                                                   std::vector<VideoClip::AudioTrack> tracks = {}) {
        auto resource = std::make_shared<VideoResource>();
        resource->SetClip(std::make_shared<VideoClip>(
            std::move(name), seconds, 30.0, static_cast<std::uint64_t>(seconds * 30), 64, 36, std::move(tracks)));
        return resource;
    }
    /// A player beside its engine player (and the given targets), enabled after they are set.
    static TamselVideoPlayer* Player(Tamsel::Videos::Output::Audio::AudioTarget* audio = nullptr,
                                     Tamsel::Videos::Output::Video::VideoTarget* video = nullptr) {
        auto* object = Engine::GameObject::Create("Video");
        object->SetActive(false);
        auto* engine = object->AddComponent<Engine::VideoPlayer>();
        engine->playOnAwake = false;
        auto* player = object->AddComponent<TamselVideoPlayer>();
        player->_player = engine;
        player->_audioTarget = audio;
        player->_videoTarget = video;
        object->SetActive(true);
        return player;
    }
};

TEST_F(TamselVideoPlayerTest, TheLocalesLanguageChoosesTheTrackTheAudioTargetPlays) {
    const std::vector<VideoClip::AudioTrack> tracks = {
        {"eng", 2, 48000}, {"fre", 2, 48000}, {"ger", 2, 48000}, {"eng", 2, 48000}};
    struct Case {
        const char* locale;  // none: no localisation service
        std::uint16_t track;
    };
    for (const Case& c : {Case{"en-GB", 3}, Case{"de", 2}, Case{"ja", 0}, Case{nullptr, 0}}) {
        SCOPED_TRACE(c.locale ? c.locale : "no service");
        if (c.locale)
            SetLocale(c.locale);
        else
            Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(nullptr);
        auto* target =
            Engine::GameObject::Create("Sound")->AddComponent<Tamsel::Videos::Output::Audio::AudioSourceTarget>();
        target->_audioSource = target->gameObject()->AddComponent<Engine::AudioSource>();
        TamselVideoPlayer* player = Player(target);
        auto resource = Resource("Voiced", 1.0, tracks);
        EXPECT_EQ(TamselVideoPlayer::GetLocalizedAudioTrackIndex(resource.get(), 0), c.track);
        player->Play(resource);
        EXPECT_EQ(player->_player->GetTargetAudioSource(c.track), target->_audioSource.get());
        EXPECT_EQ(player->_player->audioOutputMode, Engine::VideoAudioOutputMode::AudioSource);
    }
}

TEST_F(TamselVideoPlayerTest, ALoopingVideoCountsAViewAtEachLoopAndNeverCompletes) {
    TamselVideoPlayer* player = Player();
    auto resource = Resource("Looping", 0.5);
    resource->IsLooping = true;
    int looped = 0, completed = 0;
    player->PlaybackLooped.Add([&looped](VideoResource*) { ++looped; });
    player->PlaybackCompleted.Add([&completed](VideoResource*) { ++completed; });
    player->Play(resource);
    Frames(1);
    Frames(100, 1.0f / 60.0f);  // about 1.67 s: three loops
    EXPECT_EQ(looped, 3);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(resource->ViewCount(), 3);

    // Once through without looping: one view more, completed.
    TamselVideoPlayer* once = Player();
    auto single = Resource("Once", 0.5);
    bool done = false;
    once->PlaybackCompleted.Add([&done](VideoResource* r) { done = r != nullptr; });
    once->Play(single);
    Frames(40);
    EXPECT_TRUE(done);
    EXPECT_EQ(single->ViewCount(), 1);
    EXPECT_TRUE(single->IsSkippable());
}

TEST_F(TamselVideoPlayerTest, OnlyTheFirstFrameIsReportedAndSizesTheTargetOnce) {
    auto* target =
        Engine::GameObject::Create("Screen")->AddComponent<Tamsel::Videos::Output::Video::RenderTextureVideoTarget>();
    auto first = std::make_shared<Engine::RenderTexture>(200, 200, 0);
    ASSERT_TRUE(first->Create());
    target->_texture = first;
    TamselVideoPlayer* player = Player(nullptr, target);
    auto resource = Resource("Frames", 1.0);  // 64 x 36 into 200 x 200, fitted inside: 200 x 112
    int frames = 0;
    player->FrameReady.Add([&frames](VideoResource*, std::int64_t) { ++frames; });
    player->Play(resource);
    Frames(20);
    EXPECT_EQ(frames, 1);
    ASSERT_TRUE(target->TargetTexture());
    EXPECT_EQ(target->TargetTexture()->width(), 200);
    EXPECT_EQ(target->TargetTexture()->height(), 112);
    EXPECT_EQ(player->_player->targetTexture, target->TargetTexture()) << "the player draws into the new texture";
    EXPECT_FALSE(first->IsCreated()) << "the replaced texture is released";
}

TEST_F(TamselVideoPlayerTest, SkipStopsWithoutCompletingAndTheNormalizedTimeIsClamped) {
    TamselVideoPlayer* player = Player();
    auto resource = Resource("Skipped", 2.0);
    int skipped = 0, completed = 0;
    player->PlaybackSkipped.Add([&skipped](VideoResource*) { ++skipped; });
    player->PlaybackCompleted.Add([&completed](VideoResource*) { ++completed; });
    player->Play(resource);
    Frames(2);
    player->SetNormalizedTime(1.5);
    EXPECT_DOUBLE_EQ(player->_player->time(), 2.0) << "past the end seeks to the end";
    EXPECT_DOUBLE_EQ(player->NormalizedTime(), 1.0);
    player->SetNormalizedTime(0.25);
    EXPECT_DOUBLE_EQ(player->NormalizedTime(), 0.25);
    player->Skip();
    Frames(5);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(player->VideoPlaying());
    EXPECT_EQ(resource->ViewCount(), 0) << "a skip is no complete viewing";

    // A URL video has no clip: its normalized time reads 0.
    auto url = std::make_shared<VideoResource>();
    url->Source = Engine::VideoSource::Url;
    url->Url = "nowhere.mp4";
    player->Play(url);
    EXPECT_EQ(player->NormalizedTime(), 0.0);
}

// A sprite renderer target shrinks its rect transform on waking, gives the
// renderer a one-texel sprite and stretches it to the picture scaled into the
// rect; the player draws into the sprite renderer's material.
TEST_F(TamselVideoPlayerTest, ASpriteRendererTargetStretchesAOneTexelSpriteToTheScaledPicture) {
    using Tamsel::Videos::Output::Video::SpriteRendererVideoTarget;
    auto* object = Engine::GameObject::Create("Picture");
    object->SetActive(false);
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->sizeDelta = {1000.0f, 1000.0f};
    auto* sprites = object->AddComponent<Engine::SpriteRenderer>();
    auto* target = object->AddComponent<SpriteRendererVideoTarget>();
    target->Renderer = sprites;
    object->SetActive(true);

    EXPECT_EQ(object->transform()->localScale(), Engine::Vector3(0.0f, 0.0f, 0.0f));
    ASSERT_NE(sprites->sprite(), nullptr);
    EXPECT_EQ(sprites->sprite()->rect().width, 1.0f);
    EXPECT_EQ(sprites->sprite()->rect().height, 1.0f);
    EXPECT_EQ(target->GetTargetSize(), Engine::Vector2(1000.0f, 1000.0f));

    target->Resize({1920.0f, 1080.0f}, Engine::VideoAspectRatio::FitInside);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1000.0f);
    EXPECT_FLOAT_EQ(object->transform()->localScale().y, 562.5f);
    EXPECT_EQ(object->transform()->localScale().z, 0.0f);

    TamselVideoPlayer* player = Player(nullptr, target);
    player->Play(Resource("Picture", 1.0));
    EXPECT_EQ(player->_player->renderMode, Engine::VideoRenderMode::MaterialOverride);
    EXPECT_EQ(player->_player->targetMaterialRenderer.get(), sprites);

    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<SpriteRendererVideoTarget>();
    EXPECT_EQ(bare->GetTargetSize(), Engine::Vector2()) << "no rect transform: no size";
    bare->SetScaledSize({10.0f, 10.0f});  // nothing to scale
}

}  // namespace
