// Relays the application's pause and return to the network package:
// OnApplicationPaused(true) when the app goes to the background, false when
// it comes back.
#pragma once

#include "engine/Event.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"

namespace Tamsel::Network {

class SceneBehaviourHelper : public Patterns::Singleton::SingletonComponent<SceneBehaviourHelper> {
public:
    static Tamsel::Event<bool>& OnApplicationPaused();
    /// Makes sure the helper's object exists.
    static void Init();

    void OnApplicationPause(bool paused) override;
};

}  // namespace Tamsel::Network
