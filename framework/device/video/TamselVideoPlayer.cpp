#include "framework/device/video/TamselVideoPlayer.h"

#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TypeRegistry.h"

namespace Tamsel::Video {

void VideoResource::DescribeFields(Engine::FieldTable<VideoResource>& f) {
    f.Field("m_VideoPath", &VideoResource::m_VideoPath);
    f.Field("m_Duration", &VideoResource::m_Duration);
    f.Field("m_PrepareTime", &VideoResource::m_PrepareTime);
    f.Field("m_IsLooping", &VideoResource::m_IsLooping);
}

void TamselVideoPlayer::Prepare(const std::shared_ptr<VideoResource>& resource) {
    if (!resource) return;
    m_Resource = resource;
    m_PrepareElapsed = 0.0f;
    m_IsPreparing = true;
    m_IsPrepared = false;
    m_IsPlaying = false;
    m_PlayWhenPrepared = false;
}

void TamselVideoPlayer::Play(const std::shared_ptr<VideoResource>& resource) {
    if (!resource) return;
    if (resource != m_Resource || (!m_IsPrepared && !m_IsPreparing)) Prepare(resource);
    if (m_IsPrepared)
        m_IsPlaying = true;
    else
        m_PlayWhenPrepared = true;
}

void TamselVideoPlayer::Stop() {
    m_IsPlaying = false;
    m_PlayWhenPrepared = false;
}

void TamselVideoPlayer::Update() {
    if (!m_IsPreparing) return;
    // Never on the frame of the request: the platform answers later.
    m_PrepareElapsed += Engine::Time::deltaTime();
    if (m_PrepareElapsed < m_Resource->m_PrepareTime || m_PrepareElapsed <= 0.0f) return;
    m_IsPreparing = false;
    VideoResource* resource = m_Resource.get();
    if (resource->m_VideoPath.empty()) {
        Engine::Debug::LogError("[TamselVideoPlayer] The video " + resource->resourcePath() + " cannot be prepared.");
        m_PlayWhenPrepared = false;
        PrepareFailed.Invoke(resource);
        return;
    }
    m_IsPrepared = true;
    if (m_PlayWhenPrepared) m_IsPlaying = true;
    m_PlayWhenPrepared = false;
    PrepareCompleted.Invoke(resource);
}

void TamselVideoPlayer::DescribeFields(Engine::FieldTable<TamselVideoPlayer>& /*f*/) {}

void RegisterVideoTypes() {
    using Engine::TypeRegistry;
    if (TypeRegistry::Find<TamselVideoPlayer>() != nullptr) return;
    TypeRegistry::Register<VideoResource, Engine::DataAsset>("Tamsel.Video.VideoResource");
    TypeRegistry::Register<TamselVideoPlayer, Engine::Behaviour>("Tamsel.Video.TamselVideoPlayer");
}

}  // namespace Tamsel::Video
