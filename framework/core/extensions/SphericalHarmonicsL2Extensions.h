// Light-probe lighting from scene lights: a point light adds a directional
// contribution from its position, dimmed by a quadratic fall-off over its
// range; a directional light adds its colour and intensity from the
// direction it shines from. Other kinds of light are not supported.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/SphericalHarmonicsL2.h"

namespace Engine {
class Light;
}

namespace Tamsel::Extensions {

class SphericalHarmonicsL2Extensions {
public:
    SphericalHarmonicsL2Extensions() = delete;

    /// Adds the light to the probe (updated in place and returned). A null
    /// light throws ArgumentNullException("light"); a light that is neither
    /// point nor directional NotSupportedException with its kind's name.
    static Engine::SphericalHarmonicsL2& WithLight(Engine::SphericalHarmonicsL2& self, const Engine::Light* light,
                                                   Engine::Vector3 probePosition);
    /// Adds every light of the list that is not null, in order.
    static Engine::SphericalHarmonicsL2& WithLights(Engine::SphericalHarmonicsL2& self,
                                                    const std::vector<const Engine::Light*>& lights,
                                                    Engine::Vector3 probePosition);
    /// 1 / (1 + 25 |direction|^2 / range^2): 1 at the light, 1/26 at its range.
    static float CalculateQuadraticAttenuation(const Engine::Light* light, Engine::Vector3 direction);
};

}  // namespace Tamsel::Extensions
