// The challenge game events: a challenge started, was cancelled or was
// completed (with its active seconds). Each class keeps one shared instance:
// SendEvent clears it, fills it and dispatches it on the game event bus, so a
// listener copies what it keeps.
#pragma once

#include "game/framework/enums/GameEnums.h"
#include "game/framework/events/GameEvent.h"
#include "game/framework/events/GameEventDispatcher.h"

namespace Tamsel::Racing {

// Announces the start of a challenge and carries its type. Listeners are called during SendEvent,
// and the type is valid for them only until the dispatch ends.
class ChallengeStartedGameEvent final : public Utilities::BaseGameEvent {
public:
    GameEnums::eChallengeType ChallengeType = GameEnums::eChallengeType::NONE;

    void CleanUp() override {
        // The base call empties the key; without it, a key set for one send would still be there
        // at the next.
        BaseGameEvent::CleanUp();
        ChallengeType = GameEnums::eChallengeType::NONE;
    }
    static ChallengeStartedGameEvent& SharedEvent() {
        static ChallengeStartedGameEvent s_SharedEvent;
        return s_SharedEvent;
    }
    static void SendEvent(GameEnums::eChallengeType challengeType) {
        ChallengeStartedGameEvent& event = SharedEvent();
        // Clearing comes before filling, since the other way round it would wipe the new type.
        event.CleanUp();
        event.ChallengeType = challengeType;
        Utilities::GameEventDispatcher::DispatchEvent(event);
    }
};

// A separate class, though its data matches the started event, so that listeners can subscribe to
// cancellations alone.
class ChallengeCancelledGameEvent final : public Utilities::BaseGameEvent {
public:
    GameEnums::eChallengeType ChallengeType = GameEnums::eChallengeType::NONE;

    void CleanUp() override {
        BaseGameEvent::CleanUp();
        ChallengeType = GameEnums::eChallengeType::NONE;
    }
    static ChallengeCancelledGameEvent& SharedEvent() {
        static ChallengeCancelledGameEvent s_SharedEvent;
        return s_SharedEvent;
    }
    static void SendEvent(GameEnums::eChallengeType challengeType) {
        ChallengeCancelledGameEvent& event = SharedEvent();
        event.CleanUp();
        event.ChallengeType = challengeType;
        Utilities::GameEventDispatcher::DispatchEvent(event);
    }
};

// Carries the challenge's time as well as its type, so both have to be reset and filled.
class ChallengeCompletedGameEvent final : public Utilities::BaseGameEvent {
public:
    GameEnums::eChallengeType ChallengeType = GameEnums::eChallengeType::NONE;
    int Seconds = 0;

    void CleanUp() override {
        BaseGameEvent::CleanUp();
        ChallengeType = GameEnums::eChallengeType::NONE;
        // A field added to this class needs a reset here too, or its value would carry over into
        // the next send.
        Seconds = 0;
    }
    static ChallengeCompletedGameEvent& SharedEvent() {
        static ChallengeCompletedGameEvent s_SharedEvent;
        return s_SharedEvent;
    }
    static void SendEvent(GameEnums::eChallengeType challengeType, int seconds) {
        ChallengeCompletedGameEvent& event = SharedEvent();
        event.CleanUp();
        event.ChallengeType = challengeType;
        event.Seconds = seconds;
        Utilities::GameEventDispatcher::DispatchEvent(event);
    }
};

}  // namespace Tamsel::Racing
