#include "framework/device/video/TamselVideoPlayer.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TypeRegistry.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace Tamsel::Video {

void VideoResource::DescribeFields(Engine::FieldTable<VideoResource>& f) {
    f.Field("m_VideoPath", &VideoResource::m_VideoPath);
    f.Field("m_PrepareTime", &VideoResource::m_PrepareTime);
    f.Field("m_IsLooping", &VideoResource::m_IsLooping);
    f.Field("m_PlaybackSpeed", &VideoResource::m_PlaybackSpeed);
}

Engine::VideoPlayer* TamselVideoPlayer::Player() {
    Engine::VideoPlayer* player = m_Player.get();
    if (player == nullptr && gameObject() != nullptr) {
        player = GetComponent<Engine::VideoPlayer>();
        if (player == nullptr) {
            player = gameObject()->AddComponent<Engine::VideoPlayer>();
            player->playOnAwake = false;
        }
        m_Player = player;
    }
    if (player != nullptr && player != m_Listened) Listen(*player);
    return player;
}

void TamselVideoPlayer::Listen(Engine::VideoPlayer& player) {
    Forget();
    m_Listened = &player;
    player.prepareCompleted.Add({this, &TamselVideoPlayer::OnPrepareCompleted});
    player.started.Add({this, &TamselVideoPlayer::OnStarted});
    player.loopPointReached.Add({this, &TamselVideoPlayer::OnLoopPointReached});
    player.seekCompleted.Add({this, &TamselVideoPlayer::OnSeekCompleted});
    player.errorReceived.Add({this, &TamselVideoPlayer::OnErrorReceived});
}

void TamselVideoPlayer::Forget() {
    Engine::VideoPlayer* player = m_Listened;
    m_Listened = nullptr;
    if (player == nullptr || m_Player.get() != player) return;  // destroyed with its notices
    player->prepareCompleted.Remove({this, &TamselVideoPlayer::OnPrepareCompleted});
    player->started.Remove({this, &TamselVideoPlayer::OnStarted});
    player->loopPointReached.Remove({this, &TamselVideoPlayer::OnLoopPointReached});
    player->seekCompleted.Remove({this, &TamselVideoPlayer::OnSeekCompleted});
    player->errorReceived.Remove({this, &TamselVideoPlayer::OnErrorReceived});
}

void TamselVideoPlayer::Setup(const std::shared_ptr<VideoResource>& resource) {
    Engine::VideoPlayer* player = Player();
    if (player == nullptr) return;
    player->Stop();
    m_Resource = resource;
    const std::string& path = resource->m_VideoPath;
    // A clip resource by its path; anything else is a local file the engine resolves (or reports).
    if (!path.empty() && path.find("://") == std::string::npos && Engine::Resources::Exists(path)) {
        player->source = Engine::VideoSource::VideoClip;
        player->setClip(Engine::VideoClip::Load(path));
    } else {
        player->source = Engine::VideoSource::Url;
        player->setClip(nullptr);
        player->setUrl(path);
    }
    player->isLooping = resource->m_IsLooping;
    player->setPlaybackSpeed(resource->m_PlaybackSpeed);
    m_PrepareDelay = resource->m_PrepareTime;
    m_Waiting = true;
}

void TamselVideoPlayer::Prepare(const std::shared_ptr<VideoResource>& resource) {
    if (!resource) return;
    m_PlayWhenPrepared = false;
    Setup(resource);
}

void TamselVideoPlayer::Play(const std::shared_ptr<VideoResource>& resource) {
    if (!resource) return;
    Engine::VideoPlayer* player = Player();
    if (player == nullptr) return;
    if (resource == m_Resource && (m_Waiting || player->isPrepared())) {
        if (m_Waiting)
            m_PlayWhenPrepared = true;
        else
            player->Play();
        return;
    }
    Setup(resource);
    m_PlayWhenPrepared = true;
}

void TamselVideoPlayer::Pause() {
    if (Engine::VideoPlayer* player = m_Player.get()) player->Pause();
}

void TamselVideoPlayer::Resume() {
    if (Engine::VideoPlayer* player = m_Player.get(); player != nullptr && player->isPaused()) player->Play();
}

void TamselVideoPlayer::Stop() {
    m_PlayWhenPrepared = false;
    m_Waiting = false;
    Engine::VideoPlayer* player = m_Player.get();
    if (player == nullptr) return;
    // A stopped player stays prepared for its resource, so Play starts it again at once.
    if (player->isPlaying() || player->isPaused()) {
        player->Pause();
        player->setTime(0.0);
    }
}

bool TamselVideoPlayer::IsPrepared() const {
    const Engine::VideoPlayer* player = m_Player.get();
    return player != nullptr && player->isPrepared();
}
bool TamselVideoPlayer::IsPlaying() const {
    const Engine::VideoPlayer* player = m_Player.get();
    return player != nullptr && player->isPlaying();
}
bool TamselVideoPlayer::IsPaused() const {
    const Engine::VideoPlayer* player = m_Player.get();
    return player != nullptr && player->isPaused();
}
std::int64_t TamselVideoPlayer::Frame() const {
    const Engine::VideoPlayer* player = m_Player.get();
    return player != nullptr ? player->frame() : -1;
}
double TamselVideoPlayer::NormalizedTime() const {
    const Engine::VideoPlayer* player = m_Player.get();
    return player != nullptr && player->length() > 0.0 ? player->time() / player->length() : 0.0;
}

void TamselVideoPlayer::Update() {
    if (!m_Waiting) return;
    // Never on the frame of the request: the platform answers later.
    m_PrepareDelay -= Engine::Time::deltaTime();
    if (m_PrepareDelay > 0.0f) return;
    m_Waiting = false;
    Engine::VideoPlayer* player = Player();
    if (player == nullptr) return;
    if (m_PlayWhenPrepared)
        player->Play();
    else
        player->Prepare();
}

void TamselVideoPlayer::OnPrepareCompleted(Engine::VideoPlayer*) {
    VideoResource* resource = m_Resource.get();
    if (m_PlayWhenPrepared) m_PlayWhenPrepared = false;
    PrepareCompleted.Invoke(resource);
}

void TamselVideoPlayer::OnStarted(Engine::VideoPlayer*) { PlaybackStarted.Invoke(m_Resource.get()); }

void TamselVideoPlayer::OnLoopPointReached(Engine::VideoPlayer* player) {
    if (player->isLooping)
        PlaybackLooped.Invoke(m_Resource.get());
    else
        PlaybackCompleted.Invoke(m_Resource.get());
}

void TamselVideoPlayer::OnSeekCompleted(Engine::VideoPlayer*) { SeekCompleted.Invoke(m_Resource.get()); }

void TamselVideoPlayer::OnErrorReceived(Engine::VideoPlayer*, const std::string&) {
    m_PlayWhenPrepared = false;
    PrepareFailed.Invoke(m_Resource.get());
}

void TamselVideoPlayer::OnDestroy() { Forget(); }

void TamselVideoPlayer::DescribeFields(Engine::FieldTable<TamselVideoPlayer>& f) {
    f.Field("m_Player", &TamselVideoPlayer::m_Player);
}

void RegisterVideoTypes() {
    using Engine::TypeRegistry;
    if (TypeRegistry::Find<TamselVideoPlayer>() != nullptr) return;
    TypeRegistry::Register<VideoResource, Engine::DataAsset>("Tamsel.Video.VideoResource");
    TypeRegistry::Register<TamselVideoPlayer, Engine::Behaviour>("Tamsel.Video.TamselVideoPlayer");
}

}  // namespace Tamsel::Video
