// A video resource and the player that prepares and plays it on a renderer.
// Stand-in: the platform's video decoding; a video is described, not decoded.
// Preparing takes the resource's preparation time (at least until the next
// frame) and then reports PrepareCompleted; a resource without a video path
// fails (PrepareFailed, logged), as a missing or unreadable file would.
// Playing only marks the player as playing.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Video {

class VideoResource : public Engine::DataAsset {
public:
    std::string m_VideoPath;     // the video file under the resources
    float m_Duration = 0.0f;     // seconds of one play
    float m_PrepareTime = 0.0f;  // seconds the preparation takes
    bool m_IsLooping = true;

    static void DescribeFields(Engine::FieldTable<VideoResource>& f);
};

class TamselVideoPlayer : public Engine::Behaviour {
public:
    /// Told when the resource asked for is ready to play.
    Tamsel::Event<VideoResource*> PrepareCompleted;
    /// Told when the resource asked for cannot be prepared.
    Tamsel::Event<VideoResource*> PrepareFailed;

    /// Starts preparing `resource` (replacing any other); nothing for none.
    void Prepare(const std::shared_ptr<VideoResource>& resource);
    /// Plays `resource` (preparing it first when it is another one).
    void Play(const std::shared_ptr<VideoResource>& resource);
    void Stop();

    bool IsPrepared() const { return m_IsPrepared; }
    bool IsPlaying() const { return m_IsPlaying; }
    VideoResource* Resource() const { return m_Resource.get(); }

    void Update() override;

    static void DescribeFields(Engine::FieldTable<TamselVideoPlayer>& f);

private:
    std::shared_ptr<VideoResource> m_Resource;
    float m_PrepareElapsed = 0.0f;
    bool m_IsPreparing = false;
    bool m_IsPrepared = false;
    bool m_IsPlaying = false;
    bool m_PlayWhenPrepared = false;
};

/// Registers the resource and the player with the type registry.
void RegisterVideoTypes();

}  // namespace Tamsel::Video
