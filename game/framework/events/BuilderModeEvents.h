// The builder's own game events that carry no grid object: the end of a
// builder intro, the end of a drag hint's hide animation, a cinematic
// camera switched on or off and the disconnected-track popup shown. Each raiser creates a new event for every
// dispatch.
#pragma once

#include "game/framework/events/GameEvent.h"
#include "game/framework/events/GameEventDispatcher.h"

namespace Tamsel::Racing {

/// The builder intro sequence is done (the free-play intro or the puzzle's).
class BuilderModeIntroEndedGameEvent final : public Utilities::BaseGameEvent {};

/// The disconnected-track popup was shown.
class DisconnectedPopupSeenGameEvent final : public Utilities::BaseGameEvent {};

/// A drag hint finished its hide animation.
class DragHintEndedGameEvent final : public Utilities::BaseGameEvent {};

/// A cinematic camera was switched on (true) or off (false).
class CinematicCameraStatusChangedGameEvent final : public Utilities::BaseGameEvent {
public:
    explicit CinematicCameraStatusChangedGameEvent(bool isCinematicCameraEnabled)
        : m_IsCinematicCameraEnabled(isCinematicCameraEnabled) {}
    bool IsCinematicCameraEnabled() const { return m_IsCinematicCameraEnabled; }

private:
    bool m_IsCinematicCameraEnabled;
};

}  // namespace Tamsel::Racing
