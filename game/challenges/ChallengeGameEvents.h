// The challenge game events: started, cancelled, completed.
// Stand-in: the shared event instances, which come with the challenge timer.
// Each is sent on the game event bus; the completed one carries the
// challenge's active seconds.
#pragma once

#include "game/framework/enums/GameEnums.h"
#include "game/framework/events/GameEvent.h"
#include "game/framework/events/GameEventDispatcher.h"

namespace Tamsel::Racing {

class ChallengeStartedGameEvent final : public Utilities::BaseGameEvent {
public:
    GameEnums::eChallengeType ChallengeType = GameEnums::eChallengeType::NONE;

    static void SendEvent(GameEnums::eChallengeType challengeType) {
        ChallengeStartedGameEvent event;
        event.ChallengeType = challengeType;
        Utilities::GameEventDispatcher::DispatchEvent(event);
    }
};

class ChallengeCancelledGameEvent final : public Utilities::BaseGameEvent {
public:
    GameEnums::eChallengeType ChallengeType = GameEnums::eChallengeType::NONE;

    static void SendEvent(GameEnums::eChallengeType challengeType) {
        ChallengeCancelledGameEvent event;
        event.ChallengeType = challengeType;
        Utilities::GameEventDispatcher::DispatchEvent(event);
    }
};

class ChallengeCompletedGameEvent final : public Utilities::BaseGameEvent {
public:
    GameEnums::eChallengeType ChallengeType = GameEnums::eChallengeType::NONE;
    int Seconds = 0;

    static void SendEvent(GameEnums::eChallengeType challengeType, int seconds) {
        ChallengeCompletedGameEvent event;
        event.ChallengeType = challengeType;
        event.Seconds = seconds;
        Utilities::GameEventDispatcher::DispatchEvent(event);
    }
};

}  // namespace Tamsel::Racing
