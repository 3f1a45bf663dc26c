// Whether the internet can be reached, as the device package reports it to
// the app: a singleton component that reads the engine's reachability once
// a frame and raises ReachabilityChanged (on the main thread) when the
// answer changes between reachable and not.
#pragma once

#include "engine/Event.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"

namespace Tamsel::Network {

class TamselInternetReachability : public Patterns::Singleton::SingletonComponent<TamselInternetReachability> {
public:
    /// Raised with the new value when reachability changes.
    static Tamsel::Event<bool>& ReachabilityChanged();

    /// True when the engine reports any route to the internet.
    bool IsInternetReachable() const { return m_IsReachable; }

    void Initialize() override;
    void Update() override;

private:
    static bool ReadReachable();

    bool m_IsReachable = true;  // the value last reported
};

}  // namespace Tamsel::Network
