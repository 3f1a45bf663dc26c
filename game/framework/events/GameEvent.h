// The events of the game's typed event bus. A sender fills an event object
// and hands it to GameEventDispatcher; right after the handlers ran, the
// dispatcher resets it with CleanUp, so a handler must not keep it. Event
// classes with data of their own override CleanUp to reset that data and
// call the base. Most classes keep one shared instance that every send
// refills, so that frequent sends allocate nothing.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Racing::Utilities {

/// What the bus needs of an event.
class IGameEvent {
public:
    virtual ~IGameEvent() = default;
    /// An optional sub-kind ("BoostStarted", "BoostEnded", ...); empty when unset.
    virtual const std::string& Key() const = 0;
    virtual void SetKey(std::string_view key) = 0;
    /// Puts the event back to its unfilled state.
    virtual void CleanUp() = 0;
};

/// The base of every game event.
class BaseGameEvent : public IGameEvent {
public:
    BaseGameEvent() = default;
    explicit BaseGameEvent(std::string_view key) : m_Key(key) {}

    const std::string& Key() const override { return m_Key; }
    /// Assigns in place: a refilled shared instance reuses the text's storage.
    void SetKey(std::string_view key) override { m_Key.assign(key.data(), key.size()); }
    /// Empties the key.
    void CleanUp() override { m_Key.clear(); }

private:
    std::string m_Key;  // the sub-kind, "" when unset
};

}  // namespace Tamsel::Racing::Utilities
