// The device's video player as the game drives it: a clip is prepared, then played.
// Stand-in: decoding and drawing clips; a clip whose resource exists is prepared on the next frame and plays without a picture, any other fails.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Device {

/// A clip: the resource path of the video file, without its extension.
struct VideoResource {
    std::string m_Path;
    bool m_Loop = false;

    friend bool operator==(const VideoResource&, const VideoResource&) = default;
};

class TamselVideoPlayer : public Engine::Behaviour {
public:
    /// Starts preparing the clip; PrepareCompleted (or PrepareFailed) is raised on the next frame.
    void Prepare(const VideoResource& video);
    /// Plays the clip, preparing it first when it is not the prepared one.
    void Play(const VideoResource& video);
    void Stop();

    bool IsPrepared() const { return m_State == eState::Prepared || m_State == eState::Playing; }
    bool IsPlaying() const { return m_State == eState::Playing; }
    bool HasFailed() const { return m_State == eState::Failed; }
    const VideoResource& Video() const { return m_Video; }

    Tamsel::Event<const VideoResource&> PrepareCompleted;
    Tamsel::Event<const VideoResource&> PrepareFailed;

    static void DescribeFields(Engine::FieldTable<TamselVideoPlayer>& fields);

protected:
    void Update() override;

private:
    enum class eState { Idle, Preparing, Prepared, Playing, Failed };
    VideoResource m_Video;
    eState m_State = eState::Idle;
    bool m_PlayWhenPrepared = false;
};

}  // namespace Tamsel::Device
