// The cross-promotion hub's button on a screen: where it shows, its status, its tap and finish.
// Stand-in: the hub button itself (its icon, slide, hub view and content); only its calls and events.
// The manager exists once made (tests and the hub make it); screens ask
// IsInstanceNull first and skip the hub button without one. ShowHubButton
// reports the status Displayed, RemoveTamselNetworkHubButton the status
// Hidden; Tap and Finish raise the tap and finish events as the real hub does.
#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"
#include "framework/core/patterns/singleton/Singleton.h"

namespace Engine {
class Transform;
}

namespace Tamsel::CrossPromo {

/// The hub button's states, as its status events report them.
enum class TamselNetworkHubButtonStatus {
    Hidden = 0,
    WillDisplay = 1,
    SlidingIn = 2,
    Displayed = 3,
    SlidingOut = 4,
    InActive = 5,
    SwitchIcon = 6,
};

class TamselNetworkHubButtonManager : public Patterns::Singleton::Singleton<TamselNetworkHubButtonManager> {
public:
    /// Shows the button at a location of the screen (under `parent`, or none).
    void ShowHubButton(std::string_view location, Engine::Transform* parent);
    /// Takes the button away (clearing its cached content when asked).
    void RemoveTamselNetworkHubButton(bool clearCache);

    /// A status change, a tap on the button, the end of the hub it opened.
    Tamsel::Event<TamselNetworkHubButtonStatus> TamselNetworkHubButtonStatusChanged;
    Tamsel::Event<> TamselNetworkHubButtonTapped;
    Tamsel::Event<> TamselNetworkHubButtonFinished;

    /// Reports a status (as the button does while it slides).
    void SetStatus(TamselNetworkHubButtonStatus status);
    /// The player taps the button, and later closes the hub.
    void Tap() { TamselNetworkHubButtonTapped.Invoke(); }
    void Finish() { TamselNetworkHubButtonFinished.Invoke(); }

    TamselNetworkHubButtonStatus Status() const { return m_Status; }
    const std::string& Location() const { return m_Location; }
    bool LastRemovalClearedCache() const { return m_ClearedCache; }

private:
    TamselNetworkHubButtonStatus m_Status = TamselNetworkHubButtonStatus::Hidden;
    std::string m_Location;  // where it shows; empty when hidden
    bool m_ClearedCache = false;
};

}  // namespace Tamsel::CrossPromo
