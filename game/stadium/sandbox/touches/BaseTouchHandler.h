// The base of the sandbox's touchable components.
// Stand-in: the touch handling itself (tap test, bounds collider, auxiliary touchables, allowed touches), which comes with touch navigation.
// It holds the touch calls a touch reaches it through, each raising the
// handler's callback.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/content/FieldTableFwd.h"

namespace KOVA::Touches {

class BaseTouchHandler : public Engine::Behaviour {
public:
    enum class eTouchPhase { Began, Moved, Ended, Tapped };
    using TouchEvent = Tamsel::Event<BaseTouchHandler*, eTouchPhase>;

    bool IsInitialized() const { return m_IsInitialized; }
    void AddOnTouch(TouchEvent::Handler handler) { m_OnTouch.Add(std::move(handler)); }
    void RemoveOnTouch(const TouchEvent::Handler& handler) { m_OnTouch.Remove(handler); }

    virtual void Initialize() { m_IsInitialized = true; }
    virtual void CleanUp() {
        m_IsInitialized = false;
        m_OnTouch.Clear();
    }
    virtual void HandleTouchBegan() { m_OnTouch.Invoke(this, eTouchPhase::Began); }
    virtual void HandleTouchMoved() { m_OnTouch.Invoke(this, eTouchPhase::Moved); }
    virtual void HandleTouchEnded() { m_OnTouch.Invoke(this, eTouchPhase::Ended); }
    virtual void HandleTouchTapped() { m_OnTouch.Invoke(this, eTouchPhase::Tapped); }

    static void DescribeFields(Engine::FieldTable<BaseTouchHandler>&) {}

private:
    TouchEvent m_OnTouch;
    bool m_IsInitialized = false;
};

}  // namespace KOVA::Touches
