// The sandbox framework's level-of-detail helper for its culling groups.
// Stand-in: the culling groups that shift their level-of-detail distances on low-end devices.
// It holds what the device tiers set at start-up: whether the device is low-end.
#pragma once

#include "engine/Application.h"

namespace KOVA::Culling {

class LODHelper {
public:
    LODHelper() = delete;

    static bool IsLowEnd() { return s_IsLowEnd; }
    static void SetIsLowEnd(bool value) {
        Engine::Application::AddResetHook("KOVA.Culling.LODHelper", [] { s_IsLowEnd = false; });
        s_IsLowEnd = value;
    }

private:
    static inline bool s_IsLowEnd = false;
};

}  // namespace KOVA::Culling
