// One hidden, persistent object whose component raises two static callback
// lists every frame and every late frame, for objects that are not scene
// components. The lists may be changed from any thread; they are raised on
// the main thread.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace Tamsel::Utilities {

class UpdateRunner : public Engine::Behaviour {
public:
    /// The name of the runner's object.
    static constexpr const char* ObjectName = "UpdateRunner";

    static Tamsel::Event<>& UpdateCallback();
    static Tamsel::Event<>& LateUpdateCallback();

    /// Makes sure a runner exists (the load-time hook before the first scene).
    static void CreateInstance();
    /// The runner, created again when it was destroyed.
    static UpdateRunner* Instance();

    void Update() override;
    void LateUpdate() override;
};

}  // namespace Tamsel::Utilities
