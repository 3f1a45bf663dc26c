/*
 * Adds scene lights to a spherical-harmonics probe that the caller owns. WithLights passes the
 * live lights one by one to WithLight, which turns each into a directional contribution; a point
 * light is first dimmed by CalculateQuadraticAttenuation.
 */
#include "framework/core/extensions/SphericalHarmonicsL2Extensions.h"

#include <string>

#include "engine/Transform.h"
#include "engine/content/EnumNames.h"
#include "engine/render/Light.h"
#include "framework/core/extensions/ObjectArguments.h"

namespace Tamsel::Extensions {

Engine::SphericalHarmonicsL2& SphericalHarmonicsL2Extensions::WithLight(Engine::SphericalHarmonicsL2& self,
                                                                        const Engine::Light* light,
                                                                        Engine::Vector3 probePosition) {
    RequireObject(light, "light");
    switch (light->type) {
        case Engine::LightType::Point: {
            Engine::Vector3 direction = light->transform()->position() - probePosition;
            // Must come before the normalisation, because the fall-off needs the real distance and
            // not a unit vector.
            const float attenuation = CalculateQuadraticAttenuation(light, direction);
            direction = direction.normalized();
            self.AddDirectionalLight(direction, light->color, attenuation * light->intensity);
            break;
        }
        case Engine::LightType::Directional:
            // Negated so that the direction points towards the light, as it does in the point
            // case.
            self.AddDirectionalLight(-light->transform()->forward(), light->color, light->intensity);
            break;
        default:
            throw NotSupportedException(std::string(Engine::EnumName(light->type)));
    }
    return self;
}

Engine::SphericalHarmonicsL2& SphericalHarmonicsL2Extensions::WithLights(
    Engine::SphericalHarmonicsL2& self, const std::vector<const Engine::Light*>& lights,
    Engine::Vector3 probePosition) {
    // Dead lights are skipped here because WithLight throws on them. An unsupported light still
    // throws, and the lights before it stay added.
    for (const Engine::Light* light : lights)
        if (Engine::IsAlive(light)) WithLight(self, light, probePosition);
    return self;
}

float SphericalHarmonicsL2Extensions::CalculateQuadraticAttenuation(const Engine::Light* light,
                                                                    Engine::Vector3 direction) {
    RequireObject(light, "light");
    // With range 10 and distance 5 this is 1 / (1 + 25 * 25 / 100), about 0.138. There is no
    // cut-off at the range.
    return 1.0f / (1.0f + 25.0f * direction.sqrMagnitude() / (light->range * light->range));
}

}  // namespace Tamsel::Extensions
