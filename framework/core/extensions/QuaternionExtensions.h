// Validity tests of quaternions: not-a-number components, a usable rotation,
// and the default all-zero value (not the identity rotation).
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Tamsel::Extensions {

class QuaternionExtensions {
public:
    QuaternionExtensions() = delete;

    static bool IsAnyComponentNaN(Engine::Quaternion self) {
        return std::isnan(self.x) || std::isnan(self.y) || std::isnan(self.z) || std::isnan(self.w);
    }
    /// The component sum is a number and not every component is zero.
    static bool IsValid(Engine::Quaternion self) {
        const float sum = self.x + self.y + self.z + self.w;
        return !std::isnan(sum) && !(self.x == 0.0f && self.y == 0.0f && self.z == 0.0f && self.w == 0.0f);
    }
    /// Every component approximately zero by the engine's rule.
    static bool IsDefault(Engine::Quaternion self) {
        return Engine::Mathf::Approximately(self.x, 0.0f) && Engine::Mathf::Approximately(self.y, 0.0f) &&
               Engine::Mathf::Approximately(self.z, 0.0f) && Engine::Mathf::Approximately(self.w, 0.0f);
    }
};

}  // namespace Tamsel::Extensions
