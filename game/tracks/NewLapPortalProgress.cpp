/*
 * Turns a car's ratio on the straight piece into portal progress and a mask scale, and tracks by
 * player which portals run and which mask containers have moved. SetRatios must come before
 * GetProgress, since the default ratios are equal and give none. Start opens a portal, and Reset
 * ends it.
 */
#include "game/tracks/NewLapPortalProgress.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/Ease.h"

namespace Tamsel::Racing {

void NewLapPortalProgress::SetRatios(float startRatio, float endRatio) {
    m_StartRatio = startRatio;
    m_EndRatio = endRatio;
}

std::optional<float> NewLapPortalProgress::GetProgress(float carTrackRatio) const {
    const float length = m_EndRatio - m_StartRatio;
    // An empty stretch (the finish line at the straight's start) has no progress to show.
    if (!std::isfinite(carTrackRatio) || !std::isfinite(length) || std::fabs(length) < 1e-6f) return std::nullopt;
    // Also works for a stretch that runs downwards: from 0.8 to 0.2, a car at 0.65 gives -0.15 /
    // -0.6 = 0.25.
    return std::clamp((carTrackRatio - m_StartRatio) / length, 0.0f, 1.0f);
}

float NewLapPortalProgress::GetScreenMaskScale(float progress) {
    // Out-cubic shrinks the mask fast at first: progress 0.5 eases to 0.875, so the scale is
    // already 12.5.
    const float eased = Engine::Tweening::Easing::Evaluate(Engine::Tweening::Ease::OutCubic, progress);
    return SCREEN_SPACE_MASK_INITIAL_SCALE + (SCREEN_SPACE_MASK_FINAL_SCALE - SCREEN_SPACE_MASK_INITIAL_SCALE) * eased;
}

void NewLapPortalProgress::Start(ePlayerID player) {
    m_RunningPortals.insert(player);
    // Dropping the old mark lets a restarted portal move its container again.
    m_MovedMaskContainers.erase(player);
}

bool NewLapPortalProgress::TryMarkMaskContainerMoved(ePlayerID player) {
    if (!IsRunning(player)) return false;
    return m_MovedMaskContainers.insert(player).second;
}

void NewLapPortalProgress::Reset(ePlayerID player) {
    m_RunningPortals.erase(player);
    m_MovedMaskContainers.erase(player);
}

void NewLapPortalProgress::ResetAll() {
    m_RunningPortals.clear();
    m_MovedMaskContainers.clear();
}

}  // namespace Tamsel::Racing
