/*
 * Copies the track anchor's position and direction once, so later moves do not reach it; null
 * leaves both vectors at their defaults.
 */
#include "game/puzzles/PathfinderAnchor.h"

#include "framework/tracks/track/TrackAnchor.h"

namespace Tamsel::Racing {

PathfinderAnchor::PathfinderAnchor(const TrackAnchor* trackAnchor) {
    if (trackAnchor == nullptr) return;
    const Engine::Transform* frame = trackAnchor->AnchorPosition();
    m_AnchorPosition = frame->position();
    m_AnchorForward = frame->forward();
}

}  // namespace Tamsel::Racing
