/*
 * Runs a small state machine in which Prepare and Play only record a request and Update settles
 * it, raising one of the two events. Play on the clip already prepared starts at once; otherwise
 * it leaves m_PlayWhenPrepared for Update to read.
 */
#include "framework/device/TamselVideoPlayer.h"

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Device {

namespace {

// A clip is a file of the resources: the path with one of the usual video extensions.
bool ClipExists(const std::string& path) {
    if (path.empty()) return false;
    for (const char* extension : {".mp4", ".webm", ".mov"})
        if (Engine::Resources::Exists(std::string(path).append(extension))) return true;
    return Engine::Resources::Exists(path);
}

}  // namespace

void TamselVideoPlayer::DescribeFields(Engine::FieldTable<TamselVideoPlayer>&) {}

void TamselVideoPlayer::Prepare(const VideoResource& video) {
    m_Video = video;
    m_State = eState::Preparing;
    m_PlayWhenPrepared = false;
}

void TamselVideoPlayer::Play(const VideoResource& video) {
    // The comparison includes m_Loop, so the same path with another loop flag is prepared again.
    if (IsPrepared() && m_Video == video) {
        m_State = eState::Playing;
        return;
    }
    Prepare(video);
    // Must follow Prepare, which clears this flag.
    m_PlayWhenPrepared = true;
}

void TamselVideoPlayer::Stop() {
    if (m_State == eState::Playing) m_State = eState::Prepared;
    // Stopping during preparation does not cancel it; the clip ends up Prepared instead of
    // Playing.
    m_PlayWhenPrepared = false;
}

void TamselVideoPlayer::Update() {
    if (m_State != eState::Preparing) return;
    if (!ClipExists(m_Video.m_Path)) {
        m_State = eState::Failed;
        Engine::Debug::LogError("[TamselVideoPlayer] The video " + m_Video.m_Path + " cannot be prepared");
        PrepareFailed.Invoke(m_Video);
        return;
    }
    m_State = m_PlayWhenPrepared ? eState::Playing : eState::Prepared;
    m_PlayWhenPrepared = false;
    // Raised last, so a listener sees the new state and its own call to Play or Prepare is not
    // overwritten.
    PrepareCompleted.Invoke(m_Video);
}

}  // namespace Tamsel::Device
