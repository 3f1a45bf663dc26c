// The base of the sound players that turn one audio event class into
// sounds: Initialize registers the player's handler for its class on the
// game event bus (once), CleanUp removes it. Between the two the player
// hears every event of its class, whoever sends it.
#pragma once

#include "game/framework/events/GameEventDispatcher.h"

namespace Tamsel::Racing::Audio {

template <typename TEvent>
class EventSFXPlayer {
public:
    EventSFXPlayer() = default;
    virtual ~EventSFXPlayer() { Unsubscribe(); }
    EventSFXPlayer(const EventSFXPlayer&) = delete;
    EventSFXPlayer& operator=(const EventSFXPlayer&) = delete;

    virtual void Initialize() {
        Utilities::GameEventDispatcher::AddEventHandler<TEvent>({this, &EventSFXPlayer::Receive});
        m_IsSubscribed = true;
    }
    virtual void CleanUp() { Unsubscribe(); }
    bool IsSubscribed() const { return m_IsSubscribed; }

protected:
    /// One event of the class; unknown types play nothing.
    virtual void OnEventReceived(TEvent& audioEvent) = 0;

private:
    void Receive(TEvent& audioEvent) { OnEventReceived(audioEvent); }
    void Unsubscribe() {
        if (!m_IsSubscribed) return;
        m_IsSubscribed = false;
        Utilities::GameEventDispatcher::RemoveEventHandler<TEvent>({this, &EventSFXPlayer::Receive});
    }

    bool m_IsSubscribed = false;
};

}  // namespace Tamsel::Racing::Audio
